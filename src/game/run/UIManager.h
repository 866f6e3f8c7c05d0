#pragma once

#include "engine/tween/Tween.h"
#include "game/run/SceneSingleton.h"

namespace velkaro {

class UI_InGame;
class UIRoot;

/// Holds the scene's heads-up display, and fades it in and out together with the banner ad.
class UIManager final : public SceneSingleton<UIManager> {
 public:
  /// Makes "UI_InGame" under the scene's "MainCanvas", whose first child is the sub canvas.
  void InitUI();

  Node& GetMainCanvas() const { return *mainCanvas; }
  Node& GetSubCanvas() const { return *subCanvas; }
  /// Null before `InitUI`.
  UI_InGame* GetGameUI() const;
  template <class T>
  T* GetUI() const {
    return dynamic_cast<T*>(GetRoot());
  }

  /// The fades take real time.
  void ShowUI();
  void HideUI(bool withSubCanvas, bool immediate);
  bool IsActiveUI() const;

 private:
  UIRoot* GetRoot() const;

  Ref<Node> mainCanvas;
  Ref<Node> subCanvas;
  Ref<UIRoot> ui;
  Tween fade;
};

/// The display of the current run. Throws when there is none.
UI_InGame& GameUI();

}  // namespace velkaro
