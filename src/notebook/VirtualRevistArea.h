#pragma once

#include <string>

#include "src/notebook/AreaRect.h"
#include "src/notebook/IAreaDefinition.h"

namespace VyrUtils::Interface::VirtualRevista::Areas::Metadata {

// One clickable area of a double page: where it is and the identifier that names its picture.
class VirtualRevistArea : public notebook::IAreaDefinition {
 public:
  VirtualRevistArea() = default;

  const AreaRect& Rect() const override { return rect_; }
  void Rect(const AreaRect& rect) { rect_ = rect; }
  const std::string& Metadata() const { return metadata_; }
  void Metadata(std::string metadata) { metadata_ = std::move(metadata); }

 private:
  AreaRect rect_;
  std::string metadata_;
};

}  // namespace VyrUtils::Interface::VirtualRevista::Areas::Metadata
