#include "engine/scene/Component.h"

#include "engine/scene/SceneGraph.h"

namespace velkaro {

Component::Component() : node(*Node::constructing) {}

void Component::SetEnabled(bool enable) {
  enabled = enable;
  Refresh();
}

void Component::Remove() { SceneGraph::Get().doomedComponents.emplace_back(this); }

void Component::Refresh() {
  const bool shouldLive = awake && enabled && !dying && node.IsActive();
  if (live == shouldLive) return;
  live = shouldLive;
  SceneGraph::Get().OnLivenessChanged(*this);
}

Task<> Component::After(float seconds, Action action, TimeBase base) {
  co_await Delay(seconds, base);
  action();
}

Task<> Component::Every(float seconds, Action action, TimeBase base) {
  double due = Time::Now(base);
  for (;;) {
    // Counted from when the last call was due, so that the beat does not drift; beats missed in a stall are dropped.
    due = std::max(due + seconds, Time::Now(base));
    co_await Delay(static_cast<float>(due - Time::Now(base)), base);
    Attempt("Timer", action);
  }
}

}  // namespace velkaro
