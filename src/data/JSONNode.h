#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace data {

// One member of a save file's document, looked up by its key at every use, so it stays bound to
// the key whatever else the document goes through. Values are texts (see SaveFileFormat); typed
// reads of a missing member store the zero they give, a text read stores nothing.
class JSONNode {
 public:
  JSONNode(nlohmann::ordered_json& document, std::string key) : document_(&document), key_(std::move(key)) {}

  JSONNode(const JSONNode&) = default;
  // Assigning one handle to another would only rebind it; copy the node with `*other.node()`.
  JSONNode& operator=(const JSONNode&) = delete;

  const std::string& key() const { return key_; }
  bool exists() const { return node() != nullptr; }
  // The stored node; none when the document lacks the key.
  const nlohmann::ordered_json* node() const;

  // The text; none when missing, null, an object or an array.
  std::optional<std::string> value() const;
  void setValue(std::string text);

  int32_t asInt();
  float asFloat();
  bool asBool();
  void setInt(int32_t value);
  void setFloat(float value);
  void setBool(bool value);

  // Replaces the member with a copy of `node`, or adds it at the end of the document.
  JSONNode& operator=(const nlohmann::ordered_json& node);

 private:
  template <class T, class Read>
  T readStoring(Read read, T zero, void (JSONNode::*store)(T));

  nlohmann::ordered_json* document_;
  std::string key_;
};

}  // namespace data
