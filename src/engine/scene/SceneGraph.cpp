/*
 * Takes components from their first hook to their destruction. A new one wakes at once or, inside
 * `BuildTogether`, with the rest of its build; going live then queues it for `Start` and for the
 * ticks it wants, and the Run passes work through those queues. Destruction and scene changes wait
 * for `EndFrame`, which runs the hooks before it frees anything. The queues hold weak handles, so
 * a pass skips whatever has died since it was listed. An exception from a hook is logged, and the
 * pass goes on.
 */
#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "engine/Time.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeName.h"
#include "engine/task/Scheduler.h"

namespace velkaro {

SceneGraph::SceneGraph() : persistent(new Node("Persistent", nullptr)), scene(new Node("", nullptr)) {}

SceneGraph::~SceneGraph() = default;

int SceneGraph::NodeCount() const {
  int count = 0;
  for (Node* root : {scene.get(), persistent.get()}) root->ForEach([&](const Node&) { ++count; });
  return count;
}

template <class Hook>
void SceneGraph::Call(Component& component, Hook hook) {
  try {
    std::invoke(hook, component);
  } catch (const std::exception& failure) {
    LogFailure(TypeName(typeid(component)) + " on " + component.node.Path(), failure);
  }
}

void SceneGraph::BuildTogether(const std::function<void()>& build) {
  // Nested builds share one list. If an inner build starts with 3 asleep and fails, the list is
  // cut back to those 3.
  const size_t before = asleep.size();
  ++buildDepth;
  try {
    build();
  } catch (...) {
    // Half-built components never wake, so none of their hooks meets a missing reference.
    --buildDepth;
    asleep.resize(before);
    throw;
  }
  // Only the outermost build wakes anything. The list is emptied first, since an `Awake` may run a
  // build of its own.
  if (--buildDepth == 0) Wake(std::exchange(asleep, {}));
}

void SceneGraph::OnAdded(Component& component) {
  if (buildDepth == 0) return Wake({component});
  if (!IsManager(component)) return asleep.push_back(component);

  // It is no part of the template that first asks for it: it is about to be used, and outlives a failure of the build.
  const int depth = std::exchange(buildDepth, 0);
  // Set aside, or a build run by this `Awake` would reach depth 0 and wake the outer build's
  // unfinished components.
  std::vector<Ref<Component>> waiting = std::exchange(asleep, {});
  Wake({component});
  buildDepth = depth;
  asleep = std::move(waiting);
}

bool SceneGraph::IsManager(const Component& component) const {
  return component.node.Parent() == persistent.get() && component.node.name == TypeName(typeid(component));
}

void SceneGraph::Wake(const std::vector<Ref<Component>>& components) {
  // Two passes, so that the whole batch has had its `Awake` before the first of it is refreshed.
  for (const Ref<Component>& component : components) Call(*component, &Component::Awake);
  for (const Ref<Component>& component : components) {
    component->awake = true;
    component->Refresh();
  }
}

void SceneGraph::OnLivenessChanged(Component& component) {
  if (!component.live) return Call(component, &Component::OnDisable);

  if (!component.started) unstarted.emplace_back(component);
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    // Skips lists that still hold it from an earlier life. With wanted 0b101 and listed 0b001,
    // only tick 2 gains an entry.
    if ((component.wantedTicks & ~component.listedTicks) >> tick & 1) ticking[tick].emplace_back(component);
  }
  component.listedTicks |= component.wantedTicks;
  Call(component, &Component::OnEnable);
}

void SceneGraph::RunStarts() {
  // The size is read afresh each time, so what a `Start` brings to life is started in this same
  // pass.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    // One switched off and on before its `Start` is listed twice, and `started` drops the second
    // entry. One that is off now is queued again when it next goes live.
    if (!component || !component->live || component->started) continue;
    component->started = true;
    Call(*component, &Component::Start);
  }
  unstarted.clear();
}

template <class Hook>
void SceneGraph::RunTick(Component::Tick tick, Hook hook) {
  // Components leave the list lazily, here; those that join during the pass wait for the next one.
  std::vector<Ref<Component>>& list = ticking[tick];
  const size_t count = list.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    Component* component = list[i].Get();
    if (!component) continue;
    if (!component->live || !(component->wantedTicks >> tick & 1)) {
      // Without this, `OnLivenessChanged` would take it for listed and never add it again.
      component->listedTicks &= ~(1 << tick);
      continue;
    }
    // Survivors close the gaps: of A, B and C with B off, C moves to index 1 and index 2 is
    // erased. Entries from `count` on are newcomers and stay.
    list[kept++] = list[i];
    if (component->started) Call(*component, hook);
  }
  list.erase(list.begin() + kept, list.begin() + count);
}

void SceneGraph::RunFixedUpdates() { RunTick(Component::kFixedUpdate, &Component::FixedUpdate); }
void SceneGraph::RunUpdates() { RunTick(Component::kUpdate, &Component::Update); }
void SceneGraph::RunAnimations() { RunTick(Component::kAnimate, &Component::Animate); }
void SceneGraph::RunLateUpdates() { RunTick(Component::kLateUpdate, &Component::LateUpdate); }
void SceneGraph::RunFinalUpdates() { RunTick(Component::kFinalUpdate, &Component::FinalUpdate); }

template <class Hook>
void SceneGraph::Broadcast(Hook hook) {
  // The scene goes first, so that what it settles is in the record when the managers save.
  for (Node* root : {scene.get(), persistent.get()}) {
    // Collected before the first hook runs, so what a hook adds under this root is not called.
    for (Component* component : root->AllInChildren<Component>()) {
      if (component->live) Call(*component, hook);
    }
  }
}

void SceneGraph::NotifyPause(bool paused) {
  Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void SceneGraph::NotifyQuit() { Broadcast(&Component::OnApplicationQuit); }

void SceneGraph::EndFrame() {
  DestroyPending();
  // The request is cleared before the swap, so one made while the new scene is being built stands
  // for the next frame.
  if (nextScene) SwapScene(*std::exchange(nextScene, std::nullopt));
}

void SceneGraph::SwapScene(const std::string& key) {
  while (Empty(*scene)) continue;
  scene.reset(new Node(key, nullptr));
  Time::SetIdleFrameRate(0);
  Attempt("Loading " + key, [&] {
    BuildTemplate(key, *scene);
    sceneLoaded.Emit();
    Log::Info("Entered {}", key);
  });
}

void SceneGraph::Clear() {
  // The scene first, since its hooks lean on the managers; again and again, since a hook may bring a manager back.
  do {
    // Cancelled anew each round, since hooks of the last one may have started tasks. The
    // persistent root is left alone until a round finds the scene empty.
    Scheduler::Get().CancelAll();
  } while (Empty(*scene) || Empty(*persistent));
}

bool SceneGraph::Empty(Node& root) {
  if (root.children.empty() && root.components.empty()) return false;
  root.DestroyChildren();
  // The root itself stays, so its own components have to be removed one by one.
  for (const auto& component : root.components) component->Remove();
  DestroyPending();
  return true;
}

void SceneGraph::Retire(Component& component, std::vector<Component*>& retired) {
  // `DestroyPending` meets the same components again in each round; the flag keeps their hooks
  // from running twice.
  if (component.dying) return;
  component.dying = true;
  retired.push_back(&component);
  component.Refresh();
  // One that never woke, as after a failed build, gets no `OnDestroy`.
  if (component.awake) Call(component, &Component::OnDestroy);
}

void SceneGraph::DestroyPending() {
  if (doomedNodes.empty() && doomedComponents.empty()) return;

  // Hooks and unwinding tasks run while everything is still in place, and may doom more or add to what is doomed.
  std::vector<Component*> retired;
  std::vector<ObjectId> dying;
  // Repeats until a round finds no more than the one before. If the first finds 4 and its hooks
  // doom 2 more, the second finds 6, and the third finds 6 again and ends it.
  for (size_t settled = SIZE_MAX; settled != dying.size();) {
    settled = dying.size();
    for (size_t i = 0; i < doomedComponents.size(); ++i) {
      if (doomedComponents[i]) Retire(*doomedComponents[i], retired);
    }
    dying.clear();
    for (size_t i = 0; i < doomedNodes.size(); ++i) {
      if (!doomedNodes[i]) continue;
      doomedNodes[i]->ForEach([&](Node& node) {
        dying.push_back(node.Id());
        for (size_t k = 0; k < node.components.size(); ++k) Retire(*node.components[k], retired);
      });
    }
    for (const Component* component : retired) dying.push_back(component->Id());
    // Sorted for the search by slot below. The full comparison there checks the generation too, so
    // an id from a slot's earlier use does not match.
    std::ranges::sort(dying, {}, &ObjectId::slot);
    Scheduler::Get().CancelOwned([&](ObjectId id) {
      const auto found = std::ranges::lower_bound(dying, id.slot, {}, &ObjectId::slot);
      return found != dying.end() && *found == id;
    });
  }

  // What a destructor dooms from here on has had no hooks, and waits for the next frame.
  const std::vector<Ref<Node>> nodes = std::exchange(doomedNodes, {});
  doomedComponents.clear();
  // All of them expire before the first destructor runs, so no destructor reaches a retired
  // component through a `Ref`.
  for (Component* component : retired) component->Expire();
  for (Component* component : retired) {
    auto& siblings = component->node.components;
    const auto found = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
    // Held until the end of the loop body, so the destructor runs after the entry has left the
    // list.
    const std::unique_ptr<Component> owned = std::move(*found);
    siblings.erase(found);
  }
  for (const Ref<Node>& node : nodes) {
    // Empty if it was doomed twice, or went with a doomed parent earlier in this loop.
    if (!node) continue;
    std::erase(node->parent->children, node.Get());
    node->parent->MarkLayoutDirty();
    delete node.Get();
  }
}

}  // namespace velkaro
