#pragma once

namespace velkaro {

enum class HapticPulse { Selection, Light, Medium, Heavy, Success, Warning, Failure };

/// The vibration motor. This class by itself is a device without one.
class Haptics {
 public:
  virtual ~Haptics() = default;

  void Play(HapticPulse pulse) {
    if (isEnabled) Vibrate(pulse);
  }

  bool isEnabled = true;

 private:
  virtual void Vibrate(HapticPulse) {}
};

}  // namespace velkaro
