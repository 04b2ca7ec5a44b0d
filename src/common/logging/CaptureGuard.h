#pragma once

namespace VyrUtils::Common::Logging {

// One flag per thread: set while the console logger writes, so the capture skips its own lines.
class CaptureGuard {
 public:
  static bool IgnoreCapture();
  static void SetIgnoreCapture(bool value);

  // Sets the flag for a scope and puts the previous value back, even when the write throws.
  class Scope {
   public:
    Scope() : previous_(IgnoreCapture()) { SetIgnoreCapture(true); }
    ~Scope() { SetIgnoreCapture(previous_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    bool previous_;
  };
};

}  // namespace VyrUtils::Common::Logging
