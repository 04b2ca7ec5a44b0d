#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Event.h"

namespace platform::process {

// A program started by path with an argument vector: no shell, standard input from /dev/null,
// standard output and error into pipes that are read line by line on threads of their own. The
// handle owns its child: a child still running when the handle goes is killed.
class Process {
 public:
  // None when the program cannot be started (see `error`: with it the reason goes there, without
  // it the reason is logged as an error). `arguments` excludes the program itself.
  static std::shared_ptr<Process> start(const std::string& program, const std::vector<std::string>& arguments,
                                        std::string* error = nullptr);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Raised on the reading threads, one line at a time, without its line break.
  Event<const std::string&> outputLine;
  Event<const std::string&> errorLine;
  // Starts the reading threads; subscribe first. Until then the pipes hold what the child wrote.
  void beginReading();

  pid_t id() const { return pid_; }
  bool hasExited();
  // The exit status once exited: the code given to exit, or 128 + the signal that ended it.
  std::optional<int> exitCode();
  // Sends SIGKILL; false when the child had already exited.
  bool kill();
  // Blocks until the child has exited and both streams are read to their end. For quitting and
  // for tests.
  bool waitForExit(std::chrono::milliseconds timeout);

 private:
  Process(pid_t pid, int outFd, int errFd, int stopRead, int stopWrite);
  void read(int fd, Event<const std::string&>& event);
  void reap(bool block);

  pid_t pid_;
  int outFd_, errFd_;
  // Written to when the handle goes, so the readers stop even if a grandchild keeps a pipe open.
  int stopRead_, stopWrite_;
  std::mutex mutex_;
  std::condition_variable readerFinished_;
  int readersRunning_ = 0;
  std::optional<int> exitCode_;
  std::thread outReader_, errReader_;
  bool reading_ = false;
};

}  // namespace platform::process
