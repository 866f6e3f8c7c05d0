/*
 * Plays a queue of tutorial lines, typing each into the label, and calls a callback when the queue
 * runs out. SetLines starts it, taps drive it through OnClickNext, and the typing tween's state
 * decides whether a tap finishes the line or moves on.
 */
#include "game/adventure/Adventure_Tutorial.h"

#include "base/Log.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/TextTypeAnimation.h"

namespace velkaro {

void Adventure_Tutorial::Start() { SoundManager::Instance().PlaySfx("sfx_adventure_tuto", 0.5f); }

void Adventure_Tutorial::OnDestroy() {
  SoundManager::Instance().StopSfx("sfx_adventure_tuto", 0);
  currentTween.Kill();
}

void Adventure_Tutorial::SetLines(std::deque<std::string> lineList, Action cb) {
  if (lineList.empty() || !lineText || !nameText) {
    Log::Error("Adventure_Tutorial - No lines to show");
    return;
  }
  lines = std::move(lineList);
  tutorialFinished = std::move(cb);
  isSkipped = false;
  ShowNextLine();
}

void Adventure_Tutorial::ShowNextLine() {
  currentTween.Kill();
  if (lines.empty()) return OnTutorialComplete();
  currentLine = std::move(lines.front());
  lines.pop_front();
  lineText->SetText("");
  // At 0.05 seconds a character this asks for 20 characters a second.
  currentTween = TypeText(*lineText, currentLine, 1 / kSecondsPerCharacter);
}

void Adventure_Tutorial::OnClickNext() {
  if (currentTween.IsActive()) {
    // To its end, which shows every letter: stopped where it is, the line would stay cut off.
    currentTween.Complete();
    lineText->SetText(currentLine);
    isSkipped = true;
    SoundManager::Instance().PlaySfx("sfx_adventure_click", 0.35f);
    return;
  }
  isSkipped = false;
  ShowNextLine();
}

void Adventure_Tutorial::OnTutorialComplete() {
  lines.clear();
  currentTween.Kill();
  // The callback is taken out before it runs, so it fires at most once and may itself call
  // SetLines.
  if (Action done = std::exchange(tutorialFinished, {})) done();
}

}  // namespace velkaro
