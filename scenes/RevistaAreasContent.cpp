/*
 * Builds the scene in which areas are drawn on the notebook's pages, and the template for one
 * drawn area. The scene shows the same pages at the same place as NotebookContent, whose constants
 * and page list it reuses, so areas drawn here fit the pages there. An AreaAuthoring component
 * ties the viewer, the drawing surface, the rubber band and the metadata generator together and
 * refers to the template by name. The template therefore has to be registered before an area is
 * made from it.
 */
#include "scenes/RevistaAreasContent.h"

#include <memory>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/NotebookContent.h"
#include "scenes/SceneKit.h"
#include "src/notebook/AreaAuthoring.h"
#include "src/notebook/DrawnArea.h"
#include "src/notebook/VirtualBookMetadataGenerator.h"
#include "src/notebook/VirtualRevista.h"
#include "src/shell/SceneInitMonitor.h"

namespace scenes {

using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::Vec3;
using VyrUtils::Interface::VirtualRevista::VirtualRevista;
using VyrUtils::Interface::VirtualRevista::Areas::Internal::AreaAuthoring;
using VyrUtils::Interface::VirtualRevista::Areas::Internal::DrawnArea;

namespace {

const Color RED{0.9f, 0.1f, 0.1f, 1};

// The text fills its parent and ignores the pointer, so a click on it reaches the field beneath.
platform::Text& text(SceneObject& parent, const std::string& value, int size, Color color) {
  auto& r = platform::RectTransform::require(SceneObject::create("Text", &parent));
  r.setAnchorMin({0, 0});
  r.setAnchorMax({1, 1});
  r.setSizeDelta({0, 0});
  auto& t = r.sceneObject().addComponent<platform::Text>();
  t.setText(value);
  t.setFontSize(size);
  t.setColor(color);
  t.setAlignment(platform::TextAnchor::MIDDLE_CENTER);
  t.setRaycastTarget(false);
  return t;
}

// Turns an existing box into an input field: a white image as background, and an empty child text
// that shows what is typed.
platform::InputField& field(SceneObject& box, int fontSize) {
  box.addComponent<platform::Image>().setColor(Color::white());
  auto& f = box.addComponent<platform::InputField>();
  f.setTextComponent(&text(box, "", fontSize, {0.1f, 0.1f, 0.1f, 1}));
  return f;
}

SceneObject& signButton(const std::string& name, Vec3 at, const std::string& sign) {
  auto& o = kit::spriteButton(name, at, {0.17f, 0.35f, 0.63f, 1}).sceneObject();
  o.transform().setLocalScale({1.4f, 1.4f, 1});
  kit::label(o, sign, 5);
  return o;
}

// Fills the `root` it is given with one area: outline, remove button and identifier field. Each
// part is stored in the DrawnArea, which reaches them through these references and not by name.
void buildDrawnArea(SceneObject& root) {
  auto& area = root.addComponent<DrawnArea>();
  auto& outline = root.addComponent<platform::LineRenderer>();
  // The outline's points are world positions, so moving or scaling the root does not shift the
  // line.
  outline.setUseWorldSpace(true);
  outline.setColor(RED);
  outline.setWidth(RevistaAreasContent::OUTLINE_WIDTH);
  outline.setSortingLayerName("foreground1");
  area._lineRenderer = &outline;

  auto& remove = SceneObject::create("RemoveButton", &root);
  auto& dot = remove.addComponent<platform::SpriteRenderer>();
  dot.setSprite(PlaceholderSprites::circle(36));
  dot.setColor(RED);
  dot.setSortingLayerName("foreground1");
  // On "foreground1" the dot has order 2, its cross 3 and the canvas with the identifier 4, so the
  // field is drawn over the button where they meet.
  dot.setSortingOrder(2);
  // The cross gets no collider: the dot beneath it takes the click for both.
  remove.addComponent<platform::BoxCollider2D>();
  auto& cross = SceneObject::create("Sign", &remove);
  auto& crossRenderer = cross.addComponent<platform::SpriteRenderer>();
  crossRenderer.setSprite(PlaceholderSprites::text("×", 30, Color::white()));
  crossRenderer.setSortingLayerName("foreground1");
  crossRenderer.setSortingOrder(3);
  area._removeButton = &remove;

  auto& canvasObject = SceneObject::create("Canvas", &root);
  auto& canvas = canvasObject.addComponent<platform::Canvas>();
  // A canvas drawn through the camera takes part in sorting layers, which an overlay canvas does
  // not; that lets the field be ordered among the sprites of its area.
  canvas.setRenderMode(platform::RenderMode::SCREEN_SPACE_CAMERA);
  canvas.setPlaneDistance(5);
  canvas.setSortingLayerName("foreground1");
  canvas.setSortingOrder(4);
  auto& scaler = canvasObject.addComponent<platform::CanvasScaler>();
  scaler.setScaleMode(platform::CanvasScaler::ScaleMode::SCALE_WITH_SCREEN_SIZE);
  scaler.setReferenceResolution(RevistaAreasContent::CANVAS_REFERENCE);
  // Without anchors or a position set here, the field's box has just a size; placing it over the
  // area is left to other code.
  auto& box = platform::RectTransform::require(SceneObject::create("Identifier", &canvasObject));
  box.setSizeDelta({180, 56});
  area._canvas = &canvas;
  area._metadataInputField = &field(box.sceneObject(), 36);
}

}  // namespace

void RevistaAreasContent::registerTemplates() {
  // Just the builder function is handed over; nothing is created at this point.
  platform::Templates::registerTemplate(DRAWN_AREA_TEMPLATE, buildDrawnArea);
}

// A smaller relative of the notebook scene: pages, two turning buttons and the page number field,
// with no chapter buttons, previews, detail view or contents panel.
void RevistaAreasContent::build() {
  kit::mainCamera({0.35f, 0.38f, 0.42f, 1});

  auto& viewer = SceneObject::create("VirtualRevista").addComponent<VirtualRevista>();
  viewer.doubleLocationInResources = NotebookContent::PAGES_PREFIX;
  viewer.detailLocationInResources = NotebookContent::DETAILS_PREFIX;
  viewer.pages = NotebookContent::pageDefinitions();
  // No contents panel is built here and the viewer's references to one stay unset, so it is told
  // to do without.
  viewer.hasContent = false;

  auto& page = SceneObject::create("DoublePage");
  page.transform().setPosition(NotebookContent::PAGE_AT);
  viewer.doublePageRenderer = &kit::sprite(page, nullptr);

  viewer.prevBtn = {&signButton("PrevPage", NotebookContent::PREV_AT, "<")};
  viewer.nextBtn = {&signButton("NextPage", NotebookContent::NEXT_AT, ">")};

  auto& canvasObject = SceneObject::create("Canvas");
  canvasObject.addComponent<platform::Canvas>();
  auto& scaler = canvasObject.addComponent<platform::CanvasScaler>();
  scaler.setScaleMode(platform::CanvasScaler::ScaleMode::SCALE_WITH_SCREEN_SIZE);
  scaler.setReferenceResolution({1280, 720});
  auto& fieldGroup = kit::box(canvasObject, "PageNumber", {16, 6, 230, 40}).sceneObject();
  text(kit::box(fieldGroup, "Label", {0, 0, 100, 40}).sceneObject(), "Pagina", 24, Color::white());
  auto& pageField = field(kit::box(fieldGroup, "PageField", {100, 0, 120, 40}).sceneObject(), 26);
  pageField.setContentType(platform::InputField::ContentType::INTEGER_NUMBER);
  viewer.pageNumberField = &pageField;

  // A collider without a renderer: the areas' remove buttons, which have one, win the hit.
  const auto at = NotebookContent::PAGE_AT;
  const auto size = NotebookContent::PAGE_SIZE;
  auto& surface = SceneObject::create("DrawingSurface");
  surface.transform().setPosition(at);
  // Exactly as big as the page, so a drag has to begin on the page to hit the surface.
  surface.addComponent<platform::BoxCollider2D>().setSize(size);
  surface.addComponent<events::MouseEventSystem>();

  auto& authoring = SceneObject::create("AreaAuthoring").addComponent<AreaAuthoring>();
  authoring.revista = &viewer;
  authoring.surface = &surface;
  // A rectangle from its lower left corner, while PAGE_AT is the centre, hence the half sizes: x
  // is 0 - 5.6 = -5.6 and y is -0.4 - 3.96 = -4.36, with the full 11.2 by 7.92 as size. It has to
  // cover the same ground as the surface's collider.
  authoring.pageRect = {at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
  authoring.drawnAreaTemplate = {DRAWN_AREA_TEMPLATE};
  authoring.generator = std::make_shared<notebook::VirtualBookMetadataGenerator>();
  // The band shares colour, width and layer with the outline of a drawn area, so a drag already
  // looks like its result.
  auto& band = authoring.sceneObject().addComponent<platform::LineRenderer>();
  band.setColor(RED);
  band.setWidth(OUTLINE_WIDTH);
  band.setSortingLayerName("foreground1");
  authoring.rubberBand = &band;

  auto& monitor = SceneObject::create("SceneInit").addComponent<shell::SceneInitMonitor>();
  monitor.Timeout = READY_TIMEOUT;
  platform::Ref<shell::SceneInitMonitor> ready = &monitor;
  // The first page shown marks the scene as ready. The monitor is held through a Ref and tested,
  // as the event can come again at any later page turn.
  viewer.PageChanged.subscribe(&monitor, [ready](int32_t) {
    if (ready) ready->InitDone();
  });
}

}  // namespace scenes
