/*
 * Fills the stack text during construction, before any unwinding begins.
 */
#include "platform/core/Exception.h"

#include "platform/core/StackTrace.h"

namespace platform {

Exception::Exception(const std::string& message) : std::runtime_error(message), stackText_(StackTrace::current()) {}

}  // namespace platform
