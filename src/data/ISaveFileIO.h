#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"

namespace data {

// Raised after each write with whether it succeeded.
using FileWriteHandler = platform::Event<bool>;

// A storage layer of save files.
class ISaveFileIO {
 public:
  virtual ~ISaveFileIO() = default;

  // Subscribe and unsubscribe here.
  virtual FileWriteHandler& FileWriteCompelte() = 0;
  // The stored text, decrypted when `encrypted`; throws when it cannot.
  virtual std::string ReadFile(const std::string& folderName, const std::string& fileName, bool encrypted) = 0;
  virtual void WriteFile(const std::string& folderName, const std::string& fileName, const std::string& data,
                         bool encrypted) = 0;
  virtual bool SaveFileExists(const std::string& folderName, const std::string& fileName) = 0;

  // Moves an unreadable stored copy aside before it is overwritten; the path it went to, or none
  // when the layer keeps nothing.
  virtual std::optional<std::string> KeepBadCopy(const std::string& /*folderName*/, const std::string& /*fileName*/) {
    return std::nullopt;
  }
};

}  // namespace data
