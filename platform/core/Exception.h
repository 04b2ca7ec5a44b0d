#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace platform {

// An error that keeps the stack text of where it was made and a data dictionary.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message);
  const std::string& stackText() const { return stackText_; }
  // Loggers annotate an exception as it passes, so the dictionary stays writable.
  std::map<std::string, std::string>& data() const { return data_; }

 private:
  std::string stackText_;
  mutable std::map<std::string, std::string> data_;
};

}  // namespace platform
