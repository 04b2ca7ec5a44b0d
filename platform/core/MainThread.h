#pragma once

#include <functional>
#include <thread>

namespace platform {

// The thread that runs the frame loop, and a queue through which other threads hand work to it.
class MainThread {
 public:
  static std::thread::id id();
  static bool isMainThread();
  // Taken by the engine when it is created.
  static void setCurrentThreadAsMain();
  // Runs on the main thread during the next frame, after input is polled.
  static void post(std::function<void()> task);
  // Runs what is queued; the engine calls it once a frame.
  static size_t drain();
  static void reset();
};

}  // namespace platform
