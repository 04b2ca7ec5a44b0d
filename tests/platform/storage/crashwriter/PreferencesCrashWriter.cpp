// Saves ever newer preferences to the file named by its argument, reporting each save on standard
// error, until it is killed. Every save holds one generation: "counter" and all "key*" entries
// carry the same number, so a reader can tell a whole file from a torn one.
#include <cstdio>
#include <string>

#include "platform/storage/FilePreferencesStore.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  platform::storage::FilePreferencesStore store(argv[1]);
  for (int generation = 1;; ++generation) {
    store.set("counter", generation);
    for (int k = 0; k < 20; ++k)
      store.set("key" + std::to_string(k),
                std::string(4000, static_cast<char>('a' + generation % 26)) + std::to_string(generation));
    if (!store.save()) return 1;
    std::fprintf(stderr, "saved %d\n", generation);
  }
}
