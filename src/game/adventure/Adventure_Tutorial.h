#pragma once

#include <deque>
#include <string>

#include "engine/render/Label.h"
#include "engine/tween/Tween.h"

namespace velkaro {

/// The dialogue box of the adventure's tutorials: a speaker's name and lines typed in one after another. A tap
/// finishes the line being typed, and the next tap moves on.
class Adventure_Tutorial final : public Component {
 public:
  static constexpr float kSecondsPerCharacter = 0.05f;

  Ref<Label> nameText;
  Ref<Label> lineText;

  void SetLines(std::deque<std::string> lineList, Action cb);
  void OnClickNext();
  /// Ends the lines at once.
  void OnTutorialComplete();
  bool IsTyping() const { return currentTween.IsActive(); }
  bool IsSkipped() const { return isSkipped; }

 private:
  void Start() override;
  void OnDestroy() override;
  void ShowNextLine();

  std::deque<std::string> lines;
  std::string currentLine;
  Tween currentTween;
  bool isSkipped = false;
  Action tutorialFinished;
};

}  // namespace velkaro
