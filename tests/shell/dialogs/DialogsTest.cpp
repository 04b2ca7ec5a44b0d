/*
 * Exercises the message box, option picker, settings dialog, contents dialog and text link through
 * their public fields, clicks and events. The fixture builds each one by hand, mostly inactive, so
 * that Activate has to show it. An open dialog turns mouse event capture off, and closing or
 * answering gives it back. Several effects come a frame or a fraction of a second late, so the
 * tests step or advance the engine between a click and its check. The settings singleton is shared
 * by the dialog and the tests.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/QualitySettings.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/testing/storage/StorageTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "src/common/camera/VYRCam.h"
#include "src/data/SaveDataManager.h"
#include "src/events/MouseEventProccessor.h"
#include "src/shell/buttons/MenuLinks.h"
#include "src/shell/config/ProductConfig.h"
#include "src/shell/dialogs/CuprinsCanvas.h"
#include "src/shell/dialogs/MessageBox.h"
#include "src/shell/dialogs/SettingsCanvas.h"
#include "src/shell/dialogs/TextLinkHandler.h"
#include "src/shell/dialogs/TextOptionsUI.h"

using platform::SceneObject;
using VyrUtils::Interface::UI::CuprinsCanvas;
using VyrUtils::Interface::UI::MessageBox;
using VyrUtils::Interface::UI::SettingsCanvas;
using VyrUtils::Interface::UI::TextLinkHandler;
using VyrUtils::Interface::UI::TextOptionsUI;
using Button = MessageBox::MessageBoxButton;
using Type = MessageBox::MessageBoxType;

namespace {

class Dialogs : public platform::testing::StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    auto& config = object("CONFIG").addComponent<shell::ProductConfig>();
    config.SAVEFILE_FOLDER_NAME = "Workbook";
    config.SETTINGS_FILE_NAME = "settings";
    settings = &data::SaveDataManager::getInstance();
    // The dialogs reach the settings through the factory, so the reference is set before any of
    // them is built.
    data::SettingsFactory::SetSettingsReference(settings);
  }

  static bool capturing() { return events::MouseEventProccessor::Instance().captureEvents(); }

  platform::Button& uiButton(const std::string& name, SceneObject& parent) {
    return object(name, &parent).addComponent<platform::Button>();
  }

  // Builds a box with all three buttons and hides it, as it rests between questions. Which buttons
  // show depends on the type passed to Activate, so none is hidden here.
  MessageBox& messageBox() {
    auto& o = object("MessageBox");
    auto& box = o.addComponent<MessageBox>();
    box.yesButton = &uiButton("Da", o);
    box.noButton = &uiButton("Nu", o);
    box.okButton = &uiButton("OK", o);
    box.textField = &object("Text", &o).addComponent<platform::Text>();
    o.setActive(false);
    step();
    return box;
  }

  // Leaves the option list empty: a test fills it through SetOptions, or the settings dialog does
  // when shown. Without a parent the picker stands at the root of the scene.
  TextOptionsUI& picker(const std::string& name, SceneObject* parent = nullptr) {
    auto& o = object(name, parent);
    auto& options = o.addComponent<TextOptionsUI>();
    options.LeftButton = &uiButton("Left", o);
    options.RightButton = &uiButton("Right", o);
    options.TextElement = &object("Value", &o).addComponent<platform::Text>();
    return options;
  }

  SettingsCanvas& settingsDialog() {
    // As a scene builds it: the dialog wakes up only once it is shown.
    platform::Engine::BuildScope build(engine());
    auto& o = object("SettingsCanvas");
    o.addComponent<platform::Canvas>();
    auto& dialog = o.addComponent<SettingsCanvas>();
    dialog.QualityTextOption = &picker("Quality", &o);
    dialog.VideoPlaybackModeOption = &picker("Playback", &o);
    // The music slider gets a row of its own because the dialog hides the slider's parent. Placed
    // directly under the dialog, it would take the whole dialog with it.
    dialog.MusicVolumeSlider = &object("Music", &object("MusicRow", &o)).addComponent<platform::Slider>();
    dialog.SFXVolumeSlider = &object("SFX", &o).addComponent<platform::Slider>();
    dialog.VoiceVolumeSlider = &object("Voice", &o).addComponent<platform::Slider>();
    dialog.ApplyButton = &uiButton("Apply", o);
    dialog.CloseButton = &uiButton("Close", o);
    dialog.ResetProgressButton = &uiButton("Reset", o);
    o.setActive(false);
    return dialog;
  }

  // Points at the singleton, which the fixture does not own. After resetInstance a test must fetch
  // the instance again, as the apply test does.
  data::SaveDataManager* settings = nullptr;
};

}  // namespace

TEST_F(Dialogs, ACountdownBoxShowsTheSecondsLeftAndAnswersNoOneFrameAfterZero) {
  auto& box = messageBox();
  box.MessageBoxButtonPressed.subscribe([](Button) { ADD_FAILURE() << "an early subscriber is dropped"; });
  // Activate drops earlier subscribers, so a caller has to subscribe after it and again after each
  // further Activate. The %T% in the text is replaced by the seconds left, 15 at first.
  box.Activate(Type::YES_NO_TIMEOUT, "Păstrezi?\r\nÎn %T% secunde.", 15);
  std::vector<Button> answers;
  box.MessageBoxButtonPressed.subscribe([&answers](Button b) { answers.push_back(b); });
  EXPECT_FALSE(capturing());
  EXPECT_TRUE(box.sceneObject().activeSelf());
  EXPECT_TRUE(box.yesButton->sceneObject().activeSelf());
  EXPECT_TRUE(box.noButton->sceneObject().activeSelf());
  EXPECT_FALSE(box.okButton->sceneObject().activeSelf());
  EXPECT_EQ(box.textField->text(), "Păstrezi?\r\nÎn 15 secunde.");
  // Slightly more than a second, so that the first tick has surely passed and 15 has become 14.
  advance(1.01);
  EXPECT_EQ(box.textField->text(), "Păstrezi?\r\nÎn 14 secunde.");
  // Up to the last tick, and the frame it falls in: nothing answered yet.
  while (box.currentTime > 0) step();
  EXPECT_TRUE(answers.empty());
  step();
  EXPECT_EQ(answers, std::vector<Button>{Button::NO});
  EXPECT_TRUE(capturing());
  EXPECT_FALSE(box.sceneObject().activeSelf());
  // Three more seconds show that the countdown does not go on after its answer.
  advance(3);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Dialogs, YesAtTenSecondsStopsTheCountdownAndIsRaisedOnce) {
  auto& box = messageBox();
  box.Activate(Type::YES_NO_TIMEOUT, "%T%", 15);
  std::vector<Button> answers;
  box.MessageBoxButtonPressed.subscribe([&answers](Button b) { answers.push_back(b); });
  advance(10);
  box.yesButton->onClick.invoke();
  step();
  EXPECT_EQ(answers, std::vector<Button>{Button::YES});
  EXPECT_TRUE(capturing());
  const std::string shown = box.textField->text();
  // Ten and ten seconds make 20, past the limit of 15. A countdown that survived the click would
  // have added a NO by now and changed the text.
  advance(10);
  EXPECT_EQ(answers, std::vector<Button>{Button::YES});
  EXPECT_EQ(box.textField->text(), shown);
}

TEST_F(Dialogs, OnlyTheFirstAnswerOfAnActivateIsRaised) {
  auto& box = messageBox();
  box.Activate(Type::YES_NO, "Sigur?", 0);
  std::vector<Button> answers;
  box.MessageBoxButtonPressed.subscribe([&answers](Button b) { answers.push_back(b); });
  box.yesButton->onClick.invoke();
  step();
  box.noButton->onClick.invoke();
  // The box has already answered, so the second click counts for nothing; the extra frames give a
  // late answer time to show up.
  step(3);
  EXPECT_EQ(answers, std::vector<Button>{Button::YES});
  // A new question takes a new answer.
  box.Activate(Type::OK, "Gata", 0);
  // The first subscriber appends to the same list. One OK at the end, not two, shows that the
  // second Activate removed it.
  box.MessageBoxButtonPressed.subscribe([&answers](Button b) { answers.push_back(b); });
  EXPECT_TRUE(box.okButton->sceneObject().activeSelf());
  EXPECT_FALSE(box.yesButton->sceneObject().activeSelf());
  EXPECT_EQ(box.textField->text(), "Gata");
  box.okButton->onClick.invoke();
  step();
  EXPECT_EQ(answers, (std::vector<Button>{Button::YES, Button::OK}));
}

TEST_F(Dialogs, AMessageBoxRefusesToBeClosed) {
  auto& box = messageBox();
  box.Activate(Type::OK, "Gata", 0);
  // Closing without an answer would leave the asker waiting, so the box only warns and stays open.
  box.closeMe();
  step();
  EXPECT_TRUE(box.sceneObject().activeSelf());
  EXPECT_TRUE(logged(platform::LogType::WARNING, "Messagebox cannot be force closed!"));
}

TEST_F(Dialogs, TheOptionPickerKeepsItsIndexInBoundsAndItsArrowsMatchIt) {
  auto& options = picker("Picker");
  options.SetOptions({"a", "b", "c"});
  step();
  std::vector<std::pair<int, std::string>> changes;
  // Subscribed after the options are set, so the list holds just what the clicks below raise.
  options.OnOptionChanged.subscribe([&changes](int i, std::string t) { changes.emplace_back(i, std::move(t)); });
  EXPECT_FALSE(options.LeftButton->interactable());
  EXPECT_TRUE(options.RightButton->interactable());
  options.LeftButton->onClick.invoke();
  EXPECT_EQ(options.CurrentOptionIndex(), 0);
  options.RightButton->onClick.invoke();
  options.RightButton->onClick.invoke();
  options.RightButton->onClick.invoke();
  EXPECT_EQ(options.CurrentOptionIndex(), 2);
  EXPECT_EQ(options.TextElement->text(), "c");
  EXPECT_TRUE(options.LeftButton->interactable());
  EXPECT_FALSE(options.RightButton->interactable());
  // One entry for each click, even where the index could not move: left at 0 raises 0 again, then
  // right gives 1, 2 and once more 2.
  EXPECT_EQ(changes, (std::vector<std::pair<int, std::string>>{{0, "a"}, {1, "b"}, {2, "c"}, {2, "c"}}));

  // The nearest indexes on either side of the valid range 0 to 2; both setters refuse them by
  // throwing.
  const struct { int index; } bad[] = {{-1}, {3}};
  for (const auto& c : bad) {
    try {
      options.CurrentOptionIndex(c.index);
      ADD_FAILURE() << c.index;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Invalid option index, must be between 0 and 3");
    }
    EXPECT_THROW(options.SetOptionWithoutEvent(c.index), std::invalid_argument);
  }
  // Selecting by text finds the position itself, here 1 for "b", and throws for a text that is not
  // in the list.
  options.SetOptionWithoutEvent(std::string("b"));
  EXPECT_EQ(options.CurrentOptionIndex(), 1);
  try {
    options.SetOptionWithoutEvent(std::string("z"));
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Option not found in options list: z");
  }
  EXPECT_EQ(changes.size(), 4u) << "setting without the event raises none";
}

TEST_F(Dialogs, TheSettingsDialogShowsTheStoredValuesAndApplyWithoutChangesKeepsThem) {
  // Three different volumes, so a slider wired to the wrong setting shows up at once.
  settings->sfxVolume(0.3f);
  settings->voiceVolume(0.6f);
  settings->backgroundVolume(0.7f);
  settings->MobileVideoPlaybackMode(1);
  auto& dialog = settingsDialog();
  std::vector<data::SettingsType> changed;
  // Subscribed after the values are stored, so only what Apply writes is recorded.
  settings->SettingsChanged.subscribe([&changed](data::SettingsType t) { changed.push_back(t); });
  int closed = 0;
  dialog.ElementClosed.subscribe([&closed](auto*) { ++closed; });

  dialog.Activate();
  step();
  EXPECT_FALSE(capturing());
  EXPECT_TRUE(dialog.sceneObject().activeSelf());
  EXPECT_FALSE(dialog.ResetProgressButton->sceneObject().activeSelf());
  // The reset button and the whole music row are hidden, though the background volume is still
  // kept and written below.
  EXPECT_FALSE(dialog.MusicVolumeSlider->transform().parent()->sceneObject().activeSelf());
  EXPECT_FLOAT_EQ(dialog.SFXVolumeSlider->value(), 0.3f);
  EXPECT_FLOAT_EQ(dialog.VoiceVolumeSlider->value(), 0.6f);
  EXPECT_EQ(dialog.QualityTextOption->Options, platform::app::QualitySettings::current().names());
  EXPECT_EQ(dialog.QualityTextOption->CurrentOptionIndex(), platform::app::QualitySettings::current().level());
  // The position in this list is the stored mode: mode 1 selects the second text.
  EXPECT_EQ(dialog.VideoPlaybackModeOption->Options, (std::vector<std::string>{"din memorie", "din fișier"}));
  EXPECT_EQ(dialog.VideoPlaybackModeOption->CurrentOptionIndex(), 1);

  dialog.ApplyButton->onClick.invoke();
  // Apply writes all four values even when none was changed, and listeners hear of them in this
  // order.
  EXPECT_EQ(changed, (std::vector<data::SettingsType>{
                         data::SettingsType::MOBILE_VIDEO_PLAYBACK_MODE, data::SettingsType::SFX_VOLUME,
                         data::SettingsType::BACKGROUND_VOLUME, data::SettingsType::VOICE_VOLUME}));
  EXPECT_TRUE(dialog.sceneObject().activeSelf()) << "it closes a moment later";
  advance(0.15);
  EXPECT_FALSE(dialog.sceneObject().activeSelf());
  EXPECT_EQ(closed, 1);
  // Dropping the singleton forces a fresh read, so the values below come from storage and not from
  // memory.
  data::SaveDataManager::resetInstance();
  auto& reread = data::SaveDataManager::getInstance();
  EXPECT_FLOAT_EQ(reread.sfxVolume(), 0.3f);
  EXPECT_FLOAT_EQ(reread.voiceVolume(), 0.6f);
  EXPECT_FLOAT_EQ(reread.backgroundVolume(), 0.7f);
  EXPECT_EQ(reread.MobileVideoPlaybackMode(), 1);
}

TEST_F(Dialogs, CloseStoresNothingAndApplyStoresTheSlidersAndTheQuality) {
  auto& dialog = settingsDialog();
  std::vector<data::SettingsType> changed;
  settings->SettingsChanged.subscribe([&changed](data::SettingsType t) { changed.push_back(t); });
  dialog.Activate();
  step();
  dialog.SFXVolumeSlider->setValue(0.25f);
  // Close hides the dialog at once, while Apply does so after a short delay. The moved slider must
  // reach neither the settings nor their listeners.
  dialog.CloseButton->onClick.invoke();
  EXPECT_FALSE(dialog.sceneObject().activeSelf());
  EXPECT_TRUE(changed.empty());

  dialog.Activate();
  step();
  EXPECT_FLOAT_EQ(dialog.SFXVolumeSlider->value(), settings->sfxVolume()) << "the stored value, not the one left";
  // Guards the test itself: if the stored volume were already 0.25, the checks on both sides of it
  // would prove nothing.
  EXPECT_NE(settings->sfxVolume(), 0.25f);
  dialog.SFXVolumeSlider->setValue(0.25f);
  dialog.VoiceVolumeSlider->setValue(0.5f);
  dialog.QualityTextOption->LeftButton->onClick.invoke();
  // The arrow only moves the picker, so the current level is still the old one here. The test
  // needs a starting level of at least 1, as the picker stops at 0.
  const int lowered = platform::app::QualitySettings::current().level() - 1;
  dialog.ApplySettings();
  EXPECT_EQ(platform::app::QualitySettings::current().level(), lowered);
  EXPECT_EQ(settings->QualityLevel(), lowered);
  EXPECT_FLOAT_EQ(settings->sfxVolume(), 0.25f);
  EXPECT_FLOAT_EQ(settings->voiceVolume(), 0.5f);
}

TEST_F(Dialogs, AHiddenPlaybackPickerLeavesTheStoredModeAlone) {
  // Mode 1 is stored because it differs from 0, a picker's first position. An Apply that wrote
  // from a picker never shown would be noticed.
  settings->MobileVideoPlaybackMode(1);
  auto& dialog = settingsDialog();
  dialog.VideoPlaybackModeOption->sceneObject().setActive(false);
  dialog.Activate();
  step();
  dialog.ApplySettings();
  EXPECT_EQ(settings->MobileVideoPlaybackMode(), 1);
}

TEST_F(Dialogs, AnUnknownPlaybackModeHasNoName) {
  EXPECT_EQ(SettingsCanvas::MapPlayBackModeToString(video::MobileVideoPlaybackMode::FROM_FILE_SYSTEM), "din fișier");
  // The value 2 lies just past the two modes the picker offers; it is refused with an exception
  // instead of being given an empty name.
  EXPECT_THROW(SettingsCanvas::MapPlayBackModeToString(static_cast<video::MobileVideoPlaybackMode>(2)),
               std::out_of_range);
}

TEST_F(Dialogs, TheContentsTellTheirListenersOnlyOnceTheyAreGone) {
  auto& o = object("Cuprins");
  auto& dialog = o.addComponent<CuprinsCanvas>();
  dialog.closeButton = &uiButton("Close", o);
  o.setActive(false);
  step();
  int closed = 0;
  dialog.ElementClosed.subscribe([&closed](auto*) { ++closed; });
  dialog.Activate();
  step();
  EXPECT_FALSE(capturing());
  dialog.closeButton->onClick.invoke();
  EXPECT_FALSE(o.activeSelf());
  // The dialog is already hidden, but its listeners are told only after a delay shorter than the
  // 0.15 s advanced next. Whoever opens something else on this event finds the contents gone.
  EXPECT_EQ(closed, 0);
  advance(0.15);
  EXPECT_EQ(closed, 1);
}

TEST_F(Dialogs, ATapOnTheSupportLinkOpensTheSupportPageAndBesideItNothing) {
  auto& cameraObject = object("Main Camera");
  cameraObject.transform().setLocalPosition({0, 0, -10});
  auto& camera = cameraObject.addComponent<platform::Camera>();
  cameraObject.addComponent<common::VYRCam>().attachedCamera = &camera;
  auto& canvasObject = object("Canvas");
  canvasObject.addComponent<platform::Canvas>();
  auto& label = object("Help", &canvasObject);
  auto& rect = platform::RectTransform::require(label);
  rect.setAnchorMin({0, 0});
  rect.setAnchorMax({0, 0});
  rect.setPivot({0, 0});
  rect.setAnchoredPosition({0, 0});
  rect.setSizeDelta({600, 100});
  auto& text = label.addComponent<platform::RichText>();
  // Only the first word lies inside the link; the rest of the label is plain text that must not
  // react.
  text.setText("<link=\"SUPPORT_LINK_ID\">Ajutor</link> și altceva");
  auto& handler = label.addComponent<TextLinkHandler>();
  step();
  // The test never assigns the address: the handler has filled it in by the end of the first step.
  EXPECT_EQ(handler.URL, "https://www.vyr.example/index.php?page=support#1");
  EXPECT_EQ(handler.URL, shell::MenuLinks::support());

  platform::PointerEventData beside;
  // Inside the 600 by 100 label but not on the link, so hitting the label alone is not enough to
  // open a page.
  beside.position = {590, 10};
  handler.onPointerClick(beside);
  EXPECT_TRUE(platform::app::Application::current().openedUrls().empty());
  // The middle of the link's first letter.
  const auto& glyph = text.layout().glyphs.front();
  platform::PointerEventData on;
  on.position = label.transform()
                    .transformPoint({glyph.rect.x + glyph.rect.width / 2, glyph.rect.y + glyph.rect.height / 2, 0})
                    .xy();
  // Stops here if the computed point misses the link; otherwise a wrong position would look like a
  // handler that does not open pages.
  ASSERT_TRUE(text.linkAt(on.position, nullptr));
  handler.onPointerClick(on);
  EXPECT_EQ(platform::app::Application::current().openedUrls(),
            std::vector<std::string>{"https://www.vyr.example/index.php?page=support#1"});
}
