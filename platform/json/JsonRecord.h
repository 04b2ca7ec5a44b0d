#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::json {

// A member that is there but cannot be read as the asked type.
class JsonMappingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a JSON object onto a record: members are found ignoring case, a missing or null member
// reads as zero, false or empty, and numbers may come as numbers or as digit strings. A member of
// the wrong kind throws JsonMappingError, so a caller can refuse the whole answer.
class JsonRecord {
 public:
  explicit JsonRecord(const nlohmann::ordered_json& value) : value_(&value) {}

  bool isObject() const { return value_->is_object(); }
  bool has(std::string_view key) const;
  // None when missing or null.
  const nlohmann::ordered_json* member(std::string_view key) const;

  std::string getString(std::string_view key) const;
  int32_t getInt(std::string_view key) const;
  int64_t getInt64(std::string_view key) const;
  double getNumber(std::string_view key) const;
  bool getBool(std::string_view key) const;
  // A missing member reads as an empty record.
  JsonRecord getRecord(std::string_view key) const;

 private:
  const nlohmann::ordered_json* value_;
};

}  // namespace platform::json
