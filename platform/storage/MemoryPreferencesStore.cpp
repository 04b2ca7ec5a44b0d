/*
 * Keeps preferences in a map, with one mutex taken by each method that touches it. Single calls
 * are atomic, but a hasKey followed by a get is not, as another thread may delete the key in
 * between.
 */
#include "platform/storage/MemoryPreferencesStore.h"

#include <cmath>
#include <stdexcept>

namespace platform::storage {

bool MemoryPreferencesStore::hasKey(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return values_.contains(key);
}

std::optional<PreferenceValue> MemoryPreferencesStore::get(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryPreferencesStore::set(const std::string& key, PreferenceValue value) {
  // NaN and the infinities are refused before the map is touched, so the old value stays; JSON has
  // no numbers for them.
  if (auto* f = std::get_if<float>(&value); f && !std::isfinite(*f))
    throw std::invalid_argument("A preference value must be a finite number");
  std::lock_guard lock(mutex_);
  values_[key] = std::move(value);
}

void MemoryPreferencesStore::deleteKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  values_.erase(key);
}

void MemoryPreferencesStore::deleteAll() {
  std::lock_guard lock(mutex_);
  values_.clear();
}

MemoryPreferencesStore::Values MemoryPreferencesStore::values() const {
  std::lock_guard lock(mutex_);
  // A copy, so the caller can go through it without the lock.
  return values_;
}

void MemoryPreferencesStore::replaceValues(Values values) {
  std::lock_guard lock(mutex_);
  values_ = std::move(values);
}

}  // namespace platform::storage
