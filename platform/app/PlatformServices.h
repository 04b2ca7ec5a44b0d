#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Engine.h"

namespace platform::app {

enum class ServicesState { UNINITIALIZED, INITIALIZING, INITIALIZED };

// The outcome of one initialisation: failed, or what it threw, once it is done.
class ServicesInitOperation : public AsyncOperation {
 public:
  bool isDone() const override { return done_; }
  bool succeeded() const { return done_ && succeeded_ && !error_; }
  std::exception_ptr error() const { return error_; }

 private:
  friend class PlatformServices;
  bool done_ = false;
  bool succeeded_ = false;
  std::exception_ptr error_;
};

// The platform's online services, initialised asynchronously. The work runs early in the frame
// after the request; there are no online services on this platform, so by default it succeeds.
class PlatformServices : public EngineService {
 public:
  // Runs the initialisation: true when it worked, false when it failed, or it throws.
  using Initializer = std::function<bool()>;

  explicit PlatformServices(Engine& engine);
  ~PlatformServices() override;

  static PlatformServices& current() { return Engine::current().service<PlatformServices>(); }

  ServicesState state() const { return state_; }
  // While one runs, the same operation again; once initialised, one that is already done.
  std::shared_ptr<ServicesInitOperation> initializeAsync();
  void setInitializer(Initializer initializer) { initializer_ = std::move(initializer); }

 private:
  void runPending();

  Engine& engine_;
  Engine::HookId hook_ = 0;
  ServicesState state_ = ServicesState::UNINITIALIZED;
  Initializer initializer_ = [] { return true; };
  std::shared_ptr<ServicesInitOperation> pending_;
  uint64_t requestedInFrame_ = 0;
};

}  // namespace platform::app
