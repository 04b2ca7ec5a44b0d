// Arbitrary bytes as the stored copies of a save file, in its file and in its preference; each
// copy stored as given, or encrypted once or twice first so that the reader gets past the cipher.
// Whatever is stored, the save file ends with a JSON object, and what it writes reads back as the
// same document.
//
// Input: one byte of flags (bits 0-1 the file, bits 2-3 the preference: 0 absent, 1 as given,
// 2 encrypted, 3 encrypted twice; bit 4 the preference as a number instead; bit 5 forceNew), two
// bytes (little endian) with the length of the file's part, the file's part, the preference's part.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzStorage.h"
#include "platform/storage/Preferences.h"
#include "src/data/AndroidSaveFileIO.h"
#include "src/data/Crypto.h"
#include "src/data/SaveFile.h"
#include "src/data/SaveFileFormat.h"

namespace fs = std::filesystem;
using platform::storage::Preferences;

namespace {

constexpr const char* NAME = "fuzz";

std::string stored(const std::string& bytes, int mode, data::Crypto& crypto) {
  if (mode < 2 || bytes.empty()) return bytes;
  std::string once = crypto.Encrypt(bytes);
  return mode == 2 ? once : crypto.Encrypt(once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static FuzzStorage storage("save_file_read");
  if (size < 3) return 0;
  const int flags = bytes[0];
  const size_t fileLength = std::min<size_t>(bytes[1] | (bytes[2] << 8), size - 3);
  const std::string filePart(reinterpret_cast<const char*>(bytes) + 3, fileLength);
  const std::string preferencePart(reinterpret_cast<const char*>(bytes) + 3 + fileLength, size - 3 - fileLength);
  data::Crypto crypto;

  const fs::path file = data::AndroidSaveFileIO::path(NAME);
  std::error_code ec;
  fs::remove(file, ec);
  if (int mode = flags & 3) std::ofstream(file, std::ios::binary) << stored(filePart, mode, crypto);
  Preferences::deleteAll();
  if (flags & 16)
    Preferences::setInt(NAME, static_cast<int32_t>(preferencePart.size()));
  else if (int mode = (flags >> 2) & 3)
    Preferences::setString(NAME, stored(preferencePart, mode, crypto));

  const nlohmann::ordered_json defaults{{"D", "1"}};
  data::SaveFile saveFile("", NAME, true, (flags & 32) != 0, defaults);
  CHECK(saveFile.CurSaveFile().is_object());
  if (saveFile.IsNewSaveFile()) CHECK(saveFile.CurSaveFile() == defaults);
  saveFile["D"].asInt();
  saveFile["F"].asFloat();
  saveFile["B"].asBool();
  saveFile["T"].value();
  saveFile.Flush();
  CHECK(saveFile.FileWriteDone());

  const std::string text = data::SaveFileFormat::serialize(saveFile.CurSaveFile());
  CHECK(crypto.Decrypt(Preferences::getString(NAME)) == text);
  data::SaveFile reread("", NAME, true, false, defaults);
  CHECK(!reread.IsNewSaveFile());
  CHECK(data::SaveFileFormat::serialize(reread.CurSaveFile()) == text);
  return 0;
}
