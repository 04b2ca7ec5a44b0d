// Flushes the save file "crash" with ever newer generations until it has written generation 1000,
// reporting each flush on standard error; it continues from the generation it reads. Every
// generation N holds "GEN" = N and twenty members that all end in N, so a reader can tell a whole
// document from a torn one. Arguments: the persistent data folder and the preferences file.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/Console.h"
#include "platform/storage/FilePreferencesStore.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "src/data/SaveFile.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  platform::Console::setEchoToStderr(false);
  platform::storage::Folders::setPersistentDataPath(argv[1]);
  platform::storage::Preferences::setStore(std::make_shared<platform::storage::FilePreferencesStore>(argv[2]));
  data::SaveFile file("", "crash", true, false);
  for (int generation = file["GEN"].asInt() + 1; generation <= 1000; ++generation) {
    file["GEN"].setInt(generation);
    for (int k = 0; k < 20; ++k)
      file["K" + std::to_string(k)].setValue(std::string(300, static_cast<char>('a' + generation % 26)) +
                                             std::to_string(generation));
    file.Flush();
    if (!file.FileWriteDone()) return 1;
    std::fprintf(stderr, "flushed %d\n", generation);
  }
  return 0;
}
