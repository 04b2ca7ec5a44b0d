#pragma once

#include <string>
#include <typeinfo>

namespace platform {

class Engine;

// What drives the frame loop: a clock, the event pump and presentation. Capabilities that other
// modules declare (a render device, an input source, an audio device) are found by type.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual std::string name() const = 0;
  // Called first in every frame; a fake clock advances here.
  virtual void beginFrame() {}
  // Real seconds since the backend started.
  virtual double now() const = 0;
  virtual void pollEvents(Engine&) {}
  virtual void present(Engine&) {}
  virtual bool closeRequested() const { return false; }

  template <class T>
  T* get() {
    return static_cast<T*>(capability(typeid(T)));
  }

 protected:
  virtual void* capability(const std::type_info&) { return nullptr; }
};

}  // namespace platform
