/*
 * Reads and writes one member of a JSON document owned elsewhere, finding it by key on each call
 * and holding no pointer to the member itself. Numbers and booleans are turned into text before
 * they are stored, so the typed setters all end in setValue.
 */
#include "src/data/JSONNode.h"

#include "src/data/SaveFileFormat.h"

namespace data {

const nlohmann::ordered_json* JSONNode::node() const {
  auto it = document_->find(key_);
  return it == document_->end() ? nullptr : &*it;
}

std::optional<std::string> JSONNode::value() const {
  const auto* n = node();
  return n ? SaveFileFormat::leafText(*n) : std::nullopt;
}

void JSONNode::setValue(std::string text) { (*document_)[key_] = std::move(text); }

// Only a missing key stores the zero: asInt on an absent key writes "0" and returns 0. A key
// holding null or an object passes an empty optional to read, and the document stays as it is.
template <class T, class Read>
T JSONNode::readStoring(Read read, T zero, void (JSONNode::*store)(T)) {
  if (exists()) return read(value());
  (this->*store)(zero);
  return zero;
}

int32_t JSONNode::asInt() { return readStoring<int32_t>(SaveFileFormat::readInt, 0, &JSONNode::setInt); }
float JSONNode::asFloat() { return readStoring<float>(SaveFileFormat::readFloat, 0.0f, &JSONNode::setFloat); }
bool JSONNode::asBool() { return readStoring<bool>(SaveFileFormat::readBool, false, &JSONNode::setBool); }

void JSONNode::setInt(int32_t value) { setValue(std::to_string(value)); }
void JSONNode::setFloat(float value) { setValue(SaveFileFormat::formatFloat(value)); }
void JSONNode::setBool(bool value) { setValue(value ? "true" : "false"); }

JSONNode& JSONNode::operator=(const nlohmann::ordered_json& node) {
  // Copied first: `node` may be a member of this document, which adding the key can move.
  nlohmann::ordered_json copy = node;
  (*document_)[key_] = std::move(copy);
  return *this;
}

}  // namespace data
