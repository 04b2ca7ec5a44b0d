// Arbitrary bytes as the stored points file of a profile, read back as the score keeper reads it:
// its document through the save file, then a chapter's scores and the scores under a prefix. No
// input may crash or hang it; the score lists always hold at least the expected count and never
// more slots than a chapter can have.
//
// Input: one byte of flags (bit 0: the file is stored encrypted, so the reader gets past the
// cipher), one byte with the expected count, one byte with the chapter, the file's text.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzStorage.h"
#include "platform/storage/Preferences.h"
#include "src/data/AndroidSaveFileIO.h"
#include "src/data/Crypto.h"
#include "src/data/SaveFile.h"
#include "src/data/SaveFileFormat.h"
#include "src/gamekit/chapter/DefaultSceneNameHandler.h"
#include "src/gamekit/chapter/SavedScores.h"

namespace fs = std::filesystem;
using VyrUtils::Interface::Scorekeeping::DefaultSceneNameHandler;
using VyrUtils::Interface::Scorekeeping::SavedScores;

namespace {

constexpr const char* NAME = "fuzz_points.sav";

void checkScores(const std::vector<float>& scores, int expected) {
  CHECK(scores.size() >= static_cast<size_t>(expected));
  CHECK(scores.size() <= static_cast<size_t>(std::max(expected, SavedScores::MAX_GAME_NUMBER)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static FuzzStorage storage("points_file_read");
  if (size < 3) return 0;
  const bool encrypted = (bytes[0] & 1) != 0;
  const int expected = bytes[1];
  const int chapter = bytes[2];
  const std::string text(reinterpret_cast<const char*>(bytes) + 3, size - 3);

  platform::storage::Preferences::deleteAll();
  std::ofstream(data::AndroidSaveFileIO::path(NAME), std::ios::binary | std::ios::trunc)
      << (encrypted && !text.empty() ? data::Crypto().Encrypt(text) : text);

  data::SaveFile points("", NAME, true, false);
  const auto& document = points.CurSaveFile();
  CHECK(document.is_object());
  DefaultSceneNameHandler handler;
  const std::string prefix = "cap" + std::to_string(chapter);
  checkScores(SavedScores::collect(document, handler, prefix, chapter, expected), expected);
  checkScores(SavedScores::collect(document, handler, prefix, std::nullopt, expected), expected);
  checkScores(SavedScores::collect(document, handler, "", std::nullopt, expected), expected);
  for (const auto& member : document.items())
    data::SaveFileFormat::readFloat(data::SaveFileFormat::leafText(member.value()));
  return 0;
}
