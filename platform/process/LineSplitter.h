#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform::process {

// Cuts a byte stream into lines at "\n", "\r" or "\r\n" (progress meters rewrite their line with
// a bare "\r"). A "\r\n" split across two chunks still ends one line only.
class LineSplitter {
 public:
  explicit LineSplitter(std::function<void(const std::string&)> onLine) : onLine_(std::move(onLine)) {}
  void feed(std::string_view chunk);
  // The end of the stream: a last line without its break is still a line.
  void finish();

 private:
  std::function<void(const std::string&)> onLine_;
  std::string pending_;
  bool afterCarriageReturn_ = false;
};

}  // namespace platform::process
