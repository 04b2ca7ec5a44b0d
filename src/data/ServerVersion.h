#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/data/APIResponse.h"
#include "src/data/Version.h"

namespace data {

// The newest version of a package as the server knows it.
struct ServerVersion {
  std::optional<data::Version> Version;
  std::optional<std::string> URL;
  int64_t Size = 0;
  bool IsValid() const { return Version && URL && Size > 0; }
};

// Reads a version answer's "Data"; it serves reading only.
struct ServerVersionConverter {
  static ServerVersion Read(const nlohmann::ordered_json& data);
};

template <>
struct APIDataReader<ServerVersion> {
  static ServerVersion read(const nlohmann::ordered_json& data) { return ServerVersionConverter::Read(data); }
};

}  // namespace data
