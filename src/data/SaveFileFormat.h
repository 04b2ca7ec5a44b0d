#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace data {

// The stored text of a save file's document, and the value texts its members hold.
//
// Written: "{", members joined by ", ", "}"; every scalar as a JSON string; control characters
// other than \n \r \t \b \f as \u00XX so strict readers take the file. Read: any JSON, raw
// control characters inside strings allowed (older files hold them), with numbers and booleans
// kept as the text they were written as.
class SaveFileFormat {
 public:
  // Documents nest no deeper than this; deeper text counts as unreadable.
  static constexpr int MAX_DEPTH = 64;

  static std::string serialize(const nlohmann::ordered_json& node);
  // None when the text is not JSON.
  static std::optional<nlohmann::ordered_json> parse(std::string_view text);

  // The text of a string, number or boolean node; none for null, objects and arrays.
  static std::optional<std::string> leafText(const nlohmann::ordered_json& node);

  // At most 7 significant digits, trailing zeros dropped: 0.126f gives "0.126", 1.0f gives "1".
  static std::string formatFloat(float value);
  // A text that does not read as the type gives 0; booleans read "true" or "false" in any case
  // with blanks around, and otherwise true for any text that is not empty.
  static int32_t readInt(const std::optional<std::string>& text);
  static float readFloat(const std::optional<std::string>& text);
  static bool readBool(const std::optional<std::string>& text);
};

}  // namespace data
