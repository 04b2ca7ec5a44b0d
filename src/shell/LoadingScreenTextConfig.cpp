/*
 * Builds the caption settings from a JSON text resource. GetConfig falls back to builtIn when the
 * resource is absent or is not a JSON object; otherwise it reads field by field through the small
 * helpers, which never merge in built-in values. A resource holding only "Text" therefore gives
 * size 0, position (0, 0, 0) and a black colour, with the alignment alone defaulting to Center.
 */
#include "src/shell/LoadingScreenTextConfig.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/render/Resources.h"
#include "platform/render/TextAsset.h"
#include "src/common/logging/VYRLogger.h"

namespace shell {

using VyrUtils::Common::Logging::VYRLogger;

namespace {

using Json = nlohmann::ordered_json;

// A member that is missing, or not of the kind asked for, leaves the field at zero.
float number(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<float>() : 0.0f;
}

// Fractions pass the number check too and are cut towards zero, so 11.9 becomes 11.
int32_t integer(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<int32_t>() : 0;
}

std::string text(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Returns a reference into the parsed document, which must outlive it. The shared empty object is
// static so that the reference stays valid for a missing member, whose numbers then read as 0.
const Json& member(const Json& object, const char* key) {
  static const Json empty = Json::object();
  auto it = object.find(key);
  return it != object.end() && it->is_object() ? *it : empty;
}

}  // namespace

LoadingScreenTextConfig LoadingScreenTextConfig::builtIn() {
  LoadingScreenTextConfig config;
  config.Text = "Vă rugăm să așteptați!\nSe verifică fișierele...";
  config.Position = {0, -3.5f, 0};
  config.FontSize = 11;
  config.Width = 16;
  config.Height = 2.5f;
  config.TextColor = {1, 1, 1, 1};
  config.SortingOrder = 5;
  config.TextAlignment = "Center";
  // Set by hand to agree with the name above, since this path skips the lookup by name.
  config._alignment = platform::RichTextAlignment::CENTER;
  return config;
}

// Writes the same keys that GetConfig reads, so the logged line can be used as the content of a
// resource. The private alignment value is left out because it is derived from its name.
std::string LoadingScreenTextConfig::toJson() const {
  Json out = {
      {"Text", Text},
      {"Position", {{"x", Position.x}, {"y", Position.y}, {"z", Position.z}}},
      {"FontSize", FontSize},
      {"Width", Width},
      {"Height", Height},
      {"TextColor", {{"r", TextColor.r}, {"g", TextColor.g}, {"b", TextColor.b}, {"a", TextColor.a}}},
      {"SortingOrder", SortingOrder},
      {"TextAlignment", TextAlignment},
  };
  return out.dump();
}

LoadingScreenTextConfig LoadingScreenTextConfig::GetConfig() {
  auto resource = platform::Resources::load<platform::TextAsset>(RESOURCE_NAME);
  if (!resource) {
    LoadingScreenTextConfig config = builtIn();
    VYRLogger::Log(config.toJson());
    return config;
  }

  // With exceptions turned off, bad syntax yields a discarded value that is not an object, so it
  // takes the same fallback as valid JSON such as [1, 2].
  Json json = Json::parse(resource->text(), nullptr, false);
  if (!json.is_object()) {
    // Shipped content, so this is a build fault; the caption still shows in its built-in form.
    VYRLogger::LogError(std::string(RESOURCE_NAME) + " is not a JSON object, using the built-in caption");
    return builtIn();
  }
  LoadingScreenTextConfig config;
  config.Text = text(json, "Text");
  const Json& position = member(json, "Position");
  config.Position = {number(position, "x"), number(position, "y"), number(position, "z")};
  config.FontSize = integer(json, "FontSize");
  config.Width = number(json, "Width");
  config.Height = number(json, "Height");
  const Json& color = member(json, "TextColor");
  config.TextColor = {number(color, "r"), number(color, "g"), number(color, "b"), number(color, "a")};
  config.SortingOrder = integer(json, "SortingOrder");
  config.TextAlignment = text(json, "TextAlignment");
  if (auto alignment = platform::richTextAlignmentFromName(config.TextAlignment)) {
    config._alignment = *alignment;
  } else {
    // Value and name are replaced together, so TextAlignment does not keep a name that
    // GetAlignment contradicts.
    config._alignment = platform::RichTextAlignment::CENTER;
    config.TextAlignment = "Center";
    VYRLogger::LogWarning("Invalid TextAlignment value, defaulting to Center");
  }
  return config;
}

}  // namespace shell
