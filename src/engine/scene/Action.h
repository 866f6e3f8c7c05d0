#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/scene/Ref.h"

namespace velkaro {

using Action = std::function<void()>;

/// A callback that does nothing once `owner` is destroyed. `function` is a lambda or a member function of the owner:
///   popup->SetOnWillCloseListener(Bind(*this, &Board::Resume));
///   popup->SetOnWillCloseListener(Bind(*this, [this] { Resume(); }));
template <std::derived_from<Object> T, class Function>
auto Bind(T& owner, Function function) {
  return [owner = Ref<T>(owner), function = std::move(function)](auto&&... args) {
    if (!owner) return;
    if constexpr (std::is_member_function_pointer_v<Function>) {
      std::invoke(function, *owner, std::forward<decltype(args)>(args)...);
    } else {
      function(std::forward<decltype(args)>(args)...);
    }
  };
}

void LogFailure(std::string_view where, const std::exception& failure);

/// Runs `function`, logging a failure instead of passing it on. Returns whether it went through.
template <class Function>
bool Attempt(std::string_view where, Function&& function) {
  try {
    function();
    return true;
  } catch (const std::exception& failure) {
    LogFailure(where, failure);
    return false;
  }
}

}  // namespace velkaro
