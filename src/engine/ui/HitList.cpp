#include "engine/ui/HitList.h"

#include "engine/render/ClipRect.h"
#include "engine/render/Label.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputGate.h"

namespace velkaro {
namespace {

constexpr float kFaintestVisible = 0.02f;

/// A button that has been added to a blocker wins over it.
PointerTarget* LiveTargetOf(const Node& node) {
  if (Button* button = node.TryGet<Button>(); button && button->IsLive()) return button;
  PointerTarget* target = node.TryGet<PointerTarget>();
  return target && target->IsLive() ? target : nullptr;
}

}  // namespace

HitList::HitList() {
  Collect(Scene::Root(), {});
  Collect(Scene::Persistent(), {});
  std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.context.order, entry.sequence); });
}

void HitList::Collect(const Node& node, Context context) {
  if (!node.IsActive()) return;
  context.alpha *= node.tint.a;
  for (const Graphic* graphic : node.Graphics()) {
    if (!graphic->IsLive()) continue;
    if (graphic->role == Graphic::Role::Canvas) {
      context.order = graphic->order;
      context.clip = Screen::CanvasRect();
    } else if (graphic->role == Graphic::Role::Clip) {
      const Rect area = static_cast<const ClipRect*>(graphic)->Area();
      context.clip = context.clip.Intersection(node.World().Bounds(area));
    }
  }

  if (context.order) {
    if (const InputGate* gate = node.TryGet<InputGate>(); gate && gate->IsLive()) {
      context.blocked |= gate->IsBlocking();
      context.passesThrough |= gate->mode == InputGate::Mode::PassThrough;
    }
    const Entry entry{context, context.passesThrough ? nullptr : LiveTargetOf(node), node.TryGet<Label>(),
                      entries.size()};
    if (entry.target || entry.label) entries.push_back(entry);
  }
  for (const Node* child : node.Children()) Collect(*child, context);
}

PointerTarget* HitList::TargetAt(Vec2 point) const {
  const auto top = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) {
    return entry.target && entry.context.clip.Contains(point) && entry.target->Contains(point);
  });
  return top == entries.rend() || top->context.blocked ? nullptr : top->target;
}

Button* HitList::ButtonAt(Vec2 point) const {
  auto* button = dynamic_cast<Button*>(TargetAt(point));
  return button && button->IsInteractable() ? button : nullptr;
}

std::vector<Button*> HitList::TappableButtons() const {
  std::vector<Button*> buttons;
  for (const Entry& entry : entries) {
    Button* reached = entry.target ? ButtonAt(CenterOf(entry.target->node)) : nullptr;
    if (reached && reached == entry.target) buttons.push_back(reached);
  }
  return buttons;
}

std::vector<const Label*> HitList::VisibleLabels() const {
  std::vector<const Label*> labels;
  for (const auto& [context, target, label, sequence] : entries) {
    if (!label || !label->IsLive() || label->Text().empty()) continue;
    const Node& node = label->node;
    const Rect bounds = node.GetRect() ? node.GetRect()->Bounds() : Rect::Around(node.Position(), {1, 1});
    if (context.alpha * label->color.a >= kFaintestVisible && !bounds.Intersection(context.clip).IsEmpty()) {
      labels.push_back(label);
    }
  }
  return labels;
}

}  // namespace velkaro
