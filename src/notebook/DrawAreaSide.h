#pragma once

namespace VyrUtils::Interface::VirtualRevista::Areas::Internal {

// The page of the double page a drawn area lies on; the spine is at x = 0.
enum class DrawAreaSide { Left = 0, Right = 1 };

}  // namespace VyrUtils::Interface::VirtualRevista::Areas::Internal
