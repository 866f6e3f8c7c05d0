#include "engine/ui/TextCheck.h"

#include <array>
#include <limits>
#include <map>
#include <numeric>

#include "base/Text.h"

#include "engine/assets/Atlas.h"
#include "engine/render/ClipRect.h"
#include "engine/render/Label.h"
#include "engine/render/Pixels.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitList.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGate.h"
#include "engine/ui/ScrollView.h"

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

/// Of a picture's own alpha and that of its colour and of what holds it, what hides a letter behind it. A shade that
/// lets the words show through, as over a locked line, does not.
constexpr float kOpaque = 0.8f;

/// Of the screen, what a picture must cover to be the backdrop of all drawn after it, such as a popup's dimmer.
constexpr float kBackdropShare = 0.9f;

/// A picture drawn over a text on purpose, which may lie over it wherever it covers no letter: not the label's own
/// backdrop on the same node, not a light that adds itself to what lies behind, not a cover, which hides what it
/// lies over, not a pointer's, whose own rule lets it rest on the words of its target, and not a cue, whose own rule
/// is stricter.
const Image* OpaquePictureOf(const Node& node, float alpha, bool isPointer) {
  const Image* image = node.TryGet<Image>();
  if (!image || !image->IsLive() || isPointer || node.TryGet<Label>() || node.TryGet<CoverMark>() ||
      node.TryGet<CueMark>() || image->style.additive) {
    return nullptr;
  }
  if (!image->sprite && !image->solid) return nullptr;
  // One that fills the screen hides what it is drawn over rather than crowding it.
  const Rect screen = Screen::CanvasRect();
  const Rect drawn = node.World().Bounds(image->DrawnRect()).Intersection(screen);
  if (drawn.Width() * drawn.Height() >= kBackdropShare * screen.Width() * screen.Height()) return nullptr;
  return image->color.a * alpha >= kOpaque ? image : nullptr;
}

/// Whether it shows a picture over the whole screen, opaque or faint enough that what lies behind can be read, as a
/// dialog's dimmer does.
bool IsBackdrop(const Node& node, float alpha, bool opaque) {
  const Image* image = node.TryGet<Image>();
  if (!image || !image->IsLive() || (!image->sprite && !image->solid)) return false;
  const Rect screen = Screen::CanvasRect();
  const Rect drawn = node.World().Bounds(image->DrawnRect()).Intersection(screen);
  return drawn.Width() * drawn.Height() >= kBackdropShare * screen.Width() * screen.Height() &&
         (image->color.a * alpha >= kOpaque) == opaque;
}

}  // namespace

TextCheck::TextCheck() {
  Collect(Scene::Root(), {});
  Collect(Scene::Persistent(), {});
  std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.context.order, entry.sequence); });
}

void TextCheck::Collect(const Node& node, Context context) {
  if (!node.IsActive()) return;
  context.alpha *= node.tint.a;
  const ClipRect* clip = nullptr;
  for (const Graphic* graphic : node.Graphics()) {
    if (!graphic->IsLive()) continue;
    if (graphic->role == Graphic::Role::Canvas) {
      context.order = graphic->order;
      context.clip = Screen::CanvasRect();
      context.unfaded = context.clip;
    } else if (graphic->role == Graphic::Role::Clip) {
      clip = static_cast<const ClipRect*>(graphic);
      const Rect area = clip->Area();
      context.clip = context.clip.Intersection(node.World().Bounds(area));
      const Rect inner{{area.min.x + clip->fadeLeft, area.min.y + clip->fadeBottom},
                       {area.max.x - clip->fadeRight, area.max.y - clip->fadeTop}};
      context.unfaded = context.unfaded.Intersection(node.World().Bounds(inner));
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
    const CueMark* cue = node.TryGet<CueMark>();
    context.isPointer |= pointer && pointer->IsLive();
    if (const KeptInViewMark* kept = node.TryGet<KeptInViewMark>(); kept && kept->IsLive()) context.isKeptInView = true;
    Entry entry{context,
                context.passesThrough ? nullptr : HitList::LiveTargetOf(node),
                node.TryGet<Label>(),
                pointer && pointer->IsLive() ? pointer : nullptr,
                cover && cover->IsLive() && node.GetRect() ? cover : nullptr,
                cue && cue->IsLive() && node.TryGet<Image>() ? cue : nullptr,
                OpaquePictureOf(node, context.alpha, context.isPointer),
                false,
                false,
                entries.size()};
    entry.isSeeThrough = entry.target && IsBackdrop(node, context.alpha, false);
    entry.isBackdrop = IsBackdrop(node, context.alpha, true);
    if (entry.target || entry.label || entry.pointer || entry.cover || entry.cue || entry.image || entry.isBackdrop) {
      entries.push_back(entry);
    }
    if (clip && context.alpha >= kFaintestVisible && !context.clip.IsEmpty()) {
      const ScrollView* scroll = node.TryGet<ScrollView>();
      views.push_back(
          {&node, clip, scroll && scroll->IsLive() ? scroll : nullptr, context.clip, context.order, entries.size()});
    }
  }
  for (const Node* child : node.Children()) Collect(*child, context);
}

bool TextCheck::IsVisibleText(const Entry& entry) {
  const Label* label = entry.label;
  if (!label || !label->IsLive() || label->Text().empty()) return false;
  const Node& node = label->node;
  const Rect bounds = node.GetRect() ? node.GetRect()->Bounds() : Rect::Around(node.Position(), {1, 1});
  return entry.context.alpha * label->color.a >= kFaintestVisible && !bounds.Intersection(entry.context.clip).IsEmpty();
}

std::vector<const Label*> TextCheck::VisibleLabels() const {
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

/// The letters' boxes, from the baseline to the height of a capital and across each one's advance, upright in canvas
/// space, with the characters that they draw.
std::vector<std::pair<char32_t, Rect>> LetterBoxes(const Label& label) {
  const TextLayout& layout = label.Layout();
  const std::vector<RichCharacter> characters = ParseRichText(label.Text());
  const RectTransform* rect = label.node.GetRect();
  const Vec2 anchor = rect ? rect->LocalRect().At(label.style.Anchor()) : Vec2{};
  const int shown = label.visibleCharacters.value_or(std::numeric_limits<int>::max());
  std::vector<std::pair<char32_t, Rect>> boxes;
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    if (glyph.index >= shown) break;
    const char32_t code = glyph.index < static_cast<int>(characters.size()) ? characters[glyph.index].code : U'?';
    const float advance = Font::Shared().Find(std::max(code, U' ')).advance * glyph.size;
    const Vec2 pen = anchor + glyph.pen;
    boxes.emplace_back(code, label.node.World().Bounds({pen, pen + Vec2(advance, Font::kCapHeight * glyph.size)}));
  }
  return boxes;
}

/// The pages of the atlases, read once they are first asked for, to tell where a picture can be seen through.
const Pixels& PixelsOf(const AtlasPage& page) {
  static std::map<const AtlasPage*, Pixels> read;
  auto [at, isNew] = read.try_emplace(&page);
  if (isNew) {
    try {
      at->second = Pixels::Load(page.file);
    } catch (const std::exception&) {
      // Without its pixels, a picture is taken to be opaque all over.
    }
  }
  return at->second;
}

/// Whether no picture on its canvas holds it, as none holds a popup's panel.
bool IsPanel(const Node& node) {
  for (const Node* at = node.Parent(); at; at = at->Parent()) {
    if (std::ranges::any_of(at->Graphics(),
                            [](const Graphic* graphic) { return graphic->role == Graphic::Role::Canvas; })) {
      return true;
    }
    if (const Image* image = at->TryGet<Image>(); image && image->IsLive() && (image->sprite || image->solid) &&
                                                  !image->style.additive && !IsBackdrop(*at, 1, false)) {
      return false;
    }
  }
  return true;
}

/// Where a point `along` a side of `length` falls on the sprite's side of `own`, whose borders `low` and `high` keep
/// their size while the middle stretches.
float AlongSlice(float along, float length, float own, float low, float high) {
  if (along < low) return along;
  if (along > length - high) return own - (length - along);
  const float middle = length - low - high;
  return middle > 0 ? low + (along - low) / middle * (own - low - high) : low;
}

/// Whether a partly filled picture shows at that share of its rectangle, from (0, 0) at the bottom left.
bool IsFilled(const SpriteStyle& style, Vec2 share) {
  if (style.fill >= 1) return true;
  switch (style.fillMode) {
    case FillMode::FromLeft:
      return share.x <= style.fill;
    case FillMode::FromRight:
      return share.x >= 1 - style.fill;
    case FillMode::FromBottom:
      return share.y <= style.fill;
    case FillMode::FromTop:
      return share.y >= 1 - style.fill;
    default:
      return style.fill > 0;
  }
}

/// How opaque the picture is drawn at that point of canvas space, from 0 to 1.
float OpacityAt(const Image& image, float alpha, Vec2 point) {
  const Rect drawn = image.DrawnRect();
  const Vec2 local = image.node.World().Inverse().Point(point);
  if (drawn.IsEmpty() || !drawn.Contains(local)) return 0;
  const Vec2 from = local - drawn.min;
  if (!IsFilled(image.style, {from.x / drawn.Width(), from.y / drawn.Height()})) return 0;
  const Sprite::Data& data = image.sprite.Get();
  if (!data.page || data.width <= 0 || data.height <= 0) return alpha;
  const Pixels& pixels = PixelsOf(*data.page);

  const SpriteStyle& style = image.style;
  const bool isSliced = style.mode == DrawMode::Tiled || (style.mode == DrawMode::Sliced && !data.slice.IsEmpty());
  Vec2 share{from.x / drawn.Width(), from.y / drawn.Height()};
  if (isSliced) {
    const float scale = style.detailScale;
    const Vec2 own = data.size * scale;
    share = {AlongSlice(from.x, drawn.Width(), own.x, data.slice.left * scale, data.slice.right * scale) / own.x,
             AlongSlice(from.y, drawn.Height(), own.y, data.slice.bottom * scale, data.slice.top * scale) / own.y};
  }
  if (style.flipX) share.x = 1 - share.x;
  if (style.flipY) share.y = 1 - share.y;
  const int x = data.x + std::clamp(static_cast<int>(share.x * data.width), 0, data.width - 1);
  const int y = data.y + std::clamp(static_cast<int>((1 - share.y) * data.height), 0, data.height - 1);
  if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) return alpha;
  return pixels.At(x, y)[3] / 255.f * alpha;
}

/// Of an item's length across a list's edge, what must lie past the edge and what within for the item to be cut.
constexpr float kCutShare = 0.12f;
/// Of the size at which others of its kind are drawn, the least at which a text has not shrunk out of their company.
constexpr float kShrunkShare = 0.8f;
/// How far above two texts of a kind the list that holds them may be.
constexpr int kKinSteps = 5;

/// Points on a side of a letter's box at which a picture is looked at.
constexpr int kLetterSamples = 6;
/// Of a letter's box, what a picture must hide for the letter to be covered: less is its edge or the room beside it.
constexpr float kLetterCovered = 0.15f;
/// Of a letter's height, the thickest line that strikes it through rather than hides it.
constexpr float kStroke = 0.4f;

/// The share of the box over which the picture is opaque.
float CoveredShare(const Image& image, float alpha, const Rect& box) {
  int covered = 0;
  for (int i = 0; i < kLetterSamples; ++i) {
    for (int j = 0; j < kLetterSamples; ++j) {
      const Vec2 share{(i + 0.5f) / kLetterSamples, (j + 0.5f) / kLetterSamples};
      covered += OpacityAt(image, alpha, box.min + box.Size() * share) >= kOpaque ? 1 : 0;
    }
  }
  return static_cast<float>(covered) / (kLetterSamples * kLetterSamples);
}

/// Of a badge's picture, what its text fills.
constexpr float kBadgeShare = 0.5f;
/// Of what a list's fade leaves of a thing, the least that the player still sees: less is taken away.
constexpr float kSeenThroughFade = 0.5f;

/// How much of what is drawn at that point the fades leave, from 0 at a faded edge of `clip` to 1 within `unfaded`.
float SeenAt(const Rect& clip, const Rect& unfaded, Vec2 point) {
  if (!clip.Contains(point)) return 0;
  const auto share = [](float at, float edge, float clear) {
    return clear == edge ? 1.0f : std::clamp((at - edge) / (clear - edge), 0.0f, 1.0f);
  };
  return std::min({share(point.x, clip.min.x, unfaded.min.x), share(point.x, clip.max.x, unfaded.max.x),
                   share(point.y, clip.min.y, unfaded.min.y), share(point.y, clip.max.y, unfaded.max.y)});
}

/// The share of the box over which the picture is opaque and what lies under it can still be seen through the fades.
float HiddenShare(const Image& image, float alpha, const Rect& box, const Rect& clip, const Rect& unfaded) {
  int covered = 0;
  for (int i = 0; i < kLetterSamples; ++i) {
    for (int j = 0; j < kLetterSamples; ++j) {
      const Vec2 point = box.min + box.Size() * Vec2{(i + 0.5f) / kLetterSamples, (j + 0.5f) / kLetterSamples};
      covered += OpacityAt(image, alpha, point) >= kOpaque && SeenAt(clip, unfaded, point) >= kSeenThroughFade;
    }
  }
  return static_cast<float>(covered) / (kLetterSamples * kLetterSamples);
}

/// The words of the first text within the node, or its name.
std::string WordsIn(const Node& node) {
  if (const Label* label = node.TryGet<Label>(); label && label->IsLive() && !label->Text().empty()) {
    return Text::ReplaceAll(label->PlainText(), "\n", " ");
  }
  for (const Node* child : node.Children()) {
    if (!child->IsActive()) continue;
    if (std::string words = WordsIn(*child); words != child->name) return words;
  }
  return node.name;
}

/// Whether no two of them overlap but for a touch, as the items of a list or a grid do.
bool AreApart(const std::vector<const Node*>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    for (size_t j = i + 1; j < items.size(); ++j) {
      const Rect shared = items[i]->GetRect()->Bounds().Intersection(items[j]->GetRect()->Bounds());
      if (std::min(shared.Width(), shared.Height()) > kTouch) return false;
    }
  }
  return true;
}

/// A list's items: the children of the first node, from `list` down through wrappers of one child, that holds more
/// than one lying apart. Of layers that lie over one another, such as rows under a gauge, the one that holds the most
/// is followed.
std::vector<const Node*> ItemsOf(const Node& list) {
  const auto shownIn = [](const Node& node) {
    std::vector<const Node*> shown;
    for (const Node* child : node.Children()) {
      if (child->IsActive() && child->GetRect() && !child->GetRect()->Bounds().IsEmpty()) shown.push_back(child);
    }
    return shown;
  };
  const Node* at = &list;
  for (int depth = 0; depth < 4; ++depth) {
    std::vector<const Node*> items = shownIn(*at);
    if (items.empty()) break;
    if (items.size() > 1 && AreApart(items)) return items;
    at = *std::ranges::max_element(items, {}, [&](const Node* item) { return shownIn(*item).size(); });
  }
  return {};
}

/// Whether the two are the same part of neighbouring items, as the names on a row of cards are: as far below an
/// ancestor no more than that many steps above them, on ways down through nodes of the same names.
bool AreCounterparts(const Node& one, const Node& other, int steps) {
  const Node* mine = &one;
  const Node* theirs = &other;
  for (int step = 0; step < steps && mine && theirs; ++step) {
    if (mine->name != theirs->name) return false;
    mine = mine->Parent();
    theirs = theirs->Parent();
    if (mine == theirs) return mine != nullptr;
  }
  return false;
}

}  // namespace

Rect PointerMark::Area() const {
  std::optional<Rect> area;
  AddBounds(node, area);
  return area.value_or(Rect{});
}

Rect TextCheck::ClearArea(const Entry& entry) const {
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

bool TextCheck::IsCoveredBetween(size_t back, size_t front, const Node& frontNode, const Rect& area) const {
  // A pointer's own overlay darkens what lies around its target, which stays there to be read.
  const Node* overlay = frontNode.TryGet<PointerMark>() ? CanvasOf(frontNode) : nullptr;
  const Rect backArea = ClearArea(entries[back]);
  const bool keptInView = entries[back].context.isKeptInView;
  for (size_t i = back + 1; i < front; ++i) {
    const Entry& between = entries[i];
    if (between.cover && between.cover->node.GetRect()->Bounds().Contains(area.Center())) return true;
    // A popup's page that fills the screen, or its panel, drawn opaque over what its dimmer lets show.
    if (keptInView && between.isBackdrop) return true;
    if (keptInView && between.image && between.context.order != entries[back].context.order &&
        OpacityAt(*between.image, between.image->color.a * between.context.alpha, area.Center()) >= kOpaque) {
      return true;
    }
    // A dialog's dimmer takes every press, but what is kept in view behind it still shows, to be read.
    if (!between.target || (keptInView && between.isSeeThrough) || (overlay && between.target->node.IsWithin(*overlay)))
      continue;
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

std::vector<TextFault> TextCheck::TextFaults() const {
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
  for (size_t text = 0; text < entries.size(); ++text) {
    if (!IsVisibleText(entries[text])) continue;
    for (size_t picture = text + 1; picture < entries.size(); ++picture) {
      if (entries[picture].image) FindLettersUnder(text, picture, faults);
    }
  }
  for (size_t cue = 0; cue < entries.size(); ++cue) {
    if (entries[cue].cue) FindUnderCue(cue, faults);
  }
  FindCutLists(faults);
  FindShrunkTexts(faults);
  // A picture drawn twice over the same letters, such as an icon over its own shadow, is one fault.
  std::vector<TextFault> once;
  for (TextFault& fault : faults) {
    if (std::ranges::none_of(once, [&](const TextFault& kept) { return kept.Describe() == fault.Describe(); })) {
      once.push_back(std::move(fault));
    }
  }
  return once;
}

void TextCheck::FindLettersUnder(size_t text, size_t picture, std::vector<TextFault>& faults) const {
  const Entry& words = entries[text];
  const Entry& over = entries[picture];
  const Image& image = *over.image;
  const Rect shown = image.node.World().Bounds(image.DrawnRect()).Intersection(over.context.clip);
  if (shown.Intersection(words.label->TextBounds()).IsEmpty()) return;
  // A popup's panel hides the screen that its dimmer lets show; what the popup sets on or beyond its panel may not.
  if (words.context.isKeptInView && over.context.order != words.context.order && IsPanel(image.node)) return;
  const float alpha = image.color.a * over.context.alpha;
  // A line thinner than a letter, such as the stroke through an old price, crosses it out but leaves it to be read.
  const Affine& world = image.node.World();
  const Rect drawn = image.DrawnRect();
  const float thickness = std::min(drawn.Width() * world.xAxis.Length(), drawn.Height() * world.yAxis.Length());
  std::u32string covered;
  std::optional<Rect> area;
  for (const auto& [character, box] : LetterBoxes(*words.label)) {
    // Letters that a list's fade is taking away are not there to be read, and the cue's arrow may stand on them.
    const Rect seen = box.Intersection(words.context.unfaded);
    if (seen.Intersection(shown).IsEmpty() || thickness < kStroke * box.Height() ||
        CoveredShare(image, alpha, seen) < kLetterCovered) {
      continue;
    }
    covered += character;
    area = area ? area->Union(seen.Intersection(shown)) : seen.Intersection(shown);
  }
  if (!area || IsCoveredBetween(text, picture, image.node, *area)) return;
  const std::string name = image.sprite ? image.sprite.Name() : "a solid";
  faults.push_back({TextFault::Kind::UnderPicture, Text::ReplaceAll(words.label->PlainText(), "\n", " "),
                    fmt::format("{} ({})", name, PathBelowCanvas(image.node)), Text::EncodeUtf8(covered),
                    PathBelowCanvas(words.label->node), *area});
}

bool TextCheck::IsHiddenFrom(size_t first, const Node& except, Vec2 point) const {
  for (size_t i = first; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    if (entry.cover && entry.cover->node.GetRect()->Bounds().Contains(point)) return true;
    if (entry.target && !entry.target->node.IsWithin(except) && entry.context.clip.Contains(point) &&
        entry.target->Contains(point)) {
      return true;
    }
  }
  return false;
}

void TextCheck::FindCutLists(std::vector<TextFault>& faults) const {
  enum Edge { Bottom, Top, Left, Right };
  constexpr std::array kEdgeNames{"bottom", "top", "left", "right"};
  for (const View& view : views) {
    const Node& list = view.scroll && view.scroll->content ? view.scroll->content->node : *view.node;
    const std::vector<const Node*> items = ItemsOf(list);
    if (items.empty()) continue;
    const Rect spread = std::accumulate(
        items.begin(), items.end(), Rect::Around(CenterOf(*items.front()), {}),
        [](const Rect& area, const Node* item) { return area.Union(Rect::Around(CenterOf(*item), {})); });
    const bool vertical =
        view.scroll ? view.scroll->direction == ScrollView::Direction::Vertical : spread.Height() >= spread.Width();
    const size_t after = static_cast<size_t>(
        std::ranges::lower_bound(entries, std::pair(view.order, view.sequence), {},
                                 [](const Entry& entry) { return std::pair(entry.context.order, entry.sequence); }) -
        entries.begin());

    const Rect& area = view.area;
    // The first item that the view cuts where nothing says that it goes on, and at which edge.
    const auto cut = [&](const Node& item) -> std::optional<Edge> {
      const Rect box = item.GetRect()->Bounds();
      const Rect seen = box.Intersection(area);
      if (seen.IsEmpty() || IsHiddenFrom(after, *view.node, seen.Center())) return {};
      // How far the item reaches past each edge, and how much of it shows within.
      const std::array<std::pair<float, float>, 4> reach{{{area.min.y - box.min.y, box.max.y - area.min.y},
                                                          {box.max.y - area.max.y, area.max.y - box.min.y},
                                                          {area.min.x - box.min.x, box.max.x - area.min.x},
                                                          {box.max.x - area.max.x, area.max.x - box.min.x}}};
      const float margin = std::max(2 * kTouch, kCutShare * (vertical ? box.Height() : box.Width()));
      for (const Edge edge : vertical ? std::array{Bottom, Top} : std::array{Left, Right}) {
        const auto [past, within] = reach[edge];
        if (past < margin || within < margin) continue;
        // The fade of a scroll view's cut says that more lies beyond; nothing can say so of a list that cannot move.
        const std::array fadeAt{view.clip->fadeBottom, view.clip->fadeTop, view.clip->fadeLeft, view.clip->fadeRight};
        const bool fades = view.scroll && view.scroll->CanScroll() && fadeAt[edge] > 0;
        if (!fades) return edge;
      }
      return {};
    };
    for (const Node* item : items) {
      if (const std::optional<Edge> edge = cut(*item)) {
        faults.push_back({TextFault::Kind::CutList,
                          WordsIn(*item),
                          kEdgeNames[*edge],
                          {},
                          PathBelowCanvas(*view.node),
                          item->GetRect()->Bounds().Intersection(area)});
        break;
      }
    }
  }
}

void TextCheck::FindShrunkTexts(std::vector<TextFault>& faults) const {
  std::vector<const Entry*> texts;
  for (const Entry& entry : entries) {
    if (IsVisibleText(entry)) texts.push_back(&entry);
  }
  for (const Entry* text : texts) {
    const Label& label = *text->label;
    const float drawn = label.Layout().fontSize;
    if (drawn >= kShrunkShare * label.style.size) continue;
    std::vector<std::pair<float, const Label*>> kin;
    for (const Entry* other : texts) {
      const Label& next = *other->label;
      if (other == text || other->context.order != text->context.order || next.style.size != label.style.size) continue;
      if (next.node.Parent() == label.node.Parent() || AreCounterparts(label.node, next.node, kKinSteps)) {
        kin.emplace_back(next.Layout().fontSize, &next);
      }
    }
    if (kin.empty()) continue;
    const auto middle = kin.begin() + static_cast<std::ptrdiff_t>(kin.size() / 2);
    std::ranges::nth_element(kin, middle, {}, &std::pair<float, const Label*>::first);
    if (drawn >= kShrunkShare * middle->first) continue;
    TextFault fault{TextFault::Kind::Shrunk,
                    Text::ReplaceAll(label.PlainText(), "\n", " "),
                    Text::ReplaceAll(middle->second->PlainText(), "\n", " "),
                    {},
                    PathBelowCanvas(label.node),
                    label.TextBounds()};
    fault.size = drawn;
    fault.kinSize = middle->first;
    faults.push_back(std::move(fault));
  }
}

void TextCheck::FindUnderCue(size_t cue, std::vector<TextFault>& faults) const {
  const Entry& over = entries[cue];
  const Image& arrow = over.cue->node.Get<Image>();
  const float alpha = arrow.color.a * over.context.alpha;
  const Rect shown = arrow.node.World().Bounds(arrow.DrawnRect()).Intersection(over.context.clip);
  if (!arrow.IsLive() || alpha < kFaintestVisible || shown.IsEmpty()) return;
  // Where the cue hides a part of that entry that the fades leave to be seen.
  const auto hides = [&](const Entry& under, const Rect& box) {
    return !box.Intersection(shown).IsEmpty() &&
           HiddenShare(arrow, alpha, box, under.context.clip, under.context.unfaded) >= kLetterCovered;
  };
  // A button that shows a face, on its node or on a child that fills it, or a badge: a picture that a text fills but
  // for its padding. A card, whose texts fill a part of it, is neither, nor is a tap's area that shows nothing.
  const auto shows = [](const Node& node) {
    const Image* image = node.TryGet<Image>();
    return image && image->IsLive() && (image->sprite || image->solid) && !image->style.additive && node.GetRect();
  };
  const auto fills = [](const Node& inner, const Node& outer, float share) {
    const Rect box = inner.GetRect()->Bounds();
    const Rect around = outer.GetRect()->Bounds();
    return box.Width() * box.Height() >= share * around.Width() * around.Height();
  };
  const auto faceOf = [&](const Entry& entry) -> const Node* {
    if (const auto* button = dynamic_cast<const Button*>(entry.target); button && button->node.GetRect()) {
      const Node& node = button->node;
      // A dimmer that closes its popup on a tap is the popup's backdrop.
      const Rect screen = Screen::CanvasRect();
      const Rect face = node.GetRect()->Bounds().Intersection(screen);
      if (face.Width() * face.Height() >= kBackdropShare * screen.Width() * screen.Height()) return nullptr;
      if (shows(node)) return &node;
      for (const Node* child : node.Children()) {
        if (child->IsActive() && shows(*child) && fills(*child, node, kBadgeShare)) return &node;
      }
      return nullptr;
    }
    if (!entry.image || !entry.image->node.GetRect()) return nullptr;
    const Node& node = entry.image->node;
    if (node.Parent() && node.Parent()->TryGet<Button>()) return nullptr;
    for (const Node* child : node.Children()) {
      const Label* label = child->TryGet<Label>();
      if (child->IsActive() && label && label->IsLive() && child->GetRect() && fills(*child, node, kBadgeShare)) {
        return &node;
      }
    }
    return nullptr;
  };
  for (size_t at = 0; at < cue; ++at) {
    const Entry& under = entries[at];
    if (under.context.alpha < kFaintestVisible || under.cue) continue;
    std::string covered;
    std::optional<Rect> area;
    const auto add = [&](const Rect& box) {
      area = area ? area->Union(box.Intersection(shown)) : box.Intersection(shown);
    };
    if (IsVisibleText(under)) {
      std::u32string letters;
      for (const auto& [character, box] : LetterBoxes(*under.label)) {
        if (!hides(under, box.Intersection(under.context.clip))) continue;
        letters += character;
        add(box);
      }
      covered = Text::EncodeUtf8(letters);
    } else if (const Node* face = faceOf(under)) {
      // Over the part of the face that the cue's picture reaches.
      const Rect box = face->GetRect()->Bounds().Intersection(under.context.clip).Intersection(shown);
      if (std::min(box.Width(), box.Height()) > kTouch && hides(under, box)) add(box);
    }
    if (!area || IsCoveredBetween(at, cue, arrow.node, *area)) continue;
    const Node& node = IsVisibleText(under) ? under.label->node : *faceOf(under);
    faults.push_back(
        {TextFault::Kind::UnderCue, WordsIn(node), PathBelowCanvas(arrow.node), covered, PathBelowCanvas(node), *area});
  }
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
    case Kind::UnderPicture:
      return fmt::format("{} \"{}\" has \"{}\" under the picture {} {}", where, front, missing, back, at);
    case Kind::CutList:
      return fmt::format("{} cuts \"{}\" through at its {} edge, with no cue that it scrolls, {}", where, front, back,
                         at);
    case Kind::UnderCue:
      return missing.empty() ? fmt::format("{} \"{}\" lies under the cue {} {}", where, front, back, at)
                             : fmt::format("{} \"{}\" has \"{}\" under the cue {} {}", where, front, missing, back, at);
    case Kind::Shrunk:
      return fmt::format("{} \"{}\" has shrunk to {:.0f} where \"{}\" of its kind is {:.0f}, {}", where, front, size,
                         back, kinSize, at);
  }
  return {};
}

}  // namespace velkaro
