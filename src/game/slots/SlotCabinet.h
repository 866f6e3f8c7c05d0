#pragma once

#include "game/slots/ChaseLights.h"
#include "game/slots/SlotMachine.h"

namespace velkaro {

/// The slot machine's head: a big miner with the reels for teeth, a handle for an ear, and a face and lights that
/// follow the game. Its node is at the centre of the reels.
class SlotCabinet final : public Component {
 public:
  static constexpr float kScale = 0.9f;
  /// How far the head reaches from its node, at that scale.
  static constexpr float kAbove = 322 * kScale;
  static constexpr float kBelow = 134 * kScale;

  /// Builds the head, and hands the machine its reels.
  explicit SlotCabinet(SlotMachine& machine);

  /// Gives the machine's animator the clips of a spin.
  void AddSpinClips(Animator& animator);

 private:
  void AddFace();
  void AddHandle();
  void AddMoods();
  void AddPullClip(Animator& animator);
  Clip& AddOutcomeClip(Animator& animator, int outcome, float holdSeconds);
  void AddReelStop(Clip& clip, int reel, int icon, float stopTime, bool creeps);
  Action SetMood(std::string mood);

  Ref<SlotMachine> machine;
  /// All of it, free to shake.
  Ref<Node> head;
  Ref<Node> hat;
  Ref<Node> lamp;
  Ref<Node> arm;
  Ref<Node> openEyes;
  Ref<Node> pupils;
  Ref<Node> happyEyes;
  Ref<Node> starEyes;
  Ref<Node> handleRod;
  Ref<Node> handleBall;
  Ref<ChaseLights> lights;
  Ref<Animator> moods;
};

}  // namespace velkaro
