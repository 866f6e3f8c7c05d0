#include "engine/ui/HitList.h"

#include "base/Text.h"
#include "engine/render/ClipRect.h"
#include "engine/render/Label.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputGate.h"

namespace velkaro {
namespace {

constexpr float kFaintestVisible = 0.02f;
/// Of a line's height, the room above and below the letters that a neighbour may share.
constexpr float kLineLeading = 0.18f;
/// In reference pixels: less than this either way is a touch, not an overlap.
constexpr float kTouch = 3;
constexpr float kPointerMargin = 6;
/// The outline and the drop shadow may reach past the screen's edge by this much, in reference pixels.
constexpr float kEdgeTolerance = 2;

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
      context.isMasked = true;
    }
  }

  if (context.order) {
    if (const InputGate* gate = node.TryGet<InputGate>(); gate && gate->IsLive()) {
      context.blocked |= gate->IsBlocking();
      context.passesThrough |= gate->mode == InputGate::Mode::PassThrough;
    }
    const PointerMark* pointer = node.TryGet<PointerMark>();
    const CoverMark* cover = node.TryGet<CoverMark>();
    const Entry entry{context,
                      context.passesThrough ? nullptr : LiveTargetOf(node),
                      node.TryGet<Label>(),
                      pointer && pointer->IsLive() ? pointer : nullptr,
                      cover && cover->IsLive() && node.GetRect() ? cover : nullptr,
                      entries.size()};
    if (entry.target || entry.label || entry.pointer || entry.cover) entries.push_back(entry);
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

bool HitList::IsVisibleText(const Entry& entry) {
  const Label* label = entry.label;
  if (!label || !label->IsLive() || label->Text().empty()) return false;
  const Node& node = label->node;
  const Rect bounds = node.GetRect() ? node.GetRect()->Bounds() : Rect::Around(node.Position(), {1, 1});
  return entry.context.alpha * label->color.a >= kFaintestVisible && !bounds.Intersection(entry.context.clip).IsEmpty();
}

std::vector<const Label*> HitList::VisibleLabels() const {
  std::vector<const Label*> labels;
  for (const Entry& entry : entries) {
    if (IsVisibleText(entry)) labels.push_back(entry.label);
  }
  return labels;
}

}  // namespace velkaro

namespace velkaro {
namespace {

void AddBounds(const Node& node, std::optional<Rect>& area) {
  if (!node.IsActive()) return;
  if (const RectTransform* rect = node.GetRect(); rect && !rect->LocalRect().IsEmpty()) {
    area = area ? area->Union(rect->Bounds()) : rect->Bounds();
  }
  for (const Node* child : node.Children()) AddBounds(*child, area);
}

/// The root of the canvas that draws it.
const Node* CanvasOf(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (std::ranges::any_of(at->Graphics(),
                            [](const Graphic* graphic) { return graphic->role == Graphic::Role::Canvas; })) {
      return at;
    }
  }
  return nullptr;
}

/// The names from the node below the scene's roots down to it, such as "PopupOption/Btn_Language".
std::string PathBelowCanvas(const Node& node) {
  std::string path = node.name;
  for (const Node* parent = node.Parent(); parent && parent->Parent(); parent = parent->Parent()) {
    if (!parent->name.empty()) path = parent->name + "/" + path;
  }
  return path;
}

}  // namespace

Rect PointerMark::Area() const {
  std::optional<Rect> area;
  AddBounds(node, area);
  return area.value_or(Rect{});
}

Rect HitList::ClearArea(const Entry& entry) const {
  if (entry.context.alpha < kFaintestVisible) return {};
  Rect area;
  if (entry.label && entry.label->IsLive() && !entry.label->Text().empty() &&
      entry.label->color.a * entry.context.alpha >= kFaintestVisible) {
    const Rect lines = entry.label->TextBounds();
    const float leading = lines.Height() / std::max(entry.label->Layout().lineCount, 1) * kLineLeading;
    area = {lines.min + Vec2(kTouch, leading), lines.max - Vec2(kTouch, leading)};
  } else if (entry.pointer) {
    area = entry.pointer->Area();
  } else {
    return {};
  }
  return area.Intersection(entry.context.clip);
}

bool HitList::IsCoveredBetween(size_t back, size_t front, const Node& frontNode, const Rect& area) const {
  // A pointer's own overlay darkens what lies around its target, which stays there to be read.
  const Node* overlay = frontNode.TryGet<PointerMark>() ? CanvasOf(frontNode) : nullptr;
  const Rect backArea = ClearArea(entries[back]);
  for (size_t i = back + 1; i < front; ++i) {
    const Entry& between = entries[i];
    if (between.cover && between.cover->node.GetRect()->Bounds().Contains(area.Center())) return true;
    if (!between.target || (overlay && between.target->node.IsWithin(*overlay))) continue;
    // A panel hides what lies wholly beneath it, but a text that reaches out past its edge still crowds the texts
    // that the panel holds, such as a badge over the corner of the next button.
    if (frontNode.IsWithin(between.target->node) &&
        !(between.target->Contains(backArea.min) && between.target->Contains(backArea.max))) {
      continue;
    }
    if (between.target->Contains(area.Center())) return true;
  }
  return false;
}

bool HitList::HasTextIn(const Rect& area, const Node& pointer, const Node& except) const {
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    if (!entry.label || entry.label->node.IsWithin(except)) continue;
    const Rect shared = ClearArea(entry).Intersection(area);
    if (!shared.IsEmpty() && !IsCoveredBetween(i, entries.size(), pointer, shared)) return true;
  }
  return false;
}

std::vector<TextFault> HitList::TextFaults() const {
  const auto nameOf = [](const Entry& entry) {
    return entry.label ? Text::ReplaceAll(entry.label->PlainText(), "\n", " ")
                       : fmt::format("a pointer ({})", entry.pointer->node.Path());
  };
  const Rect screen = Screen::CanvasRect().Grown(kEdgeTolerance);
  std::vector<Rect> areas;
  for (const Entry& entry : entries) areas.push_back(ClearArea(entry));

  const auto pointsAt = [](const Entry& pointer, const Entry& text) {
    return pointer.pointer && pointer.pointer->target && text.label &&
           text.label->node.IsWithin(*pointer.pointer->target);
  };

  std::vector<TextFault> faults;
  for (size_t front = 0; front < entries.size(); ++front) {
    const Entry& ahead = entries[front];
    const Node& frontNode = ahead.label ? ahead.label->node : ahead.pointer ? ahead.pointer->node : Scene::Root();
    const auto report = [&](TextFault::Kind kind, Rect area, std::string back = {}, std::string missing = {}) {
      faults.push_back({kind, nameOf(ahead), std::move(back), std::move(missing), PathBelowCanvas(frontNode), area});
    };

    if (IsVisibleText(ahead)) {
      const TextLayout& layout = ahead.label->Layout();
      const RectTransform* rect = frontNode.GetRect();
      const Rect box = rect ? rect->Bounds() : ahead.label->TextBounds();
      if (!layout.missing.empty()) report(TextFault::Kind::MissingGlyph, box, {}, Text::EncodeUtf8(layout.missing));
      if (rect && layout.overflows) report(TextFault::Kind::Overflow, box);
      if (rect && !ahead.context.isMasked && box.Intersection(screen) != box) report(TextFault::Kind::OffScreen, box);
    }

    if (areas[front].IsEmpty()) continue;
    for (size_t back = 0; back < front; ++back) {
      if (areas[back].IsEmpty() || (entries[back].pointer && ahead.pointer)) continue;
      if (pointsAt(ahead, entries[back]) || pointsAt(entries[back], ahead)) continue;
      const Rect shared = areas[back].Intersection(areas[front]);
      // A pointer's rectangle holds a margin of nothing around its picture.
      const bool isPointer = entries[back].pointer || ahead.pointer;
      if (isPointer && std::min(shared.Width(), shared.Height()) < kPointerMargin) continue;
      if (shared.IsEmpty() || IsCoveredBetween(back, front, frontNode, shared)) continue;
      report(TextFault::Kind::Overlap, shared, nameOf(entries[back]));
    }
  }
  return faults;
}

std::string TextFault::Describe() const {
  const std::string at =
      fmt::format("at ({:.0f}, {:.0f}) {:.0f}x{:.0f}", area.Center().x, area.Center().y, area.Width(), area.Height());
  switch (kind) {
    case Kind::Overlap:
      return fmt::format("\"{}\" lies under \"{}\" {}", back, front, at);
    case Kind::MissingGlyph:
      return fmt::format("{} \"{}\" has no glyph for '{}'", where, front, missing);
    case Kind::Overflow:
      return fmt::format("{} \"{}\" is too big for its box even at its smallest, {}", where, front, at);
    case Kind::OffScreen:
      return fmt::format("{} \"{}\" is cut by the edge of the screen, {}", where, front, at);
  }
  return {};
}

}  // namespace velkaro
