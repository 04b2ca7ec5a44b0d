/*
 * Lists the stages and outcomes of a curl download.
 */
#pragma once

namespace data {

enum class CurlState {
  NOT_STARTED = 0,
  WORKING = 1,
  COMPLETED = 2,
  NETWORK_ERROR = 3,
  LOCAL_ERROR = 4,
  CURL_ERROR = 5
};

}  // namespace data
