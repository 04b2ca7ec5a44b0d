/*
 * Maps an error code to its enumerator's spelling, with NONE for a value outside the enumeration.
 */
#include "platform/video/VideoError.h"

namespace platform {

const char* videoErrorCodeName(VideoErrorCode code) {
  switch (code) {
    case VideoErrorCode::NONE: return "NONE";
    case VideoErrorCode::LOAD_FAILED: return "LOAD_FAILED";
    case VideoErrorCode::DECODE_FAILED: return "DECODE_FAILED";
  }
  return "NONE";
}

}  // namespace platform
