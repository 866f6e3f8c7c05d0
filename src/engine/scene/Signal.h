#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Action.h"

namespace velkaro {

using ListenerId = int;

/// A list of listeners, called in the order they were added. A listener may add and remove listeners: one added
/// during a call waits for the next, one removed during a call is not called. Failures reach the caller of `Emit`.
template <class... Args>
class Signal {
 public:
  /// An empty function is ignored.
  ListenerId Add(std::function<void(Args...)> function) { return Append(std::move(function), std::nullopt); }

  /// Listens for as long as `owner` lives. `function` is a lambda or a member function of the owner.
  template <std::derived_from<Object> T, class Function>
  ListenerId Add(T& owner, Function function) {
    return Append(Bind(owner, std::move(function)), owner.Id());
  }

  void Remove(ListenerId id) {
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
  }

  /// Removes every listener that was added with this owner.
  void Remove(const Object& owner) {
    RemoveIf([&](const Listener& listener) { return listener.owner == owner.Id(); });
  }

  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  bool IsEmpty() const { return listeners.empty(); }

  void Emit(Args... args) const {
    for (const auto snapshot = listeners; const auto& listener : snapshot) {
      if (!listener->removed) listener->function(args...);
    }
  }

 private:
  struct Listener {
    std::function<void(Args...)> function;
    std::optional<ObjectId> owner;
    ListenerId id = 0;
    bool removed = false;
  };

  ListenerId Append(std::function<void(Args...)> function, std::optional<ObjectId> owner) {
    if (!function) return 0;
    RemoveIf([](const Listener& listener) { return listener.owner && !listener.owner->IsAlive(); });
    listeners.push_back(std::make_shared<Listener>(Listener{std::move(function), owner, ++lastId}));
    return lastId;
  }

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    std::erase_if(listeners, [&](const auto& listener) { return listener->removed = matches(*listener); });
  }

  std::vector<std::shared_ptr<Listener>> listeners;
  ListenerId lastId = 0;
};

}  // namespace velkaro
