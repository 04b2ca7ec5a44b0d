/*
 * Gives the storage helpers one way to word a failure and pass it on, to the caller or the
 * console.
 */
#include "platform/storage/IoError.h"

#include <system_error>

#include "platform/core/Console.h"

namespace platform::storage {

bool reportIoFailure(std::string* error, const std::string& reason) {
  if (error)
    *error = reason;
  else
    Console::warning(reason);
  return false;
}

// The number is a parameter because errno may change while callers build the strings.
std::string describeErrno(const std::string& what, const std::string& path, int errnoValue) {
  return what + " " + path + ": " + std::system_category().message(errnoValue);
}

}  // namespace platform::storage
