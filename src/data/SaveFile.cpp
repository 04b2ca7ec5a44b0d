#include "src/data/SaveFile.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TypeName.h"
#include "src/common/logging/CommonTags.h"
#include "src/common/logging/VYRLogger.h"
#include "src/data/AndroidSaveFileIO.h"
#include "src/data/FallbackSaveFileIO.h"
#include "src/data/SaveFileFormat.h"

namespace data {

using nlohmann::ordered_json;
using VyrUtils::Common::Logging::CommonTags;
using VyrUtils::Common::Logging::VYRLogger;

namespace {

SaveFile::Layers defaultLayers() {
  SaveFile::Layers layers;
  layers.push_back(std::make_unique<AndroidSaveFileIO>());
  layers.push_back(std::make_unique<FallbackSaveFileIO>());
  return layers;
}

// The name becomes a file name and a preferences key in every layer.
void checkName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\0", 2)) != std::string::npos)
    throw std::invalid_argument("A save file name must be a plain file name: \"" + name + "\"");
}

// Only the desktop layer uses the folder, below the documents folder.
void checkFolder(const std::string& folder) {
  std::filesystem::path path(folder);
  bool climbs = path.is_absolute() || folder.find('\0') != std::string::npos;
  for (const auto& part : path) climbs = climbs || part == "..";
  if (climbs) throw std::invalid_argument("A save file folder must stay inside its parent: \"" + folder + "\"");
}

}  // namespace

SaveFile::SaveFile(std::string folderName, std::string fName, bool encrypted, bool forceNew,
                   std::optional<ordered_json> defaultValues, bool debug)
    : SaveFile(defaultLayers(), std::move(folderName), std::move(fName), encrypted, forceNew, std::move(defaultValues),
               debug) {}

SaveFile::SaveFile(Layers layers, std::string folderName, std::string fName, bool /*encrypted*/, bool forceNew,
                   std::optional<ordered_json> defaultValues, bool debug)
    : IOLayers_(std::move(layers)), IsDebug_(debug) {
  checkName(fName);
  checkFolder(folderName);
  if (defaultValues && !defaultValues->is_object())
    throw std::invalid_argument("The default values of a save file must be a JSON object");
  DefaultValues_ = defaultValues ? std::move(*defaultValues) : ImplicitDefaultValues_;
  for (auto& layer : IOLayers_)
    layer->FileWriteCompelte().subscribe([this](bool success) { FileIOLayer_FileWriteCompelte(success); });
  Name_ = std::move(fName);
  Folder_ = std::move(folderName);
  ReadOrCreateFile(forceNew);
}

std::optional<ordered_json> SaveFile::readDocument(ISaveFileIO& layer) {
  auto document = SaveFileFormat::parse(layer.ReadFile(Folder_, Name_, Encrypted_));
  if (!document || !document->is_object()) return std::nullopt;
  return document;
}

void SaveFile::ReadOrCreateFile(bool forceNew) {
  if (!forceNew) {
    bool held = false;
    for (auto& layer : IOLayers_) {
      try {
        if (!layer->SaveFileExists(Folder_, Name_)) continue;
        held = true;
        if (auto document = readDocument(*layer)) {
          CurSaveFile_ = std::move(*document);
          IsNewSaveFile_ = false;
          return;
        }
      } catch (const std::exception&) {
        held = true;
      }
      Log("Failed to read SaveFile " + Name_ + " using " + platform::typeNameOf(*layer) + ".", true);
    }
    if (held) {
      Log("Failed to read SaveFile " + Name_ + " using any available method. Will create new file!", true);
      keepBadCopies();
    }
  }
  CreateFile();
}

void SaveFile::keepBadCopies() {
  for (auto& layer : IOLayers_) {
    try {
      if (auto kept = layer->KeepBadCopy(Folder_, Name_))
        Log("Kept the unreadable SaveFile " + Name_ + " as " + *kept, true);
    } catch (const std::exception&) {
      // Keeping the copy is a courtesy; the new document is written either way.
    }
  }
}

void SaveFile::CreateFile() {
  CurSaveFile_ = DefaultValues_;
  IsNewSaveFile_ = true;
  Flush();
}

void SaveFile::Flush() {
  Log("Flushing save file " + Name_, false);
  FileWriteDone_ = false;
  const std::string text = SaveFileFormat::serialize(CurSaveFile_);
  // Each copy is replaced whole on its own, so they are written side by side: their syncs overlap
  // and a flush costs little more than one copy. Done before returning, as one after the other was.
  std::vector<char> failed(IOLayers_.size(), 0);
  auto write = [&](size_t i) {
    try {
      IOLayers_[i]->WriteFile(Folder_, Name_, text, Encrypted_);
    } catch (const std::exception&) {
      failed[i] = 1;
    }
  };
  std::vector<std::thread> others;
  for (size_t i = 1; i < IOLayers_.size(); ++i) others.emplace_back(write, i);
  if (!IOLayers_.empty()) write(0);
  for (auto& t : others) t.join();
  for (size_t i = 0; i < IOLayers_.size(); ++i)
    if (failed[i])
      Log("Failed to write SaveFile " + Name_ + " using " + platform::typeNameOf(*IOLayers_[i]) + ".", true);
}

JSONNode SaveFile::operator[](const std::string& aKey) {
  if (!CurSaveFile_.contains(aKey)) {
    auto fallback = DefaultValues_.find(aKey);
    if (fallback != DefaultValues_.end()) CurSaveFile_[aKey] = *fallback;
  }
  return JSONNode(CurSaveFile_, aKey);
}

bool SaveFile::HasFlag(const std::string& name) const { return CurSaveFile_.contains(name); }

std::vector<std::string> SaveFile::Flags() const {
  std::vector<std::string> keys;
  keys.reserve(CurSaveFile_.size());
  for (const auto& [key, value] : CurSaveFile_.items()) keys.push_back(key);
  return keys;
}

std::string SaveFile::ToString() const { return Name_ + " - " + SaveFileFormat::serialize(CurSaveFile_); }

void SaveFile::Log(const std::string& message, bool isWarning) const {
  if (IsDebug_) {
    if (isWarning)
      VYRLogger::LogWarning(message, CommonTags::FILE_TAG);
    else
      VYRLogger::Log(message, CommonTags::FILE_TAG);
  } else if (isWarning) {
    platform::Console::warning(message);
  } else {
    platform::Console::log(message);
  }
}

void SaveFile::FileIOLayer_FileWriteCompelte(bool success) {
  // The name only: the document holds the user's settings and has no place in a log.
  if (!success) Log("Failed to write data: " + Name_, true);
  FileWriteDone_ = true;
}

std::ostream& operator<<(std::ostream& out, const SaveFile& file) { return out << file.ToString(); }

}  // namespace data
