/*
 * Keeps an ordered list of shared callbacks for each item type and calls them with a new count. A
 * listener is recognised by its pointer, not by the function it holds, and a type has a map entry
 * only while somebody listens.
 */
#include "game/model/player/ItemChangedActionManager.h"

#include "game/model/player/Lookup.h"

namespace velkaro {

auto ItemChangedActionManager::SetOnItemChangedAction(E_ItemType type, CountAction action) -> Listener {
  // Every call makes a new pointer, so the same function passed twice is called twice. Only the
  // returned listener can remove it singly.
  return SetOnItemChangedAction(type, std::make_shared<const CountAction>(std::move(action)));
}

auto ItemChangedActionManager::SetOnItemChangedAction(E_ItemType type, Listener listener) -> Listener {
  if (!IsListening(type, listener)) itemChangedActionMap[type].push_back(listener);
  return listener;
}

void ItemChangedActionManager::RemoveOnItemChangedAction(E_ItemType type, const Listener& listener) {
  auto* listeners = FindValue(itemChangedActionMap, type);
  if (!listeners) return;
  std::erase(*listeners, listener);
  if (listeners->empty()) itemChangedActionMap.erase(type);
}

void ItemChangedActionManager::InvokeOnItemChangedActions(E_ItemType type, BigNumber value) const {
  const auto* registered = FindValue(itemChangedActionMap, type);
  if (!registered) return;
  // A copy, because a listener may change the list; one that it removes must not be called any more.
  for (const std::vector<Listener> listeners = *registered; const Listener& listener : listeners) {
    // The copied list shares ownership, so a listener that removes itself lives until its call
    // ends. Listeners added meanwhile wait for the next change.
    if (IsListening(type, listener)) (*listener)(value);
  }
}

void ItemChangedActionManager::ClearOnItemChangedActions(E_ItemType type) { itemChangedActionMap.erase(type); }

void ItemChangedActionManager::ClearAllOnItemChangedActions() { itemChangedActionMap.clear(); }

bool ItemChangedActionManager::IsListening(E_ItemType type, const Listener& listener) const {
  const auto* listeners = FindValue(itemChangedActionMap, type);
  return listeners && IsListed(*listeners, listener);
}

}  // namespace velkaro
