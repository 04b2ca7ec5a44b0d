/*
 * Collects bytes in pending_ across calls until a break or finish() passes the line on.
 */
#include "platform/process/LineSplitter.h"

namespace platform::process {

void LineSplitter::feed(std::string_view chunk) {
  for (char c : chunk) {
    bool wasCarriageReturn = afterCarriageReturn_;
    afterCarriageReturn_ = c == '\r';
    if (c == '\n' && wasCarriageReturn) continue;
    if (c == '\n' || c == '\r') {
      std::string line;
      // Empties pending_ before the callback runs, so a throwing callback cannot cause the line to
      // be delivered twice.
      line.swap(pending_);
      onLine_(line);
    } else {
      pending_.push_back(c);
    }
  }
}

void LineSplitter::finish() {
  if (!pending_.empty()) {
    std::string line;
    line.swap(pending_);
    onLine_(line);
  }
  afterCarriageReturn_ = false;
}

}  // namespace platform::process
