#pragma once

#include <vector>

#include "engine/Current.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"

namespace velkaro {

/// Keeps the interface laid out, and hands each press to the topmost target under it. That target keeps the press
/// until it ends, unless a scroll view around it takes it over.
class Interface : public Current<Interface> {
 public:
  explicit Interface(Input& input);

  /// From now on the tree around `node` is laid out in every frame in which it is active.
  void KeepLaidOut(Node& node);
  void LayOut();

 private:
  void Press(Vec2 point);
  void Drag(Vec2 point);
  void Release(Vec2 point);
  void EndPress(bool isTap);
  void Wheel(Vec2 point, float notches);
  void BeginScrolling(ScrollView& view);

  std::vector<Ref<Node>> roots;

  Ref<PointerTarget> pressed;
  Ref<ScrollView> scrolling;
  Vec2 pressPoint;
  Vec2 lastPoint;
  bool inside = false;
};

}  // namespace velkaro
