#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

/// Base of a manager that lives as long as its scene. A second copy destroys its own node.
template <class T>
class SceneSingleton : public Component {
 public:
  /// Throws outside its scene.
  static T& Instance() { return static_cast<T&>(*instance); }
  /// Null outside its scene.
  static T* GetInstance() { return static_cast<T*>(instance.Get()); }

 protected:
  SceneSingleton() {
    if (instance) {
      node.Destroy();
    } else {
      instance = this;
    }
  }

 private:
  static inline Ref<Component> instance;
};

}  // namespace velkaro
