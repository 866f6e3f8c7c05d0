#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace velkaro {

/// Names one object for good: the slot is reused after the object's death, but under a new generation.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
  bool operator==(const ObjectId&) const = default;

 private:
  friend class Object;
  static inline uint32_t* generations = nullptr;
};

/// Anything that a `Ref` can point at, and that tasks, tweens and listeners can be bound to.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

  ObjectId Id() const { return id; }

 protected:
  /// Empties every `Ref` to this object ahead of its destructor.
  void Expire();

 private:
  ObjectId id;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak handle: it tests false once its object is destroyed, and `->` on an empty one throws.
/// Keep one wherever an object is remembered past the current call. As cheap to copy as two pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : pointer(object), id(object ? object->Id() : ObjectId{}) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The object, or null.
  T* Get() const { return id.IsAlive() ? pointer : nullptr; }

  explicit operator bool() const { return id.IsAlive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!id.IsAlive()) ThrowEmptyRef(typeid(T*));
    return pointer;
  }

  /// All empty handles are equal.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* pointer = nullptr;
  ObjectId id;
};

}  // namespace velkaro
