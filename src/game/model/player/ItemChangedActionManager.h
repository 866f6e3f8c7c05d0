#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/BigNumber.h"
#include "game/model/enums/Enums.h"

namespace velkaro {

/// Tells listeners an item's new count. Listeners are called in the order added, and may add and remove listeners.
class ItemChangedActionManager {
 public:
  using CountAction = std::function<void(BigNumber)>;
  /// Identifies an action, for removing it or for adding it to further items.
  using Listener = std::shared_ptr<const CountAction>;

  Listener SetOnItemChangedAction(E_ItemType type, CountAction action);
  /// A listener that the item already has is not added again.
  Listener SetOnItemChangedAction(E_ItemType type, Listener listener);
  void RemoveOnItemChangedAction(E_ItemType type, const Listener& listener);
  void InvokeOnItemChangedActions(E_ItemType type, BigNumber value) const;
  void ClearOnItemChangedActions(E_ItemType type);
  void ClearAllOnItemChangedActions();

 private:
  bool IsListening(E_ItemType type, const Listener& listener) const;

  std::map<E_ItemType, std::vector<Listener>> itemChangedActionMap;
};

}  // namespace velkaro
