#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace velkaro {

/// One named animation of an `Animator`: tracks that pose nodes, and events that call the game.
///
///   animator.AddClip("Attack", 0.8f)
///       .Scale(body, {{0, 1}, {0.3f, 0.8f}, {0.4f, 1.2f, Ease::OutBack}, {0.8f, 1}})
///       .Event(0.4f, slime, &Slime::ProcessAttack)
///       .Then("Idle");
///
/// Moves, turns and scales are relative to the pose that the node had when the clip began, and that pose comes back
/// when another clip begins or the animator is deactivated. So animate a child of whatever the game itself moves.
class Clip {
 public:
  Clip(std::string name, float seconds) : name(std::move(name)), length(seconds) {}

  const std::string& Name() const { return name; }
  float Length() const { return length; }

  Clip& Loop();
  /// Plays whenever the animator becomes live.
  Clip& AsDefault();
  /// The clip that follows. Without one, the last pose is held.
  Clip& Then(std::string nextClip);

  Clip& Move(Node& node, Keys<Vec2> offsets);
  Clip& MoveX(Node& node, Keys<float> offsets);
  Clip& MoveY(Node& node, Keys<float> offsets);
  Clip& Rotate(Node& node, Keys<float> degrees);
  Clip& Scale(Node& node, Keys<float> factors);
  /// Scales each axis on its own, for squash and stretch.
  Clip& Squash(Node& node, Keys<Vec2> factors);
  /// The node's tint, leaving its opacity alone.
  Clip& Tint(Node& node, Keys<Color> colors);
  Clip& Fade(Node& node, Keys<float> alphas);
  Clip& Flash(Node& node, Keys<float> amounts);
  /// Switches a node below the animator on and off.
  Clip& Active(Node& node, Keys<bool> states);
  /// Anything else, such as a sprite's frame or size. Nothing is put back afterwards.
  Clip& Value(Keys<float> values, std::function<void(float)> apply);

  /// No event is ever skipped, however long the frame or high the speed.
  Clip& Event(float time, Action action);
  template <class T, class Method>
  Clip& Event(float time, T& listener, Method method) {
    return Event(time, Bind(listener, method));
  }
  Clip& AtEnd(Action action) { return Event(length, std::move(action)); }
  template <class T, class Method>
  Clip& AtEnd(T& listener, Method method) {
    return Event(length, listener, method);
  }
  /// Switches `node` off when the clip ends: how an effect returns to its pool.
  Clip& DeactivateAtEnd(Node& node);

 private:
  friend class Animator;

  /// What of its node a track poses.
  enum class Channel : uint8_t { Move, MoveX, MoveY, Rotate, Squash, Tint, Fade, Flash, Active };
  /// A track's values are kept as colours, a number in the first channel and a vector in the first two.
  struct Track {
    Ref<Node> node;
    Channel channel;
    Curve<Color> curve;
    /// The pose that the node had when the clip began.
    Color rest;
  };
  struct ValueTrack {
    Curve<float> curve;
    std::function<void(float)> apply;
  };
  struct TimedEvent {
    float time;
    Action action;
  };

  template <class T>
  Clip& AddTrack(Node& node, const Keys<T>& keys, Channel channel);
  static Color Read(const Node& node, Channel channel);
  static Color Combine(Channel channel, Color rest, Color key);
  static void Write(Node& node, Channel channel, Color value);
  void RememberPose();
  void RestorePose();
  void Pose(float time);

  std::string name;
  float length;
  std::string next;
  std::vector<Track> tracks;
  std::vector<ValueTrack> valueTracks;
  std::vector<TimedEvent> events;
  bool loops = false;
  bool isDefault = false;
  bool posing = false;
};

}  // namespace velkaro
