#pragma once

#include <memory>
#include <string_view>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Backend.h"

namespace platform {

// The backend of that name ("sdl", "headless"); throws std::invalid_argument for any other name.
std::unique_ptr<Backend> makeBackend(std::string_view name, const sdl::SdlOptions& options = {});

}  // namespace platform
