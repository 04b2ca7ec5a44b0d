/*
 * Puts switches in front of the in-memory store that make reads, writes or saves fail on demand.
 * Lookups pass checkRead and changes pass checkWrite before the base class is called, so a refused
 * write leaves the stored values as they were. Saving signals failure by its return value instead
 * of throwing.
 */
#include "platform/testing/storage/FakePreferencesStore.h"

#include <stdexcept>

#include "platform/core/Console.h"
#include "platform/storage/Preferences.h"

namespace platform::testing {

std::shared_ptr<FakePreferencesStore> FakePreferencesStore::install() {
  auto fake = std::make_shared<FakePreferencesStore>();
  // Ownership is shared with Preferences, so a test can flip the switches through the returned
  // pointer while the store is in use.
  storage::Preferences::setStore(fake);
  return fake;
}

void FakePreferencesStore::checkRead() const {
  if (failReads_) throw std::runtime_error("The preferences could not be read");
}
void FakePreferencesStore::checkWrite() const {
  if (failWrites_) throw std::runtime_error("The preferences could not be written");
}

bool FakePreferencesStore::hasKey(const std::string& key) const {
  checkRead();
  return MemoryPreferencesStore::hasKey(key);
}

std::optional<storage::PreferenceValue> FakePreferencesStore::get(const std::string& key) const {
  checkRead();
  return MemoryPreferencesStore::get(key);
}

void FakePreferencesStore::set(const std::string& key, storage::PreferenceValue value) {
  checkWrite();
  MemoryPreferencesStore::set(key, std::move(value));
}

void FakePreferencesStore::deleteKey(const std::string& key) {
  checkWrite();
  MemoryPreferencesStore::deleteKey(key);
}

void FakePreferencesStore::deleteAll() {
  checkWrite();
  MemoryPreferencesStore::deleteAll();
}

bool FakePreferencesStore::save() {
  if (failSaves_) {
    Console::warning("Could not save the preferences: the disk is full");
    return false;
  }
  // Nothing is persisted; a successful save leaves only this count.
  ++saves_;
  return true;
}

}  // namespace platform::testing
