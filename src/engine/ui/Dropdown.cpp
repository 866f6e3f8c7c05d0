/*
 * Keeps caption, marks and value in step; only `Choose`, given a new index, tells the listeners.
 */
#include "engine/ui/Dropdown.h"

namespace velkaro {

void Dropdown::SetValue(int index) {
  // Comes first, because `at` throws for a bad index before anything has changed.
  caption->SetText(options.at(index));
  value = index;
  for (int i = 0; const auto& mark : marks) mark->SetActive(i++ == index);
}

void Dropdown::Choose(int index) {
  Close();
  if (index == value) return;
  SetValue(index);
  onValueChanged.Emit(index);
}

}  // namespace velkaro
