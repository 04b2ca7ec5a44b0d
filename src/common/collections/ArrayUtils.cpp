/*
 * Defines the shuffle order shared across element types and registers a reset that empties it.
 */
#include "src/common/collections/ArrayUtils.h"

#include "platform/core/Statics.h"

namespace common {

std::optional<std::vector<int>> ArrayUtils::lastOrder;

namespace {
platform::StaticReset resetLastOrder{[] { ArrayUtils::lastOrder.reset(); }};
}  // namespace

}  // namespace common
