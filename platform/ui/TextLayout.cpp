/*
 * Breaks styled text into lines and gives each character a rectangle in the box. A Builder works
 * in four steps that must run in order: decode() splits the spans into characters, measure() gives
 * them widths, breakLines() groups them into ranges with x offsets, and place() turns the ranges
 * into lines, glyphs and pieces. The steps share chars_, lines_ and joined_, the spans' texts end
 * to end, into which byte offsets point.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/FontFace.h"
#include "platform/ui/Utf8.h"

namespace platform {

namespace {
// Absorbs rounding in summed widths and heights, so text that exactly fills the box is not wrapped
// or cut.
constexpr float EPS = 0.01f;
// DejaVu Sans's capital height in ems.
constexpr float CAP_HEIGHT = 0.73f;

// OTHER characters form words. The rest end a word, and of these only SPACE has a width.
enum class Kind { OTHER, SPACE, NEWLINE, CONTROL };

struct Char {
  size_t byte = 0;
  size_t length = 1;
  int span = 0;
  Kind kind = Kind::OTHER;
  float width = 0;
  float x = 0;  // from the line's start
};

// The half-open range [first, end) of characters on a line. A newline belongs to the line it ends,
// which then has hardBreak set.
struct LineRange {
  size_t first = 0, end = 0;
  bool hardBreak = false;
};

Kind kindOf(char c) {
  if (c == ' ') return Kind::SPACE;
  if (c == '\n') return Kind::NEWLINE;
  if (c == '\r') return Kind::CONTROL;
  return Kind::OTHER;
}

// Good for one run(): the state builds up over the steps and the result is moved out. It keeps
// references, so the font, spans and options must outlive it.
class Builder {
 public:
  Builder(const Font& font, const std::vector<TextSpan>& spans, const TextLayoutOptions& options)
      : font_(font), spans_(spans), options_(options) {}

  TextLayout run() {
    decode();
    measure();
    breakLines();
    place();
    return std::move(out_);
  }

 private:
  // Opens a span's face on first use and keeps it. The spans do not change during a run, so the
  // resize has an effect only on the first call.
  const FontFace& face(int span) {
    // Text without spans still has a line, in the plain face.
    faces_.resize(std::max<size_t>(spans_.size(), 1));
    auto& slot = faces_[static_cast<size_t>(span)];
    if (!slot) {
      const TextSpan* s = spans_.empty() ? nullptr : &spans_[static_cast<size_t>(span)];
      slot = &FontFace::get(font_, measureSize(sizeOf(span)), {s && s->bold, s && s->italic, 0});
    }
    return *slot;
  }
  float sizeOf(int span) const {
    return spans_.empty() ? options_.fontSize : spans_[static_cast<size_t>(span)].size.value_or(options_.fontSize);
  }

  void decode() {
    for (size_t s = 0; s < spans_.size(); ++s) {
      const std::string& text = spans_[s].text;
      for (size_t i = 0; i < text.size();) {
        // Capped at the bytes left, so a sequence cut off at the end of a span does not reach past
        // it.
        size_t len = std::min(utf8::sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        // joined_ holds just the earlier spans here, so its size is this span's offset; appending
        // the text before the loop would shift every offset.
        chars_.push_back({joined_.size() + i, len, static_cast<int>(s), len == 1 ? kindOf(text[i]) : Kind::OTHER});
        i += len;
      }
      joined_ += text;
    }
  }

  // Advances come from measuring growing prefixes of each run, so kerning inside a run counts.
  void measure() {
    // A character's width is the growth of the prefix that ends with it: prefixes 7 and 13 wide
    // give 7 and 6. A run stops at a space, a line break or a change of span.
    for (size_t i = 0; i < chars_.size();) {
      Char& c = chars_[i];
      if (c.kind != Kind::OTHER) {
        c.width = c.kind == Kind::SPACE ? face(c.span).width(" ") : 0;
        ++i;
        continue;
      }
      size_t j = i;
      while (j < chars_.size() && chars_[j].kind == Kind::OTHER && chars_[j].span == c.span) ++j;
      const FontFace& f = face(c.span);
      float before = 0;
      for (size_t k = i; k < j; ++k) {
        float upTo = f.width(std::string_view(joined_).substr(c.byte, chars_[k].byte + chars_[k].length - c.byte));
        chars_[k].width = upTo - before;
        before = upTo;
      }
      i = j;
    }
  }

  // Closes the line at `end`, exclusive, and starts the next one there with the pen back at zero.
  void endLine(size_t end, bool hard) {
    lines_.push_back({lineStart_, end, hard});
    lineStart_ = end;
    x_ = 0;
    lineHasText_ = false;
  }

  // Greedy breaking: each word goes on the current line if it fits there, otherwise on a new one.
  // Offsets are from the line's start; alignment is added later by placeLine().
  void breakLines() {
    float width = options_.box.width;
    for (size_t i = 0; i < chars_.size();) {
      Char& c = chars_[i];
      // Spaces stay on the current line even past the box's edge and never cause a break
      // themselves; placeLine() leaves trailing ones out of the width.
      if (c.kind != Kind::OTHER) {
        c.x = x_;
        x_ += c.width;
        ++i;
        if (c.kind == Kind::NEWLINE) endLine(i, true);
        continue;
      }
      size_t j = i;
      float word = 0;
      // A word runs on across spans, so a change of style inside it does not allow a break.
      for (; j < chars_.size() && chars_[j].kind == Kind::OTHER; ++j) word += chars_[j].width;
      // In a box 100 wide, a word of 40 at x 70 would end at 110 and moves down. Without the
      // lineHasText_ test, a word wider than the box would leave an empty line before it.
      if (options_.wrap && lineHasText_ && x_ + word > width + EPS) endLine(i, false);
      bool breakWord = options_.wrap && word > width + EPS;
      if (breakWord) brokeWord_ = true;
      for (size_t k = i; k < j; ++k) {
        // A line takes at least one character, however narrow the box. With characters 10 wide in
        // a box of 25, the third would end at 30 and starts a new line.
        if (breakWord && lineHasText_ && x_ + chars_[k].width > width + EPS) endLine(k, false);
        chars_[k].x = x_;
        x_ += chars_[k].width;
        lineHasText_ = true;
      }
      i = j;
    }
    // Closes the last line. Empty text still gets one line, and text ending in a newline gets an
    // empty one after it, which gives a caret its place.
    if (lineStart_ < chars_.size() || lines_.empty() || lines_.back().hardBreak) endLine(chars_.size(), false);
  }

  // Measures all lines before placing any, because the start of the first depends on the total
  // height unless the text is aligned to the top.
  void place() {
    const Rect& box = options_.box;
    struct Metrics {
      float ascent = 0, height = 0, cap = 0;
    };
    std::vector<Metrics> metrics;
    float total = 0;
    for (const LineRange& l : lines_) {
      Metrics m;
      auto take = [&](int span) {
        const FontFace& f = face(span);
        m.ascent = std::max(m.ascent, static_cast<float>(f.ascent()));
        m.height = std::max(m.height, static_cast<float>(f.lineSkip()) * options_.lineSpacing);
        m.cap = std::max(m.cap, static_cast<float>(measureSize(sizeOf(span))) * CAP_HEIGHT);
      };
      for (size_t i = l.first; i < l.end; ++i) take(chars_[i].span);
      // An empty line has no characters to take metrics from, so it uses the span of the character
      // before it, or span 0 at the start of the text.
      if (l.first == l.end) take(l.first > 0 ? chars_[l.first - 1].span : 0);
      metrics.push_back(m);
      total += m.height;
    }

    // y points up, so lines are stacked downwards from `top`. For MIDDLE with the centre at 0 and
    // a total of 40, the first line starts at 20.
    float top = box.yMax();
    switch (options_.vertical) {
      case VerticalAlignment::TOP: break;
      case VerticalAlignment::BOTTOM: top = box.y + total; break;
      case VerticalAlignment::MIDDLE:
      case VerticalAlignment::MIDLINE: top = box.center().y + total / 2; break;
      // The baseline lies one ascent below the line's top, so adding the ascent puts it on the
      // centre. metrics[0] exists because breakLines() leaves at least one line.
      case VerticalAlignment::BASELINE: top = box.center().y + metrics[0].ascent; break;
      case VerticalAlignment::CAPLINE: top = box.center().y - metrics[0].cap + metrics[0].ascent; break;
    }

    out_.fits = !brokeWord_ && total <= box.height + EPS;
    float widest = 0;
    for (size_t n = 0; n < lines_.size(); ++n) {
      const LineRange& l = lines_[n];
      const Metrics& m = metrics[n];
      TextLayout::Line line{top, top - m.ascent, top - m.height, 0, 0};
      top = line.bottom;
      // Stops at the first line that ends below the box. Its characters and those after it get no
      // glyphs, so there may be fewer glyphs than code points.
      if (options_.truncate && line.bottom < box.y - EPS) {
        out_.fits = false;
        break;
      }
      placeLine(l, line, n == lines_.size() - 1);
      widest = std::max(widest, line.width);
      // Checked only without wrapping; with it, a word too wide for the box is recorded in
      // brokeWord_.
      if (!options_.wrap && line.width > box.width + EPS) out_.fits = false;
      out_.lines.push_back(line);
    }
    out_.size = {widest, total};
  }

  void placeLine(const LineRange& l, TextLayout::Line& line, bool last) {
    // l.end stands for "no text on this line"; the width and the gap count then come out as 0.
    size_t firstText = l.end, lastText = l.end;
    for (size_t i = l.first; i < l.end; ++i)
      if (chars_[i].kind == Kind::OTHER) {
        if (firstText == l.end) firstText = i;
        lastText = i;
      }
    float used = lastText == l.end ? 0 : chars_[lastText].x + chars_[lastText].width;
    float slack = options_.box.width - used;
    int gaps = 0;
    // Counts only spaces between the first and last text, so leading and trailing ones are not
    // stretched.
    for (size_t i = firstText; i < lastText; ++i) gaps += chars_[i].kind == Kind::SPACE;

    float left = options_.box.x, perGap = 0;
    switch (options_.horizontal) {
      case HorizontalAlignment::LEFT: break;
      case HorizontalAlignment::CENTER: left += slack / 2; break;
      case HorizontalAlignment::RIGHT: left += slack; break;
      case HorizontalAlignment::JUSTIFIED:
      case HorizontalAlignment::FLUSH: {
        // JUSTIFIED leaves the last line and those ended by a newline unstretched; FLUSH stretches
        // them too. A slack of 12 over 3 gaps widens each space by 4.
        bool stretch = options_.horizontal == HorizontalAlignment::FLUSH || !(last || l.hardBreak);
        if (stretch && gaps > 0 && slack > 0) perGap = slack / static_cast<float>(gaps);
        break;
      }
    }
    line.left = left;
    line.width = used + perGap * static_cast<float>(gaps);

    float shift = 0;
    int lineIndex = static_cast<int>(out_.lines.size());
    // Every character gets a glyph, even a newline of no width, so glyph indexes match code point
    // indexes. `shift` carries the widening of earlier spaces on to what follows.
    for (size_t i = l.first; i < l.end; ++i) {
      const Char& c = chars_[i];
      float w = c.width;
      if (perGap > 0 && c.kind == Kind::SPACE && i > firstText && i < lastText) w += perGap;
      out_.glyphs.push_back({{left + c.x + shift, line.bottom, w, line.top - line.bottom}, c.span, lineIndex, c.byte});
      shift += w - c.width;
    }
    addPieces(l, line);
  }

  void addPieces(const LineRange& l, const TextLayout::Line& line) {
    // Relies on placeLine() having just appended this line's glyphs, which makes them the last
    // ones in the list.
    size_t glyph0 = out_.glyphs.size() - (l.end - l.first);
    for (size_t i = l.first; i < l.end;) {
      if (chars_[i].kind != Kind::OTHER) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < l.end && chars_[j].kind == Kind::OTHER && chars_[j].span == chars_[i].span) ++j;
      const Char& last = chars_[j - 1];
      out_.pieces.push_back({joined_.substr(chars_[i].byte, last.byte + last.length - chars_[i].byte), chars_[i].span,
                             out_.glyphs[glyph0 + (i - l.first)].rect.x, line.baseline});
      i = j;
    }
  }

  const Font& font_;
  const std::vector<TextSpan>& spans_;
  const TextLayoutOptions& options_;
  std::vector<const FontFace*> faces_;  // by span, opened on first use
  std::string joined_;
  std::vector<Char> chars_;
  std::vector<LineRange> lines_;
  size_t lineStart_ = 0;
  float x_ = 0;
  bool lineHasText_ = false;
  bool brokeWord_ = false;
  TextLayout out_;
};
}  // namespace

// Rounds to the nearest whole size but never below 1: 14.5 gives 15 and 0.2 gives 1.
int measureSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

TextLayout TextLayout::build(const Font& font, const std::vector<TextSpan>& spans, const TextLayoutOptions& options) {
  return Builder(font, spans, options).run();
}

}  // namespace platform
