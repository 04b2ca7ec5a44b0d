#pragma once

#include <functional>
#include <string>

namespace platform {

// The current call stack as text, one frame a line: "at Namespace.Class.Method".
class StackTrace {
 public:
  // `skip` leaves out that many innermost frames besides this call itself.
  static std::string current(int skip = 0);
  // Formats one demangled symbol ("ns::Class::method(int) const") as "ns.Class.method".
  static std::string formatFrame(const std::string& demangled);
  // Tests replace the source of stack text; an empty function restores the real one.
  static void setProvider(std::function<std::string(int skip)> provider);
};

}  // namespace platform
