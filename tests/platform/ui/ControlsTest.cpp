/*
 * Drives a slider and input fields with simulated mouse, keys and typed text, and checks which
 * notifications they raise. The fixture builds each control from plain rectangles and hooks
 * listeners that append to its own vectors, so a test compares a whole sequence of events at the
 * end and notices missing and surplus ones alike. Simulated input takes effect in the next step(),
 * while changes made from code are expected to show without a frame in between.
 */
#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
// Notes, in its update, which object the event system had selected in a frame the press began.
class SelectionProbe : public Component {
 public:
  // A null selection is recorded too, so the number of entries equals the number of frames in
  // which a press began. The entry shows whether the selection had been made before this update
  // ran.
  void update() override {
    if (Input::getMouseButtonDown(0)) seen.push_back(EventSystem::current().currentSelectedObject());
  }
  std::vector<SceneObject*> seen;
};

class ControlsTest : public platform::testing::UiTest {
 protected:
  // A slider whose handle area spans x 100 to 300 of the screen.
  Slider& slider() {
    Canvas& canvas = overlay("Canvas");
    Image& back = imageBox(canvas.sceneObject(), "Slider", {100, 100, 200, 20});
    auto& s = back.sceneObject().addComponent<Slider>();
    // Both areas stretch over the whole track with no margin, so a pointer at x maps to (x - 100)
    // / 200 of the range.
    auto& fillArea = rect(back.sceneObject(), "FillArea", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& fill = rect(fillArea.sceneObject(), "Fill", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    fill.sceneObject().addComponent<Image>();
    auto& handleArea = rect(back.sceneObject(), "HandleArea", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The anchors meet at one x and give the handle no width; the size delta makes it 20 wide,
    // centred on the value's position by the 0.5 pivot.
    auto& handle = rect(handleArea.sceneObject(), "Handle", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
    handle.sceneObject().addComponent<Image>();
    s.setFillRect(&fill);
    s.setHandleRect(&handle);
    s.onValueChanged.add([this](float v) { values.push_back(v); });
    return s;
  }

  // Builds a field over `at` whose text and placeholder stand 5 units in from its left and right
  // edges. All fields of a test report into the same `changes` and `ends`, so entries appear in
  // the order the events happened, whichever field raised them.
  InputField& field(Rect at) {
    // Created on the first call and shared afterwards, so two fields of one test are siblings on
    // one canvas.
    if (!canvas_) canvas_ = &overlay("Canvas");
    Image& back = imageBox(canvas_->sceneObject(), "Field", at);
    auto& f = back.sceneObject().addComponent<InputField>();
    auto& label = rect(back.sceneObject(), "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0});
    auto& text = label.sceneObject().addComponent<Text>();
    // Not a hit target, so a press over the text goes to what lies beneath it.
    text.setRaycastTarget(false);
    auto& hint = rect(back.sceneObject(), "Placeholder", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0});
    auto& placeholder = hint.sceneObject().addComponent<Text>();
    placeholder.setText("Pagina");
    f.setTextComponent(&text);
    f.setPlaceholder(&placeholder);
    f.onValueChanged.add([this](const std::string& v) { changes.push_back(v); });
    f.onEndEdit.add([this](const std::string& v) { ends.push_back(v); });
    return f;
  }

  // Press and release both come before the single step, so the key has to count as pressed
  // although it is up again when the frame runs.
  void press(KeyCode key) {
    input->pressKey(key);
    input->releaseKey(key);
    step();
  }
  // The whole string arrives in one frame, and a field reports it as one change however many
  // letters it holds.
  void type(const std::string& text) {
    input->typeText(text);
    step();
  }

  std::vector<float> values;
  std::vector<std::string> changes, ends;
  Canvas* canvas_ = nullptr;
};
}  // namespace

TEST_F(ControlsTest, SliderRaisesOnlyRealChangesFromCode) {
  Slider& s = slider();
  s.setValue(0.5f);
  s.setValue(0.5f);
  // Silent, but the value does move: the next call changes 0.7 to 1 and is reported as 1.
  s.setValueWithoutNotify(0.7f);
  s.setValue(2);         // clamped to the maximum
  s.setMaxValue(0.25f);  // the value follows the new maximum
  // The value 0.25 is still in range, so nothing is reported here.
  s.setMaxValue(10);
  s.setWholeNumbers(true);  // rounds the value to 0
  s.setValue(3.4f);
  EXPECT_EQ(values, (std::vector<float>{0.5f, 1, 0.25f, 0, 3}));
  EXPECT_FLOAT_EQ(s.normalizedValue(), 0.3f);
  EXPECT_FLOAT_EQ(s.fillRect()->anchorMax().x, 0.3f);
  EXPECT_FLOAT_EQ(s.handleRect()->anchorMin().x, 0.3f);
}

TEST_F(ControlsTest, SliderFollowsAPressAndDragAndIsSelectedInThePressFrame) {
  Slider& s = slider();
  auto& probe = object("Probe").addComponent<SelectionProbe>();
  // 50 of the area's 200 pixels, so 0.25; the move to x 250 gives 150 / 200 = 0.75.
  input->pressMouse(0, {150, 110});
  step();
  input->moveMouse({250, 110});
  step();
  step();                        // held still: no drag, no change
  input->moveMouse({400, 300});  // beyond the end, off the slider
  step();
  input->releaseMouse();
  step();
  input->moveMouse({120, 110});
  step();  // moved after the release: nothing
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1}));
  ASSERT_EQ(probe.seen.size(), 1u);
  EXPECT_EQ(probe.seen[0], &s.sceneObject());
  // At value 1 the handle is centred on x 300 and covers 290 to 310.
  EXPECT_TRUE(s.handleRect()->containsScreenPoint({295, 110}, nullptr)) << "the handle stands at the value";
}

TEST_F(ControlsTest, InputFieldSetFromCodeRaisesValueChangedButNeverEndEdit) {
  InputField& f = field({100, 100, 200, 40});
  step();
  EXPECT_TRUE(f.placeholder()->enabled());
  f.setText("12");
  f.setText("12");
  f.setTextWithoutNotify("14");
  EXPECT_EQ(changes, std::vector<std::string>{"12"});
  EXPECT_TRUE(ends.empty());
  EXPECT_EQ(f.textComponent()->text(), "14");
  EXPECT_FALSE(f.placeholder()->enabled());
}

TEST_F(ControlsTest, InputFieldTypingAndKeysThenReturnEndsTheEdit) {
  InputField& f = field({100, 100, 200, 40});
  f.setTextWithoutNotify("4");
  click({150, 120});
  ASSERT_TRUE(f.isFocused());
  EXPECT_EQ(f.caretPosition(), 1);
  // With | as the caret: 42ă| becomes 42|ă with the left arrow, 4|ă with backspace, 4x|ă with the
  // x, 4xă| with END and 4xă!| at last. The arrow and END change no text and so add nothing to
  // `changes`.
  type("2ă");
  press(KeyCode::LEFT_ARROW);
  press(KeyCode::BACKSPACE);
  type("x");
  press(KeyCode::END);
  type("!");
  EXPECT_EQ(f.text(), "4xă!");
  // The caret counts characters, not bytes: ă takes two bytes in UTF-8, so a byte count would give
  // 5.
  EXPECT_EQ(f.textComponent()->caret(), 4) << "the caret shows while editing";
  EXPECT_TRUE(ends.empty());
  press(KeyCode::RETURN);
  EXPECT_FALSE(f.isFocused());
  EXPECT_EQ(changes, (std::vector<std::string>{"42ă", "4ă", "4xă", "4xă!"}));
  EXPECT_EQ(ends, std::vector<std::string>{"4xă!"});
  EXPECT_EQ(f.textComponent()->caret(), std::nullopt);
  type("z");
  EXPECT_EQ(f.text(), "4xă!") << "no typing once the edit ended";
}

TEST_F(ControlsTest, IntegerFieldTakesDigitsAndOneLeadingMinus) {
  InputField& f = field({100, 100, 200, 40});
  f.setContentType(InputField::ContentType::INTEGER_NUMBER);
  click({150, 120});
  // Each character is judged on its own: a is dropped, - is taken at the front, 3 is taken, the
  // second - and the x are dropped, 7 is taken. At HOME a digit before the minus and a second
  // minus are refused as well.
  type("a-3-x7");
  press(KeyCode::HOME);
  type("5-");
  EXPECT_EQ(f.text(), "-37");
  f.setText("");
  // A lone minus must be accepted although it is no number yet, or a negative one could not be
  // typed.
  type("-");
  EXPECT_EQ(f.text(), "-");
}

TEST_F(ControlsTest, PressingElsewhereEndsTheEditAndSelectsTheOtherField) {
  InputField& first = field({100, 100, 200, 40});
  InputField& second = field({100, 300, 200, 40});
  click({150, 120});
  type("7");
  click({150, 320});
  EXPECT_FALSE(first.isFocused());
  EXPECT_TRUE(second.isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"7"});
  EXPECT_EQ(EventSystem::current().currentSelectedObject(), &second.sceneObject());
  // Losing the focus raises the end of the edit even for a field in which nothing was typed, hence
  // the empty string in `ends`.
  click({600, 500});  // on nothing
  EXPECT_FALSE(second.isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"7", ""}));
  EXPECT_EQ(EventSystem::current().currentSelectedObject(), nullptr);
}
