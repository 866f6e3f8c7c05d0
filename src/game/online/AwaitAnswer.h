#pragma once

#include "engine/task/Wait.h"

namespace velkaro {

/// How long the player is kept waiting for a service.
constexpr float kServiceTimeLimit = 15;

/// Asks a service, whatever its manners: yields its first answer, or `silence` when none comes within the real time.
/// `ask` is handed the callback for the service.
template <class T, class Ask>
Task<T> AwaitAnswer(Ask ask, T silence = {}, float seconds = kServiceTimeLimit) {
  const Completion<T> answer;
  ask([answer](T value) { answer.Set(std::move(value)); });
  co_await UntilOrTimeout([answer] { return answer.IsSet(); }, seconds);
  answer.Set(std::move(silence));
  co_return co_await answer.Result();
}

}  // namespace velkaro
