/*
 * Fills a buffer from the kernel's random source, looping until it is full.
 */
#include "platform/crypto/RandomBytes.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace platform::crypto {

Bytes randomBytes(size_t count) {
  Bytes out(count);
  size_t filled = 0;
  while (filled < count) {
    // May deliver fewer bytes than asked, so each pass requests only the rest.
    ssize_t n = getrandom(out.data() + filled, count - filled, 0);
    if (n < 0) {
      // A signal interrupted the call before any bytes arrived.
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "getrandom");
    }
    filled += static_cast<size_t>(n);
  }
  return out;
}

}  // namespace platform::crypto
