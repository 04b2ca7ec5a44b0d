#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::app {

// Starts programs with an argument vector through posix_spawn, never a shell, so no argument can
// become a command. The child gets no descriptor of ours beyond standard output and error.
class ProcessLauncher {
 public:
  // The program is looked up on PATH; the process id, or -1 with a console error.
  static int launch(const std::vector<std::string>& arguments);
  // Takes launch's place while set, so tests can see what would start; none restores spawning.
  // Cleared by the statics reset.
  using Launcher = std::function<int(const std::vector<std::string>& arguments)>;
  static void setLauncher(Launcher launcher);
  // Reaps the child once it has exited; true from then on.
  static bool reapIfExited(int pid);
};

}  // namespace platform::app
