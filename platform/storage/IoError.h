#pragma once

#include <string>

namespace platform::storage {

// File helpers report a failure by returning false or none. With `error` given the reason goes
// there for the caller to report its own way; without it the reason is logged as a warning.
bool reportIoFailure(std::string* error, const std::string& reason);

// "<what> <path>: <system message>" for the current errno.
std::string describeErrno(const std::string& what, const std::string& path, int errnoValue);

}  // namespace platform::storage
