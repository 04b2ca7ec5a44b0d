#pragma once

#include <string>
#include <vector>

namespace platform::app {

// The process's command-line arguments, program name excluded.
class CommandLine {
 public:
  static void set(int argc, char** argv);
  static void set(std::vector<std::string> arguments);
  static const std::vector<std::string>& arguments();
  static bool has(const std::string& argument);
};

}  // namespace platform::app
