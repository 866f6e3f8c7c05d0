/*
 * Walks both scene trees, collecting live press targets with the clip, canvas order and gate state
 * that each inherits, then sorts them back to front. Lookups search from the end of that list, so
 * the frontmost target under a point decides alone. `ButtonAt` and `TappableButtons` both go
 * through `TargetAt`, and so agree with it on what covers what.
 */
#include "engine/ui/HitList.h"

#include <algorithm>

#include "engine/render/ClipRect.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputGate.h"

namespace velkaro {

PointerTarget* HitList::LiveTargetOf(const Node& node) {
  if (Button* button = node.TryGet<Button>(); button && button->IsLive()) return button;
  PointerTarget* target = node.TryGet<PointerTarget>();
  return target && target->IsLive() ? target : nullptr;
}

HitList::HitList() {
  Collect(Scene::Root(), {});
  Collect(Scene::Persistent(), {});
  // This sort is not stable, so the walk's sequence settles ties: of two targets with equal order,
  // the later one walked counts as in front.
  std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.order, entry.sequence); });
}

// `context` is a copy, so what a node changes reaches its children but not its siblings.
void HitList::Collect(const Node& node, Context context) {
  if (!node.IsActive()) return;
  for (const Graphic* graphic : node.Graphics()) {
    if (!graphic->IsLive()) continue;
    if (graphic->role == Graphic::Role::Canvas) {
      context.order = graphic->order;
      // A nested canvas starts from the full canvas again and drops the clips of the nodes above
      // it.
      context.clip = Screen::CanvasRect();
    } else if (graphic->role == Graphic::Role::Clip) {
      context.clip = context.clip.Intersection(node.World().Bounds(static_cast<const ClipRect*>(graphic)->Area()));
    }
  }

  if (context.order) {
    if (const InputGate* gate = node.TryGet<InputGate>(); gate && gate->IsLive()) {
      // The flags are only ever switched on, so an open gate further down cannot undo a closed one
      // above.
      context.blocked |= gate->IsBlocking();
      context.passesThrough |= gate->mode == InputGate::Mode::PassThrough;
    }
    if (PointerTarget* target = context.passesThrough ? nullptr : LiveTargetOf(node)) {
      // A blocked target is still listed, because it must go on covering what lies behind it.
      entries.push_back({context.clip, context.order, context.blocked, target, entries.size()});
    }
  }
  for (const Node* child : node.Children()) Collect(*child, context);
}

PointerTarget* HitList::TargetAt(Vec2 point) const {
  const auto top = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) {
    return entry.clip.Contains(point) && entry.target->Contains(point);
  });
  return top == entries.rend() || top->blocked ? nullptr : top->target;
}

Button* HitList::ButtonAt(Vec2 point) const {
  auto* button = dynamic_cast<Button*>(TargetAt(point));
  // A button that cannot be used yields null here, yet it has already hidden whatever is behind
  // it.
  return button && button->IsInteractable() ? button : nullptr;
}

std::vector<Button*> HitList::TappableButtons() const {
  std::vector<Button*> buttons;
  for (const Entry& entry : entries) {
    Button* reached = ButtonAt(CenterOf(entry.target->node));
    if (reached && reached == entry.target) buttons.push_back(reached);
  }
  return buttons;
}

}  // namespace velkaro
