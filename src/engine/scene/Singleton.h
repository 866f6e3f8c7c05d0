#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/TypeName.h"

namespace velkaro {

/// Base of a global manager: made on first use, on a node of its own that outlasts every scene.
/// The first copy to exist is the instance; another copy neither replaces it nor takes it along when destroyed.
template <class T>
class Singleton : public Component {
 public:
  static T& Instance() {
    if (T* existing = GetInstance()) return *existing;
    return Scene::Persistent().AddChild(TypeName(typeid(T))).template Add<T>();
  }

  /// The instance if there is one, without making it.
  static T* GetInstance() { return static_cast<T*>(instance.Get()); }

  static void Destroy() {
    if (instance) instance->node.Destroy();
    instance = nullptr;
  }

 protected:
  Singleton() {
    if (!instance) instance = this;
    if (!node.IsWithin(Scene::Persistent())) node.SetParent(Scene::Persistent());
  }

 private:
  static inline Ref<Component> instance;
};

}  // namespace velkaro
