#include "ui/hud/GUIStateMessenger.h"

#include "core/GFormat.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Npc_Contents.h"
#include "net/protocol/GPlayerData.h"
#include "world/avatar/GAvatar.h"

void GUIStateMessenger::onInitialize() {
  GUIWndBase::onInitialize();
  LoadData(m_TargetIndex);
}

void GUIStateMessenger::LoadData(int32_t npctableID) {
  if (!m_MainData.empty()) return;
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  for (const DBC_Npc_Contents* row : DBC_Npc_Contents::PanelEntries(npctableID)) {
    GSimpleStateUIData data;
    data.AnimName = row->NpcAni;
    data.LoopAnim = row->NpcAniLoop;
    data.EffectSound = row->EffectSound;
    data.LabelContext = texts ? texts->FindByUIString(static_cast<Type_UIGameString>(row->UIGameString)) : "";
    if (row->NamesCharacter()) {
      const GPlayerData* avatar = GAvatar::FindPlayerData();
      data.LabelContext = GFormat::Format(data.LabelContext, avatar ? avatar->Name : std::string());
    }
    m_MainData.emplace(static_cast<Type_NpcState>(row->NpcState), std::move(data));
  }
}
