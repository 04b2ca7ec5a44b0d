#pragma once

#include <string>

namespace platform {

// The contents of a text or data file shipped with the app.
class TextAsset {
 public:
  TextAsset(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}
  const std::string& name() const { return name_; }
  const std::string& text() const { return bytes_; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string name_;
  std::string bytes_;
};

}  // namespace platform
