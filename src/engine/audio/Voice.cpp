/*
 * Keeps a voice's state and position by the seconds passed to Advance, and passes changes on to
 * the device when there is one. The voice lists itself with its Audio for as long as it lives.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"

namespace velkaro {

Voice::Voice(Audio& audio, const AudioClip& clip) : audio(audio), clip(clip) { audio.voices.push_back(this); }

Voice::~Voice() {
  Stop();
  std::erase(audio.voices, this);
}

void Voice::Play() {
  if (IsPaused()) {
    state = State::Playing;
    UpdateDevice();
    return;
  }
  Stop();
  audio.Admit(clip);
  state = State::Playing;
  if (audio.device) audio.device->Start(*this);
}

void Voice::Pause() {
  if (!IsPlaying()) return;
  state = State::Paused;
  UpdateDevice();
}

void Voice::Stop() {
  // The device is told before the state changes, and a voice already stopped is not reported
  // again.
  if (state != State::Stopped && audio.device) audio.device->Stop(*this);
  state = State::Stopped;
  position = 0;
}

void Voice::SetVolume(float value) {
  volume = std::clamp(value, 0.f, 1.f);
  UpdateDevice();
}

void Voice::SetLoop(bool value) {
  loop = value;
  UpdateDevice();
}

void Voice::Advance(float seconds) {
  if (!IsPlaying()) return;
  position += seconds;
  if (position < clip.length) return;
  if (loop) {
    // Keeps the overshoot: with a clip of 2 seconds, 2.3 becomes 0.3.
    position = std::fmod(position, clip.length);
    return;
  }
  // The device runs a little behind the clock, so it is left to finish the sound.
  if (audio.device) audio.device->Release(*this);
  // Set directly, because Stop would cut off the sound just released.
  state = State::Stopped;
  position = 0;
}

void Voice::UpdateDevice() {
  if (state != State::Stopped && audio.device) audio.device->Update(*this);
}

}  // namespace velkaro
