/*
 * Builds the menu's settings, contents and message dialogs, together with the two buttons that
 * belong to the first two. Small helpers make the shared pieces (canvas, panel, text, button,
 * settings row), and each dialog function places them and stores pointers to the controls in its
 * dialog component. The contents dialog derives its lines from the chapter play lists and the
 * scenes in the app, so it needs no list of its own. build() makes all three dialogs while active,
 * links them to one MainInterface and then switches them off.
 */
#include "scenes/InterfaceDialogsContent.h"

#include <string>
#include <vector>

#include "platform/app/QualitySettings.h"
#include "platform/core/SceneObject.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/ChaptersContent.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "src/chapters/ActionSubType.h"
#include "src/chapters/ActionType.h"
#include "src/chapters/CapButton.h"
#include "src/shell/buttons/GameButton.h"
#include "src/shell/buttons/ScalePulser.h"
#include "src/shell/dialogs/TextLinkHandler.h"

namespace scenes {

using platform::Color;
using platform::PlaceholderSprites;
using platform::Rect;
using platform::SceneObject;
using VyrUtils::Interface::UI::CuprinsCanvas;
using VyrUtils::Interface::UI::MessageBox;
using VyrUtils::Interface::UI::SettingsCanvas;
using VyrUtils::Interface::UI::TextLinkHandler;
using VyrUtils::Interface::UI::TextOptionsUI;

namespace {

const Color PAPER{0.99f, 0.97f, 0.90f, 1};
const Color INK{0.2f, 0.3f, 0.5f, 1};
const Color TEXT{0.12f, 0.15f, 0.25f, 1};

// Each dialog gets its own canvas, so one can be switched on or off as a whole through the
// returned object.
SceneObject& dialogCanvas(const std::string& name, platform::Camera& camera) {
  auto& o = SceneObject::create(name);
  auto& canvas = o.addComponent<platform::Canvas>();
  canvas.setRenderMode(platform::RenderMode::SCREEN_SPACE_CAMERA);
  canvas.setWorldCamera(&camera);
  canvas.setPlaneDistance(5);
  // The dialogs share a layer above the menu's "background1" and "foreground" sprites and below
  // "ui9", where the loading screen is drawn.
  canvas.setSortingLayerName(InterfaceDialogsContent::LAYER);
  auto& scaler = o.addComponent<platform::CanvasScaler>();
  scaler.setScaleMode(platform::CanvasScaler::ScaleMode::SCALE_WITH_SCREEN_SIZE);
  // With scaling by screen size, rectangles in the dialogs are written in units of a 1280 by 720
  // screen, whatever the window's real size. The shade below uses the same numbers to cover the
  // canvas, so change both together.
  scaler.setReferenceResolution({1280, 720});
  // The menu behind shows dimmed.
  kit::box(o, "Shade", {0, 0, 1280, 720}).sceneObject().addComponent<platform::Image>().setColor({0, 0, 0, 0.45f});
  return o;
}

// Rectangles are relative to the parent, with y counted up from its bottom edge.
platform::Text& text(SceneObject& parent, const std::string& name, Rect at, const std::string& value, int size,
                     platform::TextAnchor alignment = platform::TextAnchor::MIDDLE_LEFT) {
  auto& t = kit::box(parent, name, at).sceneObject().addComponent<platform::Text>();
  t.setText(value);
  t.setFontSize(size);
  t.setColor(TEXT);
  t.setAlignment(alignment);
  // Text takes no pointer events, so a click on a caption reaches the button beneath it instead of
  // stopping at the letters.
  t.setRaycastTarget(false);
  return t;
}

SceneObject& panel(SceneObject& canvas, Rect at, const std::string& title) {
  auto& p = kit::box(canvas, "Panel", at).sceneObject();
  p.addComponent<platform::Image>().setColor(PAPER);
  // The title is placed down from the panel's top: in a panel 540 high it starts at 476 and ends
  // at 532, leaving a margin of 8. Content below has to stay under height - 64.
  text(p, "Title", {0, at.height - 64, at.width, 56}, title, 36, platform::TextAnchor::MIDDLE_CENTER).setColor(INK);
  return p;
}

// The caption's box is the whole button, at (0, 0) in the button's own coordinates, so centring
// works for any size. White replaces the dark colour that text() sets, which would be hard to read
// on the ink plate.
platform::Button& button(SceneObject& parent, const std::string& name, Rect at, const std::string& caption,
                         int size = 28) {
  auto& b = kit::control<platform::Button>(parent, name, at, INK);
  text(b.sceneObject(), "Text", {0, 0, at.width, at.height}, caption, size, platform::TextAnchor::MIDDLE_CENTER)
      .setColor(Color::white());
  return b;
}

// A row of the settings: its label on the left, its control on the right.
SceneObject& row(SceneObject& parent, const std::string& name, float y, const std::string& label) {
  // A row is 620 wide and starts at 40, which leaves equal margins in the 700-wide settings panel.
  // The label ends at 240 and the controls start at 250, so a longer label needs both numbers
  // moved.
  auto& r = kit::box(parent, name, {40, y, 620, 50}).sceneObject();
  text(r, "Label", {0, 0, 240, 50}, label, 28);
  return r;
}

// The parts fill the 370 units exactly: a 50-wide arrow, a gap of 5, 260 for the value, a gap of 5
// and the other arrow. The value starts out empty, since no option is chosen here.
TextOptionsUI& picker(SceneObject& parent, const std::string& name) {
  auto& o = kit::box(parent, name, {250, 0, 370, 50}).sceneObject();
  auto& options = o.addComponent<TextOptionsUI>();
  options.LeftButton = &button(o, "Left", {0, 0, 50, 50}, "<");
  options.TextElement = &text(o, "Value", {55, 0, 260, 50}, "", 28, platform::TextAnchor::MIDDLE_CENTER);
  options.RightButton = &button(o, "Right", {320, 0, 50, 50}, ">");
  return options;
}

platform::Slider& slider(SceneObject& parent, const std::string& name) {
  // A bar 20 high at y = 15 sits in the middle of the 50-high row.
  auto& s = kit::control<platform::Slider>(parent, name, {250, 15, 370, 20}, {0.8f, 0.8f, 0.85f, 1});
  auto& fill = platform::RectTransform::require(SceneObject::create("Fill", &s.sceneObject()));
  // Anchors from corner to corner with no extra size make the fill as large as its parent, so it
  // needs no numbers from the slider's rectangle.
  fill.setAnchorMin({0, 0});
  fill.setAnchorMax({1, 1});
  fill.setSizeDelta({0, 0});
  auto& image = fill.sceneObject().addComponent<platform::Image>();
  image.setColor(INK);
  // The fill lies on top of the slider, so it must let presses through to it.
  image.setRaycastTarget(false);
  s.setFillRect(&fill);
  return s;
}

// Rows are 60 apart and 50 high, from 400 down to 160, which leaves 10 between them. The help link
// and the reset button share the line at 100, and the two main buttons stand below at 24. A
// further row would need a taller panel or tighter spacing.
SettingsCanvas& settingsDialog(platform::Camera& camera) {
  auto& o = dialogCanvas("SettingsCanvas", camera);
  auto& dialog = o.addComponent<SettingsCanvas>();
  auto& p = panel(o, {290, 90, 700, 540}, "Setări");
  dialog.QualityTextOption = &picker(row(p, "QualityRow", 400, "Calitate"), "QualityOption");
  dialog.VideoPlaybackModeOption = &picker(row(p, "PlaybackRow", 340, "Redare filme"), "PlaybackOption");
  dialog.MusicVolumeSlider = &slider(row(p, "MusicRow", 280, "Muzică"), "MusicSlider");
  dialog.SFXVolumeSlider = &slider(row(p, "SFXRow", 220, "Efecte sonore"), "SFXSlider");
  dialog.VoiceVolumeSlider = &slider(row(p, "VoiceRow", 160, "Voce"), "VoiceSlider");
  auto& help = kit::box(p, "Help", {40, 100, 300, 44}).sceneObject();
  auto& helpText = help.addComponent<platform::RichText>();
  helpText.setText(InterfaceDialogsContent::HELP_TEXT);
  helpText.setFontSize(28);
  helpText.setColor(INK);
  // The link handler goes on the same object as the rich text whose link it serves.
  help.addComponent<TextLinkHandler>();
  dialog.ApplyButton = &button(p, "SettingsApply", {130, 24, 200, 60}, "Aplică");
  dialog.CloseButton = &button(p, "SettingsClose", {370, 24, 200, 60}, "Închide");
  dialog.ResetProgressButton = &button(p, "ResetProgress", {470, 100, 190, 44}, "Resetează", 22);
  return dialog;
}

// The game's number from its scene name; "" for a scene that is no game.
std::string gameNumber(const std::string& scene) {
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. The rest is returned unchecked: it is not verified to be a number, and a scene named
  // exactly like the prefix also gives "".
  const std::string prefix = shell::GameButton::GAME_SCENE_PREFIX;
  return scene.rfind(prefix, 0) == 0 ? scene.substr(prefix.size()) : "";
}

// What a chapter holds, in its play list's order: its lessons, its songs and the games the app has.
std::string chapterLine(const chapters::CapitolList& chapter) {
  // Items are joined in play order, and actions that fit no branch are left out. A list of part,
  // song, part reads "Lecția 1 · Cântec · Lecția 2", since songs don't advance the lesson count.
  // Numbering starts again at 1 for each chapter, and a chapter with nothing to show gives an
  // empty line.
  std::string line;
  int lessons = 0;
  // The separator goes before an item, and only if something precedes it, so the line neither
  // starts nor ends with one.
  auto add = [&line](const std::string& item) { line += (line.empty() ? "" : " · ") + item; };
  for (int i = 0; i < chapter.Length(); ++i) {
    const auto& action = chapter[i];
    if (action.type == chapters::ActionType::MOVIE && action.subType == chapters::ActionSubType::PART)
      add("Lecția " + std::to_string(++lessons));
    else if (action.type == chapters::ActionType::MOVIE && action.subType == chapters::ActionSubType::NON_VISUAL)
      add("Cântec");
    // The difficulty choice leads into the game that follows it, listed once.
    else if (action.type == chapters::ActionType::GAME && action.subType != chapters::ActionSubType::GAME_DIFICULTY &&
             findScene(action.target) && !gameNumber(action.target).empty())
      add("Jocul " + gameNumber(action.target));
  }
  return line;
}

CuprinsCanvas& contentsDialog(platform::Camera& camera) {
  auto& o = dialogCanvas("CuprinsCanvas", camera);
  auto& dialog = o.addComponent<CuprinsCanvas>();
  auto& p = panel(o, {240, 60, 800, 600}, "Cuprins");
  const auto chapterLists = ChaptersContent::chapters();
  float y = 450;
  // y falls by 90 per chapter and keeps its value after the loop, where the games line uses it.
  // With two chapters the lines are at 450 and 360 and the games at 270. Four chapters put the
  // games at 90, just above the close button's top edge at 84; a fifth would run into it.
  for (size_t i = 0; i < chapterLists.size(); ++i, y -= 90) {
    const std::string number = std::to_string(i + 1);
    auto& line = button(p, "cap" + number, {40, y, 260, 60}, "Capitolul " + number);
    line.sceneObject().addComponent<chapters::CapButton>();
    auto& pulser = line.sceneObject().addComponent<shell::ScalePulser>();
    auto& trigger = line.sceneObject().addComponent<platform::EventTrigger>();
    // The handlers outlive this loop pass, so they capture the reference by value; capturing the
    // local by reference would leave it dangling. They test it before each use.
    platform::Ref<shell::ScalePulser> pulse = &pulser;
    trigger.on(platform::EventTriggerType::POINTER_ENTER).add([pulse](const platform::PointerEventData&) {
      if (pulse) pulse->startPulsating();
    });
    // Leaving the button has to end the pulse that entering it started, so the two handlers belong
    // together.
    trigger.on(platform::EventTriggerType::POINTER_EXIT).add([pulse](const platform::PointerEventData&) {
      if (pulse) pulse->endPulsating();
    });
    text(p, "Capitolul" + number + "Items", {320, y, 450, 60}, chapterLine(chapterLists[i]), 24);
  }
  // Every game the app has, also those no chapter plays.
  std::string games;
  // The numbers follow the order of sceneNames() and are not sorted here. Scenes that are not
  // games give an empty string and are skipped.
  for (const std::string& scene : sceneNames())
    if (const std::string n = gameNumber(scene); !n.empty()) games += (games.empty() ? "" : ", ") + n;
  text(p, "Games", {40, y, 720, 60}, "Jocuri: " + games, 24);
  dialog.closeButton = &button(p, "CuprinsClose", {300, 24, 200, 60}, "Închide");
  return dialog;
}

// This panel has no title, so it is put together here without panel(). The message starts empty.
MessageBox& messageDialog(platform::Camera& camera) {
  auto& o = dialogCanvas("MessageBox", camera);
  auto& box = o.addComponent<MessageBox>();
  auto& p = kit::box(o, "Panel", {340, 210, 600, 300}).sceneObject();
  p.addComponent<platform::Image>().setColor(PAPER);
  box.textField = &text(p, "MessageText", {30, 100, 540, 180}, "", 28, platform::TextAnchor::MIDDLE_CENTER);
  box.yesButton = &button(p, "Da", {110, 24, 160, 60}, "Da");
  box.noButton = &button(p, "Nu", {330, 24, 160, 60}, "Nu");
  // OK is centred at 220 to 380 and overlaps both Da, which ends at 270, and Nu, which starts at
  // 330. It is therefore an alternative to that pair and can't be shown beside it.
  box.okButton = &button(p, "OK", {220, 24, 160, 60}, "OK");
  return box;
}

}  // namespace

void InterfaceDialogsContent::registerQualityLevels() {
  auto& quality = platform::app::QualitySettings::current();
  // The current level is read before the call and handed back in, so naming the levels doesn't
  // change which one is selected. The names' order matters, as a level is an index into it.
  quality.setLevels({"Scăzută", "Medie", "Înaltă"}, quality.level());
}

shell::MainInterface& InterfaceDialogsContent::build(platform::Camera& camera) {
  const Color gray{0.45f, 0.45f, 0.5f, 1};
  auto& settingsButton = kit::plateButton(SETTINGS_BUTTON, {-7.4f, 4.2f, 0},
                                          PlaceholderSprites::roundedRectangle(220, 90, 20, gray), "Setări", 4);
  auto& cuprinsButton = kit::plateButton(CUPRINS_BUTTON, {-5, 4.2f, 0},
                                         PlaceholderSprites::roundedRectangle(220, 90, 20, gray), "Cuprins", 4);
  auto& settings = settingsDialog(camera);
  auto& contents = contentsDialog(camera);
  auto& message = messageDialog(camera);

  // The menu gets pointers to objects already built, so the buttons and dialogs have to be created
  // before this point.
  auto& menu = SceneObject::create("MainInterface").addComponent<shell::MainInterface>();
  menu.hasIntro = true;
  menu.introIsOffline = true;
  menu.settingsButton = &settingsButton;
  menu.cuprinsButton = &cuprinsButton;
  menu.settingsCanvas = &settings;
  menu.cuprinsCanvas = &contents;
  menu.messageBox = &message;
  // The dialogs are switched off only once they are complete and linked. Left on, their shades and
  // panels would cover the menu from the start.
  for (SceneObject* dialog : {&settings.sceneObject(), &contents.sceneObject(), &message.sceneObject()})
    dialog->setActive(false);
  return menu;
}

}  // namespace scenes
