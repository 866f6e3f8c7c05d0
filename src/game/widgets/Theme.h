#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Template.h"
#include "engine/ui/Element.h"
#include "engine/ui/Slider.h"
#include "game/model/enums/ItemEnums.h"
#include "game/model/rules/Term.h"

/// The game's look, as parts to build screens from: see docs/interface.md. Each part has a size that suits it and takes
/// any other. Where a comment names a component, `Bind` finds it.
namespace velkaro::theme {

using ui::Element;

// --- Colours ---

inline constexpr Color kInk = Color::Hex(0x1d1438);
inline constexpr Color kGold = Color::Hex(0xffd23f);
inline constexpr Color kGreen = Color::Hex(0x5fdd6b);
inline constexpr Color kBlue = Color::Hex(0x4cc3ff);
inline constexpr Color kRed = Color::Hex(0xff6078);
inline constexpr Color kViolet = Color::Hex(0x6f5fd0);
inline constexpr Color kOrange = Color::Hex(0xff8a3d);
inline constexpr Color kCream = Color::Hex(0xfff4de);
/// Quiet text, on dark and on cream.
inline constexpr Color kLilac = Color::Hex(0xb7b0dd);
inline constexpr Color kPlum = Color::Hex(0x6b5a8e);
/// Dark surfaces, and the two ends of the sky.
inline constexpr Color kNight = Color::Hex(0x2c2258);
inline constexpr Color kSkyTop = Color::Hex(0x1b1446);
inline constexpr Color kSkyBottom = Color::Hex(0x4b2a8a);
/// The week's ranking, tier by tier: lit where the player's rank would be paid, plain elsewhere; for the tower's
/// season and for the balloons'.
inline constexpr Color kTowerTierLit = Color::Hex(0x00ffe1);
inline constexpr Color kTowerTierPlain = Color::Hex(0x5b8fbe, 0xa0 / 255.0f);
inline constexpr Color kBalloonTierLit = Color::Hex(0xffef5a);
inline constexpr Color kBalloonTierPlain = Color::Hex(0xffffff);

/// Gold is the main action, green confirms, blue is an ad, red is danger, violet is the rest.
enum class Hue { Gold, Green, Blue, Red, Violet, Grey };

/// One of a family of pictures that come in those hues: "Button", "Badge", "Disc", "Bar" or "Ribbon".
Sprite HuedArt(std::string_view family, Hue hue);

// --- Text ---

/// Paragraphs wrap. The others keep to their lines and shrink when squeezed.
enum class Style {
  // White with the dark outline, on colour and on dark.
  Huge,     // 96
  Title,    // 58
  Heading,  // 40
  Label,    // 30
  Small,    // 24
  Body,     // 30, a paragraph
  Muted,    // 26, a lilac paragraph without outline
  // Dark, on cream.
  CardTitle,  // 40
  CardLabel,  // 30
  CardBody,   // 32, a paragraph
  CardNote,   // 26, a plum paragraph
};

/// `Label`.
Element Text(std::string text, Style style = Style::Label);
/// A text that the code fills in.
inline Element Text(Style style = Style::Label) { return Text("", style); }

// --- Pictures ---

/// assets/art/UI/Icon_<name>.svg: Ad Back Check Clock Close Cloud Down Fast Gift Globe Home Info Lock Menu Minus Music
/// Next Pause Play Plus Refresh Settings Sound Star Star_Off Star_White Up Vibration Warning.
Element Icon(std::string_view name, float size = 48);
Element ItemIcon(E_ItemType type, float size = 48);
Element Glow(Color color, float size);
/// Slowly turning rays with a glow, to put behind a prize.
Element Rays(Color color, float size);
Element Spinner(float size = 96);
/// Fills its parent with the sky and a drifting pattern, and blocks taps: the back of a page.
Element Backdrop(Color top = kSkyTop, Color bottom = kSkyBottom);

// --- Surfaces, which wrap their content with padding. The content is stretched across them. ---

/// Cream, for the `Card` text styles. "UI/Card_Gold" is the sprite of a special one.
Element Card(Element content = {});
/// Dark violet.
Element Panel(Element content = {});
/// A hollow in cream, and one in a dark surface.
Element Well(Element content = {});
Element DarkWell(Element content = {});
/// A dark translucent capsule.
Element Pill(Element content = {});
/// White, with a tail below.
Element SpeechBubble(Element content);

/// The rounded square behind an icon, by rarity. Its content is centred.
enum class Grade { Common, Uncommon, Rare, Epic, Legend };
Element Tile(Grade grade, Element content = {}, float size = 128);

// --- Marks ---

/// These three have a `Label`. A ribbon has no grey.
Element Ribbon(std::string title, Hue hue = Hue::Violet);
Element Badge(std::string text, Hue hue = Hue::Red);
Element Disc(std::string text, Hue hue = Hue::Blue, float size = 60);
/// Floats on its parent's top right corner, and beats.
Element RedDot();
/// An icon on the left end of a pill with a `Label`.
Element Counter(Element icon, std::string text = {});
/// An icon beside a `Label`.
Element Amount(E_ItemType type, std::string text = {}, Style style = Style::Label);
/// `Slider`. It has no grey. Anything added to it, such as a text, is centred on top.
Element Bar(Hue hue = Hue::Gold, float value = 0);

// --- Buttons: `Button` and `DefaultButton`. The name is how tests find one, such as "Btn_Enter". ---

/// Makes anything a button that sinks and sounds. Size and place the result, not the content.
Element Tappable(std::string name, Element content);
/// Turns grey while it is not interactable. `Label`, and the `Image` of its face.
Element Button(std::string name, std::string label, Hue hue = Hue::Green);
Element Button(std::string name, Element content, Hue hue = Hue::Green);
/// Square, with one of `Icon`'s pictures.
Element IconButton(std::string name, std::string_view icon, Hue hue = Hue::Violet);

/// "Btn_Close", "Btn_Positive" and "Btn_Negative", tagged so that a popup wires them by itself.
Element CloseButton();
Element PositiveButton(std::string label, Hue hue = Hue::Green);
Element NegativeButton(std::string label, Hue hue = Hue::Violet);

/// `AdButton`: blue, with the ad icon or the player's ticket.
Element AdButton(std::string name, std::string title);
/// `PriceButton`: a title, which may be empty, above an icon and a price.
Element PriceButton(std::string name, std::string title, Hue hue = Hue::Gold);
/// Opens an alert with the text of that term.
Element InfoButton(std::string name, std::string term);

/// For a button's `Do`: clicks over and over while held; takes rapid taps; has another sound, or none.
void HoldToRepeat(Node& button);
void AllowRapidTaps(Node& button);
Element::Step TapSound(std::string sfxKey);
/// For `Do`: lets taps through, as an item tile must that lies on a button.
void TapThrough(Node& node);

// --- Widgets ---

/// `IconItem`.
Element ItemTile(float size = 128);
/// `IconDigger`, and the `IconItem` inside it.
Element DiggerTile(float size = 128);
/// `IconContents`.
Element ContentsIcon(float size = 96);
/// `GradeStar` and `GearGradeStar`, over empty sockets.
Element GradeStars(int count, float starSize = 40);
Element GearStars(float starSize = 40);

struct TabInfo {
  std::string name;
  std::string label;
};
/// `TabGroup`: a row of equal tabs, as wide as its parent.
Element Tabs(const std::vector<TabInfo>& tabs);
/// `ToggleController`.
Element Switch(std::string name);
/// `Dropdown`. Its options are the buttons "<name>_0" and so on.
Element Dropdown(std::string name, std::vector<std::string> options);

// --- Idle motion, on real time. Size and place the result, which is itself free to be moved and tweened. ---

Element Bob(Element content, float height = 8, float period = 1.6f);
Element Pulse(Element content, float growth = 0.06f, float period = 1.1f);
Element Sway(Element content, float degrees = 6, float period = 1.4f);
/// Clockwise; a negative period turns the other way.
Element Spin(Element content, float period = 12);
/// Add it to a button or a card, and a highlight sweeps across now and then.
Element Shine();

// --- Popups ---

/// Both kinds give the root a canvas, a dimmer that blocks taps, and the clips "Show" and "Hide" on real time. Add
/// tracks and events to those, such as `parts.animator.GetClip("Show").AtEnd(popup, &MyPopup::ShowAnimDone)`.
struct PopupParts {
  Animator& animator;
  /// What pops in: a dialog's frame, or the whole screen of an overlay. Add floating extras to it.
  Node& window;
  /// Empty where there is none.
  Ref<Label> title;
  Ref<Node> closeButton;
};

struct DialogOptions {
  /// The content gets 96 less.
  float width = 620;
  bool closeButton = true;
  Hue hue = Hue::Violet;
  /// Dark inside, for the white text styles, in place of cream.
  bool dark = false;
  /// How far below the middle of the screen the window stands: for a dialog tall enough that its title's ribbon
  /// would reach over the top bar's counts, which its dimmer leaves to be read.
  float lowered = 0;
};

/// A framed window under a title ribbon, as tall as its content.
PopupParts Dialog(Node& root, std::string title, Element content, DialogOptions options = {});
/// The window of `Dialog` alone, for a sheet that a screen lays over itself and brings in by its own motion. `close`,
/// such as an `IconButton` of "Close" that hides the sheet, sits where a dialog's close button does; the options'
/// `closeButton` is not read.
Element DialogWindow(std::string title, Element content, DialogOptions options = {}, std::optional<Element> close = {});

struct OverlayOptions {
  enum class Motion { Pop, Fade, SlideUp };

  Motion motion = Motion::Pop;
  /// The dimmer's opacity.
  float dim = 0.82f;
  /// A tap that nothing else takes closes it, and a line at the bottom ("Btn_Close") says so.
  bool tapToClose = false;
};

/// Content straight on the dimmed screen: centred, unless it is anchored or fills it as a page does.
PopupParts Overlay(Node& root, Element content, OverlayOptions options = {});

/// Takes, under the name given, every tap on an overlay that its content leaves: for a popup that closes or skips
/// ahead at a tap anywhere by a method of its own.
void TapBehind(const PopupParts& parts, std::string name, Action action);

}  // namespace velkaro::theme
