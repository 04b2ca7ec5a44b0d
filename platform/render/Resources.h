#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// Assets shipped with the app under the resources folder (assets/Resources), loaded by their path
// without extension: "Draw/rect" finds Draw/rect.png. A missing or unreadable asset gives none,
// never an exception. Loaded assets are kept until unloaded.
//
// Texture and Sprite: .png, .jpg; TextAsset: .txt, .json, .bytes, .csv, .xml; Font: .ttf, .otf;
// SpriteAtlas: a folder whose pictures become its sprites, named by file.
class Sprite;

class Resources {
 public:
  template <class T>
  static std::shared_ptr<T> load(const std::string& path);

  // The picture file that load<Texture>(path) reads; empty when there is none or the path leaves
  // the resources folder. For decoding ahead of time off the main thread.
  static std::filesystem::path picturePath(const std::string& path);
  // Whether a sprite of that path is loaded.
  static bool hasSprite(const std::string& path);
  // Keeps a sprite made elsewhere (from a picture decoded ahead) as the one load<Sprite>(path)
  // gives, with its texture as load<Texture>(path).
  static void addSprite(const std::string& path, std::shared_ptr<Sprite> sprite);

  // Forgets what was loaded from that path, of every kind.
  static void unload(const std::string& path);
  // Forgets what nothing outside uses any more.
  static void unloadUnusedAssets();

  static std::filesystem::path root();
  // Where the assets are; the default is assets/Resources beside the executable, else in the source tree.
  static void setRoot(std::filesystem::path root);
};

class Texture;
class Sprite;
class TextAsset;
class Font;
class SpriteAtlas;

template <>
std::shared_ptr<Texture> Resources::load<Texture>(const std::string& path);
template <>
std::shared_ptr<Sprite> Resources::load<Sprite>(const std::string& path);
template <>
std::shared_ptr<TextAsset> Resources::load<TextAsset>(const std::string& path);
template <>
std::shared_ptr<Font> Resources::load<Font>(const std::string& path);
template <>
std::shared_ptr<SpriteAtlas> Resources::load<SpriteAtlas>(const std::string& path);

}  // namespace platform
