#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "src/notebook/IMetadataCollection.h"
#include "src/notebook/VirtualRevistArea.h"

namespace VyrUtils::Interface::VirtualRevista::Areas::Metadata {

// The areas of one double page, as its metadata file lists them.
class VirtualRevistAreas : public notebook::IMetadataCollection<VirtualRevistArea> {
 public:
  explicit VirtualRevistAreas(std::vector<VirtualRevistArea> areas) : areas_(std::move(areas)) {}

  const std::vector<VirtualRevistArea>& Areas() const override { return areas_; }

  // A metadata file's text: an object whose "Areas" array holds objects with "Rect" (x, y, width,
  // height and "position") and "Metadata", keys in any case. None when the text is not JSON, has
  // no "Areas" array, or holds a member of the wrong kind. Needs nothing beyond JSON, so tools and
  // the fuzzer use it as the app does.
  static std::optional<VirtualRevistAreas> read(std::string_view text);

 private:
  std::vector<VirtualRevistArea> areas_;
};

}  // namespace VyrUtils::Interface::VirtualRevista::Areas::Metadata
