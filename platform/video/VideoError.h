#pragma once

namespace platform {

enum class VideoErrorCode { NONE, LOAD_FAILED, DECODE_FAILED };

// "LOAD_FAILED" and so on, as the enumerator is written.
const char* videoErrorCodeName(VideoErrorCode code);

}  // namespace platform
