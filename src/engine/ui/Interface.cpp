/*
 * Carries window input over to canvas space and turns it into calls on targets and scroll views,
 * and lays out the registered trees. `Press` picks a target and keeps it in `pressed`; `Drag` may
 * pass the gesture on to a scroll view, kept in `scrolling`; `EndPress` closes whichever is set.
 * Each reference is emptied before its closing callback runs.
 */
#include "engine/ui/Interface.h"

#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"
#include "engine/ui/HitList.h"
#include "engine/ui/Layout.h"

namespace velkaro {
namespace {

/// How far a finger travels before its press is a drag.
constexpr float kDragThreshold = 14;

/// The innermost scroll view around `target`, on its own canvas, that can scroll and that `accepts`.
template <class Predicate>
ScrollView* ScrollViewAround(const PointerTarget* target, Predicate accepts) {
  for (const Node* node = target ? &target->node : nullptr; node; node = node->Parent()) {
    ScrollView* view = node->TryGet<ScrollView>();
    if (view && view->CanScroll() && accepts(*view)) return view;
    // The canvas node itself has been tried by now. Going further up would let a drag on one
    // canvas move a list on another that contains it.
    if (std::ranges::count(node->Graphics(), Graphic::Role::Canvas, &Graphic::role) > 0) break;
  }
  return nullptr;
}

}  // namespace

Interface::Interface(Input& input) {
  input.onPress.Add([this](Vec2 point) { Press(Screen::WindowToCanvas(point)); });
  input.onDrag.Add([this](Vec2 point) { Drag(Screen::WindowToCanvas(point)); });
  input.onRelease.Add([this](Vec2 point) { Release(Screen::WindowToCanvas(point)); });
  input.onCancel.Add([this] { EndPress(false); });
  input.onWheel.Add([this](Vec2 point, float notches) { Wheel(Screen::WindowToCanvas(point), notches); });
}

void Interface::KeepLaidOut(Node& node) {
  if (std::ranges::find(roots, Ref(node)) == roots.end()) roots.emplace_back(node);
}

void Interface::LayOut() {
  std::erase(roots, Ref<Node>());
  for (const Ref<Node>& root : roots) {
    // A node that has since been moved beneath another rectangle is no longer a root, and is
    // skipped rather than placed against the whole screen.
    if (root->IsActive() && &Layout::RootOf(*root) == root.Get()) Layout().Run(*root);
  }
}

void Interface::Press(Vec2 point) {
  pressed = HitList().TargetAt(point);
  pressPoint = lastPoint = point;
  inside = true;
  // A finger on anything in a coasting list stops the list.
  if (ScrollView* view = ScrollViewAround(pressed.Get(), [](const ScrollView&) { return true; })) view->OnPress();
  if (pressed) pressed->OnPress();
}

void Interface::Drag(Vec2 point) {
  const Vec2 movement = point - std::exchange(lastPoint, point);
  // The test uses the whole way from the press point, so a slow drag adds up, while the view is
  // later moved by the last step alone. An inner view that refuses leaves the drag to an outer
  // one.
  if (ScrollView* view = ScrollViewAround(pressed.Get(), [&](const ScrollView& candidate) {
        return std::abs(candidate.OffsetFor(point - pressPoint)) > kDragThreshold;
      })) {
    BeginScrolling(*view);
  }
  if (scrolling && scrolling->IsLive()) scrolling->Drag(movement);
  // `inside` takes the new state first, so `OnExit` is called on the step that leaves and not on
  // those that follow outside.
  if (pressed && std::exchange(inside, pressed->Contains(point)) && !inside) pressed->OnExit();
}

void Interface::BeginScrolling(ScrollView& view) {
  pressed->OnExit();
  // This must come before `scrolling` is set, since `EndPress` would end the new drag at once. It
  // also empties `pressed`, so later drags find no other view to take over.
  EndPress(false);
  scrolling = view;
  view.BeginDrag();
}

// Being under the finger is not enough: if something else now covers the target, the release is no
// tap.
void Interface::Release(Vec2 point) { EndPress(pressed && HitList().TargetAt(point) == pressed.Get()); }

void Interface::EndPress(bool isTap) {
  if (const Ref<ScrollView> view = std::exchange(scrolling, {})) view->EndDrag();
  if (const Ref<PointerTarget> target = std::exchange(pressed, {})) target->OnRelease(isTap);
}

void Interface::Wheel(Vec2 point, float notches) {
  if (ScrollView* view = ScrollViewAround(HitList().TargetAt(point), [](const ScrollView&) { return true; })) {
    view->Wheel(notches);
  }
}

}  // namespace velkaro
