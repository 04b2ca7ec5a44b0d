/*
 * Holds one process-wide argument list, which either form of set replaces whole and a registered
 * static reset empties.
 */
#include "platform/app/CommandLine.h"

#include <algorithm>

#include "platform/core/Statics.h"

namespace platform::app {

namespace {
std::vector<std::string>& stored() {
  // A function-local static is built on first use, so other static initialisers can call in
  // without depending on initialisation order.
  static std::vector<std::string> args;
  return args;
}
StaticReset resetArguments{[] { stored().clear(); }};
}  // namespace

void CommandLine::set(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  set(std::move(args));
}

void CommandLine::set(std::vector<std::string> arguments) { stored() = std::move(arguments); }

const std::vector<std::string>& CommandLine::arguments() { return stored(); }

bool CommandLine::has(const std::string& argument) {
  const auto& args = stored();
  return std::find(args.begin(), args.end(), argument) != args.end();
}

}  // namespace platform::app
