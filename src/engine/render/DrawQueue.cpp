/*
 * Flattens the node trees into two sorted lists, one for the world and one for canvases, and
 * replays them on a painter. The walk is depth first and hands each child it visits a copy of the
 * context, so what a node changes reaches its descendants but not its siblings. Entries index one
 * shared item list that holds raw graphic pointers, so painting must follow `Collect` before those
 * graphics are destroyed.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>

#include "engine/render/ClipRect.h"
#include "engine/scene/Scene.h"

namespace velkaro {
namespace {

// Ranks are unique within a list, so the result is fixed although the sort is not stable.
void Sort(std::span<DrawQueue::Entry> entries) {
  std::ranges::sort(entries, {}, [](const DrawQueue::Entry& entry) { return std::pair(entry.order, entry.rank); });
}

const Graphic* FindLive(const Node& node, Graphic::Role role) {
  for (const Graphic* graphic : node.Graphics()) {
    if (graphic->role == role && graphic->IsLive()) return graphic;
  }
  return nullptr;
}

}  // namespace

void DrawQueue::Collect(const Painter::Context& world, const Painter::Context& canvas) {
  canvasRoot = canvas;
  items.clear();
  worldEntries.clear();
  canvasEntries.clear();
  Visit(Scene::Root(), world, nullptr);
  Visit(Scene::Persistent(), world, nullptr);
  Sort(worldEntries);
  Sort(canvasEntries);
}

void DrawQueue::Visit(const Node& node, Painter::Context context, const Graphic* canvas) {
  context.tint = context.tint * node.tint;
  // A node that has faded out hides its whole subtree, nested canvases included.
  if (context.tint.a <= 0) return;
  context.nodeToSpace = context.nodeToSpace * node.DrawnLocal();
  context.flash = std::max(context.flash, node.flash);
  context.grey |= node.grey;

  if (const Graphic* own = FindLive(node, Graphic::Role::Canvas)) {
    canvas = own;
    // A canvas drops the inherited target mapping and clip, but keeps the inherited transform,
    // tint, flash and grey.
    context.spaceToTarget = canvasRoot.spaceToTarget;
    context.pixelSize = canvasRoot.pixelSize;
    context.clip = canvasRoot.clip;
  }
  if (const auto* clip = static_cast<const ClipRect*>(FindLive(node, Graphic::Role::Clip))) {
    const Affine toTarget = context.spaceToTarget * context.nodeToSpace;
    const Rect area = clip->Area();
    context.clip = context.clip.Intersection(toTarget.Bounds(area));
    if (clip->fadeTop > 0 || clip->fadeBottom > 0 || clip->fadeLeft > 0 || clip->fadeRight > 0) {
      const Vec2 centre = area.Center();
      const auto band = [&](float edge, float inner) {
        return Painter::Context::Fade{toTarget.Point({centre.x, edge}).y, toTarget.Point({centre.x, inner}).y};
      };
      const auto upright = [&](float edge, float inner) {
        return Painter::Context::Fade{toTarget.Point({edge, centre.y}).x, toTarget.Point({inner, centre.y}).x, true};
      };
      // With the top at 100 and `fadeTop` 20, the band runs from 100 to 80 before mapping. A side
      // without a fade gets equal ends, which the painter skips. These bands replace those of an
      // outer clip.
      context.fades = {band(area.max.y, area.max.y - clip->fadeTop), band(area.min.y, area.min.y + clip->fadeBottom),
                       upright(area.min.x, area.min.x + clip->fadeLeft),
                       upright(area.max.x, area.max.x - clip->fadeRight)};
    }
  }

  const size_t firstWorldEntry = worldEntries.size();
  for (Graphic* graphic : node.Graphics()) {
    // An empty clip does not end the walk, since a canvas further down starts from its own clip.
    if (graphic->role != Graphic::Role::Drawing || !graphic->IsLive() || context.clip.IsEmpty()) continue;
    std::vector<Entry>& entries = canvas ? canvasEntries : worldEntries;
    entries.push_back({(canvas ? canvas : graphic)->order, entries.size(), items.size()});
    items.push_back({graphic, context});
  }
  for (const Node* child : node.Children()) {
    if (child->IsActive()) Visit(*child, context, canvas);
  }

  if (const Graphic* group = FindLive(node, Graphic::Role::SortingGroup)) {
    const auto members = std::span(worldEntries).subspan(firstWorldEntry);
    Sort(members);
    // Makes the group one block: in a group of order 5, members of orders 2 and 0 at ranks 3 and 4
    // swap places and become (5, 3) and (5, 4). Inner groups are blocks already, as children were
    // visited first.
    for (size_t rank = firstWorldEntry; Entry & member : members) member = {group->order, rank++, member.item};
  }
}

void DrawQueue::Paint(Painter& painter, std::span<const Entry> entries) const {
  for (const Entry& entry : entries) {
    const Item& item = items[entry.item];
    painter.Begin(item.context, item.graphic->node.name);
    Attempt("Draw", [&] { item.graphic->Draw(painter); });
  }
}

}  // namespace velkaro
