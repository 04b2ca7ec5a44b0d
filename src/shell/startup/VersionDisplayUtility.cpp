/*
 * Builds a camera-space canvas and puts one text label with the app version in a chosen corner of
 * it. The font is checked before the label is configured, so a missing font ends the work early;
 * otherwise the requested alignment decides the text alignment as well as the label's anchors and
 * pivot.
 */
#include "src/shell/startup/VersionDisplayUtility.h"

#include "platform/app/Application.h"
#include "platform/core/Console.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Font.h"
#include "platform/render/Resources.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "src/common/camera/VYRCam.h"

namespace VyrUtils::Interface::UI {

using platform::RichTextAlignment;
using platform::Vec2;

platform::SceneObject* VersionDisplayUtility::ShowAppVersion(VersionDisplayAlignment alignment) {
  auto& canvasObject = platform::SceneObject::create("VersionCanvas");
  auto& canvas = canvasObject.addComponent<platform::Canvas>();
  canvas.setRenderMode(platform::RenderMode::SCREEN_SPACE_CAMERA);
  if (auto* cam = common::VYRCam::Instance.get()) canvas.setWorldCamera(cam->attachedCamera.get());
  // The last sorting layer and a high order put the caption over canvases that sort lower. The
  // layer list must not be empty, as back() needs an element.
  canvas.setSortingLayerName(platform::SortingLayer::layers().back());
  canvas.setSortingOrder(9999);

  auto& label = platform::SceneObject::create("VersionText");
  auto& text = label.addComponent<platform::RichText>();
  auto font = platform::Resources::load<platform::Font>("Fonts & Materials/LiberationSans SDF");
  if (!font) {
    platform::Console::error("Font asset not found!");
    return nullptr;
  }
  text.setFont(font);
  text.setFontSize(20);
  text.setOutlineWidth(0.24f);
  // Keeps the caption from catching pointer input meant for controls beneath it.
  text.setRaycastTarget(false);

  RichTextAlignment textAlignment = RichTextAlignment::TOP_RIGHT;
  Vec2 corner{1, 1};
  switch (alignment) {
    case VersionDisplayAlignment::TopLeft: textAlignment = RichTextAlignment::TOP_LEFT, corner = {0, 1}; break;
    case VersionDisplayAlignment::TopRight: textAlignment = RichTextAlignment::TOP_RIGHT, corner = {1, 1}; break;
    case VersionDisplayAlignment::BottomLeft: textAlignment = RichTextAlignment::BOTTOM_LEFT, corner = {0, 0}; break;
    case VersionDisplayAlignment::BottomRight: textAlignment = RichTextAlignment::BOTTOM_RIGHT, corner = {1, 0}; break;
  }
  text.setAlignment(textAlignment);
  // The outline material of the original font has no counterpart here: the label's own outline
  // width draws it.
  text.setText("v" + platform::app::Application::version());
  label.transform().setParent(&canvasObject.transform(), false);
  auto& rect = platform::RectTransform::require(label);
  // Anchors and pivot share one point, so the label's own corner lies on the same corner of the
  // canvas: BottomRight gives {1, 0} for all three, and the zero offset leaves no margin.
  rect.setAnchorMin(corner);
  rect.setAnchorMax(corner);
  rect.setPivot(corner);
  rect.setAnchoredPosition({0, 0});
  return &label;
}

}  // namespace VyrUtils::Interface::UI
