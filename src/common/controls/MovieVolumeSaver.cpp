#include "src/common/controls/MovieVolumeSaver.h"

#include <utility>

namespace common::controls {

void MovieVolumeSaver::changed(float value, const platform::Slider* slider, data::ISettings* settings) {
  unsaved_ = value;
  update(slider, settings);
}

void MovieVolumeSaver::update(const platform::Slider* slider, data::ISettings* settings) {
  if (unsaved_ && (!slider || !slider->isPressed())) save(settings);
}

void MovieVolumeSaver::save(data::ISettings* settings) {
  if (!unsaved_ || !settings) return;
  settings->MovieVolume(*std::exchange(unsaved_, std::nullopt));
}

}  // namespace common::controls
