/*
 * Gives each object a slot and a generation, so that a handle tests its object with one
 * comparison: a slot first used under generation 1 comes back under 2.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>
#include <vector>

#include "engine/scene/TypeName.h"

namespace velkaro {
namespace {

struct Slots {
  std::vector<uint32_t> generations;
  std::vector<uint32_t> unused;
};

Slots& GetSlots() {
  static Slots slots;
  return slots;
}

}  // namespace

Object::Object() {
  Slots& slots = GetSlots();
  if (slots.unused.empty()) {
    slots.unused.push_back(static_cast<uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    // The push may have moved the array that `IsAlive` reads.
    ObjectId::generations = slots.generations.data();
  }
  id.slot = slots.unused.back();
  id.generation = slots.generations[id.slot];
  slots.unused.pop_back();
}

void Object::Expire() {
  // The destructor comes here again after an early call, and the slot must be freed only once.
  if (!id.IsAlive()) return;
  Slots& slots = GetSlots();
  ++slots.generations[id.slot];
  slots.unused.push_back(id.slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw std::logic_error("Used an empty reference to " + TypeName(pointerType));
}

}  // namespace velkaro
