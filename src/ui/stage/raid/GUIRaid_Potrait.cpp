/*
 * Fills a raid portrait from a table row passed in an any, comparing the player's level with the
 * row's required level to decide on the lock cover.
 */
#include "ui/stage/raid/GUIRaid_Potrait.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Mode_Raid.h"
#include "net/protocol/GPlayerData.h"
#include "world/avatar/GAvatar.h"

void GUIRaid_Potrait::SetUIData(const std::any& data) {
  GUIPortrait_Base::SetUIData(data);
  // any_cast matches the exact type, so the caller must store a const DBC_Mode_Raid*; a non-const
  // pointer is refused too.
  const DBC_Mode_Raid* const* row = std::any_cast<const DBC_Mode_Raid*>(&data);
  if (!row || !*row) {
    GLog::LogWarning("This Convert Failed : DBC_Mode_Raid");
    return;
  }
  const DBC_Mode_Raid& raid = **row;
  const GPlayerData* me = GAvatar::FindPlayerData();
  // Missing player data counts as level 0, so a raid with ReqLevel 1 then shows as locked.
  const bool locked = (me ? me->Level : 0) < raid.ReqLevel;
  if (GUIKavraFont* level = m_Level.Get()) level->SetText(GFormat::Format("[ TempUIStr ]LV. {0}", raid.ReqLevel));
  if (GUIKavraFont* name = m_ContentsName.Get()) name->SetText(raid.RaidName());
  if (engine::GameObject* cover = m_Protect.Get()) cover->SetActive(locked);
  if (GUIKavraFont* lock = m_ProtectedReqLvText.Get())
    lock->SetText(GFormat::Format("[ TempUIStr ] 필요레벨 : {0} 이 되야 오픈됩니다.", raid.ReqLevel));
  if (engine::Sprite* icon = m_SprMainIcon.Get()) icon->SetSpriteName(raid.Icon);
}
