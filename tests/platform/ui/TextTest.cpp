/*
 * Checks how a text is laid out in its box: the choice of size by best fit, wrapping, alignment
 * and overflow. No frame is stepped, so layout() and fontSizeUsed() have to answer for the
 * settings and rectangle as they are at the moment of the call.
 */
#include "UiTest.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
class TextTest : public platform::testing::UiTest {
 protected:
  // Every call makes a canvas of its own with the box in the middle of it, so a test can hold
  // several labels that do not affect each other.
  Text& label(const char* name, Vec2 size, std::string text) {
    auto& canvas = overlay("Canvas");
    auto& t = rect(canvas.sceneObject(), name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size)
                  .sceneObject()
                  .addComponent<Text>();
    t.setText(std::move(text));
    return t;
  }
  // A line change between two neighbouring glyphs is a broken word when neither of them is a
  // space. Fewer than two glyphs can break nothing.
  static bool breaksAWord(const TextLayout& l, const std::string& text) {
    for (size_t i = 1; i < l.glyphs.size(); ++i)
      if (l.glyphs[i].line != l.glyphs[i - 1].line && text[l.glyphs[i].byte] != ' ' &&
          text[l.glyphs[i - 1].byte] != ' ')
        return true;
    return false;
  }
};

const char* const SENTENCE = "Vă rugăm să așteptați! Se verifică fișierele...";
}  // namespace

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
  struct Case {
    Vec2 box;
    const char* text;
    int expectExactly;  // 0: somewhere strictly between the bounds
  };
  const Case cases[] = {
      {{400, 200}, "Ok", 40},   // fits at the maximum
      {{30, 8}, SENTENCE, 10},  // fits at no size: the minimum
      {{260, 60}, SENTENCE, 0},
      {{160, 120}, SENTENCE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.box.x << "x" << c.box.y);
    Text& t = label("Label", c.box, c.text);
    t.setResizeTextForBestFit(true);
    t.setResizeTextMinSize(10);
    t.setResizeTextMaxSize(40);
    // Nothing fits 30x8, so the search has to stop at 10 and return it rather than fail. "Ok"
    // shows the other bound, where there is room for more than 40.
    int used = t.fontSizeUsed();
    if (c.expectExactly) {
      EXPECT_EQ(used, c.expectExactly);
      continue;
    }
    ASSERT_GT(used, 10);
    ASSERT_LT(used, 40);
    const TextLayout& fitted = t.layout();
    EXPECT_LE(fitted.size.y, c.box.y);
    EXPECT_FALSE(breaksAWord(fitted, c.text));
    // One size up no longer fits.
    Text& bigger = label("Bigger", c.box, c.text);
    // Shows that the size found is the largest and not just one that fits: the same text in the
    // same box has to fail one step higher.
    bigger.setFontSize(used + 1);
    EXPECT_FALSE(bigger.layout().fits);
    EXPECT_EQ(bigger.fontSizeUsed(), used + 1) << "without best fit the font size is used as it is";
  }
}

TEST_F(TextTest, BestFitFollowsTheRectangle) {
  Text& t = label("Label", {260, 60}, SENTENCE);
  t.setResizeTextForBestFit(true);
  int small = t.fontSizeUsed();
  // Both sides are doubled after a size has already been computed, so a remembered result must not
  // be returned.
  t.rectTransform().setSizeDelta({520, 120});
  EXPECT_GT(t.fontSizeUsed(), small);
}

TEST_F(TextTest, WrapsAtSpacesInsideTheWidthAndAligns) {
  Text& t = label("Label", {150, 300}, SENTENCE);
  t.setFontSize(16);
  const TextLayout& l = t.layout();
  ASSERT_GT(l.lines.size(), 2u);
  Rect box = t.rectTransform().rect();
  for (auto& line : l.lines) {
    EXPECT_GE(line.left, box.x - 1e-3);
    EXPECT_LE(line.left + line.width, box.xMax() + 1e-3);
  }
  EXPECT_FALSE(breaksAWord(l, SENTENCE));
  EXPECT_NEAR(l.lines[0].top, box.yMax(), 1e-3) << "upper left";

  t.setAlignment(TextAnchor::LOWER_RIGHT);
  // The layout is asked for again after the change, and `l` is not read past this point.
  const TextLayout& r = t.layout();
  EXPECT_NEAR(r.lines.back().bottom, box.y, 1e-3);
  for (auto& line : r.lines) EXPECT_NEAR(line.left + line.width, box.xMax(), 1e-3);

  t.setHorizontalOverflow(HorizontalWrapMode::OVERFLOW);
  // Without wrapping the sentence stays on one line and runs past the box, which is no longer a
  // limit.
  EXPECT_EQ(t.layout().lines.size(), 1u);
  EXPECT_GT(t.layout().size.x, box.width);
}

TEST_F(TextTest, TruncatesLinesBelowTheBoxUnlessToldToOverflow) {
  Text& t = label("Label", {150, 40}, SENTENCE);
  t.setFontSize(16);
  EXPECT_LE(t.layout().lines.size(), 2u);
  // The flag still reports that text was left out, although the lines kept do lie in the box.
  EXPECT_FALSE(t.layout().fits);
  t.setVerticalOverflow(VerticalWrapMode::OVERFLOW);
  EXPECT_GT(t.layout().lines.size(), 2u);
}
