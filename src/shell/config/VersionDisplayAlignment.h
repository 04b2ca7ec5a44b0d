/*
 * Numbers the four corners for placing the version text.
 */
#pragma once

namespace VyrUtils::Interface::UI {

enum class VersionDisplayAlignment { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

}  // namespace VyrUtils::Interface::UI
