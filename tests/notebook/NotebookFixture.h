/*
 * Builds a small notebook scene in code, over pictures and area files generated in a temporary
 * folder, and lets tests click, type and look at the result. A test first writes the area files it
 * needs and then calls load(), which draws the page pictures, registers build() as the scene,
 * loads it and steps a frame. build() creates the objects, wires them into the viewer and notes
 * them in nb, which the other helpers read. The mouse helpers turn world positions into pixels
 * through the main camera, so they work only once a scene is loaded.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "src/events/MouseEventProccessor.h"
#include "src/notebook/AreaLoader.h"
#include "src/notebook/ContentButton.h"
#include "src/notebook/DefaultAreaManager.h"
#include "src/notebook/VirtualRevista.h"

namespace notebook_test {

using platform::SceneObject;
using platform::Vec2;
using VyrUtils::Interface::VirtualRevista::ContentButton;
using VyrUtils::Interface::VirtualRevista::PageDefinition;
using VyrUtils::Interface::VirtualRevista::VirtualRevista;
using VyrUtils::Interface::VirtualRevista::Areas::DefaultAreaManager;
using VyrUtils::Interface::VirtualRevista::Assets::AreaLoader;

inline constexpr const char* SCENE = "Revista";

// Describes the notebook that load() makes. An inner list in pages is one double page: {2, 3} is a
// spread, and a list with one number is a single page.
struct Options {
  std::vector<std::vector<int>> pages{{0, 1}, {2, 3}, {4, 5}, {6, 7}};
  // Start pages of the chapters. Each one goes into the viewer's chapter list and also gets an
  // entry in the contents panel.
  std::vector<int> chapters;
  int nextButtons = 1;
  int prevButtons = 1;
  // Zones beyond the first four reuse the same four places, so the fifth lies exactly over the
  // first.
  int extraZones = 0;
  // When false, build() makes neither the area manager nor the loader. Their pointers in nb stay
  // null, and areaNames() must not be called then.
  bool areas = true;
  // The loader is made a frame after the viewer has shown its first page.
  bool lateLoader = false;
  // Gives the viewer an atlas as well, whose sprites have the same names as the picture files but
  // without a folder.
  bool atlas = false;
  // Pictures left out of the resources folder, by resource path.
  std::vector<std::string> withoutPictures;
};

// The parts of a notebook built in code, laid out as the notebook scene lays them out.
struct Notebook {
  // These pointers are borrowed: the objects belong to the scene, and the struct is emptied
  // whenever the scene is built again.
  VirtualRevista* viewer = nullptr;
  AreaLoader* loader = nullptr;
  DefaultAreaManager* manager = nullptr;
  std::vector<SceneObject*> zones;
  std::vector<SceneObject*> nextButtons, prevButtons;
  SceneObject* nextChapter = nullptr;
  SceneObject* prevChapter = nullptr;
  SceneObject* detailHolder = nullptr;
  platform::SpriteRenderer* detailView = nullptr;
  SceneObject* back = nullptr;
  SceneObject* previewFrame = nullptr;
  platform::SpriteRenderer* previewImage = nullptr;
  SceneObject* content = nullptr;
  SceneObject* opener = nullptr;
  platform::Button* closeContent = nullptr;
  std::vector<ContentButton*> entries;
  platform::InputField* field = nullptr;
  SceneObject* fieldGroup = nullptr;
  SceneObject* closeGame = nullptr;
  platform::SpriteRenderer* page = nullptr;
};

// Pictures and metadata in a temporary resources folder, and a notebook scene over them.
class NotebookTest : public platform::testing::EngineTest {
 protected:
  // Where the four quarter zones and the buttons are, in world units.
  static constexpr Vec2 ZONE_AT[4] = {{-2.8f, 1.58f}, {-2.8f, -2.38f}, {2.8f, 1.58f}, {2.8f, -2.38f}};
  static constexpr Vec2 NEXT_AT{7.5f, -0.4f};
  static constexpr Vec2 PREV_AT{-7.5f, -0.4f};
  static constexpr Vec2 BACK_AT{7.5f, 4.3f};

  void SetUp() override {
    EngineTest::SetUp();
    root = tempDir() / "Resources";
    std::filesystem::create_directories(root);
    // The resource root must point at the temporary folder before a scene loads, or the viewer
    // would look for its pictures elsewhere.
    platform::Resources::setRoot(root);
    input = std::make_unique<platform::testing::ScriptedInput>(engine());
    picture("Draw/rect", 600, 400);
  }
  void TearDown() override {
    // The scripted input was made with the engine, so it goes before the base class tears the
    // engine down.
    input.reset();
    EngineTest::TearDown();
  }

  // Takes a resource path without its extension and makes the folders on the way. The pictures are
  // plain grey, since the tests tell them apart by name and size rather than by content.
  void picture(const std::string& path, int width = 16, int height = 12) {
    std::filesystem::create_directories((root / path).parent_path());
    platform::Texture(width, height, {200, 200, 200, 255}).savePng(root / (path + ".png"));
  }
  // Unlike picture(), this expects the extension in the path. Binary mode writes the contents byte
  // for byte.
  void text(const std::string& path, const std::string& contents) {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path, std::ios::binary) << contents;
  }
  // One area per rectangle, named <page>_<index from 1>, with its picture.
  void areas(int page, const std::vector<platform::Rect>& rects) {
    // For page 3 and two rectangles this writes revista/3_1.png, revista/3_2.png and
    // revista/areas/Page3.json. With no rectangles the file is still valid JSON and holds an empty
    // list.
    std::string json = "{\"Areas\":[";
    for (size_t i = 0; i < rects.size(); ++i) {
      const auto& r = rects[i];
      const std::string id = std::to_string(page) + "_" + std::to_string(i + 1);
      // The comma goes in front of each entry but the first, because JSON allows none after the
      // last.
      json += (i ? "," : "") + std::string("{\"Rect\":{\"x\":") + std::to_string(r.x) +
              ",\"y\":" + std::to_string(r.y) + ",\"width\":" + std::to_string(r.width) +
              ",\"height\":" + std::to_string(r.height) + ",\"position\":{\"x\":0,\"y\":0,\"z\":0}},\"Metadata\":\"" +
              id + "\"}";
      picture("revista/" + id, 7, 5);
    }
    text("revista/areas/Page" + std::to_string(page) + ".json", json + "]}");
  }
  // For {2, 3} this makes pages/2-3 and the details 2_1, 2_2, 3_1 and 3_2, two for each page
  // number. A single page 40 becomes pages/40, without a dash.
  void pagePictures(const std::vector<std::vector<int>>& pages) {
    for (auto& numbers : pages) {
      std::string name;
      for (int n : numbers) {
        name += (name.empty() ? "" : "-") + std::to_string(n);
        picture("details/" + std::to_string(n) + "_1");
        picture("details/" + std::to_string(n) + "_2");
      }
      picture("pages/" + name);
    }
  }

  // Area files have to be written before this call, since the loader may read them as soon as the
  // scene runs. The returned reference is to the fixture's own nb, which a second load() refills.
  Notebook& load(Options options = {}) {
    pagePictures(options.pages);
    // Deletion comes after the pictures are drawn, or they would be written again. Paths have no
    // extension, as in details/2_1, and one that matches no file is ignored.
    for (auto& path : options.withoutPictures) std::filesystem::remove(root / (path + ".png"));
    // The options are captured by value because the registered builder outlives this call.
    platform::SceneManager::registerScene(SCENE, [this, options] { build(options); });
    EXPECT_TRUE(engine().scenes().loadScene(SCENE));
    step();
    // The viewer has had its first frame by now; the second step lets the loader start and catch
    // up with the page already on show.
    if (options.lateLoader) {
      addLoader();
      step();
    }
    return nb;
  }

  void build(const Options& options) {
    // Starts from an empty struct so that no pointer into an earlier scene survives.
    nb = Notebook{};
    auto& camera = SceneObject::create("Main Camera");
    camera.setTag(platform::Camera::MAIN_CAMERA_TAG);
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<platform::Camera>().setOrthographicSize(5);

    auto& viewerObject = SceneObject::create("Revista");
    auto& viewer = viewerObject.addComponent<VirtualRevista>();
    nb.viewer = &viewer;
    viewer.doubleLocationInResources = "pages/";
    viewer.detailLocationInResources = "details/";
    // Only the page numbers are given; the picture slots start empty for the viewer to fill.
    for (auto& numbers : options.pages) viewer.pages.push_back(PageDefinition{numbers, {}, {}, {}, {}, false});
    if (options.atlas) {
      viewer.useAtlas = true;
      viewer.spriteAtlas = atlasOf(options.pages);
    }

    auto& page = SceneObject::create("DoublePage");
    page.transform().setPosition({0, -0.4f, 0});
    nb.page = &page.addComponent<platform::SpriteRenderer>();
    viewer.doublePageRenderer = nb.page;

    // The order matters: 0 and 1 are the upper and lower half of the left page, 2 and 3 those of
    // the right.
    for (int i = 0; i < 4 + options.extraZones; ++i) {
      auto& zone = SceneObject::create("Zone" + std::to_string(i));
      const Vec2 at = ZONE_AT[i % 4];
      zone.transform().setPosition({at.x, at.y, 0});
      // Four zones of this size tile an 11.2 by 7.92 rectangle without gaps around the page's
      // centre at y = -0.4: half a zone up is 1.58, half a zone down is -2.38.
      zone.addComponent<platform::BoxCollider2D>().setSize({5.6f, 3.96f});
      nb.zones.push_back(&zone);
      viewer.pageColliders.push_back(&zone);
    }
    // Further buttons go one unit lower each. They are 0.8 high, so neighbours stay 0.2 apart and
    // a click hits just one.
    for (int i = 0; i < options.nextButtons; ++i) nb.nextButtons.push_back(&button("Next", {NEXT_AT.x, NEXT_AT.y - i}));
    for (int i = 0; i < options.prevButtons; ++i) nb.prevButtons.push_back(&button("Prev", {PREV_AT.x, PREV_AT.y - i}));
    for (auto* b : nb.nextButtons) viewer.nextBtn.push_back(b);
    for (auto* b : nb.prevButtons) viewer.prevBtn.push_back(b);
    nb.nextChapter = &button("NextChapter", {7.5f, -3});
    nb.prevChapter = &button("PrevChapter", {-7.5f, -3});
    viewer.nextChapterBtns = {nb.nextChapter};
    viewer.prevChapterBtns = {nb.prevChapter};
    viewer.chapterPageNumbers = options.chapters;

    // The field sits under a group of its own, so a test can see the whole group being hidden and
    // shown.
    nb.fieldGroup = &SceneObject::create("PageField");
    nb.field = &SceneObject::create("Field", nb.fieldGroup).addComponent<platform::InputField>();
    viewer.pageNumberField = nb.field;

    nb.previewFrame = &SceneObject::create("PreviewFrame");
    nb.previewImage = &SceneObject::create("Preview", nb.previewFrame).addComponent<platform::SpriteRenderer>();
    viewer.previewFrame = nb.previewFrame;
    viewer.previewImage = nb.previewImage;

    nb.content = &SceneObject::create("Content");
    // The panel starts closed, and the entries created under it are inactive in the hierarchy from
    // the beginning.
    nb.content->setActive(false);
    for (int start : options.chapters) {
      auto& entry = SceneObject::create("Entry" + std::to_string(start), nb.content);
      entry.addComponent<platform::Button>();
      auto& cb = entry.addComponent<ContentButton>();
      // Despite its name this receives the chapter's start page, the same number the viewer gets
      // in chapterPageNumbers.
      cb.chapterPageIndex = start;
      nb.entries.push_back(&cb);
      viewer.contentButtons.push_back(&cb);
    }
    nb.closeContent = &SceneObject::create("CloseContent", nb.content).addComponent<platform::Button>();
    viewer.content = nb.content;
    viewer.contentCloseButton = nb.closeContent;
    nb.opener = &button("Cuprins", {-7.5f, 4.3f});
    viewer.contentOpenButton = nb.opener;

    nb.detailHolder = &SceneObject::create("DetailView");
    nb.detailView = &SceneObject::create("Detail", nb.detailHolder).addComponent<platform::SpriteRenderer>();
    nb.back = &button("Back", BACK_AT, nb.detailHolder);
    // Hidden once its children exist, so the back button takes no clicks until the detail view is
    // opened.
    nb.detailHolder->setActive(false);
    viewer.detailViewHolder = nb.detailHolder;
    viewer.detailView = nb.detailView;
    viewer.detailViewBackButton = nb.back;

    // Made even without areas; when there is a loader, it is handed this object as its game close
    // button.
    nb.closeGame = &SceneObject::create("GameClose");
    if (options.areas) {
      auto& managerObject = SceneObject::create("AreaManager");
      nb.manager = &managerObject.addComponent<DefaultAreaManager>();
      nb.manager->JsonPath = "revista/areas";
      if (!options.lateLoader) addLoader();
    }
  }

  // Runs after the viewer, the manager and the close object have been noted in nb, because it
  // wires the loader to them. With lateLoader, load() calls it instead of build().
  void addLoader() {
    nb.loader = &SceneObject::create("AreaLoader").addComponent<AreaLoader>();
    nb.loader->revista = nb.viewer;
    nb.loader->areaManager = nb.manager;
    nb.loader->gameCloseButton = nb.closeGame;
  }

  // Names must follow the same pattern as pagePictures(): {2, 3} gives 2_1, 2_2, 3_1, 3_2 and 2-3.
  std::shared_ptr<platform::SpriteAtlas> atlasOf(const std::vector<std::vector<int>>& pages) {
    auto atlas = std::make_shared<platform::SpriteAtlas>("revista");
    auto sprite = [&](const std::string& name) {
      atlas->add(platform::Sprite::create(platform::Texture::create(4, 4), name));
    };
    for (auto& numbers : pages) {
      std::string name;
      for (int n : numbers) {
        name += (name.empty() ? "" : "-") + std::to_string(n);
        sprite(std::to_string(n) + "_1");
        sprite(std::to_string(n) + "_2");
      }
      sprite(name);
    }
    return atlas;
  }

  // Makes a bare object with a collider and no Button component, so it can be hit by position
  // alone.
  SceneObject& button(const std::string& name, Vec2 at, SceneObject* parent = nullptr) {
    auto& o = SceneObject::create(name, parent);
    o.transform().setPosition({at.x, at.y, 0});
    o.addComponent<platform::BoxCollider2D>().setSize({0.8f, 0.8f});
    return o;
  }

  Vec2 screen(Vec2 world) const {
    platform::Vec3 p = platform::Camera::main()->worldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
  }
  void click(Vec2 world) {
    input->click(screen(world));
    step();
  }
  // Press, move and release are separate, each with a frame of its own, so a test can look at the
  // notebook while the mouse is still held down.
  void press(Vec2 world) {
    input->pressMouse(0, screen(world));
    step();
  }
  void moveTo(Vec2 world) {
    input->moveMouse(screen(world));
    step();
  }
  void release() {
    input->releaseMouse();
    step();
  }
  // Goes round the keyboard: setting the text alone does not stand for the end of typing, so the
  // event is raised by hand with the same string.
  void endEdit(const std::string& typed) {
    nb.field->setText(typed);
    nb.field->onEndEdit.invoke(typed);
  }
  // The name of the double page on show.
  std::string shown() const {
    auto& sprite = nb.page->sprite();
    return sprite ? sprite->name() : std::string("none");
  }
  // Which definitions hold their double-page picture, by index.
  std::vector<int> cached() const {
    // Shows which pictures the viewer keeps in memory: for instance {0, 1} means that the first
    // two definitions hold theirs.
    std::vector<int> held;
    for (size_t i = 0; i < nb.viewer->pages.size(); ++i)
      if (nb.viewer->pages[i].page) held.push_back(static_cast<int>(i));
    return held;
  }
  // Slots whose area is gone are skipped, so the list can be shorter than pageAreas().
  std::vector<std::string> areaNames() const {
    std::vector<std::string> names;
    for (auto& area : nb.loader->pageAreas())
      if (area) names.push_back(area->sceneObject().name());
    return names;
  }

  std::filesystem::path root;
  std::unique_ptr<platform::testing::ScriptedInput> input;
  Notebook nb;
};

}  // namespace notebook_test
