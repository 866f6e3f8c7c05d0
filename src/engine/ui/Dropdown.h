#pragma once

#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/scene/Signal.h"

namespace velkaro {

/// A choice of one of several texts. Its template wires the buttons to `Open`, `Choose` and `Close`.
class Dropdown : public Component {
 public:
  std::vector<std::string> options;
  Ref<Label> caption;
  /// Shown while choosing.
  Ref<Node> list;
  /// One for each option; only the chosen one's is shown.
  std::vector<Ref<Node>> marks;
  /// When the player has chosen another option.
  Signal<int> onValueChanged;

  int Value() const { return value; }
  /// Tells no listener. Throws for an index that is no option's.
  void SetValue(int index);

  void Open() { list->SetActive(true); }
  void Close() { list->SetActive(false); }
  void Choose(int index);

 private:
  void Awake() override { SetValue(value); }

  int value = 0;
};

}  // namespace velkaro
