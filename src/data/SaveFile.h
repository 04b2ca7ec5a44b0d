#pragma once

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "src/data/ISaveFileIO.h"
#include "src/data/JSONNode.h"

namespace data {

// One JSON object of texts kept in memory and written, encrypted, to every storage layer on each
// flush; read from the first layer that yields an object. Nothing is written without a flush
// (apart from the constructor's flush of a new document).
class SaveFile {
 public:
  using Layers = std::vector<std::unique_ptr<ISaveFileIO>>;

  // Layers: the persistent-data file, then the preferences store. `encrypted` is ignored: stored
  // documents are always encrypted. `fName` must be a plain file name and `folderName` a relative
  // path that stays inside its parent (std::invalid_argument otherwise); `defaultValues`, when
  // given, must be an object (std::invalid_argument).
  SaveFile(std::string folderName, std::string fName, bool encrypted, bool forceNew,
           std::optional<nlohmann::ordered_json> defaultValues = std::nullopt, bool debug = false);
  // The same over other layers, in read order.
  SaveFile(Layers layers, std::string folderName, std::string fName, bool encrypted, bool forceNew,
           std::optional<nlohmann::ordered_json> defaultValues = std::nullopt, bool debug = false);
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  void ReadOrCreateFile(bool forceNew);
  // The default values become the document, which is flushed.
  void CreateFile();
  void Flush();

  // The key's member. A key missing from the document but present in the default values gets a
  // copy of the default first.
  JSONNode operator[](const std::string& aKey);
  bool HasFlag(const std::string& name) const;
  std::vector<std::string> Flags() const;
  // "<Name> - <document text>".
  std::string ToString() const;

  void Log(const std::string& message, bool isWarning) const;
  void FileIOLayer_FileWriteCompelte(bool success);

  const Layers& IOLayers() const { return IOLayers_; }
  const nlohmann::ordered_json& ImplicitDefaultValues() const { return ImplicitDefaultValues_; }
  const nlohmann::ordered_json& DefaultValues() const { return DefaultValues_; }
  const nlohmann::ordered_json& CurSaveFile() const { return CurSaveFile_; }
  const std::string& Folder() const { return Folder_; }
  bool IsDebug() const { return IsDebug_; }
  bool IsNewSaveFile() const { return IsNewSaveFile_; }
  bool Encrypted() const { return Encrypted_; }
  const std::string& Name() const { return Name_; }
  // False from the start of a flush until a layer reports its write.
  bool FileWriteDone() const { return FileWriteDone_; }

 private:
  std::optional<nlohmann::ordered_json> readDocument(ISaveFileIO& layer);
  void keepBadCopies();

  Layers IOLayers_;
  nlohmann::ordered_json ImplicitDefaultValues_ = nlohmann::ordered_json::object();
  nlohmann::ordered_json DefaultValues_;
  nlohmann::ordered_json CurSaveFile_ = nlohmann::ordered_json::object();
  std::string Folder_;
  bool IsDebug_ = false;
  bool IsNewSaveFile_ = false;
  bool Encrypted_ = true;
  std::string Name_;
  // Set by the layers, some from the threads that write them.
  std::atomic<bool> FileWriteDone_ = true;
};

std::ostream& operator<<(std::ostream& out, const SaveFile& file);

}  // namespace data
