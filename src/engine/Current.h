#pragma once

#include <stdexcept>

namespace velkaro {

/// Base of a system of which one exists at a time. Its owner decides how long it lives; `T::Get()` finds it.
template <class T>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  static T& Get() {
    if (!current) throw std::logic_error("An engine system was used without an engine");
    return static_cast<T&>(*current);
  }

  static bool Exists() { return current != nullptr; }

 protected:
  Current() {
    if (current) throw std::logic_error("Only one engine can exist at a time");
    current = this;
  }
  ~Current() { current = nullptr; }

 private:
  static inline Current* current = nullptr;
};

}  // namespace velkaro
