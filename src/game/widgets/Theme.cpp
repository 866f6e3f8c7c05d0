/*
 * Describes the look's basic parts as elements: text, pictures, surfaces, marks and idle motion.
 * Small private helpers hold what the parts share: one maps a style to its lettering, one wraps
 * content in padded art, and one sets content moving inside a still wrapper. Larger parts are
 * composed from smaller ones, so a change to a helper or to a basic part such as `Text` or `Pill`
 * shows in whatever is built on it.
 */
#include "game/widgets/Theme.h"

#include "game/shell/AtlasManager.h"
#include "game/widgets/IdleMotion.h"
#include "game/widgets/TileComponent.h"

namespace velkaro::theme {
namespace {

// The floor for text that shrinks to fit, whatever its style's own size.
constexpr float kSmallestText = 16;

// What a style stands for. An entry in `LetteringOf` that names no colour gets the default
// `Color`, and one that names no flag is neither outlined nor wrapped.
struct Lettering {
  float size;
  Color color;
  bool outlined = false;
  bool wraps = false;
};

Lettering LetteringOf(Style style) {
  switch (style) {
    case Style::Huge:
      return {.size = 96, .outlined = true};
    case Style::Title:
      return {.size = 58, .outlined = true};
    case Style::Heading:
      return {.size = 40, .outlined = true};
    case Style::Label:
      return {.size = 30, .outlined = true};
    case Style::Small:
      return {.size = 24, .outlined = true};
    case Style::Body:
      return {.size = 30, .outlined = true, .wraps = true};
    case Style::Muted:
      return {.size = 26, .color = kLilac, .wraps = true};
    case Style::CardTitle:
      return {.size = 40, .color = kInk};
    case Style::CardLabel:
      return {.size = 30, .color = kInk};
    case Style::CardBody:
      return {.size = 32, .color = kInk, .wraps = true};
    case Style::CardNote:
      return {.size = 26, .color = kPlum, .wraps = true};
  }
  // Each style returns above, so only a value cast from outside the enum, or a new style without a
  // case, gets here.
  throw std::invalid_argument("Unknown text style");
}

Element Surface(std::string_view art, Insets padding, Element content) {
  return ui::Image(art).Padding(padding).Add(content.FillWidth());
}

// The motion works on the inner stack's node, and its content fills that stack, so whatever moves
// is sized by the wrapper.
Element Moving(Element content, IdleMotion::Kind kind, float amount, float period) {
  return ui::Stack(content.FillWidth().FillHeight().With<IdleMotion>(kind, amount, period));
}

}  // namespace

Sprite HuedArt(std::string_view family, Hue hue) {
  // Indexed by the value of `Hue`, so the order must match the enum's: "Badge" with `Hue::Red`,
  // value 3, gives "UI/Badge_Red". A value past the end throws.
  constexpr std::array kNames{"Gold", "Green", "Blue", "Red", "Violet", "Grey"};
  return Art(fmt::format("UI/{}_{}", family, kNames.at(static_cast<size_t>(hue))));
}

Element Text(std::string text, Style style) {
  const Lettering lettering = LetteringOf(style);
  TextStyle textStyle{.size = lettering.size, .minSize = kSmallestText, .wrap = lettering.wraps};
  // The default text style carries an outline and a drop, so the plain styles have to clear both.
  if (!lettering.outlined) textStyle.outline = textStyle.drop = 0;
  return ui::Text(std::move(text), textStyle).Tint(lettering.color);
}

Element Icon(std::string_view name, float size) { return ui::Image(fmt::format("UI/Icon_{}", name)).Size(size); }

Element ItemIcon(E_ItemType type, float size) {
  return ui::Image(AtlasManager::Instance().GetItemSprite(type)).Size(size);
}

Element Glow(Color color, float size) { return ui::Image("UI/Glow").Size(size).Stretched().Tint(color); }

Element Rays(Color color, float size) {
  // The glow is made with size 0 because `Fill` sizes it instead, inset by an eighth: 40 on each
  // side for rays of 320. The rays keep 0.6 of the colour's opacity, while the glow takes the
  // colour as given.
  return Spin(ui::Image("UI/Rays").Tint(color.WithAlpha(color.a * 0.6f)).Add(Glow(color, 0).Fill(size / 8))).Size(size);
}

Element Spinner(float size) { return Spin(ui::Image("UI/Spinner"), 0.9f).Size(size); }

Element Backdrop(Color top, Color bottom) {
  return ui::Gradient(top, bottom)
      .Fill()
      .BlocksTaps()
      .Add(ui::Image("UI/Pattern").Fill().Tiled().DetailScale(1.5f).Alpha(0.05f).With<TileComponent>());
}

Element Card(Element content) { return Surface("UI/Card", {24, 22, 24, 30}, std::move(content)); }
Element Panel(Element content) { return Surface("UI/Panel", {24, 24, 24, 30}, std::move(content)); }
Element Well(Element content) { return Surface("UI/Well", {18, 20, 18, 16}, std::move(content)); }
Element DarkWell(Element content) { return Surface("UI/Well_Dark", {18, 20, 18, 16}, std::move(content)); }
Element Pill(Element content) { return Surface("UI/Pill", Insets::Sides(20, 4), std::move(content)); }

Element SpeechBubble(Element content) {
  // The tail is centred on the bottom edge and set 6 lower, so that it reaches out of the bubble.
  return Surface("UI/Speech", {22, 14, 22, 20}, std::move(content))
      .Add(ui::Image("UI/Speech_Tail").Anchor(anchor::kBottom, anchor::kCenter).At(0, -6));
}

Element Tile(Grade grade, Element content, float size) {
  // In the order of `Grade`, whose value is the index; a new grade needs its picture at the same
  // place.
  constexpr std::array kArt{"UI/Tile_Common", "UI/Tile_Uncommon", "UI/Tile_Rare", "UI/Tile_Epic", "UI/Tile_Legend"};
  // The deeper bottom padding lifts the content's centre 3 units above the tile's: (14 - 8) / 2.
  return ui::Image(kArt.at(static_cast<size_t>(grade))).Size(size).Padding({8, 8, 8, 14}).Add(std::move(content));
}

Element Ribbon(std::string title, Hue hue) {
  // A title given a second line makes the ribbon grow to hold it.
  return ui::Image(HuedArt("Ribbon", hue))
      .MinSize(380, 100)
      .Padding({64, 4, 64, 26})
      .Add(Text(std::move(title), Style::Heading).FontSize(44).Name("Title"));
}

Element Badge(std::string text, Hue hue) {
  return ui::Image(HuedArt("Badge", hue)).Padding({14, 5, 14, 9}).Add(Text(std::move(text), Style::Small));
}

// Padding and lettering scale with the disc: a size of 60 gives 7.5 at the sides and a font of
// 32.4.
Element Disc(std::string text, Hue hue, float size) {
  return ui::Image(HuedArt("Disc", hue))
      .Size(size)
      .Padding({size / 8, 0, size / 8, size / 14})
      .Add(Text(std::move(text)).FontSize(size * 0.54f));
}

Element RedDot() {
  // Anchored outside `Pulse`, so the beat and the placement work on different nodes.
  return Pulse(ui::Image("UI/RedDot"), 0.14f, 0.9f)
      .Name("RedDot")
      .Anchor(anchor::kTopRight, anchor::kCenter)
      .At(-8, -8);
}

Element Counter(Element icon, std::string text) {
  // The icon is centred 22 from the left end, so one of 48 reaches to 46 and sticks out by 2. The
  // text's room starts at 54, clear of it; a wider icon needs more padding.
  return Pill(Text(std::move(text)).AlignText(TextAlign::Right))
      .Size(176, 48)
      .Padding({54, 0, 18, 0})
      .Add(icon.Anchor(anchor::kLeft, anchor::kCenter).At(22, 0));
}

Element Amount(E_ItemType type, std::string text, Style style) {
  // The icon follows the lettering: 1.5 times the style's size, so 45 beside a `Label` of 30.
  return ui::Row({.gap = 6}, ItemIcon(type, LetteringOf(style).size * 1.5f), Text(std::move(text), style));
}

Element Bar(Hue hue, float value) {
  return ui::Widget<Slider>([=](Slider& slider) {
    slider.SetValue(value);
    // The inset of 5 leaves 310 of the default width of 320 for the fill. Its minimum width of 20
    // is there for low values, whose share would be narrower: 0.05 of 310 is 15.5.
    const Element fill = ui::Image(HuedArt("Bar", hue)).Name("Fill").Fill().MinSize(20, 0).Bind(slider.fill);
    return ui::Image("UI/Bar_Trough").Size(320, 36).Add(ui::Stack(fill).Fill(5));
  });
}

Element Bob(Element content, float height, float period) {
  return Moving(std::move(content), IdleMotion::Kind::Bob, height, period);
}

Element Pulse(Element content, float growth, float period) {
  return Moving(std::move(content), IdleMotion::Kind::Pulse, growth, period);
}

Element Sway(Element content, float degrees, float period) {
  return Moving(std::move(content), IdleMotion::Kind::Sway, degrees, period);
}

// The amount is a full turn in degrees, so `period` is the time of one revolution.
Element Spin(Element content, float period) { return Moving(std::move(content), IdleMotion::Kind::Spin, 360, period); }

}  // namespace velkaro::theme
