#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/PointerTarget.h"

namespace velkaro {

class ClipRect;
class Image;
class Label;
class ScrollView;

/// Marks a picture that points at something, such as a tutorial's hand: no text may lie under it, but for the words
/// of what it points at, on which it may rest.
class PointerMark final : public Component {
 public:
  /// Around the rectangles of its node and all below it, in canvas space.
  Rect Area() const;

  Ref<Node> target;
};

/// Marks an opaque picture, such as a toast's panel, that hides the texts under it without taking presses.
class CoverMark final : public Component {};

/// Marks what the player reads on while a dialog dims the screen, such as the counts of what they hold: what it holds
/// shows through a dimmer faint enough to let it, and no picture of the dialog may lie over it.
class KeptInViewMark final : public Component {};

/// Marks a picture that says that a list goes on, such as a scroll cue's arrow. It stands where the player looks, so
/// it may lie over no button, badge or word, not even one that the list's fade is taking away.
class CueMark final : public Component {};

/// Something on the canvases that keeps the player from reading a text as it was written. A text is named by its
/// words, a pointer by its node.
struct TextFault {
  enum class Kind {
    /// It lies over `back`, another text or a pointer.
    Overlap,
    /// It has characters that no face has, drawn as "?": `missing` holds them.
    MissingGlyph,
    /// It is too big for its box even at its smallest.
    Overflow,
    /// Its box reaches past the edge of the screen, where nothing that scrolls or masks meant to cut it.
    OffScreen,
    /// Some of its letters, `missing`, lie under an opaque picture drawn after it, named by `back`. A picture on top
    /// that covers no letter, such as a red dot on a button's corner or a badge beside the words, is no fault.
    UnderPicture,
    /// The view of a list, `where`, cuts its item `front` through at its `back` edge, without a fade there that says
    /// the list goes on, or cannot be scrolled to show it whole.
    CutList,
    /// It has shrunk to `size`, well below the `kinSize` at which others of its kind, such as `back`, are drawn: the
    /// texts of the same asked size beside it in the same parent, or in the same place of the other items of its list.
    Shrunk,
    /// It, a button, a badge or some of its letters, `missing`, lies under the cue `back`.
    UnderCue,
  };

  Kind kind;
  std::string front;
  std::string back;
  std::string missing;
  /// The node of `front`, from below its canvas, such as "PopupOption/Btn_Language".
  std::string where;
  Rect area;
  float size = 0;
  float kinSize = 0;

  /// One line that says what is wrong and where.
  std::string Describe() const;
};

/// What is drawn on the canvases at this moment, in the order in which it is drawn, to tell the texts that cannot be
/// read as written: the texts and pointers, the pictures opaque enough to hide a letter, what takes presses or covers,
/// and the views that clip. Points are in canvas space. It holds plain pointers: make one, ask it, and drop it.
class TextCheck {
 public:
  TextCheck();

  /// Those that are neither empty, transparent nor out of view, back to front. One behind a popup counts.
  std::vector<const Label*> VisibleLabels() const;
  /// Every visible text that cannot be read as written: in one walk over them, back to front, those that lack glyphs,
  /// do not fit their box or are cut by the screen's edge, those whose lines lie over another's or under a pointer,
  /// and those whose letters lie under an opaque picture drawn after them. A pair that something opaque to the
  /// pointer, such as a popup's panel or dimmer, lies between does not count: the one behind is covered, not crowded.
  /// Then the lists cut through an item with no cue that they go on, the texts shrunk far below their kind, and the
  /// buttons, badges and words that a cue lies over.
  std::vector<TextFault> TextFaults() const;

 private:
  /// What a node inherits.
  struct Context {
    Rect clip;
    /// That of its canvas; none in the world.
    std::optional<int> order;
    float alpha = 1;
    /// The part of `clip` that no clip's fade reaches: what lies beyond it is fading out on purpose.
    Rect unfaded;
    /// Whether a scroll view or a mask narrows the clip beyond the canvas.
    bool isMasked = false;
    bool blocked = false;
    bool passesThrough = false;
    /// Whether it belongs to a pointer.
    bool isPointer = false;
    /// Whether it belongs to what is kept in view under a dialog's dimmer.
    bool isKeptInView = false;
  };

  struct Entry {
    Context context;
    PointerTarget* target;
    const Label* label;
    const PointerMark* pointer;
    const CoverMark* cover;
    const CueMark* cue;
    /// Only one that is drawn opaque enough to hide a letter.
    const Image* image;
    /// Whether it takes presses over a screen that still shows through it.
    bool isSeeThrough;
    /// Whether it draws an opaque picture over the whole screen.
    bool isBackdrop;
    size_t sequence;
  };

  /// A node that clips what it holds, and whether it scrolls.
  struct View {
    const Node* node;
    const ClipRect* clip;
    const ScrollView* scroll;
    /// What it shows, in canvas space.
    Rect area;
    std::optional<int> order;
    size_t sequence;
  };

  static bool IsVisibleText(const Entry& entry);
  /// The part of a visible text or pointer that must lie clear of the others; empty for anything else.
  Rect ClearArea(const Entry& entry) const;
  /// Whether something that takes presses or covers lies between the two entries there. `front` may be the end.
  bool IsCoveredBetween(size_t back, size_t front, const Node& frontNode, const Rect& area) const;

  /// How much of each letter of `text` the picture covers, with what lies between the two, in the walk's order.
  void FindLettersUnder(size_t text, size_t picture, std::vector<TextFault>& faults) const;
  void FindCutLists(std::vector<TextFault>& faults) const;
  /// Whether something that takes presses or covers, drawn from that entry on and outside `except`, lies there.
  bool IsHiddenFrom(size_t first, const Node& except, Vec2 point) const;
  void FindShrunkTexts(std::vector<TextFault>& faults) const;
  /// The buttons, badges and letters that the cue drawn at that entry lies over.
  void FindUnderCue(size_t cue, std::vector<TextFault>& faults) const;

  void Collect(const Node& node, Context context);

  std::vector<Entry> entries;
  std::vector<View> views;
};

}  // namespace velkaro
