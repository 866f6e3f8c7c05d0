#pragma once

#include "game/run/RunParts.h"
#include "game/run/bosses/Boss.h"

namespace velkaro {

struct BossDef {
  /// What the names of its pictures begin with, such as "Boss_Crab/Red_".
  std::string art;
  ColliderDef collider;
  /// Of its chips, its roar and its last blast.
  Color color;
  /// The middle of its pictures, in their pixels.
  Vec2 center;
  /// Of the pictures alone.
  float scale = 1;
};

/// Where a part sits on its parent, in pixels and degrees, and how it stirs there for as long as the boss lives.
struct PartDef {
  Vec2 at;
  float angle = 0;
  float scale = 1;
  bool mirrored = false;

  /// How far it turns, rises and swells to either side of its rest.
  float sway = 0;
  float bob = 0;
  float pulse = 0;
  /// Whole turns in a period.
  int spin = 0;
  float period = 2;
  /// As a share of the period.
  float phase = 0;
};

struct EyeDef {
  Vec2 at;
  float scale = 1;
  /// How far the pupil strays, and how far above the eye the brow is.
  float reach = 5;
  float brow = 8;
};

/// Builds a boss's template: its collider, its animator, the clips "Idle" and "Die", and its parts, back to front.
///
///   auto& owl = root.Add<Boss_Owl>();
///   BossRig rig(owl, {.art = "Boss_Owl/", .collider = {.size = {5, 5}}, .color = brown});
///   const auto wings = rig.Pair(rig.body, "Wing", {.at = {90, 30}, .sway = 8});
///   rig.Eyes(rig.Part(rig.body, "Head", {.bob = 4}), {.at = {40, 10}});
///   Clip& attack = rig.AddAttack(2).Event(1.2f, owl, &Boss::ProcessAttack);
///   for (Node* wing : wings) attack.Rotate(*wing, {{0, 0}, {1.2f, 50}, {2, 0}});
///
/// A part hangs from a joint that does its stirring, so clips are free to pose the part itself. In the death, whatever
/// was put directly on `body` flies off on its own.
class BossRig {
 public:
  BossRig(Boss& boss, BossDef def);
  /// For a creature that is no `Boss`. `onDead` is called when "Die" has played.
  BossRig(Node& root, BossDef def, Action onDead);

  /// A `name` with a slash in it is the whole name of a picture.
  Node& Part(Node& parent, std::string_view name, const PartDef& part = {}) const;
  /// `part` describes the right one. The left one mirrors it, and mirrors what a clip does to it as well.
  std::array<Node*, 2> Pair(Node& parent, std::string_view name, PartDef part) const;
  /// Made of the pictures "Eye", "Pupil" and "Brow". `Eye` alone has no brow.
  void Eye(Node& head, const EyeDef& eye) const;
  void Eyes(Node& head, const EyeDef& eye) const;
  /// Particles that stream from a point for as long as the returned node is active.
  static Node& Emitter(Node& parent, Vec2 at, ParticleDef particles);

  /// A clip that "Idle" follows.
  Clip& AddAttack(float seconds, std::string name = "Attack") const;
  /// Makes `body` tremble in a clip, harder and harder.
  void Tremble(Clip& clip, float from, float until) const;

  Animator& animator;
  /// Carries all the pictures. Code may move it, but no clip may.
  Node& look;
  /// Under `look`, for the clips.
  Node& body;

 private:
  void AddDeath(Node& center, Action onDead) const;

  BossDef def;
};

/// For the events of a clip.
Action Sound(std::string name, float ratio = 1);

}  // namespace velkaro
