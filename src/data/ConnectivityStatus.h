/*
 * Defines the stages and outcomes of a connectivity check and declares their text names.
 */
#pragma once

namespace data {

enum class ConnectivityStatus { NOT_CHECKED = 0, CHECKING = 1, CONNECTED = 2, NOT_CONNECTED = 3 };

const char* connectivityStatusName(ConnectivityStatus status);

}  // namespace data
