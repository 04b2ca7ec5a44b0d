/*
 * Builds the whole notebook scene in code and wires it to one VirtualRevista component, which gets
 * its references to pages, buttons, fields and panels from here. The helpers make the recurring
 * pieces: sprites on a named layer, signed buttons, stretched texts and screen-wide tap shields.
 * Besides direct references, two event subscriptions tie parts together: opening the contents
 * panel switches its shield, and a page change tells the scene monitor that the scene is ready.
 * The detail view, the contents panel and its shield are built in full and then switched off.
 */
#include "scenes/NotebookContent.h"

#include <memory>
#include <string>

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/GameCloseButton.h"
#include "src/notebook/AreaLoader.h"
#include "src/notebook/ContentButton.h"
#include "src/notebook/DefaultAreaManager.h"
#include "src/notebook/VirtualRevista.h"
#include "src/shell/SceneInitMonitor.h"

namespace scenes {

using platform::Color;
using platform::PlaceholderSprites;
using platform::Rect;
using platform::SceneObject;
using platform::Vec3;
using VyrUtils::Interface::VirtualRevista::ContentButton;
using VyrUtils::Interface::VirtualRevista::PageDefinition;
using VyrUtils::Interface::VirtualRevista::VirtualRevista;

namespace {

const Color INK{0.17f, 0.35f, 0.63f, 1};
const Color PAPER{0.99f, 0.96f, 0.89f, 1};

// Returns the renderer so that callers can tint it or hand it to the viewer. The page, preview and
// detail renderers are made with a null sprite, as their pictures come later.
platform::SpriteRenderer& sprite(SceneObject& o, std::shared_ptr<platform::Sprite> s, const std::string& layer,
                                 int order) {
  auto& r = kit::sprite(o, std::move(s), order);
  r.setSortingLayerName(layer);
  return r;
}

// A kit button, larger, with its sign on it.
SceneObject& signButton(const std::string& name, Vec3 at, const std::string& sign, Color color,
                        const std::string& layer = "foreground1", int order = 0) {
  auto& o = kit::spriteButton(name, at, color, layer).sceneObject();
  o.transform().setLocalScale({1.4f, 1.4f, 1});
  o.getComponent<platform::SpriteRenderer>()->setSortingOrder(order);
  // The sign takes the order after the button's own, so a button at order 3 needs 4 free on its
  // layer as well.
  auto& label = kit::part("Sign", o, {0, 0, 0}, PlaceholderSprites::text(sign, 34, Color::white()), order + 1);
  label.getComponent<platform::SpriteRenderer>()->setSortingLayerName(layer);
  return o;
}

// Anchors at the parent's opposite corners with a zero size delta make the rectangle exactly as
// big as its parent, also when the parent is resized.
platform::RectTransform& stretched(SceneObject& parent, const std::string& name) {
  auto& r = platform::RectTransform::require(SceneObject::create(name, &parent));
  r.setAnchorMin({0, 0});
  r.setAnchorMax({1, 1});
  r.setSizeDelta({0, 0});
  return r;
}

platform::Text& label(SceneObject& parent, const std::string& name, const std::string& text, int size, Color color) {
  auto& t = stretched(parent, name).sceneObject().addComponent<platform::Text>();
  t.setText(text);
  t.setFontSize(size);
  t.setColor(color);
  t.setAlignment(platform::TextAnchor::MIDDLE_CENTER);
  // The text covers its whole parent, so it must not catch the pointer meant for the button or
  // field under it.
  t.setRaycastTarget(false);
  return t;
}

// The caption is a child stretched over the button, so `at` alone sets the size of both.
platform::Button& uiButton(SceneObject& parent, const std::string& name, Rect at, const std::string& text) {
  auto& button = kit::control<platform::Button>(parent, name, at, INK);
  label(button.sceneObject(), "Text", text, 28, Color::white());
  return button;
}

// A collider over the whole screen that takes every tap for nothing, so what is beneath stays still.
void tapShield(SceneObject& parent, const std::string& layer, int order, float alpha) {
  auto& shield = SceneObject::create("Backdrop", &parent);
  // One unit square, scaled past the edges of any 16:9 view.
  shield.transform().setLocalScale({20, 12, 1});
  // The picture is 100 pixels square, one unit, and `alpha` sets how much it darkens what is
  // beneath.
  sprite(shield, PlaceholderSprites::rectangle(100, 100, {0, 0, 0, 1}), layer, order).setColor({0, 0, 0, alpha});
  // The size is in the shield's own space; the scale above makes it 20 by 12 units, the same as
  // the picture.
  shield.addComponent<platform::BoxCollider2D>().setSize({1, 1});
  shield.addComponent<events::MouseEventSystem>();
}

}  // namespace

// Bit by bit: zones 0 and 1 are the left half, even zones the upper one. Zone 0 is at (-2.8, 1.58)
// and zone 3 at (2.8, -2.38). The x is measured from 0 and not from PAGE_AT, which works because
// PAGE_AT.x is 0.
Vec3 NotebookContent::zoneCentre(int zone) {
  const float x = (zone < 2 ? -1.f : 1.f) * PAGE_SIZE.x / 4;
  const float y = PAGE_AT.y + (zone % 2 == 0 ? 1.f : -1.f) * PAGE_SIZE.y / 4;
  return {x, y, 0};
}

std::vector<PageDefinition> NotebookContent::pageDefinitions() {
  std::vector<PageDefinition> pages;
  for (int32_t left = 0; left <= LAST_PAGE; left += 2) {
    PageDefinition def;
    // Pages pair up as 0-1, 2-3 and so on up to 38-39. At left = 40 there is no page 41 to pair
    // with, so the last of the 21 entries holds a single number.
    def.pageNumbers = left < LAST_PAGE ? std::vector<int32_t>{left, left + 1} : std::vector<int32_t>{left};
    pages.push_back(std::move(def));
  }
  return pages;
}

// Objects are made before the references to them are handed over, and the viewer comes first
// because nearly everything later is attached to it.
void NotebookContent::build() {
  kit::mainCamera({0.55f, 0.62f, 0.70f, 1});

  auto& viewerObject = SceneObject::create("VirtualRevista");
  auto& viewer = viewerObject.addComponent<VirtualRevista>();
  viewer.doubleLocationInResources = PAGES_PREFIX;
  viewer.detailLocationInResources = DETAILS_PREFIX;
  viewer.pages = pageDefinitions();
  viewer.chapterPageNumbers.assign(CHAPTER_STARTS.begin(), CHAPTER_STARTS.end());

  auto& page = SceneObject::create("DoublePage");
  page.transform().setPosition(PAGE_AT);
  viewer.doublePageRenderer = &sprite(page, nullptr, "Default", 0);

  // Colliders without renderers: the page areas, drawn above the page, win the hit over them.
  for (int zone = 0; zone < VirtualRevista::ZONES; ++zone) {
    auto& o = SceneObject::create("PageZone" + std::to_string(zone));
    o.transform().setPosition(zoneCentre(zone));
    // Each zone is 5.6 by 3.96 units, so the four tile the page without overlapping. They are
    // added in zone order, which makes a collider's index in the list its zone number.
    o.addComponent<platform::BoxCollider2D>().setSize({PAGE_SIZE.x / 2, PAGE_SIZE.y / 2});
    viewer.pageColliders.push_back(&o);
  }

  viewer.prevBtn = {&signButton("PrevPage", PREV_AT, "<", INK)};
  viewer.nextBtn = {&signButton("NextPage", NEXT_AT, ">", INK)};
  const Color chapterColor{0.85f, 0.45f, 0.15f, 1};
  viewer.prevChapterBtns = {&signButton("PrevChapter", PREV_CHAPTER_AT, "<<", chapterColor)};
  viewer.nextChapterBtns = {&signButton("NextChapter", NEXT_CHAPTER_AT, ">>", chapterColor)};
  viewer.contentOpenButton = &signButton("ContentsOpener", CONTENTS_AT, "≡", {0.2f, 0.6f, 0.35f, 1});

  auto& close = signButton("CloseButton", CLOSE_AT, "X", {0.85f, 0.2f, 0.2f, 1});
  close.addComponent<Scripts::Interface::GameCloseButton>();

  auto& previewFrame = SceneObject::create("PreviewFrame");
  previewFrame.transform().setPosition(PREVIEW_AT);
  sprite(previewFrame, PlaceholderSprites::roundedRectangle(300, 220, 16, PAPER), "foreground1", 4);
  auto& preview = SceneObject::create("Preview", &previewFrame);
  // At a quarter of its size a picture as large as the page takes 2.8 by 1.98 units and fits the
  // frame of 3 by 2.2.
  preview.transform().setLocalScale({0.25f, 0.25f, 1});
  viewer.previewFrame = &previewFrame;
  viewer.previewImage = &sprite(preview, nullptr, "foreground1", 5);

  // Everything of the detail view hangs under this holder, so one switch shows or hides it. On
  // "foreground2" the shield has order 0, the picture 1, the back button 3 and its sign 4.
  auto& detailHolder = SceneObject::create("DetailView");
  tapShield(detailHolder, "foreground2", 0, 0.6f);
  auto& detail = SceneObject::create("Detail", &detailHolder);
  detail.transform().setPosition({0, -0.2f, 0});
  detail.transform().setLocalScale({0.85f, 0.85f, 1});
  viewer.detailView = &sprite(detail, nullptr, "foreground2", 1);
  auto& back = signButton("DetailBack", BACK_AT, "<", INK, "foreground2", 3);
  // signButton makes objects without a parent, so the button is moved under the holder here;
  // otherwise it would stay visible while the detail view is closed.
  back.transform().setParent(&detailHolder.transform());
  viewer.detailViewBackButton = &back;
  viewer.detailViewHolder = &detailHolder;
  // Switched off last, after its parts are made and known to the viewer.
  detailHolder.setActive(false);

  auto& canvasObject = SceneObject::create("Canvas");
  canvasObject.addComponent<platform::Canvas>();
  auto& scaler = canvasObject.addComponent<platform::CanvasScaler>();
  scaler.setScaleMode(platform::CanvasScaler::ScaleMode::SCALE_WITH_SCREEN_SIZE);
  scaler.setReferenceResolution({1280, 720});

  // The field sits under the page's lower left corner, clear of every world button.
  auto& fieldGroup = kit::box(canvasObject, "PageNumber", {16, 6, 230, 40}).sceneObject();
  label(kit::box(fieldGroup, "Label", {0, 0, 100, 40}).sceneObject(), "Text", "Pagina", 24, Color::white());
  auto& fieldObject = kit::box(fieldGroup, "PageField", {100, 0, 120, 40}).sceneObject();
  fieldObject.addComponent<platform::Image>().setColor(Color::white());
  auto& field = fieldObject.addComponent<platform::InputField>();
  field.setContentType(platform::InputField::ContentType::INTEGER_NUMBER);
  // The field writes what is typed into this text, which therefore starts empty.
  field.setTextComponent(&label(fieldObject, "Text", "", 26, {0.1f, 0.1f, 0.1f, 1}));
  viewer.pageNumberField = &field;

  // Centred on the 1280 by 720 reference: 440 + 400 / 2 = 640 and 150 + 420 / 2 = 360.
  auto& content = kit::box(canvasObject, "Cuprins", {440, 150, 400, 420}).sceneObject();
  content.addComponent<platform::Image>().setColor(PAPER);
  label(kit::box(content, "Title", {0, 350, 400, 60}).sceneObject(), "Text", "Cuprins", 36, INK);
  for (size_t i = 0; i < CHAPTER_STARTS.size(); ++i) {
    const std::string name = "Capitolul " + std::to_string(i + 1);
    // Entries go down in steps of 75, so the four chapters sit at y 270, 195, 120 and 45. A fifth
    // would start at -30, below the panel's edge, so more chapters need a taller panel or smaller
    // steps.
    auto& button = uiButton(content, name, {60, 270 - 75 * static_cast<float>(i), 280, 56}, name);
    auto& entry = button.sceneObject().addComponent<ContentButton>();
    // This is the page number a chapter starts on, not the chapter's own index. It may be a
    // right-hand page: 19 belongs to the double page 18-19.
    entry.chapterPageIndex = CHAPTER_STARTS[i];
    viewer.contentButtons.push_back(&entry);
  }
  viewer.contentCloseButton = &uiButton(content, "CloseContent", {350, 370, 44, 44}, "X");
  viewer.content = &content;
  content.setActive(false);
  // While the panel is open the page and its buttons beneath take no taps.
  auto& contentShield = SceneObject::create("ContentShield");
  // The shield is a world object apart from the canvas panel, so hiding the panel does not hide
  // it; the subscription below keeps the two in step.
  tapShield(contentShield, "foreground2", 0, 0.3f);
  contentShield.setActive(false);
  platform::Ref<SceneObject> shield = &contentShield;
  // The handler holds a Ref and tests it first, for the case that the shield is gone when the
  // event comes.
  viewer.ContentHandler.subscribe(&viewer, [shield](bool open) {
    if (shield) shield->setActive(open);
  });

  auto& areas = SceneObject::create("PageAreas");
  auto& manager = areas.addComponent<VyrUtils::Interface::VirtualRevista::Areas::DefaultAreaManager>();
  manager.JsonPath = AREAS_PATH;
  // The loader works between the viewer and the area manager, so it needs both, and the manager
  // needs its path to the metadata files.
  auto& loader = areas.addComponent<VyrUtils::Interface::VirtualRevista::Assets::AreaLoader>();
  loader.revista = &viewer;
  loader.areaManager = &manager;
  loader.gameCloseButton = &close;

  auto& monitor = SceneObject::create("SceneInit").addComponent<shell::SceneInitMonitor>();
  monitor.Timeout = READY_TIMEOUT;
  platform::Ref<shell::SceneInitMonitor> ready = &monitor;
  // A reported page is what counts as the scene being ready. The subscription stays, so later page
  // turns call InitDone again.
  viewer.PageChanged.subscribe(&monitor, [ready](int32_t) {
    if (ready) ready->InitDone();
  });
}

}  // namespace scenes
