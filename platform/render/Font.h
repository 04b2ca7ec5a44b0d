#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

enum class TextAlignment { LEFT, CENTER, RIGHT };

// A TrueType font, opened at each pixel size it is asked for. Main thread only.
class Font {
 public:
  static constexpr const char* DEFAULT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  explicit Font(std::filesystem::path path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // None (and a console error) when the file is not a font.
  static std::shared_ptr<Font> load(const std::filesystem::path& path);
  // DejaVu Sans, for every text that names no font of its own.
  static const std::shared_ptr<Font>& defaultFont();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::filesystem::path& path() const { return path_; }

  // Height of one line at that size, in pixels.
  int lineHeight(int pixelSize) const;
  // Width and height of UTF-8 text ('\n' breaks lines) in pixels; zero for empty text.
  Vec2 measure(std::string_view text, int pixelSize) const;
  // The text in white on clear, lines aligned; none for empty text.
  std::shared_ptr<Texture> render(std::string_view text, int pixelSize,
                                  TextAlignment alignment = TextAlignment::LEFT) const;

 private:
  TTF_Font* at(int pixelSize) const;

  std::filesystem::path path_;
  std::string name_;
  mutable std::map<int, TTF_Font*> sizes_;
};

}  // namespace platform
