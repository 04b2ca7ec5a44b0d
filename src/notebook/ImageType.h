/*
 * Names two picture formats with fixed values, 0 and 1.
 */
#pragma once

namespace VyrUtils::Interface::VirtualRevista {

enum class ImageType { JPG = 0, PNG = 1 };

}  // namespace VyrUtils::Interface::VirtualRevista
