/*
 * Turns a backend name, matched exactly, into a new backend; the options reach only the SDL one,
 * and the headless one keeps its default step.
 */
#include "platform/backend/sdl/Backends.h"

#include <stdexcept>
#include <string>

#include "platform/backend/headless/HeadlessBackend.h"

namespace platform {

std::unique_ptr<Backend> makeBackend(std::string_view name, const sdl::SdlOptions& options) {
  if (name == "sdl") return std::make_unique<sdl::SdlBackend>(options);
  if (name == "headless") return std::make_unique<headless::HeadlessBackend>();
  throw std::invalid_argument("Unknown backend '" + std::string(name) + "'");
}

}  // namespace platform
