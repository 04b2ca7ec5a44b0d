/*
 * Loads assets by path from one root folder and keeps them in a cache per kind. A load runs
 * through cached(), which checks the path and returns the stored asset or makes one; file lookups
 * go through find(), which remembers hits and misses. Sprites load their texture through the
 * texture cache, and atlases their sprites through the sprite cache, so one picture is shared
 * between them. The maps have no lock, so calls must not overlap across threads.
 */
#include "platform/render/Resources.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <system_error>

#include "platform/core/Console.h"
#include "platform/core/Statics.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/TextAsset.h"
#include "platform/render/Texture.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
template <class T>
using Cache = std::map<std::string, std::shared_ptr<T>>;

struct State {
  fs::path root;
  Cache<Texture> textures;
  Cache<Sprite> sprites;
  Cache<TextAsset> texts;
  Cache<Font> fonts;
  Cache<SpriteAtlas> atlases;
  // Where each path was found, or that it was not: the folder ships with the app and does not
  // change while it runs, and a notebook turn alone asks for a dozen paths.
  std::map<std::string, fs::path, std::less<>> found;
};

fs::path defaultRoot() {
  // With an error code instead of exceptions, a failed link read or a missing folder falls through
  // to the source tree.
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path beside = exe.parent_path() / "assets" / "Resources";
    if (fs::is_directory(beside, ec)) return beside;
  }
  return fs::path(WORKBOOK_SOURCE_DIR) / "assets" / "Resources";
}

State& state() {
  static State s{defaultRoot(), {}, {}, {}, {}, {}, {}};
  return s;
}
// Swaps in a fresh State, so loaded assets, found paths and a root set by setRoot() all go.
StaticReset reset{[] { state() = State{defaultRoot(), {}, {}, {}, {}, {}, {}}; }};

// Paths come from content and data files: they must stay inside the resources folder.
bool safe(const std::string& path) {
  fs::path p(path);
  if (path.empty() || p.is_absolute() || p.has_root_name()) return false;
  // Whole path parts are compared: "a/../b" is refused, while "a..b" passes.
  return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

fs::path find(const std::string& path, std::initializer_list<const char*> extensions) {
  // The first extension names the kind of asset: one path may be both a picture and a text.
  std::string key = path + '\n' + *extensions.begin();
  auto& found = state().found;
  if (auto it = found.find(key); it != found.end()) return it->second;
  fs::path file;
  std::error_code ec;
  // The order decides: with both rect.png and rect.jpg present, rect.png wins.
  for (const char* ext : extensions) {
    fs::path candidate = state().root / (path + ext);
    if (fs::is_regular_file(candidate, ec)) {
      file = std::move(candidate);
      break;
    }
  }
  // A miss is stored too, as an empty path, so a file added later stays unseen until setRoot() or
  // a reset clears the map.
  found.emplace(std::move(key), file);
  return file;
}

template <class T, class Make>
std::shared_ptr<T> cached(Cache<T>& cache, const std::string& path, Make make) {
  if (!safe(path)) {
    Console::error("Resource path '" + path + "' leaves the resources folder");
    return nullptr;
  }
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  std::shared_ptr<T> asset = make();
  // A failed make is not stored, so the next load calls it again, though find() may still answer
  // with a remembered miss.
  if (asset) cache[path] = asset;
  return asset;
}

template <class T>
bool dropUnused(Cache<T>& cache) {
  // A count of 1 means the cache is the last owner.
  return std::erase_if(cache, [](auto& entry) { return entry.second.use_count() == 1; }) > 0;
}
}  // namespace

template <>
std::shared_ptr<Texture> Resources::load<Texture>(const std::string& path) {
  return cached(state().textures, path, [&]() -> std::shared_ptr<Texture> {
    fs::path file = find(path, {".png", ".jpg", ".jpeg"});
    return file.empty() ? nullptr : Texture::loadPng(file);
  });
}

template <>
std::shared_ptr<Sprite> Resources::load<Sprite>(const std::string& path) {
  return cached(state().sprites, path, [&]() -> std::shared_ptr<Sprite> {
    auto texture = load<Texture>(path);
    return texture ? Sprite::create(texture, fs::path(path).filename().string()) : nullptr;
  });
}

template <>
std::shared_ptr<TextAsset> Resources::load<TextAsset>(const std::string& path) {
  return cached(state().texts, path, [&]() -> std::shared_ptr<TextAsset> {
    fs::path file = find(path, {".txt", ".json", ".bytes", ".csv", ".xml"});
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file sets the failure bit on bytes, not on in, so it still gives an empty asset; a
    // file that did not open ends here.
    if (!in) {
      Console::error("Could not read resource '" + file.string() + "'");
      return nullptr;
    }
    return std::make_shared<TextAsset>(fs::path(path).filename().string(), bytes.str());
  });
}

template <>
std::shared_ptr<Font> Resources::load<Font>(const std::string& path) {
  return cached(state().fonts, path, [&]() -> std::shared_ptr<Font> {
    fs::path file = find(path, {".ttf", ".otf"});
    return file.empty() ? nullptr : Font::load(file);
  });
}

template <>
std::shared_ptr<SpriteAtlas> Resources::load<SpriteAtlas>(const std::string& path) {
  return cached(state().atlases, path, [&]() -> std::shared_ptr<SpriteAtlas> {
    std::error_code ec;
    fs::path folder = state().root / path;
    if (!fs::is_directory(folder, ec)) return nullptr;
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(folder, ec)) {
      auto ext = entry.path().extension();
      if (entry.is_regular_file() && (ext == ".png" || ext == ".jpg" || ext == ".jpeg"))
        names.push_back(entry.path().stem().string());
    }
    // Directory iteration order is unspecified; sorting adds the sprites in a repeatable order.
    std::sort(names.begin(), names.end());
    auto atlas = std::make_shared<SpriteAtlas>(fs::path(path).filename().string());
    // A picture that fails to load is left out, and the atlas is still returned.
    for (auto& name : names)
      if (auto sprite = load<Sprite>(path + "/" + name)) atlas->add(sprite);
    return atlas;
  });
}

fs::path Resources::picturePath(const std::string& path) {
  if (!safe(path)) return {};
  return find(path, {".png", ".jpg", ".jpeg"});
}

bool Resources::hasSprite(const std::string& path) { return state().sprites.contains(path); }

void Resources::addSprite(const std::string& path, std::shared_ptr<Sprite> sprite) {
  if (!sprite || !safe(path)) return;
  // The texture must be read before the next line moves the sprite away.
  state().textures[path] = sprite->texture();
  state().sprites[path] = std::move(sprite);
}

void Resources::unload(const std::string& path) {
  State& s = state();
  // The kinds share the same key, so one path clears them all. An atlas's pictures sit under their
  // own paths, such as "Icons/a" for the atlas "Icons", and stay cached.
  s.atlases.erase(path);
  s.sprites.erase(path);
  s.textures.erase(path);
  s.texts.erase(path);
  s.fonts.erase(path);
}

void Resources::unloadUnusedAssets() {
  State& s = state();
  // Atlases hold sprites and sprites hold textures, so each pass can free more.
  bool dropped = true;
  while (dropped) {
    dropped = dropUnused(s.atlases);
    // The call stands before "|| dropped" because the other way round an earlier success would
    // skip it.
    dropped = dropUnused(s.sprites) || dropped;
    dropped = dropUnused(s.textures) || dropped;
    dropped = dropUnused(s.texts) || dropped;
    dropped = dropUnused(s.fonts) || dropped;
  }
}

fs::path Resources::root() { return state().root; }
void Resources::setRoot(fs::path root) {
  state().root = std::move(root);
  // Remembered paths point into the old root. Assets already loaded stay cached.
  state().found.clear();
}

}  // namespace platform
