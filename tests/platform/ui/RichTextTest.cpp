/*
 * Checks the rich text markup parser, the alignment names, and the search for the link under a
 * screen point on an overlay label and on a label in the world. The link tests lay out the same
 * two-link sentence, take the middle of a range of glyphs, turn it into a screen point the way the
 * label is displayed and ask linkAt() for it. A step() comes before the layout is read. Ranges are
 * given as byte offsets into the plain text, without the tags.
 */
#include <set>

#include "UiTest.h"
#include "platform/render/Camera.h"
#include "platform/ui/RichText.h"
#include "platform/ui/WorldRichText.h"

using namespace platform;

namespace {
const char* const TWO_LINKS = "<link=\"settings\">Setări</link> și <link=\"back\">Înapoi</link>";

// The centre of the glyphs from byte `from` to byte `to` of the plain text, in layout units.
Vec2 middleOf(const TextLayout& layout, size_t from, size_t to) {
  // A range that matches no glyph comes out as (0, 0), because the two start values cancel out.
  // The height is that of the last matching glyph, so a range should stay on one line.
  float x0 = 1e9f, x1 = -1e9f, y = 0;
  for (auto& g : layout.glyphs)
    if (g.byte >= from && g.byte < to) {
      x0 = std::min(x0, g.rect.x), x1 = std::max(x1, g.rect.xMax());
      y = g.rect.center().y;
    }
  return {(x0 + x1) / 2, y};
}

class RichTextTest : public platform::testing::UiTest {};
}  // namespace

TEST(RichTextMarkup, SplitsStyledSpansAndKeepsUnknownTagsAsText) {
  // Each change of style starts a new span: a, b, c, d, e, then "<x>f" where the unknown tag stays
  // as text, g inside the link, and "h<" with a lone bracket at the end. The link's id is given
  // without quotes here, unlike in the sentence of the link tests.
  auto m = RichTextMarkup::parse("a<b>b<i>c</i></b><color=#ff000080>d</color><size=20>e</size><x>f<link=id>g</link>h<");
  EXPECT_EQ(m.plainText(), "abcde<x>fgh<");
  ASSERT_EQ(m.spans.size(), 8u);
  EXPECT_TRUE(m.spans[1].bold && !m.spans[1].italic);
  EXPECT_TRUE(m.spans[2].bold && m.spans[2].italic);
  ASSERT_TRUE(m.spans[3].color);
  // The last two of the eight hex digits are the alpha: 80 is 128 of 255.
  EXPECT_EQ(*m.spans[3].color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(m.spans[4].size, 20.0f);
  EXPECT_EQ(m.spans[5].text, "<x>f");
  EXPECT_EQ(m.spans[6].text, "g");
  // A span holds an index into `links`, with -1 for text outside any link.
  EXPECT_EQ(m.spans[6].link, 0);
  EXPECT_EQ(m.spans[7].text, "h<");
  EXPECT_EQ(m.spans[7].link, -1);
  EXPECT_EQ(m.links, std::vector<std::string>{"id"});
  // Malformed values leave the tag as text.
  EXPECT_EQ(RichTextMarkup::parse("<color=red>x<size=-3>").plainText(), "<color=red>x<size=-3>");
}

TEST(RichTextAlignmentNames, AllThirtySevenRoundTripAndMatchWithCase) {
  const char* names[] = {
      "TopLeft",      "Top",      "TopRight",      "TopJustified",      "TopFlush",      "TopGeoAligned",
      "Left",         "Center",   "Right",         "Justified",         "Flush",         "CenterGeoAligned",
      "BottomLeft",   "Bottom",   "BottomRight",   "BottomJustified",   "BottomFlush",   "BottomGeoAligned",
      "BaselineLeft", "Baseline", "BaselineRight", "BaselineJustified", "BaselineFlush", "BaselineGeoAligned",
      "MidlineLeft",  "Midline",  "MidlineRight",  "MidlineJustified",  "MidlineFlush",  "MidlineGeoAligned",
      "CaplineLeft",  "Capline",  "CaplineRight",  "CaplineJustified",  "CaplineFlush",  "CaplineGeoAligned",
      "Converted"};
  // Collects the distinct values. Two names sharing one value would make the set smaller than 37,
  // which is six rows of six plus "Converted".
  std::set<int> values;
  for (const char* n : names) {
    auto a = richTextAlignmentFromName(n);
    ASSERT_TRUE(a) << n;
    EXPECT_EQ(richTextAlignmentName(*a), n);
    values.insert(static_cast<int>(*a));
  }
  EXPECT_EQ(values.size(), 37u);
  // Lower case must not match.
  EXPECT_FALSE(richTextAlignmentFromName("center"));
  EXPECT_EQ(horizontalOf(RichTextAlignment::BOTTOM_RIGHT), HorizontalAlignment::RIGHT);
  EXPECT_EQ(verticalOf(RichTextAlignment::BOTTOM_RIGHT), VerticalAlignment::BOTTOM);
}

TEST_F(RichTextTest, LinkUnderAPointOnAnOverlayLabel) {
  auto& canvas = overlay("Canvas");
  auto& label = box(canvas.sceneObject(), "Label", {100, 200, 500, 60}).sceneObject().addComponent<RichText>();
  label.setFontSize(30);
  label.setText(TWO_LINKS);
  step();
  const std::string plain = label.markup().plainText();  // "Setări și Înapoi"
  // Byte offsets, as the glyphs carry them: ă takes two bytes, so the first word fills bytes 0 to
  // 6, `gap` is 7 and `back` is 12.
  size_t gap = plain.find(" și "), back = plain.find("Înapoi");
  // On an overlay the world position already is the screen position, so the label's own transform
  // is the whole conversion.
  auto screen = [&](Vec2 local) { return label.transform().transformPoint({local.x, local.y, 0}).xy(); };
  const TextLayout& l = label.layout();

  EXPECT_EQ(label.linkAt(screen(middleOf(l, 0, gap)), nullptr), "settings");
  EXPECT_EQ(label.linkAt(screen(middleOf(l, back, plain.size())), nullptr), "back");
  EXPECT_EQ(label.linkAt(screen(middleOf(l, gap, back)), nullptr), std::nullopt) << "between the words";
  // One byte is exactly the space, so this probes right beside the last letter of the link, where
  // a hit area that is too wide would show.
  EXPECT_EQ(label.linkAt(screen(middleOf(l, gap, gap + 1)), nullptr), std::nullopt) << "the space after the link";
  Vec2 far = middleOf(l, back, plain.size()) + Vec2{300, 0};
  EXPECT_EQ(label.linkAt(screen(far), nullptr), std::nullopt) << "past the end of the line";
  // An overlay takes no camera: one passed in changes nothing.
  auto& camera = object("Camera").addComponent<Camera>();
  EXPECT_EQ(label.linkAt(screen(middleOf(l, 0, gap)), &camera), "settings");
}

TEST_F(RichTextTest, LinkUnderAPointOnAWorldLabelSeenThroughACamera) {
  auto& camObject = object("Camera");
  camObject.transform().setPosition({0, 0, -10});
  auto& camera = camObject.addComponent<Camera>();
  auto& o = object("Caption");
  o.transform().setPosition({-2, -3.5f, 0});
  auto& label = o.addComponent<WorldRichText>();
  // World units, unlike the overlay label's box; the bounds checked at the end are this size and
  // not that of the drawn text.
  label.setSize({16, 2.5f});
  label.setFontSize(11);
  label.setAlignment(RichTextAlignment::CENTER);
  label.setText(TWO_LINKS);
  step();
  const std::string plain = label.markup().plainText();
  size_t gap = plain.find(" și "), back = plain.find("Înapoi");
  const TextLayout& l = label.layout();
  // Layout units are font pixels, ten to a world unit, around the object.
  auto screen = [&](Vec2 local) {
    Vec3 world = o.transform().transformPoint({local.x / 10, local.y / 10, 0});
    return camera.worldToScreenPoint(world).xy();
  };
  EXPECT_EQ(label.linkAt(screen(middleOf(l, 0, gap)), &camera), "settings");
  EXPECT_EQ(label.linkAt(screen(middleOf(l, back, plain.size())), &camera), "back");
  EXPECT_EQ(label.linkAt(screen(middleOf(l, gap, back)), &camera), std::nullopt);
  // In layout units, so the middle of the line may be off by at most a tenth of a world unit.
  EXPECT_NEAR(middleOf(l, 0, plain.size()).x, 0, 1) << "centred on the object";
  EXPECT_EQ(label.bounds().size, (Vec3{16, 2.5f, 0}));
}
