#include "src/shell/config/ProductConfig.h"

#include "platform/core/Statics.h"

namespace shell {

platform::Ref<ProductConfig> ProductConfig::instance;

namespace {
platform::StaticReset resetInstance{[] { ProductConfig::instance = nullptr; }};
}

ProductConfig::ProductConfig() { instance = this; }

}  // namespace shell
