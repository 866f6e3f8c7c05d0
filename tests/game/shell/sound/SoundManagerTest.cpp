/*
 * Plays music and effects through the sound manager and reads the result from Audio, as play
 * counts and the volumes of the voices. Tests move time by hand with Run, which ticks the engine
 * in steps of 0.01 s, so a fade can be measured partway and a rule that holds per frame can be
 * tried inside one frame. Music tests follow which track is current, saved or switched off, while
 * effect tests follow repeats, volumes and names that cannot be played. The last test works on a
 * separate AsyncSoundManager over the same Audio.
 */
#include "game/shell/sound/SoundManager.h"

#include <gmock/gmock.h>

#include <fstream>

#include "base/LogCapture.h"
#include "base/ScopeGuard.h"
#include "engine/Engine.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestPlatform.h"

namespace velkaro {
namespace {

class SoundManagerTest : public testing::Test {
 protected:
  void Run(float seconds) {
    // Rounding to whole frames keeps a product just under a whole number from losing one: 0.25 s
    // gives 25 ticks.
    for (long frame = std::lround(seconds * 100); frame > 0; --frame) engine.Tick(0.01f);
  }

  /// The volume at which the sound is playing, or -1.
  float VolumeOf(std::string_view key) const {
    // One key can have several voices, as overlapping one-shots do, and the last in the list is
    // read. A voice faded to 0 still differs from no voice, which gives -1.
    const auto voices = audio.Playing(key);
    return voices.empty() ? -1 : voices.back()->Volume();
  }

  // Members are built from top to bottom and destroyed in reverse. The log listens before the
  // platform starts, and Audio and the manager are fetched after the platform and the engine
  // exist.
  LogCapture log;
  TestPlatform platform;
  Engine engine;
  Audio& audio = Audio::Get();
  SoundManager& sound = SoundManager::Instance();
};

TEST_F(SoundManagerTest, MusicCrossFadesInGameTimeAndCanTurnBack) {
  sound.PlayBgm("bgm_Dungeon_A");
  // The name differs just in case. The count of 1 shows that asking for the music already playing
  // does not start it over.
  sound.PlayBgm("bgm_dungeon_a");
  EXPECT_EQ(audio.PlayCount("bgm_dungeon_a"), 1);
  const float full = VolumeOf("bgm_dungeon_a");

  sound.SaveBgm();
  sound.PlayBgm("bgm_fever", 1);
  Run(0.25f);
  // After 25 frames of a one-second fade the volumes stand at 0.75 and 0.25 of full. With the time
  // scale at 0, two more seconds must not move them.
  Time::SetScale(0);
  Run(2);
  EXPECT_NEAR(VolumeOf("bgm_dungeon_a"), 0.75f * full, 0.01f);
  EXPECT_NEAR(VolumeOf("bgm_fever"), 0.25f * full, 0.01f);

  Time::SetScale(1);
  sound.PlaySavedBgm();
  Run(0.02f);
  EXPECT_LT(VolumeOf("bgm_fever"), 0.25f * full) << "a fade-out starts from the volume reached";
  Run(60);
  EXPECT_FLOAT_EQ(VolumeOf("bgm_dungeon_a"), full);
  EXPECT_FALSE(audio.IsPlaying("bgm_fever"));

  sound.StopBgm(0.5f);
  sound.PlayBgm("bgm_boss", 0.5f);
  Run(0.6f);
  // The saved track was already brought back once above, so a second call finds nothing to return
  // to and leaves the boss music at full volume.
  sound.PlaySavedBgm();
  EXPECT_FALSE(audio.IsPlaying("bgm_dungeon_a"));
  EXPECT_FLOAT_EQ(VolumeOf("bgm_boss"), full);
}

TEST_F(SoundManagerTest, MusicSwitchedOnAgainIsWhatWouldBePlaying) {
  sound.PlayBgm("bgm_lobby");
  sound.SetBgmOn(false);
  // The second switch-off finds nothing playing and must not forget the lobby music, which has to
  // come back below.
  sound.SetBgmOn(false);
  EXPECT_FALSE(audio.IsPlaying("bgm_lobby"));
  sound.SetBgmOn(true);
  EXPECT_TRUE(audio.IsPlaying("bgm_lobby"));

  sound.SetBgmOn(false);
  // While music is off these calls still change what would be playing: the stage music is saved,
  // the fever music takes over, and the saved one returns, all without a play.
  sound.PlayBgm("bgm_stage_1");
  sound.SaveBgm();
  sound.StopBgm(0.5f);
  sound.PlayBgm("bgm_fever");
  sound.PlaySavedBgm();
  EXPECT_EQ(audio.PlayCount("bgm_fever"), 0);
  sound.SetBgmOn(true);
  EXPECT_TRUE(audio.IsPlaying("bgm_stage_1"));
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(SoundManagerTest, SettingsComeFromThePreferences) {
  sound.SetSfxOn(false);
  sound.Init();
  sound.PlaySfx("sfx_tap");
  EXPECT_EQ(audio.PlayCount("sfx_tap"), 0);

  sound.SetSfxOn(true);
  Prefs().SetFloat("sfx", 0.5f);
  sound.Init();
  sound.PlaySfxOneTime("sfx_tap", 0.5f);
  EXPECT_FLOAT_EQ(VolumeOf("sfx_tap"), 0.25f);

  // No play writes a volume outside [0, 1].
  Prefs().SetFloat("sfx", 40);
  // Both stored values of 40 act as 1, so the tap plays at 1 * 0.5 = 0.5.
  Prefs().SetFloat("bgm", 40);
  sound.Init();
  // The tap has already sounded in this frame, and an effect starts at most once a frame, so a new
  // frame has to come first.
  Run(0.02f);
  sound.PlaySfxOneTime("sfx_tap", 0.5f);
  EXPECT_FLOAT_EQ(VolumeOf("sfx_tap"), 0.5f);
  sound.PlayBgm("bgm_lobby");
  EXPECT_FLOAT_EQ(VolumeOf("bgm_lobby"), 0.85f * 0.75f) << "the music's own share, behind the effects";
}

TEST_F(SoundManagerTest, AnEffectStartsOnceAFrameAndOnlyOneShotsOverlap) {
  // Five calls in a frame make one start, so two frames make 2. PlaySfx keeps a single voice for
  // its key, whereas the one-shots leave 2 voices sounding together.
  for (int frame = 0; frame < 2; ++frame) {
    for (int i = 0; i < 5; ++i) {
      sound.PlaySfx("sfx_reward");
      sound.PlaySfxOneTime("sfx_explosion");
    }
    Run(0.01f);
  }
  EXPECT_EQ(audio.PlayCount("sfx_reward"), 2);
  EXPECT_EQ(audio.Playing("sfx_reward").size(), 1u);
  EXPECT_EQ(audio.Playing("sfx_explosion").size(), 2u);

  sound.PlaySfx("sfx_hive_buzz", 1, 0, false, true);
  Run(1.55f);
  EXPECT_FALSE(sound.IsCanPlaySfx("sfx_hive_buzz"));
  Run(0.1f);
  EXPECT_TRUE(sound.IsCanPlaySfx("sfx_hive_buzz"));
}

TEST_F(SoundManagerTest, AnEffectKeepsItsFirstVolumeAndLoopThroughAFadeOut) {
  sound.PlaySfx("sfx_hive_buzz", 0.2f, 0, true);
  sound.StopSfx("sfx_hive_buzz", 1);
  Run(0.5f);
  EXPECT_NEAR(VolumeOf("sfx_hive_buzz"), 0.1f, 0.005f);

  // Played again halfway through the fade and without a volume or loop of its own, the effect goes
  // back to 0.2 rather than the default, and it still sounds after 5 s because the loop was kept.
  sound.PlaySfx("sfx_hive_buzz");
  Run(5);
  EXPECT_FLOAT_EQ(VolumeOf("sfx_hive_buzz"), 0.2f);
  sound.StopSfx("sfx_hive_buzz", 0.5f);
  Run(0.55f);
  EXPECT_FALSE(audio.IsPlaying("sfx_hive_buzz"));
}

TEST_F(SoundManagerTest, AKeywordSilencesOtherEffectsButNotTaps) {
  sound.SetIgnoreExclusiveKeyword("slotmachine");
  EXPECT_TRUE(sound.IsCanPlaySfx("sfx_slotmachine_end"));
  EXPECT_TRUE(sound.IsCanPlaySfx("sfx_tap"));
  EXPECT_FALSE(sound.IsCanPlaySfx("sfx_reward"));
}

// A name without a sound is asked of the assets once and plays nothing, in silence; a file that will not load is told.
TEST_F(SoundManagerTest, AnUnknownNamePlaysNothingUnloggedAndABrokenFileIsLogged) {
  std::vector<std::string> missing;
  const Audio::MissingListener before =
      Audio::SetMissingListener([&](std::string_view key) { missing.emplace_back(key); });
  // The listener holds a reference to the local list, so it has to be taken away however the test
  // ends. The guard is declared after the list and thus runs before the list is destroyed.
  ScopeGuard restore{[&] { Audio::SetMissingListener(before); }};
  sound.PlayBgm("bgm_lobby");
  sound.PlayBgm("../audio/bgm_boss");
  sound.PlayBgm("../audio/bgm_boss");
  sound.PlaySfx("sfx_nothing");
  Run(0.05f);
  sound.PlaySfxOneTime("sfx_nothing");
  EXPECT_THAT(log.errors, testing::IsEmpty());
  EXPECT_THAT(missing, testing::ElementsAre("../audio/bgm_boss", "sfx_nothing"));
  EXPECT_TRUE(sound.IsPlayingThisBgm("bgm_lobby"));

  const TempFolder folder;
  std::ofstream(folder.Path() / "sfx_broken.wav") << "not a wave";
  audio.AddClips(folder.Path());
  sound.PlaySfx("sfx_broken");
  Run(0.05f);
  // The second try comes in a later frame, so the rule of one start a frame does not hide it. The
  // log still holds one error, so a failed load is not reported again.
  sound.PlaySfx("sfx_broken");
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(audio.PlayCount("sfx_broken"), 0);
  EXPECT_THAT(missing, testing::SizeIs(2));
}

TEST_F(SoundManagerTest, ChannelsScalePauseAndClearTheirOwnSounds) {
  AsyncSoundManager channels(audio);
  const AudioClip& reward = audio.GetClip("sfx_reward");
  EXPECT_THROW(channels.Fx().Get(reward.id), GetAudioException);

  // The channel's 0.5 and the main 0.5 multiply to 0.25 for this sound. PlayOnce follows the main
  // volume alone and gives 0.5.
  SoundManagerAudio& kept = channels.Fx().Play(reward, {.doNotDestroy = true});
  channels.Fx().SetVolume(0.5f);
  channels.SetMainVolume(0.5f);
  channels.PlayOnce(audio.GetClip("sfx_tap"), 1);
  EXPECT_FLOAT_EQ(VolumeOf("sfx_reward"), 0.25f);
  EXPECT_FLOAT_EQ(VolumeOf("sfx_tap"), 0.5f);

  EXPECT_EQ(channels.PauseAll(), std::vector{&kept});
  EXPECT_TRUE(audio.IsPlaying("sfx_tap"));
  // The first call spares the sound marked doNotDestroy, and the second, with the flags the other
  // way round, ends it.
  channels.ClearAll(true, false);
  EXPECT_FALSE(kept.StopExist());
  channels.ClearAll(false, true);
  EXPECT_TRUE(kept.StopExist());
}

}  // namespace
}  // namespace velkaro
