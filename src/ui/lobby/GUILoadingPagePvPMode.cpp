/*
 * Fills the duel loading pages when they are shown and holds back their closing until both
 * fighters' end flags are set. Each onShow runs the base onShow first, then takes the opponent
 * from its own manager and passes level and name to FillFighters, which also sets the two flags
 * through NoFighterModels. PreClose reads those flags, so onShow has to come before it. Widgets
 * whose reference yields null are skipped.
 */
#include "ui/lobby/GUILoadingPagePvPMode.h"

#include "core/GLog.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_League.h"
#include "net/protocol/GPlayerData.h"
#include "player/social/GPvpMgr.h"
#include "stage/entry/GArenaMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

// The player's own side comes from GAvatar and the opponent's from the arguments. Without player
// data the own level shows as 0 and the name as empty.
void GUILoadingPagePvPMode::FillFighters(int32_t opponentLevel, const std::string& opponentName) {
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  if (GUIKavraFont* l = m_MyLeveltext.Get()) l->SetText(Type_UIGameString::Loading_PVP_Level, avatar ? avatar->Level : 0);
  if (GUIKavraFont* l = m_OpponentLevelText.Get()) l->SetText(Type_UIGameString::Loading_PVP_Level, opponentLevel);
  if (engine::Label* l = m_MyNameText.Get()) l->SetText(avatar ? avatar->Name : std::string());
  if (engine::Label* l = m_OpponentNameText.Get()) l->SetText(opponentName);
  NoFighterModels();
}

// The fighters' models are not drawn here: their closing motions count as done.
void GUILoadingPagePvPMode::NoFighterModels() {
  m_EndPlayerAnim = true;
  m_EndOpPlayerAnim = true;
}

void GUILoadingPagePvPMode::onShow(const ObjectArray& Param) {
  GUILoadingBase::onShow(Param);
  GPvpMgr* pvp = GPvpMgr::Get();
  // Without a manager the page still fills, with level 0 and an empty name, and the end flags are
  // still set.
  FillFighters(pvp ? pvp->GetTargetLevel() : 0, pvp ? pvp->GetTargetName() : std::string());
}

void GUILoadingPagePvPMode::PreClose(std::function<void()> onEndFinished) {
  m_EndAction = std::move(onEndFinished);
  if (m_EndPlayerAnim && m_EndOpPlayerAnim) GUILoadingBase::PreClose(m_EndAction);
}

void GUILoadingPageArena::onShow(const ObjectArray& Param) {
  GUILoadingBase::onShow(Param);
  const GArenaMgr* arenaMgr = GArenaMgr::Get();
  if (!arenaMgr) return;
  const GArenaMgr& arena = *arenaMgr;
  const DBC_Type_League* league = DBC_Type_League::GetById(arena.GetMyLeague());
  if (!league) {
    GLog::LogWarning("DBC_Type_League Find fail.");
    NoFighterModels();  // the page still closes
    return;
  }
  if (engine::Sprite* s = m_LeagueMark.Get()) s->SetSpriteName(league->LeagueIcon);
  if (engine::Sprite* s = m_LeagueNumber.Get()) s->SetSpriteName(league->LeagueNumIcon);
  if (engine::Label* l = m_LeagueText.Get()) l->SetText(std::string(league->Name()));
  // Also sets the end flags, so this path needs no NoFighterModels call of its own.
  FillFighters(arena.GetTargetLevel(), arena.GetTargetName());
  if (GUIKavraFont* l = m_MyScore.Get()) l->SetText(Type_UIGameString::Mode_Arena_Score, arena.GetMyLeagueScore());
  if (GUIKavraFont* l = m_OpponentScore.Get()) l->SetText(Type_UIGameString::Mode_Arena_Score, arena.GetTargetScore());
}
