#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace velkaro::ui {

class Element;
using Elements = std::vector<Element>;

/// The description of an interface node and its children: a value, cheap to copy, that builds nothing until `AddTo` or
/// `Into`. See docs/interface.md.
///
///   ui::Row({.gap = 8}, ui::Image("Item/Item_Energy").Size(48), theme::Text("x5").Bind(page.enterCostText))
///       .Anchor(anchor::kTop).At(0, -40).AddTo(root);
class Element {
 public:
  using Step = std::function<void(Node&)>;

  /// An empty stack.
  Element();

  Element& Name(std::string name);
  Element& Tag(std::string tag);
  Element& Hidden(bool hidden = true);
  Element& Add(Element child);
  Element& Add(const Elements& children);

  // --- Size. What is not given follows the content. ---

  Element& Size(float width, float height);
  Element& Size(float side) { return Size(side, side); }
  Element& Width(float width);
  Element& Height(float height);
  Element& MinSize(float width, float height);
  Element& MaxWidth(float width);
  Element& MaxHeight(float height);
  /// Takes a share of the room that is left along its row or column.
  Element& Flex(float share = 1);
  /// Stretches across its column, row or stack. After `Anchor`, across the parent.
  Element& FillWidth();
  Element& FillHeight();
  /// Inside, around the children.
  Element& Padding(Insets padding);
  Element& Padding(float all) { return Padding(Insets::All(all)); }
  Element& Padding(float x, float y) { return Padding(Insets::Sides(x, y)); }
  /// Outside.
  Element& Margin(Insets margin);
  Element& Margin(float all) { return Margin(Insets::All(all)); }

  // --- Place. `Anchor` and `Fill` make it float: it takes no room in its parent, and ignores the padding. ---

  /// Puts that point of its own on the same point of the parent; or its `pivot` there.
  Element& Anchor(Vec2 point);
  Element& Anchor(Vec2 point, Vec2 pivot);
  Element& Fill(Insets insets = {});
  Element& Fill(float inset) { return Fill(Insets::All(inset)); }
  Element& Pivot(Vec2 pivot);
  /// An offset from where layout puts it; y is up.
  Element& At(float x, float y);
  Element& Scale(float scale);
  Element& Rotate(float degrees);

  // --- Looks ---

  /// The colour of its own picture or text, or else of the first one inside.
  Element& Tint(Color color);
  /// The opacity of it and its children.
  Element& Alpha(float alpha);
  /// Hides whatever of its children lies outside it.
  Element& Clipped();
  /// For an image: fills the rectangle whatever its shape, repeats, or shines.
  Element& Stretched();
  Element& Tiled();
  Element& Additive();
  /// For a sliced or tiled image: scales its corners or tiles.
  Element& DetailScale(float scale);
  /// For a text, or the first one inside.
  Element& FontSize(float size);
  Element& AlignText(TextAlign align);
  Element& Wrap(bool wrap = true);
  /// For a text that does not wrap, such as a name: it takes up to that many lines at its full size before it shrinks.
  Element& MaxLines(int lines);

  // --- Behaviour, applied in the order written once the children exist ---

  Element& Do(Step step);

  template <class T, class... Args>
  Element& With(Args... args) {
    return Do([=](Node& node) { node.Add<T>(args...); });
  }

  /// Points `field` at the node, or at the first component of its type on the node or below it. The field must still
  /// exist when the element is built.
  template <class T>
  Element& Bind(Ref<T>& field) {
    return Do([&field](Node& node) { field = Resolve<T>(node); });
  }
  /// Appends to a list of them.
  template <class T>
  Element& Bind(std::vector<Ref<T>>& list) {
    return Do([&list](Node& node) { list.emplace_back(Resolve<T>(node)); });
  }

  /// Makes it a button if it is none yet. `function` is a lambda or a member function of `owner`.
  Element& OnTap(Action action);
  template <class T, class Function>
  Element& OnTap(T& owner, Function function) {
    return OnTap(velkaro::Bind(owner, std::move(function)));
  }
  /// Keeps taps from what lies behind it.
  Element& BlocksTaps();

  // --- Building. No hook runs before the whole tree stands. ---

  /// As a new last child of `parent`.
  Node& AddTo(Node& parent) const;
  /// As `node` itself, which suits the root of a template.
  Node& Into(Node& node) const;

  /// Like `Do`, but before the children are built: for the functions that make elements.
  Element& Prepare(Step step);

 private:
  struct Description;

  template <class T>
  static T& Resolve(Node& node) {
    if constexpr (std::same_as<T, Node>) {
      return node;
    } else {
      T* found = node.FindInChildren<T>();
      return found ? *found : node.Get<T>();
    }
  }

  Description& Edit();
  void Build(Node& node) const;

  std::shared_ptr<Description> description;
};

/// An element or a list of them.
template <class T>
concept Content = std::convertible_to<T, Element> || std::convertible_to<T, Elements>;

Element Group(RectTransform::Arrangement arrangement, Flow flow);

/// Children over one another, centred, the first at the back.
Element Stack(const Content auto&... children) {
  Element stack;
  (stack.Add(children), ...);
  return stack;
}

Element Row(Flow flow, const Content auto&... children) {
  Element row = Group(RectTransform::Arrangement::Row, flow);
  (row.Add(children), ...);
  return row;
}

Element Column(Flow flow, const Content auto&... children) {
  Element column = Group(RectTransform::Arrangement::Column, flow);
  (column.Add(children), ...);
  return column;
}

Element Grid(Flow flow, const Content auto&... children) {
  Element grid = Group(RectTransform::Arrangement::Grid, flow);
  (grid.Add(children), ...);
  return grid;
}

/// `make(0)` to `make(count - 1)`.
Elements Repeat(int count, const std::function<Element(int)>& make);

/// `make(item)` for each item.
Elements Each(const auto& items, auto make) {
  Elements elements;
  for (const auto& item : items) elements.push_back(make(item));
  return elements;
}

/// A node with a component of its own. `describe` runs when the node is built and is handed the component:
///   ui::Widget<LifeIcon>([](LifeIcon& icon) { return ui::Image("UI/Hud/Heart").Bind(icon.heart); })
template <class T, class Describe>
Element Widget(Describe describe) {
  return Element().Prepare([describe](Node& node) { Element(describe(node.Add<T>())).Into(node); });
}

/// Fills its parent, or the screen, and starts a canvas of that order.
Element Canvas(int order = 0);
/// A picture, at its own size unless given one. Without a sprite it waits for one.
Element Image(Sprite sprite = {});
Element Image(std::string_view artPath);
Element Solid(Color color);
Element Gradient(Color top, Color bottom);
Element Text(std::string text, const TextStyle& style);
/// Empty room that pushes its neighbours in a row or a column apart.
Element Spacer();
/// Fills its parent unseen and takes every tap.
Element Blocker();

/// A vertical view is as tall as its content unless it is given `Height`, `MaxHeight`, `Flex` or `Fill`; a horizontal
/// one needs its whole size given.
Element Scroll(Element content, ScrollView::Direction direction = ScrollView::Direction::Vertical);

}  // namespace velkaro::ui
