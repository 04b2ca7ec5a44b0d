/*
 * Starts child processes from an argument list and later collects their exit without blocking.
 * launch gives the list to the override when one is set; otherwise it builds a C argument array
 * and the spawn settings for posix_spawnp. The caller keeps the returned id and polls reapIfExited
 * with it, since an exited child stays a zombie until it is waited for.
 */
#include "platform/app/ProcessLauncher.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/Statics.h"

extern char** environ;

namespace platform::app {

namespace {

// Built on first use, so it exists whichever static initialiser reaches it first.
ProcessLauncher::Launcher& launcherOverride() {
  static ProcessLauncher::Launcher launcher;
  return launcher;
}
StaticReset resetLauncher{[] { launcherOverride() = nullptr; }};

// Frees the spawn attributes and file actions however launch leaves.
struct SpawnSetup {
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_t actions;
  SpawnSetup() {
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_init(&actions);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

void ProcessLauncher::setLauncher(Launcher launcher) { launcherOverride() = std::move(launcher); }

int ProcessLauncher::launch(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.front().empty()) throw std::invalid_argument("A process needs a program");
  // The override comes after the argument check, so it is never called without a program name.
  if (const auto& launcher = launcherOverride()) return launcher(arguments);
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // The pointers borrow the strings' own buffers, so arguments must stay unchanged until the spawn
  // call returns; the null entry added last marks the end.
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  SpawnSetup setup;
  // The child starts with default signal handling and nothing blocked, whatever we changed.
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&setup.attributes, &all);
  posix_spawnattr_setsigmask(&setup.attributes, &none);
  // The two signal sets take effect only with these flags.
  posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // File actions run in the order they were added: descriptor 0 becomes /dev/null, then 3 and up
  // are closed.
  posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);

  pid_t pid = -1;
  int rc = posix_spawnp(&pid, argv[0], &setup.actions, &setup.attributes, argv.data(), environ);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (rc != 0) {
    Console::error("Could not start " + arguments.front() + ": " + std::strerror(rc));
    return -1;
  }
  return pid;
}

bool ProcessLauncher::reapIfExited(int pid) {
  int status = 0;
  // With WNOHANG the result is 0 while the child still runs, which gives false.
  pid_t r = waitpid(pid, &status, WNOHANG);
  // ECHILD: already reaped, or never ours.
  return r == pid || (r < 0 && errno == ECHILD);
}

}  // namespace platform::app
