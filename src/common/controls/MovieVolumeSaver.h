#pragma once

#include <optional>

#include "platform/ui/Slider.h"
#include "src/data/ISettings.h"

namespace common::controls {

// The movie volume as a slider sets it, stored in the settings once the slider is let go: every
// store rewrites and encrypts the settings file, so a drag is stored once.
class MovieVolumeSaver {
 public:
  // Keeps the slider's new value; stores it at once unless the slider is still held.
  void changed(float value, const platform::Slider* slider, data::ISettings* settings);
  // Stores a kept value once its slider is let go; called every frame.
  void update(const platform::Slider* slider, data::ISettings* settings);
  // Stores a kept value now.
  void save(data::ISettings* settings);
  // The value the settings do not hold yet, if any.
  const std::optional<float>& unsaved() const { return unsaved_; }

 private:
  std::optional<float> unsaved_;
};

}  // namespace common::controls
