/*
 * Records how to build an interface node and replays that on real nodes. The setters append
 * lambdas to a description, which copies of an element share until one of them is changed. `Build`
 * runs the preparations, then builds the children, then runs the steps, so a setting that needs
 * something a child brings has to go through `Do`. Building leaves the description as it was, so
 * one element can be built many times.
 */
#include "engine/ui/Element.h"

#include "engine/render/Canvas.h"
#include "engine/render/ClipRect.h"
#include "engine/scene/Template.h"

namespace velkaro::ui {

struct Element::Description {
  std::vector<Step> preparations;
  Elements children;
  std::vector<Step> steps;
};

namespace {

/// A step that edits the node's rectangle.
Element::Step OnRect(auto edit) {
  // `Build` gives the node a rectangle before it runs anything, so there is one to edit.
  return [edit](Node& node) { edit(*node.GetRect()); };
}

// Looks below the node too, so that a setter on a row reaches the first text inside; this needs
// the children to be built.
TextStyle& TextStyleIn(const Node& node) {
  Label* label = node.FindInChildren<Label>();
  return (label ? *label : node.Get<Label>()).style;
}

SpriteStyle& SpriteStyleOf(const Node& node) { return node.Get<velkaro::Image>().style; }

}  // namespace

Element::Element() : description(std::make_shared<Description>()) {}

// Every change must come through here. After `b = a` both share one description; the first setter
// called on either gives that one its own copy and leaves the other as it was. Children in the
// copy stay shared until they are edited in turn.
Element::Description& Element::Edit() {
  if (description.use_count() > 1) description = std::make_shared<Description>(*description);
  return *description;
}

Element& Element::Prepare(Step step) {
  Edit().preparations.push_back(std::move(step));
  return *this;
}

Element& Element::Do(Step step) {
  Edit().steps.push_back(std::move(step));
  return *this;
}

Element& Element::Add(Element child) {
  Edit().children.push_back(std::move(child));
  return *this;
}

Element& Element::Add(const Elements& children) {
  for (const Element& child : children) Add(child);
  return *this;
}

Node& Element::AddTo(Node& parent) const { return Into(parent.AddChild()); }

Node& Element::Into(Node& node) const {
  BuildTogether([&] { Build(node); });
  return node;
}

void Element::Build(Node& node) const {
  if (!node.GetRect()) node.Add<RectTransform>();
  for (const Step& step : description->preparations) step(node);
  // A child runs its own steps here, before its parent's, so a `FontSize` on a row wins over the
  // one on its first text.
  for (const Element& child : description->children) child.Build(node.AddChild());
  for (const Step& step : description->steps) step(node);
  // The steps may have restyled a text or a picture that was laid out already.
  node.MarkLayoutDirty();
}

Element& Element::Name(std::string name) {
  return Prepare([name = std::move(name)](Node& node) { node.name = name; });
}

Element& Element::Tag(std::string tag) {
  return Prepare([tag = std::move(tag)](Node& node) { node.tag = tag; });
}

Element& Element::Hidden(bool hidden) {
  return Prepare([=](Node& node) { node.SetActive(!hidden); });
}

Element& Element::Size(float width, float height) {
  return Prepare(OnRect([=](RectTransform& rect) {
    rect.SetSize({width, height});
    // Drops an earlier minimum, which could hold the node above this size; a `MinSize` written
    // later still counts.
    rect.SetMinSize({});
  }));
}

Element& Element::Width(float width) {
  return Prepare(OnRect([=](RectTransform& rect) {
    rect.SetWidth(width);
    // Clears this axis only: `MinSize(100, 40).Width(60)` leaves a minimum of 0 by 40.
    rect.SetMinSize({0, rect.MinSize().y});
  }));
}

Element& Element::Height(float height) {
  return Prepare(OnRect([=](RectTransform& rect) {
    rect.SetHeight(height);
    rect.SetMinSize({rect.MinSize().x, 0});
  }));
}

Element& Element::MinSize(float width, float height) {
  return Prepare(OnRect([=](RectTransform& rect) { rect.SetMinSize({width, height}); }));
}

Element& Element::MaxWidth(float width) {
  return Prepare(OnRect([=](RectTransform& rect) { rect.SetMaxSize({width, rect.MaxSize().y}); }));
}

Element& Element::MaxHeight(float height) {
  return Prepare(OnRect([=](RectTransform& rect) { rect.SetMaxSize({rect.MaxSize().x, height}); }));
}

Element& Element::Flex(float share) {
  return Prepare(OnRect([=](RectTransform& rect) { rect.SetFlex(share); }));
}

// A step and not a preparation, so that it outlasts `Anchor` and `Fill` even when they are written
// after it. It keeps the vertical anchors, and so combines with `FillHeight`.
Element& Element::FillWidth() {
  return Do(OnRect([](RectTransform& rect) { rect.SetAnchors({0, rect.AnchorMin().y}, {1, rect.AnchorMax().y}); }));
}

Element& Element::FillHeight() {
  return Do(OnRect([](RectTransform& rect) { rect.SetAnchors({rect.AnchorMin().x, 0}, {rect.AnchorMax().x, 1}); }));
}

Element& Element::Padding(Insets padding) {
  return Prepare(OnRect([=](RectTransform& rect) { rect.SetPadding(padding); }));
}

Element& Element::Margin(Insets margin) {
  return Prepare(OnRect([=](RectTransform& rect) { rect.SetMargin(margin); }));
}

Element& Element::Anchor(Vec2 point) {
  return Prepare(OnRect([=](RectTransform& rect) { rect.AnchorTo(point); }));
}

Element& Element::Anchor(Vec2 point, Vec2 pivot) { return Anchor(point).Pivot(pivot); }

Element& Element::Fill(Insets insets) {
  return Prepare(OnRect([=](RectTransform& rect) { rect.Fill(insets); }));
}

Element& Element::Pivot(Vec2 pivot) {
  return Prepare(OnRect([=](RectTransform& rect) { rect.SetPivot(pivot); }));
}

Element& Element::At(float x, float y) {
  return Prepare([=](Node& node) { node.SetLocalPosition({x, y}); });
}

Element& Element::Scale(float scale) {
  return Prepare([=](Node& node) { node.SetScale(scale); });
}

Element& Element::Rotate(float degrees) {
  return Prepare([=](Node& node) { node.SetLocalRotation(degrees); });
}

// Runs after the preparations, and so replaces the colour that `Solid` sets.
Element& Element::Tint(Color color) {
  return Do([=](Node& node) { Resolve<Graphic>(node).color = color; });
}

Element& Element::Alpha(float alpha) {
  return Prepare([=](Node& node) { node.tint.a = alpha; });
}

Element& Element::Clipped() { return With<ClipRect>(); }

// Needs an image on the node itself; unlike the text setters, it does not look inside.
Element& Element::Stretched() {
  return Do([](Node& node) { node.Get<velkaro::Image>().keepAspect = false; });
}

Element& Element::Tiled() {
  return Do([](Node& node) { SpriteStyleOf(node).mode = DrawMode::Tiled; });
}

Element& Element::Additive() {
  return Do([](Node& node) { SpriteStyleOf(node).additive = true; });
}

Element& Element::DetailScale(float scale) {
  return Do([=](Node& node) { SpriteStyleOf(node).detailScale = scale; });
}

Element& Element::FontSize(float size) {
  return Do([=](Node& node) { TextStyleIn(node).size = size; });
}

Element& Element::AlignText(TextAlign align) {
  return Do([=](Node& node) { TextStyleIn(node).align = align; });
}

Element& Element::Wrap(bool wrap) {
  return Do([=](Node& node) { TextStyleIn(node).wrap = wrap; });
}

Element& Element::MaxLines(int lines) {
  return Do([=](Node& node) { TextStyleIn(node).maxLines = lines; });
}

Element& Element::OnTap(Action action) {
  // `GetOrAdd` lets several `OnTap` calls share one button, which then tells all their actions.
  return Do([action = std::move(action)](Node& node) { node.GetOrAdd<Button>().onTap.Add(action); });
}

Element& Element::BlocksTaps() {
  return Do([](Node& node) { node.GetOrAdd<PointerTarget>(); });
}

// Goes in as the first preparation, so that whatever the caller chains on comes later and can
// override it.
Element Group(RectTransform::Arrangement arrangement, Flow flow) {
  return Element().Prepare(OnRect([=](RectTransform& rect) {
    rect.SetArrangement(arrangement);
    rect.SetFlow(flow);
  }));
}

// A count of 0 or less gives an empty list.
Elements Repeat(int count, const std::function<Element(int)>& make) {
  Elements elements;
  for (int i = 0; i < count; ++i) elements.push_back(make(i));
  return elements;
}

Element Canvas(int order) {
  return Element().Fill().Prepare([=](Node& node) { node.GetOrAdd<velkaro::Canvas>().order = order; });
}

Element Image(Sprite sprite) {
  // Added while preparing, so that steps such as `Tiled` find it.
  return Element().Prepare([=](Node& node) { node.Add<velkaro::Image>(sprite); });
}

Element Image(std::string_view artPath) { return Image(Art(artPath)); }

Element Solid(Color color) {
  return Image().Prepare([=](Node& node) {
    auto& image = node.Get<velkaro::Image>();
    image.solid = true;
    image.color = color;
  });
}

// The preparation of `Solid` has added the image by the time this one runs. A `Tint` changes only
// the top colour.
Element Gradient(Color top, Color bottom) {
  return Solid(top).Prepare([=](Node& node) { node.Get<velkaro::Image>().bottomColor = bottom; });
}

Element Text(std::string text, const TextStyle& style) {
  return Element().Prepare([text = std::move(text), style](Node& node) { node.Add<Label>(text, style); });
}

Element Spacer() { return Element().Flex(); }

Element Blocker() { return Element().Fill().BlocksTaps(); }

// `content` is a copy, so anchoring it leaves the caller's element as it was.
Element Scroll(Element content, ScrollView::Direction direction) {
  if (direction == ScrollView::Direction::Vertical) {
    // It stays in the flow, so that the view can take its size from it.
    content.Anchor(anchor::kTop).FillWidth().Do(OnRect([](RectTransform& rect) { rect.SetFloating(false); }));
  } else {
    // Here it keeps floating, and so gives the view no size.
    content.Anchor(anchor::kLeft).FillHeight();
  }
  // Takes the node's first child for the content, which holds as long as the node had no children
  // before the build; those added to the element later come after it.
  return Stack(content).Clipped().Do(
      [=](Node& node) { node.Add<ScrollView>(direction).content = node.Children().front()->GetRect(); });
}

}  // namespace velkaro::ui
