#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "src/events/MouseEventType.h"
#include "src/notebook/ContentButton.h"
#include "src/notebook/ImageType.h"
#include "src/notebook/PageDefinition.h"
#include "src/notebook/PictureLoader.h"

namespace VyrUtils::Interface::VirtualRevista {

// The notebook: the current double page on one renderer, turned by two, typed into the page
// field, jumped to chapter starts or contents entries; a preview of the quarter zone under the
// pointer and a detail view on a tap. Keeps the neighbouring double pages loaded.
class VirtualRevista : public platform::Component {
 public:
  static constexpr int ZONES = 4;

  bool useAtlas = false;
  ImageType imageType = ImageType::JPG;
  std::shared_ptr<platform::SpriteAtlas> spriteAtlas;
  std::vector<platform::Ref<platform::SceneObject>> pageColliders;
  platform::Ref<platform::SpriteRenderer> doublePageRenderer;
  platform::Ref<platform::SpriteRenderer> previewImage;
  bool autoLoad = true;
  int32_t neighboringPagesToCache = 2;
  std::vector<PageDefinition> pages;
  platform::Ref<platform::InputField> pageNumberField;
  std::vector<platform::Ref<platform::SceneObject>> nextBtn;
  std::vector<platform::Ref<platform::SceneObject>> prevBtn;
  std::vector<platform::Ref<platform::SceneObject>> nextChapterBtns;
  std::vector<platform::Ref<platform::SceneObject>> prevChapterBtns;
  platform::Ref<platform::SceneObject> previewFrame;
  bool canNavigate = true;
  bool hasContent = true;
  std::vector<int32_t> chapterPageNumbers;
  platform::Ref<platform::SceneObject> content;
  std::vector<platform::Ref<ContentButton>> contentButtons;
  platform::Ref<platform::Button> contentCloseButton;
  platform::Ref<platform::SceneObject> contentOpenButton;
  platform::Ref<platform::SceneObject> detailViewHolder;
  platform::Ref<platform::SpriteRenderer> detailView;
  platform::Ref<platform::SceneObject> detailViewBackButton;
  std::string doubleLocationInResources;
  std::string detailLocationInResources;

  platform::Event<int32_t> PageChanged;
  platform::Event<bool> DetailedViewEnabled;
  platform::Event<bool> ContentHandler;

  // Called at once as well when the start-up is already over.
  platform::SubscriptionId subscribeInitialized(std::function<void()> handler);
  bool unsubscribeInitialized(platform::SubscriptionId id);
  bool isInitialized() const { return _isInitialized; }

  int32_t CurrentPageNumber();
  int32_t minPageNumber() const { return _minPageNumber; }
  int32_t maxPageNumber() const { return _maxPageNumber; }
  int32_t currentDefinitionIndex() const { return _currentDefinitionIndex; }
  const std::array<bool, ZONES>& isOver() const { return _isOver; }

  bool LoadPage(int32_t pageNr);
  void GoNext();
  void GoPrev();
  // std::invalid_argument for a direction other than 1 and -1.
  void GoChapter(int direction);
  void InputFieldEndEdit(const std::string& value);
  void LoadContentPage(int32_t pageNr);
  void OpenContent(platform::SceneObject* target, events::MouseEventType type);
  void CloseContent();

  bool BlockPreview() const { return blockPreview; }
  void BlockPreview(bool value);

  void HandleMouseEvent(platform::SceneObject* target, events::MouseEventType type);
  void DoNextClick(platform::SceneObject* target, events::MouseEventType type);
  void DoPrevClick(platform::SceneObject* target, events::MouseEventType type);
  void DoNextChapterClick(platform::SceneObject* target, events::MouseEventType type);
  void DoPrevChapterClick(platform::SceneObject* target, events::MouseEventType type);
  void DoCloseDetails(platform::SceneObject* target, events::MouseEventType type);

  // The detail picture of zone i of the current double page; one on its way is finished now
  // unless `finishPending` is false.
  std::shared_ptr<platform::Sprite> detailSprite(int zone, bool finishPending = true);
  bool detailViewOpen() const;

  // The pictures the viewer (and the page areas) load.
  notebook::PictureLoader& pictures() { return pictures_; }

  void start() override;

 private:
  void SetupChapterNavigation();
  void DoCache();
  void LoadDetais(int index);
  void ShowCurrentDef();
  void UpdatePreview(bool finishPending = true);
  void applyPageNumber(int64_t number);
  std::shared_ptr<platform::Sprite> LoadSprite(const std::string& basePath, const std::string& name);
  void prefetchSprite(const std::string& basePath, const std::string& name, notebook::PictureLoader::Ready ready);
  void UnloadSprite(const std::string& basePath, const std::string& name, std::shared_ptr<platform::Sprite>& sprite);
  std::vector<std::string> detailNames(const PageDefinition& def) const;
  void releaseDetails(PageDefinition& def);
  platform::Routine EnablePreview();

  platform::Event<> _Initialized;
  bool _isInitialized = false;
  bool blockPreview = false;
  int32_t _currentDefinitionIndex = 0;
  int32_t _minPageNumber = 0;
  int32_t _maxPageNumber = 0;
  std::array<bool, ZONES> _isOver{};
  notebook::PictureLoader pictures_;
};

}  // namespace VyrUtils::Interface::VirtualRevista
