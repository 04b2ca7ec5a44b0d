/*
 * Gives each Object a table slot on construction and frees it on destruction or invalidate().
 * Freed indexes are reused with a raised generation: after {5, 1} is released, the next holder of
 * slot 5 gets {5, 2}, and the old id no longer matches.
 */
#include "platform/core/Object.h"

#include <stdexcept>

#include "platform/core/TypeName.h"

namespace platform {

std::vector<ObjectTable::Slot>& ObjectTable::slots() {
  static std::vector<Slot> table(1);  // slot 0 stands for none
  return table;
}

std::vector<uint32_t>& ObjectTable::freeList() {
  static std::vector<uint32_t> list;
  return list;
}

ObjectId ObjectTable::add(Object* object) {
  auto& table = slots();
  auto& free = freeList();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(table.size());
    table.emplace_back();
  }
  table[index].object = object;
  return {index, table[index].generation};
}

void ObjectTable::release(ObjectId id) {
  if (!isLive(id)) return;
  auto& slot = slots()[id.index];
  slot.object = nullptr;
  ++slot.generation;
  // Wrapping past the largest value skips 0, the generation of a default ObjectId.
  if (slot.generation == 0) slot.generation = 1;
  freeList().push_back(id.index);
}

size_t ObjectTable::liveCount() {
  size_t n = 0;
  for (auto& s : slots())
    if (s.object) ++n;
  return n;
}

Object::Object() : id_(ObjectTable::add(this)) {}

// After invalidate() the id is no longer live, so this second release does nothing.
Object::~Object() { ObjectTable::release(id_); }

void Object::invalidate() { ObjectTable::release(id_); }

void throwDestroyedAccess(const std::type_info& type) {
  throw std::runtime_error("The object of type '" + simpleTypeName(type) +
                           "' has been destroyed but you are still trying to access it.");
}

}  // namespace platform
