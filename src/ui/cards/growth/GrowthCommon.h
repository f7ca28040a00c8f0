#pragma once
// What the growth pages and their result screens share: the player's gold and
// material counts, the room a stone needs in the bag, the boxes of the pages,
// the text of a refused request, interface sounds, request callbacks that
// reach a page only while it is alive, and the first steps of a page's
// initialisation.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "core/GMessageBoxPresenter.h"
#include "engine/Object.h"
#include "masterdata/types/Type_UIGameString.h"

class GUICard_Base;
class GUIFx;
class GUIKavraFont;

namespace growth {

// The avatar's gold; 0 without an avatar.
int64_t AvatarGold();
// Every bag stack of the item outside the warehouse, summed. The pages show
// and check what the player holds: a material split over two stacks counts
// whole, where the first stack alone would refuse a making, enchantment or
// awakening the bag can pay for.
int32_t OwnedCount(int32_t itemId);
// A stone fits: the consumable tab has a free slot, or the bag holds the stone already.
bool HasStoneRoom(int32_t stoneItemId);

// A box titled Warning (OK only, or OK and Cancel when `ok` is given as a question).
void Notice(Type_UIGameString title, Type_UIGameString text);
void Notice(Type_UIGameString title, const std::string& text);
void Ask(Type_UIGameString text, std::function<void()> ok);
// "[ TempUIStr System ]서버 패킷이 올바르지 않습니다. {0}" with the code's name (its number without one).
std::string PacketErrorText(int32_t code);
void ShowPacketError(int32_t code);
// The server refused: 1000244 without the code.
void ShowServerError();

// Plays an interface sound once at the default volume.
void PlayUISound(const std::string& name);

// A page's label by its template index; none outside the list.
GUIKavraFont* LabelAt(const std::vector<engine::Ref<GUIKavraFont>>& labels, size_t i);
// Each card face back to the template pool and cleared; the list emptied.
void FreeFaces(std::vector<engine::Ref<GUICard_Base>>& faces);
// Each effect removed; the list emptied.
void RemoveFxs(std::vector<std::shared_ptr<GUIFx>>& fxs);

// Request callbacks bound to a window part: they do nothing once it is gone.
template <class T>
GCardDeckMgr::SuccessCallback OkOf(T* self, void (T::*fn)(const std::any&)) {
  return [ref = engine::Ref<T>(self), fn](const std::any& answer) {
    if (T* part = ref.Get()) (part->*fn)(answer);
  };
}
template <class T>
GCardDeckMgr::FailCallback FailOf(T* self, void (T::*fn)(int32_t)) {
  return [ref = engine::Ref<T>(self), fn](int32_t code) {
    if (T* part = ref.Get()) (part->*fn)(code);
  };
}
template <class T>
std::function<void()> ActOf(T* self, void (T::*fn)()) {
  return [ref = engine::Ref<T>(self), fn] {
    if (T* part = ref.Get()) (part->*fn)();
  };
}

// A page's first steps when it is made: its window (logged when the page sits
// in another), the player's card selection, and its confirm buttons bound to
// its OnAccept and OnDecline.
template <class Window, class Page>
void BindPage(Page* page, engine::Ref<Window>& window, std::vector<uint32_t>*& selected) {
  window.Reset(dynamic_cast<Window*>(page->owner()));
  if (!window.Get()) GLog::LogWarning("Cast Failed");
  selected = &GCardDeckMgr::Get()->Card_GetSelectedCards();
  if (auto* confirm = page->m_ConfirmCtrl.Get())
    confirm->Initialize(ActOf(page, &Page::OnAccept), ActOf(page, &Page::OnDecline));
}

// The rows of a page's table; none (logged with the table's name) when it is empty.
template <class Table>
auto RowsOf(const char* tableName) -> decltype(&Table::Select()) {
  const auto& rows = Table::Select();
  if (rows.empty()) {
    GLog::LogWarning("{0} select failed", tableName);
    return nullptr;
  }
  return &rows;
}

}  // namespace growth
