/*
 * Connects the handlers to the singletons for boxes, texts, sounds, the avatar and events. Calls
 * that concern the avatar first ask whether there is one. Without it a single value is dropped,
 * while gold is read from and written to the account store.
 */
#include "handlers/HandlerSupport.h"

#include "handlers/GHandlerWindows.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "net/protocol/GPlayerData.h"
#include "core/codec/GPropertyBag.h"
#include "player/GUserDataMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "world/avatar/GAvatar.h"
#include "net/GGameEvents.h"

namespace handlers {

void ShowOkBox(const std::string& title, const std::string& text) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get()) box->Show(MessageBoxType::Only_OK, title, text);
}

std::string UIText(Type_UIGameString id) { return GLocalizeMgr::Get()->FormatByUIString(id); }

void Notice(const std::string& text, float seconds) { GHandlerWindows::Get().ShowSystemMessage(text, seconds); }

void PlayUISound(const std::string& name) {
  GSoundMgr::Get()->Play(GPathUtil::Get()->BuildSoundUI(name), false, -1.0f);
}

void SetAvatarValue(std::string_view property, int64_t value) {
  if (!GAvatar::IsCreated()) return;
  GAvatar::Get()->NotifyChangeProperty(GPropertyBag{{std::string(property), GBagValue(value)}});
}

void SetGold(int64_t gold) {
  // Tested here as well because SetAvatarValue would drop the amount instead of storing it
  // elsewhere.
  if (GAvatar::IsCreated())
    SetAvatarValue("Gold", gold);
  else
    GUserDataMgr::Get()->UpdateGold(static_cast<int32_t>(gold));
}

int64_t AvatarGold() {
  // Falls back to the same store as SetGold, so a caller can compare the gold before and after a
  // write.
  if (const GPlayerData* player = GAvatar::FindPlayerData()) return player->Gold;
  return GUserDataMgr::Get()->Gold;
}

void TrackEvent(const std::string& category, const std::string& name, const std::string& action,
                std::vector<std::string> details, int32_t number) {
  GEventHub::Publish(GameEvent::PlayerActed{category, name, action, std::move(details), number});
}

}  // namespace handlers
