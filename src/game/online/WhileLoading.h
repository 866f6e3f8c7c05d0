#pragma once

#include "base/ScopeGuard.h"
#include "game/shell/popups/PopupManager.h"

namespace velkaro {

/// Awaits the task behind the loading indicator, which comes down however the task ends.
template <class T>
Task<T> WhileLoading(Task<T> task) {
  PopupManager::Instance().ShowLoading();
  const ScopeGuard hide{[] {
    if (PopupManager* popups = PopupManager::GetInstance()) popups->HideLoading();
  }};
  co_return co_await task;
}

}  // namespace velkaro
