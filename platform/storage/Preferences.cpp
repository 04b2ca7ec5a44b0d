/*
 * Passes typed preference calls on to one shared store, which is created on first use if none was
 * set. Each call fetches the store anew, so a replacement takes effect at the next call. The mutex
 * here guards only the pointer; access to the values is the store's own matter.
 */
#include "platform/storage/Preferences.h"

#include <mutex>

#include "platform/core/Statics.h"
#include "platform/storage/FilePreferencesStore.h"
#include "platform/storage/Folders.h"

namespace platform::storage {

namespace {

struct State {
  std::mutex mutex;
  std::shared_ptr<PreferencesStore> store;
};

State& state() {
  static State s;
  return s;
}

StaticReset resetStore{[] { Preferences::setStore(nullptr); }};

// The stored kind must match exactly: an int 3 read with getFloat gives the default, not 3.0.
template <class T>
T read(const std::string& key, const T& defaultValue) {
  auto value = Preferences::store()->get(key);
  if (!value) return defaultValue;
  const T* typed = std::get_if<T>(&*value);
  return typed ? *typed : defaultValue;
}

}  // namespace

std::filesystem::path Preferences::defaultFile() {
  return Folders::configPath() / Folders::companyName() / Folders::productName() / "preferences.json";
}

void Preferences::setStore(std::shared_ptr<PreferencesStore> store) {
  std::lock_guard lock(state().mutex);
  state().store = std::move(store);
}

std::shared_ptr<PreferencesStore> Preferences::store() {
  {
    std::lock_guard lock(state().mutex);
    // The returned pointer shares ownership, so a caller can finish its work even if setStore
    // swaps the store meanwhile.
    if (state().store) return state().store;
  }
  // Made outside the lock: loading may report on the console, whose callbacks may use preferences.
  auto made = std::make_shared<FilePreferencesStore>(defaultFile());
  std::lock_guard lock(state().mutex);
  // Two threads may both get here with a new store. The first one is kept and both return it, so
  // no change lands in a store that is then dropped.
  if (!state().store) state().store = std::move(made);
  return state().store;
}

bool Preferences::hasKey(const std::string& key) { return store()->hasKey(key); }
std::string Preferences::getString(const std::string& key, const std::string& defaultValue) {
  return read<std::string>(key, defaultValue);
}
int32_t Preferences::getInt(const std::string& key, int32_t defaultValue) { return read<int32_t>(key, defaultValue); }
float Preferences::getFloat(const std::string& key, float defaultValue) { return read<float>(key, defaultValue); }
void Preferences::setString(const std::string& key, const std::string& value) { store()->set(key, value); }
void Preferences::setInt(const std::string& key, int32_t value) { store()->set(key, value); }
void Preferences::setFloat(const std::string& key, float value) { store()->set(key, value); }
void Preferences::deleteKey(const std::string& key) { store()->deleteKey(key); }
void Preferences::deleteAll() { store()->deleteAll(); }
bool Preferences::save() { return store()->save(); }

}  // namespace platform::storage
