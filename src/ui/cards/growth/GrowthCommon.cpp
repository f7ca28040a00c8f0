/*
 * Small helpers the growth pages call so that null managers, missing players and empty references
 * are handled in one place. The message functions all end in GUtil_MessageBox, and the two release
 * functions empty the caller's list even when the manager they would return things to is gone.
 */
#include "ui/cards/growth/GrowthCommon.h"

#include "masterdata/store/GUtil_MessageBox.h"
#include "core/GFormat.h"
#include "masterdata/types/Type_ItemInven.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/GPlayerData.h"
#include "player/items/GItemMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "world/avatar/GAvatar.h"

namespace growth {

int64_t AvatarGold() {
  const GPlayerData* player = GAvatar::FindPlayerData();
  // Without player data the result is 0, so a check against a positive price fails.
  return player ? player->Gold : 0;
}

int32_t OwnedCount(int32_t itemId) { return GItemMgr::Get()->GetItemCountByTableId(itemId); }

bool HasStoneRoom(int32_t stoneItemId) {
  // A full tab still passes when the stone is already held: 0 free slots and one stone in the bag
  // give true.
  const GItemMgr* items = GItemMgr::Get();
  return items->GetInventoryFreeSlot(Type_ItemInven::Consumable) > 0 || items->GetInvenItemByTableId(stoneItemId);
}

void Notice(Type_UIGameString title, Type_UIGameString text) {
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, title, text);
}

void Notice(Type_UIGameString title, const std::string& text) {
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, title, text);
}

void Ask(Type_UIGameString text, std::function<void()> ok) {
  GUtil_MessageBox::Get()->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Warning, text, std::move(ok));
}

std::string PacketErrorText(int32_t code) {
  return GFormat::Format("[ TempUIStr System ]서버 패킷이 올바르지 않습니다. {0}", ToString(static_cast<ErrorCode>(code)));
}

void ShowPacketError(int32_t code) { Notice(Type_UIGameString::Warning, PacketErrorText(code)); }

void ShowServerError() { Notice(Type_UIGameString::Warning, Type_UIGameString::Error_ServerError); }

void PlayUISound(const std::string& name) {
  if (GSoundMgr* sound = GSoundMgr::Get())
    sound->Play(GPathUtil::Get()->BuildSoundUI(name), false, -1);
}

GUIKavraFont* LabelAt(const std::vector<engine::Ref<GUIKavraFont>>& labels, size_t i) {
  // Null also comes back for an index in range whose reference is empty, so callers test the
  // result in both cases.
  return i < labels.size() ? labels[i].Get() : nullptr;
}

void FreeFaces(std::vector<engine::Ref<GUICard_Base>>& faces) {
  // May be null; the faces are then cleared without going back to the pool.
  GUIMgr* ui = GUIMgr::GetIfSafe();
  for (const auto& ref : faces) {
    GUICard_Base* face = ref.Get();
    if (!face) continue;
    // The object is handed back before Clear runs on the face, and the list lets go of its
    // references last.
    if (ui) ui->FreeRecycleUI(face->gameObject());
    face->Clear();
  }
  faces.clear();
}

void RemoveFxs(std::vector<std::shared_ptr<GUIFx>>& fxs) {
  if (GUIFxMgr::IsSafe())
    for (const auto& fx : fxs) GUIFxMgr::Get()->Remove(fx);
  // Drops this list's share of each effect, whether or not the manager could remove it.
  fxs.clear();
}

}  // namespace growth
