/*
 * Starts a child with its output on pipes, reads those pipes on two threads and collects the exit
 * status. start() builds the pipes and spawns, beginReading() launches a reader per stream, and
 * each reader turns bytes into line events until end of stream or until the destructor signals the
 * stop pipe. mutex_ guards the exit code and the count of running readers, which waitForExit()
 * combines to tell when everything is done.
 */
#include "platform/process/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/core/Console.h"
#include "platform/process/LineSplitter.h"

extern char** environ;

namespace platform::process {

namespace {

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  // Marking the descriptor closed lets closeAll() run after some ends were already closed, without
  // closing a reused number.
  fd = -1;
}

// Undoes what posix_spawn's setup allocated, whichever way start() leaves.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
};

}  // namespace

std::shared_ptr<Process> Process::start(const std::string& program, const std::vector<std::string>& arguments,
                                        std::string* error) {
  auto fail = [&](int code) -> std::shared_ptr<Process> {
    std::string reason = "Could not start " + program + ": " + std::system_category().message(code);
    if (error)
      *error = reason;
    else
      Console::error(reason);
    return nullptr;
  };
  int out[2] = {-1, -1}, err[2] = {-1, -1}, stop[2] = {-1, -1};
  auto closeAll = [&] {
    for (int* fds : {out, err, stop}) {
      closeFd(fds[0]);
      closeFd(fds[1]);
    }
  };
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0 || ::pipe2(stop, O_CLOEXEC) != 0) {
    // Saved first, since the close calls may overwrite errno.
    int code = errno;
    closeAll();
    return fail(code);
  }

  SpawnSetup setup;
  posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The pipe ends are close-on-exec, but the copies made by dup2 are not. The child thus keeps
  // only its standard streams, and no stray write end holds back the end of the stream.
  posix_spawn_file_actions_adddup2(&setup.actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&setup.actions, err[1], STDERR_FILENO);
  // The child starts with no blocked signals and default handlers, whatever this process set.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&setup.attributes, &none);
  posix_spawnattr_setsigdefault(&setup.attributes, &all);
  posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  // The pointers borrow from `program` and `arguments`, which outlive the spawn call; the list
  // must end with a null pointer.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  // Returns the error code directly instead of setting errno. The program is taken as a path, with
  // no search through PATH.
  int code = posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
  // The parent has to drop its write ends, or its readers would never see the end of the stream.
  closeFd(out[1]);
  closeFd(err[1]);
  if (code != 0) {
    closeAll();
    return fail(code);
  }
  return std::shared_ptr<Process>(new Process(pid, out[0], err[0], stop[0], stop[1]));
}

Process::Process(pid_t pid, int outFd, int errFd, int stopRead, int stopWrite)
    : pid_(pid), outFd_(outFd), errFd_(errFd), stopRead_(stopRead), stopWrite_(stopWrite) {}

Process::~Process() {
  if (!hasExited()) {
    ::kill(pid_, SIGKILL);
    // Blocking is fine after SIGKILL, and collecting the status leaves no zombie behind.
    reap(true);
  }
  // One byte wakes both readers: neither reads it, so the pipe stays readable for each poll. The
  // joins must come before the descriptors are closed, as the readers still use them.
  char wake = 1;
  while (::write(stopWrite_, &wake, 1) < 0 && errno == EINTR) {
  }
  if (outReader_.joinable()) outReader_.join();
  if (errReader_.joinable()) errReader_.join();
  closeFd(outFd_);
  closeFd(errFd_);
  closeFd(stopRead_);
  closeFd(stopWrite_);
}

void Process::beginReading() {
  std::lock_guard lock(mutex_);
  if (reading_) return;
  reading_ = true;
  // Set before the threads start, so a waiter cannot see zero while reading is about to begin.
  readersRunning_ = 2;
  outReader_ = std::thread([this] { read(outFd_, outputLine); });
  errReader_ = std::thread([this] { read(errFd_, errorLine); });
}

void Process::read(int fd, Event<const std::string&>& event) {
  LineSplitter lines([&event](const std::string& line) { event.raise(line); });
  pollfd fds[2] = {{fd, POLLIN, 0}, {stopRead_, POLLIN, 0}};
  char buffer[4096];
  for (;;) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // Checked before the data, so a stop wins even when output is still waiting.
    if (fds[1].revents) break;
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // Zero means that every write end is closed, which can be later than the child's exit if a
    // grandchild inherited one.
    if (n <= 0) break;
    try {
      lines.feed(std::string_view(buffer, static_cast<size_t>(n)));
    } catch (...) {
      Console::exception(std::current_exception());
    }
  }
  try {
    lines.finish();
  } catch (...) {
    Console::exception(std::current_exception());
  }
  std::lock_guard lock(mutex_);
  --readersRunning_;
  readerFinished_.notify_all();
}

void Process::reap(bool block) {
  std::lock_guard lock(mutex_);
  // A status can be collected only once, so the stored code answers all later calls.
  if (exitCode_) return;
  int status = 0;
  pid_t r;
  do {
    r = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
  } while (r < 0 && errno == EINTR);
  if (r != pid_) return;
  if (WIFEXITED(status))
    exitCode_ = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    exitCode_ = 128 + WTERMSIG(status);
}

bool Process::hasExited() {
  // reap() releases the mutex before it is taken again below; std::mutex must not be locked twice
  // by one thread.
  reap(false);
  std::lock_guard lock(mutex_);
  return exitCode_.has_value();
}

std::optional<int> Process::exitCode() {
  reap(false);
  std::lock_guard lock(mutex_);
  return exitCode_;
}

bool Process::kill() {
  if (hasExited()) return false;
  return ::kill(pid_, SIGKILL) == 0;
}

bool Process::waitForExit(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  // waitpid has no time-out; a child is checked every millisecond until the deadline.
  while (!hasExited()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::unique_lock lock(mutex_);
  // The same deadline covers both waits. If beginReading() was never called the count is zero, and
  // the exit alone is enough.
  return readerFinished_.wait_until(lock, deadline, [this] { return readersRunning_ == 0; });
}

}  // namespace platform::process
