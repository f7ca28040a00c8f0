#include "ui/lobby/GUILoadingPagePvPMode.h"

#include "core/GLog.h"
#include "engine/widgets/Label.h"
#include "net/protocol/GPlayerData.h"
#include "player/social/GPvpMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

void GUILoadingPagePvPMode::FillFighters(int32_t opponentLevel, const std::string& opponentName) {
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  if (GUIKavraFont* l = m_MyLeveltext.Get()) l->SetText(Type_UIGameString::Loading_PVP_Level, avatar ? avatar->Level : 0);
  if (GUIKavraFont* l = m_OpponentLevelText.Get()) l->SetText(Type_UIGameString::Loading_PVP_Level, opponentLevel);
  if (engine::Label* l = m_MyNameText.Get()) l->SetText(avatar ? avatar->Name : std::string());
  if (engine::Label* l = m_OpponentNameText.Get()) l->SetText(opponentName);
  // The fighters' models are not drawn here: their closing motions count as done.
  m_EndPlayerAnim = true;
  m_EndOpPlayerAnim = true;
}

void GUILoadingPagePvPMode::onShow(const ObjectArray& Param) {
  GUILoadingBase::onShow(Param);
  GPvpMgr* pvp = GPvpMgr::Get();
  FillFighters(pvp ? pvp->GetTargetLevel() : 0, pvp ? pvp->GetTargetName() : std::string());
}

void GUILoadingPagePvPMode::PreClose(std::function<void()> onEndFinished) {
  m_EndAction = std::move(onEndFinished);
  if (m_EndPlayerAnim && m_EndOpPlayerAnim) GUILoadingBase::PreClose(m_EndAction);
}

void GUILoadingPageArena::onShow(const ObjectArray& Param) {
  GUILoadingBase::onShow(Param);
  // The arena's league and prepared opponent belong to the arena manager,
  // which this client does not have yet.
  GLog::LogWarning("DBC_Type_League Find fail.");
  FillFighters(0, std::string());
}
