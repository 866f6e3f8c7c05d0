/*
 * Measures the baked sounds, the timing of voices and the final mix. Clips are decoded to float
 * samples, and the helpers turn those into peaks and decibels to compare with fixed limits. The
 * AudioTest cases open no device and move the clock with Update, so positions can be predicted
 * exactly. The device test lets SDL write its output to a file and measures that recording.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <list>
#include <thread>

#include "base/ScopeGuard.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/OggStream.h"
#include "engine/audio/Voice.h"
#include "platform/Folders.h"
#include "platform/testing/TempFolder.h"

namespace velkaro {
namespace {

constexpr int kRate = 44100;

template <class Sample>
std::vector<Sample> ReadRaw(const std::filesystem::path& path, size_t headerSize = 0) {
  // The file must be at least as long as the header, since the subtraction is unsigned. A trailing
  // partial sample is dropped.
  std::vector<Sample> samples((std::filesystem::file_size(path) - headerSize) / sizeof(Sample));
  std::ifstream file(path, std::ios::binary);
  file.seekg(headerSize).read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(Sample));
  return samples;
}

std::vector<float> Decode(const AudioClip& clip) {
  std::vector<float> samples;
  if (clip.isStreamed) {
    // Two channels, with the length rounded up past the next whole second. The buffer is then cut
    // to what was really read.
    samples.resize(2 * kRate * (static_cast<size_t>(clip.length) + 1));
    samples.resize(OggStream(clip.file).Read(samples, false));
  } else {
    // Skips the 44 bytes of a plain WAV header and scales 16-bit samples to the range from -1 to
    // just under 1.
    for (const int16_t sample : ReadRaw<int16_t>(clip.file, 44)) samples.push_back(sample / 32768.f);
  }
  return samples;
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The mean power relative to full scale: a constant 0.1 gives -20. Silence gives minus infinity,
// and there must be at least one sample.
float Decibels(std::span<const float> samples) {
  double energy = 0;
  for (const float sample : samples) energy += sample * sample;
  return static_cast<float>(10 * std::log10(energy / samples.size()));
}

float LoudestMoment(std::span<const float> samples) {
  // Windows of 4410 samples that overlap by half, so a short burst is not split between two. A
  // shorter clip is measured whole. At least two samples are needed, or the step of half a window
  // would be 0.
  const size_t window = std::min<size_t>(kRate / 10, samples.size());
  float loudest = -200;
  for (size_t at = 0; at + window <= samples.size(); at += window / 2) {
    loudest = std::max(loudest, Decibels(samples.subspan(at, window)));
  }
  return loudest;
}

class AudioTest : public testing::Test {
 protected:
  AudioTest() { audio.AddClips(DefaultAssetsFolder() / "audio"); }

  Audio audio;
};

TEST_F(AudioTest, EveryBakedSoundIsLevelledAndNoneClips) {
  ASSERT_FALSE(audio.Keys().empty());
  for (const std::string& key : audio.Keys()) {
    SCOPED_TRACE(key);
    const AudioClip& clip = audio.GetClip(key);
    const std::vector<float> samples = Decode(clip);
    EXPECT_LT(Peak(samples), 0.95f);
    if (clip.isStreamed) {
      // Music is judged by its average and effects by their loudest moment, since an effect's
      // fading tail would pull its average down.
      EXPECT_NEAR(Decibels(samples), -20.5f, 2.5f);
      const size_t moment = kRate / 25;
      EXPECT_GT(Decibels(std::span(samples).first(moment)), -40) << "a gap before the first bar";
      EXPECT_GT(Decibels(std::span(samples).last(moment)), -50) << "a gap after the last bar";
    } else {
      EXPECT_NEAR(LoudestMoment(samples), -19, 11);
    }
  }
}

TEST_F(AudioTest, MusicLoopsOnItsExactBarLength) {
  // 32 bars of four beats at 100 a minute.
  constexpr size_t kLoopSamples = 2 * kRate * 32 * 4 * 60 / 100;
  constexpr size_t kOverlap = 4096;
  std::vector<float> samples(kLoopSamples + kOverlap);
  ASSERT_EQ(OggStream(audio.GetClip("bgm_lobby").file).Read(samples, true), samples.size());
  // Reading goes on past the loop point, and what follows must equal the beginning sample for
  // sample.
  EXPECT_TRUE(std::ranges::equal(std::span(samples).first(kOverlap), std::span(samples).last(kOverlap)));
}

TEST_F(AudioTest, VoicesPauseLoopAndEndOnTheFrameClock) {
  Voice voice(audio, audio.GetClip("sfx_hive_buzz"));
  ASSERT_FLOAT_EQ(voice.Clip().length, 2);
  voice.Play();
  audio.Update(0.5f);
  voice.Pause();
  audio.Update(5);
  voice.Play();
  audio.SetSuspended(true);
  audio.Update(5);
  audio.SetSuspended(false);
  // Neither the 5 s in pause nor the 5 s suspended count.
  EXPECT_FLOAT_EQ(voice.Position(), 0.5f);

  voice.SetLoop(true);
  audio.Update(1.75f);
  // 0.5 + 1.75 = 2.25 wraps around the clip of 2 s to 0.25. With the loop off, another 1.75
  // reaches the end exactly, and that already stops the voice.
  EXPECT_FLOAT_EQ(voice.Position(), 0.25f);
  voice.SetLoop(false);
  audio.Update(1.75f);
  EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(AudioTest, TheOldestCopyOfAnEffectGivesWay) {
  std::list<Voice> voices;
  // Starts one copy more than allowed. The short update after each gives them different ages.
  for (int i = 0; i <= Audio::kMaxCopies; ++i) {
    voices.emplace_back(audio, audio.GetClip("sfx_boss_die")).Play();
    audio.Update(0.02f);
  }
  EXPECT_EQ(audio.Playing("sfx_boss_die").size(), Audio::kMaxCopies);
  EXPECT_FALSE(voices.front().IsPlaying());
}

TEST(AudioDeviceTest, EveryEffectAtOnceOverTwoTunesIsHeardWithoutClipping) {
  const TempFolder folder;
  const auto recording = folder.Path() / "output.raw";
  // The driver is chosen when the device is opened, so these have to be set before that.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "2", 1);
  const ScopeGuard restore([] { unsetenv("SDL_AUDIODRIVER"); });
  {
    Audio audio;
    audio.AddClips(DefaultAssetsFolder() / "audio");
    ASSERT_TRUE(audio.OpenDevice());
    std::list<Voice> voices;
    for (const std::string& key : audio.Keys()) {
      if (key.starts_with("sfx_") || key == "bgm_boss" || key == "bgm_lobby") {
        voices.emplace_back(audio, audio.GetClip(key)).Play();
      }
    }
    // Long enough for the effects to end.
    const auto end = std::filesystem::file_size(recording) + 6 * kRate * 2 * sizeof(float);
    while (std::filesystem::file_size(recording) < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    audio.SetSuspended(true);
  }

  std::vector<float> samples = ReadRaw<float>(recording);
  // The peak must reach the ceiling and not pass it, which shows that the limiter was really at
  // work.
  EXPECT_NEAR(Peak(samples), Limiter::kCeiling, 0.001f);
  while (!samples.empty() && samples.back() == 0) samples.pop_back();
  ASSERT_GT(samples.size(), 5u * kRate * 2);
  // The last half second in stereo, after the effects have ended.
  EXPECT_NEAR(Decibels(std::span(samples).last(kRate)), -18, 5) << "the tunes play on";
}

}  // namespace
}  // namespace velkaro
