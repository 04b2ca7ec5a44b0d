/*
 * Runs a notebook of double pages: turning them, previewing a quarter under the mouse and opening
 * it in a detail view. start wires the buttons, zones and number field; navigation ends in
 * LoadPage, which sets the current index, refreshes the cache, shows the page and raises
 * PageChanged. The text of the number field is the position that the next and previous steps count
 * from. Sprites arrive through callbacks that may run at once or much later, so each checks that
 * its page still wants the picture. blockPreview silences the zones, and canNavigate is off while
 * the detail view is open.
 */
#include "src/notebook/VirtualRevista.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

#include "platform/text/ParseInt.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventSystem.h"

namespace VyrUtils::Interface::VirtualRevista {

using events::MouseEventProccessor;
using events::MouseEventSystem;
using events::MouseEventType;
using platform::SceneObject;
using VyrUtils::Common::Logging::VYRLogger;

namespace {

void setActive(const platform::Ref<SceneObject>& object, bool active) {
  if (object) object->setActive(active);
}

// None both for a missing object and for one without a Button; callers then fall back to mouse
// events on the object.
platform::Button* uiButton(const platform::Ref<SceneObject>& object) {
  return object ? object->getComponent<platform::Button>() : nullptr;
}

}  // namespace

// A handler added after start has finished runs right here, before its id is returned, so a late
// subscriber still learns that the notebook is ready.
platform::SubscriptionId VirtualRevista::subscribeInitialized(std::function<void()> handler) {
  auto id = _Initialized.subscribe(handler);
  if (_isInitialized && handler) handler();
  return id;
}

bool VirtualRevista::unsubscribeInitialized(platform::SubscriptionId id) { return _Initialized.unsubscribe(id); }

void VirtualRevista::start() {
  setActive(previewFrame, false);
  // The first and last definitions give the page range, so both need a page number. Without them
  // nothing below is wired and Initialized is not raised.
  if (pages.empty() || pages.front().pageNumbers.empty() || pages.back().pageNumbers.empty()) {
    VYRLogger::LogError("The notebook has no page definitions!", this);
    return;
  }
  _minPageNumber = pages.front().pageNumbers.front();
  // The last definition's first page, so a final single page stays reachable.
  _maxPageNumber = pages.back().pageNumbers.front();

  for (size_t i = 0; i < pageColliders.size(); ++i) {
    // A collider's index is its zone number, so an empty entry leaves a gap and the others keep
    // their zones.
    if (!pageColliders[i]) continue;
    if (i >= ZONES) {
      VYRLogger::LogWarning(
          "Quarter zone " + pageColliders[i]->name() + " is past the four the notebook shows; ignored.", this);
      continue;
    }
    common::GetOrAddComponent<MouseEventSystem>(*pageColliders[i])
        .MouseEvent.subscribe(this, &VirtualRevista::HandleMouseEvent);
  }

  if (hasContent) {
    for (auto& entry : contentButtons) {
      if (!entry) continue;
      if (auto* button = entry->sceneObject().getComponent<platform::Button>()) {
        platform::Ref<ContentButton> ref = entry;
        button->onClick.add([this, ref] {
          if (ref) LoadPage(ref->chapterPageIndex);
        });
      }
    }
    if (contentOpenButton)
      contentOpenButton->addComponent<MouseEventSystem>().MouseEvent.subscribe(this, &VirtualRevista::OpenContent);
    if (contentCloseButton) contentCloseButton->onClick.add([this] { CloseContent(); });
  }

  if (pageNumberField) {
    pageNumberField->onEndEdit.add([this](const std::string& value) { InputFieldEndEdit(value); });
    // GoNext and GoPrev count from this text and do nothing when it is not a number, so it is
    // filled even when autoLoad is off.
    pageNumberField->setText(std::to_string(_minPageNumber));
  }

  MouseEventProccessor::Instance().captureMouseMouveEvents = true;

  // Runs before Initialized is raised, so the first PageChanged comes ahead of it.
  if (autoLoad) LoadPage(pages.front().pageNumbers.front());

  if (prevBtn.size() < nextBtn.size())
    VYRLogger::LogWarning("The notebook has " + std::to_string(nextBtn.size()) + " next buttons but " +
                              std::to_string(prevBtn.size()) + " previous ones; only the pairs are wired.",
                          this);
  const size_t pairs = std::min(nextBtn.size(), prevBtn.size());
  for (size_t i = 0; i < pairs; ++i) {
    // The next button's kind decides for the pair: with a Button on it, the previous one is wired
    // through its own Button; otherwise both listen to mouse events.
    if (auto* next = uiButton(nextBtn[i])) {
      next->onClick.add([this] { GoNext(); });
      if (auto* prev = uiButton(prevBtn[i])) prev->onClick.add([this] { GoPrev(); });
    } else {
      if (prevBtn[i])
        common::GetOrAddComponent<MouseEventSystem>(*prevBtn[i])
            .MouseEvent.subscribe(this, &VirtualRevista::DoPrevClick);
      if (nextBtn[i])
        common::GetOrAddComponent<MouseEventSystem>(*nextBtn[i])
            .MouseEvent.subscribe(this, &VirtualRevista::DoNextClick);
    }
  }

  if (detailViewBackButton)
    common::GetOrAddComponent<MouseEventSystem>(*detailViewBackButton)
        .MouseEvent.subscribe(this, &VirtualRevista::DoCloseDetails);

  SetupChapterNavigation();

  // Raised last, when the page range is known and the controls are wired.
  _Initialized.raise();
  _isInitialized = true;
}

// Wires the chapter buttons in pairs, as start does for the page buttons. Without chapter starts
// or without next buttons there is nothing to step through, so both sets are hidden.
void VirtualRevista::SetupChapterNavigation() {
  if (!chapterPageNumbers.empty() && !nextChapterBtns.empty()) {
    if (prevChapterBtns.size() < nextChapterBtns.size())
      VYRLogger::LogWarning("The notebook has " + std::to_string(nextChapterBtns.size()) +
                                " next chapter buttons but " + std::to_string(prevChapterBtns.size()) +
                                " previous ones; only the pairs are wired.",
                            this);
    const size_t pairs = std::min(nextChapterBtns.size(), prevChapterBtns.size());
    for (size_t i = 0; i < pairs; ++i) {
      if (auto* next = uiButton(nextChapterBtns[i])) {
        next->onClick.add([this] { GoChapter(1); });
        if (auto* prev = uiButton(prevChapterBtns[i])) prev->onClick.add([this] { GoChapter(-1); });
      } else {
        if (nextChapterBtns[i])
          common::GetOrAddComponent<MouseEventSystem>(*nextChapterBtns[i])
              .MouseEvent.subscribe(this, &VirtualRevista::DoNextChapterClick);
        if (prevChapterBtns[i])
          common::GetOrAddComponent<MouseEventSystem>(*prevChapterBtns[i])
              .MouseEvent.subscribe(this, &VirtualRevista::DoPrevChapterClick);
      }
    }
    return;
  }
  for (auto& b : nextChapterBtns) setActive(b, false);
  for (auto& b : prevChapterBtns) setActive(b, false);
}

// Reads the field as the left page of a double page and writes a corrected number back, without
// loading anything. With a range of 4 to 10, "7" gives 6, "25" gives 24 and then 10, and
// unreadable text gives 0 and then 4.
int32_t VirtualRevista::CurrentPageNumber() {
  const std::string text = pageNumberField ? pageNumberField->text() : std::string();
  const int32_t parsed = platform::text::parseInt32(text).value_or(0);
  int32_t result = parsed & ~int32_t{1};
  result = std::min(std::max(result, _minPageNumber), _maxPageNumber);
  if (result != parsed && pageNumberField) pageNumberField->setText(std::to_string(result));
  return result;
}

// Shows the first definition that holds the number. When none does, it returns false and leaves
// the page, the field and the cache as they were, though an open content view has been closed by
// then.
bool VirtualRevista::LoadPage(int32_t pageNr) {
  VYRLogger::Log("Loading:" + std::to_string(pageNr));
  if (hasContent) CloseContent();
  for (size_t i = 0; i < pages.size(); ++i) {
    if (!pages[i].holds(pageNr)) continue;
    if (pageNumberField) pageNumberField->setText(std::to_string(pageNr));
    // Must be set before DoCache, which builds its window around it and whose detail callbacks
    // compare against it. ShowCurrentDef comes after, because DoCache loads the sprite it shows.
    _currentDefinitionIndex = static_cast<int32_t>(i);
    DoCache();
    ShowCurrentDef();
    PageChanged.raise(pageNr);
    return true;
  }
  return false;
}

// The position in this list is the zone number: pages 4 and 5 give 4_1, 4_2, 5_1 and 5_2 for zones
// 0 to 3. A definition with a single page has only zones 0 and 1.
std::vector<std::string> VirtualRevista::detailNames(const PageDefinition& def) const {
  std::vector<std::string> names;
  for (int32_t p : def.pageNumbers)
    for (int k = 1; k <= 2; ++k) names.push_back(std::to_string(p) + "_" + std::to_string(k));
  return names;
}

// Keeps the double pages within neighboringPagesToCache turns of the current one and lets the
// others go. With ten definitions, index 4 current and two neighbours, 2 to 6 stay; the order of
// loading is 4, 5, 3, the details of 4, then 6 and 2. The current index must be valid.
void VirtualRevista::DoCache() {
  const int count = static_cast<int>(pages.size());
  const int current = _currentDefinitionIndex;
  std::vector<bool> kept(pages.size(), false);
  kept[static_cast<size_t>(current)] = true;
  for (int d = 1; d <= neighboringPagesToCache; ++d) {
    if (current - d >= 0) kept[static_cast<size_t>(current - d)] = true;
    if (current + d < count) kept[static_cast<size_t>(current + d)] = true;
  }
  // Cleared for all and set again only inside the window, so that the callback below refuses a
  // picture whose page has since left it.
  for (auto& def : pages) def.isActiveInCache = false;
  // The current page first and at once; its neighbours may follow from a worker.
  PageDefinition& shown = pages[static_cast<size_t>(current)];
  shown.isActiveInCache = true;
  if (!shown.page) shown.page = LoadSprite(doubleLocationInResources, shown.toString());
  // Decoded ahead nearest first, the next page before the previous one, and the details of the
  // page on show before the pages two turns away.
  platform::Ref<VirtualRevista> self = this;
  auto ahead = [&](int i) {
    if (i < 0 || i >= count) return;
    PageDefinition& def = pages[static_cast<size_t>(i)];
    def.isActiveInCache = true;
    if (def.page) return;
    // The callback may run before this call returns or after further turns. It finds the page
    // again by index and fills the slot only if the page is still cached and has no picture.
    prefetchSprite(doubleLocationInResources, def.toString(), [self, i](std::shared_ptr<platform::Sprite> sprite) {
      if (!self || i >= static_cast<int>(self->pages.size())) return;
      PageDefinition& target = self->pages[static_cast<size_t>(i)];
      if (target.isActiveInCache && !target.page) target.page = std::move(sprite);
    });
  };
  for (int d = 1; d <= neighboringPagesToCache; ++d) {
    ahead(current + d);
    ahead(current - d);
    if (d == 1) LoadDetais(current);
  }
  // Without neighbours the loop above does not run, so the details are asked for here.
  if (neighboringPagesToCache < 1) LoadDetais(current);
  // Double pages are dropped outside the window, details on every page but the current one: a
  // neighbour keeps its large picture and loses its quarters.
  for (int i = 0; i < count; ++i) {
    PageDefinition& def = pages[static_cast<size_t>(i)];
    if (!kept[static_cast<size_t>(i)]) UnloadSprite(doubleLocationInResources, def.toString(), def.page);
    // Details are asked for with their page's slots, so a page without slots has none to let go.
    if (i != current && !def.detailSprites.empty()) releaseDetails(def);
  }
}

void VirtualRevista::LoadDetais(int index) {
  PageDefinition& def = pages[static_cast<size_t>(index)];
  auto names = detailNames(def);
  // The slots must exist before the first request: a loaded or atlas picture calls back at once,
  // and the callback drops a sprite that has no slot.
  def.detailSprites.assign(names.size(), nullptr);
  platform::Ref<VirtualRevista> self = this;
  for (size_t k = 0; k < names.size(); ++k) {
    prefetchSprite(detailLocationInResources, names[k], [self, index, k](std::shared_ptr<platform::Sprite> sprite) {
      // The reader may have turned on before the picture arrived; it must not land on a page that
      // is no longer current.
      if (!self || self->_currentDefinitionIndex != index) return;
      auto& details = self->pages[static_cast<size_t>(index)].detailSprites;
      if (k < details.size()) details[k] = std::move(sprite);
      // A preview waiting for this picture shows it as soon as it is there; one waiting for
      // another picture gets it from that picture's own arrival, not by waiting for it here.
      self->UpdatePreview(false);
    });
  }
}

// Goes through the names and not only the filled slots, so that a detail still being decoded is
// dropped too.
void VirtualRevista::releaseDetails(PageDefinition& def) {
  auto names = detailNames(def);
  for (size_t k = 0; k < names.size(); ++k) {
    std::shared_ptr<platform::Sprite> sprite = k < def.detailSprites.size() ? std::move(def.detailSprites[k]) : nullptr;
    UnloadSprite(detailLocationInResources, names[k], sprite);
  }
  def.detailSprites.clear();
}

// Returns none for a zone the page lacks, and for a picture that is missing or has not arrived.
// With finishPending it takes a pending picture now, which can hold up the main thread until the
// decode ends. The notebook must have at least one definition.
std::shared_ptr<platform::Sprite> VirtualRevista::detailSprite(int zone, bool finishPending) {
  if (zone < 0) return nullptr;
  PageDefinition& def = pages[static_cast<size_t>(_currentDefinitionIndex)];
  if (static_cast<size_t>(zone) >= def.detailSprites.size()) return nullptr;
  auto& slot = def.detailSprites[static_cast<size_t>(zone)];
  if (!slot && !useAtlas && finishPending) {
    auto names = detailNames(def);
    const std::string path = detailLocationInResources + names[static_cast<size_t>(zone)];
    // load first runs the callback set in LoadDetais, which fills this same slot, and then returns
    // the same sprite.
    if (pictures_.isPending(path)) slot = pictures_.load(path);
  }
  return slot;
}

void VirtualRevista::ShowCurrentDef() {
  if (doublePageRenderer) doublePageRenderer->setSprite(pages[static_cast<size_t>(_currentDefinitionIndex)].page);
}

std::shared_ptr<platform::Sprite> VirtualRevista::LoadSprite(const std::string& basePath, const std::string& name) {
  // The atlas is searched by name alone; the base path counts only for single files.
  if (useAtlas) return spriteAtlas ? spriteAtlas->getSprite(name) : nullptr;
  return pictures_.load(basePath + name);
}

void VirtualRevista::prefetchSprite(const std::string& basePath, const std::string& name,
                                    notebook::PictureLoader::Ready ready) {
  if (useAtlas) {
    // In atlas mode the callback runs before this method returns, so callers must have their slots
    // ready.
    ready(spriteAtlas ? spriteAtlas->getSprite(name) : nullptr);
    return;
  }
  pictures_.prefetch(basePath + name, std::move(ready));
}

// Takes the caller's slot by reference and moves it into the loader, so that the slot is left
// empty and does not keep the picture alive.
void VirtualRevista::UnloadSprite(const std::string& basePath, const std::string& name,
                                  std::shared_ptr<platform::Sprite>& sprite) {
  if (useAtlas) {
    sprite.reset();
    return;
  }
  const std::string path = basePath + name;
  // DoCache calls this on each turn for the pages outside the window; those with nothing held or
  // pending are skipped here.
  if (sprite || pictures_.isPending(path)) pictures_.release(path, std::move(sprite));
  sprite.reset();
}

void VirtualRevista::applyPageNumber(int64_t number) {
  // The step is computed in 64 bits and cut to the int32 range, so that the text written below can
  // be parsed as an int32 again.
  number = std::clamp<int64_t>(number, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  if (pageNumberField) pageNumberField->setText(std::to_string(number));
  InputFieldEndEdit(std::to_string(number));
}

// Accepts whatever was typed and settles on a left page within the range. With pages 4 to 10, "9"
// loads 8, "-3" and "abc" become 0 and then 4, and "99" becomes 98 and then 10.
void VirtualRevista::InputFieldEndEdit(const std::string& value) {
  int32_t number = platform::text::parseInt32(value).value_or(0);
  if (number < 0) number = 0;
  // Clearing the lowest bit rounds an odd number down to the even one before it.
  number &= ~int32_t{1};
  number = std::min(std::max(number, _minPageNumber), _maxPageNumber);
  if (pageNumberField) pageNumberField->setText(std::to_string(number));
  LoadPage(number);
}

void VirtualRevista::GoNext() {
  if (!canNavigate || !pageNumberField) return;
  auto number = platform::text::parseInt32(pageNumberField->text());
  if (!number) return;
  // Works from either page of the pair: 4 gives 6, and 5 gives 7, which InputFieldEndEdit rounds
  // to 6. Widening first keeps the sum from overflowing.
  applyPageNumber(int64_t{*number} + 2);
}

void VirtualRevista::GoPrev() {
  if (!canNavigate || !pageNumberField) return;
  auto number = platform::text::parseInt32(pageNumberField->text());
  if (!number) return;
  applyPageNumber(int64_t{*number} - 2);
}

// Jumps to the nearest chapter start in the given direction, or stays put when there is none. With
// 4-5 on show and chapters at 1, 5 and 9, forward leads to 9, since 5 is already visible, and back
// leads to 1.
void VirtualRevista::GoChapter(int direction) {
  if (direction != 1 && direction != -1) throw std::invalid_argument("Valid values for direction are -1 and 1!");
  const int32_t current = CurrentPageNumber();
  const PageDefinition* shown = pages.empty() ? nullptr : &pages[static_cast<size_t>(_currentDefinitionIndex)];
  std::optional<int32_t> entry;
  for (int32_t start : chapterPageNumbers) {
    // A start inside the double page on show is where we are already.
    if (shown && shown->holds(start)) continue;
    // Keeps the closest start seen so far, so the chapter list need not be sorted.
    if (direction == 1 && start > current && (!entry || start < *entry)) entry = start;
    if (direction == -1 && start < current && (!entry || start > *entry)) entry = start;
  }
  if (entry) LoadPage(*entry);
}

void VirtualRevista::LoadContentPage(int32_t pageNr) {
  if (pageNumberField) pageNumberField->setText(std::to_string(pageNr));
  InputFieldEndEdit(std::to_string(pageNr));
  LoadPage(pageNr);
}

void VirtualRevista::OpenContent(SceneObject*, MouseEventType type) {
  if (type != MouseEventType::CLICK) return;
  setActive(content, true);
  ContentHandler.raise(true);
  // Keeps the quarter zones from reacting while the content is open.
  blockPreview = true;
}

// LoadPage calls this for each page when there is content, so ContentHandler receives false even
// if the content was not open.
void VirtualRevista::CloseContent() {
  setActive(content, false);
  setActive(contentOpenButton, true);
  ContentHandler.raise(false);
  blockPreview = false;
}

// Blocking takes effect at once, unblocking only at the end of the frame, so mouse events handled
// later in the same frame are still ignored.
void VirtualRevista::BlockPreview(bool value) {
  if (value) {
    blockPreview = true;
    return;
  }
  startRoutine(EnablePreview());
}

platform::Routine VirtualRevista::EnablePreview() {
  co_yield platform::waitForEndOfFrame();
  blockPreview = false;
}

bool VirtualRevista::detailViewOpen() const { return detailViewHolder && detailViewHolder->activeSelf(); }

// Finds the zone of the collider, then either records the hover and refreshes the preview, or
// opens the detail view on a click. While blocked, clicks are ignored along with hovering.
void VirtualRevista::HandleMouseEvent(SceneObject* target, MouseEventType type) {
  if (blockPreview) return;
  int zone = -1;
  for (size_t i = 0; i < pageColliders.size() && i < ZONES; ++i)
    if (pageColliders[i] && pageColliders[i].get() == target) zone = static_cast<int>(i);
  if (zone < 0) return;
  if (type == MouseEventType::ENTER || type == MouseEventType::EXIT) {
    _isOver[static_cast<size_t>(zone)] = type == MouseEventType::ENTER;
    UpdatePreview();
    return;
  }
  if (type != MouseEventType::CLICK || detailViewOpen()) return;
  auto picture = detailSprite(zone);
  // Without a picture the view stays closed, and navigation is not locked over an empty frame.
  if (!picture) return;
  if (detailView) detailView->setSprite(picture);
  setActive(detailViewHolder, true);
  DetailedViewEnabled.raise(true);
  // This and canNavigate stay off until DoCloseDetails turns both on again; a new way to close the
  // view has to do the same.
  MouseEventProccessor::Instance().captureMouseMouveEvents = false;
  canNavigate = false;
}

void VirtualRevista::UpdatePreview(bool finishPending) {
  if (!previewFrame) return;
  // Hidden first and shown again only when a hovered zone has a picture, so leaving the last zone
  // clears it. If two zones count as hovered, the higher one with a picture wins.
  previewFrame->setActive(false);
  if (pages.empty()) return;
  for (int i = 0; i < ZONES; ++i) {
    if (!_isOver[static_cast<size_t>(i)]) continue;
    if (auto picture = detailSprite(i, finishPending)) {
      previewFrame->setActive(true);
      if (previewImage) previewImage->setSprite(picture);
    }
  }
}

void VirtualRevista::DoNextClick(SceneObject*, MouseEventType type) {
  // GoNext checks canNavigate itself, so the click type is the only test needed.
  if (type == MouseEventType::CLICK) GoNext();
}

void VirtualRevista::DoPrevClick(SceneObject*, MouseEventType type) {
  if (type == MouseEventType::CLICK) GoPrev();
}

void VirtualRevista::DoNextChapterClick(SceneObject*, MouseEventType type) {
  // GoChapter does not look at canNavigate, so it is tested here.
  if (type == MouseEventType::CLICK && canNavigate) GoChapter(1);
}

void VirtualRevista::DoPrevChapterClick(SceneObject*, MouseEventType type) {
  if (type == MouseEventType::CLICK && canNavigate) GoChapter(-1);
}

// Undoes what the click in HandleMouseEvent set up, in the same order: the view, the event, the
// mouse capture and navigation.
void VirtualRevista::DoCloseDetails(SceneObject*, MouseEventType type) {
  if (type != MouseEventType::CLICK) return;
  setActive(detailViewHolder, false);
  DetailedViewEnabled.raise(false);
  MouseEventProccessor::Instance().captureMouseMouveEvents = true;
  canNavigate = true;
}

}  // namespace VyrUtils::Interface::VirtualRevista
