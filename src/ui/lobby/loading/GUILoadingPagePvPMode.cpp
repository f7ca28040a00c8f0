/*
 * Shows two fighters before a duel and delays the page's closing until both have finished their
 * closing motion. The two pages differ in where they read the opponent from; each packs it into an
 * Opponent and passes it to FillFighters, which sets the texts and builds the models. On closing,
 * each motion reports back through OnEndMotion, which sets that fighter's flag and tries the
 * parameterless PreClose. The flags and the m_Closing counter are the shared state that decides
 * whether a report still matters and whether the page may fade.
 */
#include "ui/lobby/loading/GUILoadingPagePvPMode.h"

#include "core/GLog.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_League.h"
#include "masterdata/types/Type_EquipSlot.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/records/StageMessages.h"
#include "player/social/GPvpMgr.h"
#include "stage/entry/GArenaMgr.h"
#include "ui/framework/render3d/GUI3dPlayer.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"
#include "world/players/GPlayer.h"
#include "world/players/GPlayerAnimName.h"

// Missing player data gives level 0 and an empty name, so texts from an earlier show do not
// remain.
void GUILoadingPagePvPMode::FillFighters(const Opponent& opponent) {
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  if (GUIKavraFont* l = m_MyLeveltext.Get()) l->SetText(Type_UIGameString::Loading_PVP_Level, avatar ? avatar->Level : 0);
  if (GUIKavraFont* l = m_OpponentLevelText.Get()) l->SetText(Type_UIGameString::Loading_PVP_Level, opponent.level);
  if (engine::Label* l = m_MyNameText.Get()) l->SetText(avatar ? avatar->Name : std::string());
  if (engine::Label* l = m_OpponentNameText.Get()) l->SetText(opponent.name);
  ShowModels(opponent);
}

void GUILoadingPagePvPMode::ShowModels(const Opponent& opponent) {
  // Empties both textures first, so showing the page again does not add a second model to either
  // one.
  RemoveModels();
  GUI3dRenderMgr* renders = GUI3dRenderMgr::Get();
  if (!renders) {
    GLog::LogWarning("{0} - GUI3dRenderMgr is null", PageName());
  } else {
    GUI3dUITexture* mine = m_MyCharacterTexture.Get();
    // The avatar is asked for only once it has been created; otherwise the player's side stays
    // empty and the opponent is still shown.
    std::shared_ptr<GPlayerData> me = GAvatar::IsCreated() ? GAvatar::Get()->GetPlayerData() : nullptr;
    if (!mine) GLog::LogWarning("{0} - m_MyCharacterTexture is null", PageName());
    else if (!me) GLog::LogWarning("{0} - no local player to show", PageName());
    else m_Player.Reset(renders->AddPlayer(me, mine, true));
    if (GUI3dUITexture* theirs = m_OppositeCharacterTexture.Get()) {
      std::shared_ptr<GPlayerData> data =
          GPlayer::JobToPlayerData(static_cast<Type_Job>(opponent.job), engine::Vector3::zero(), 0.0f);
      data->AvatarArmor = opponent.avatarArmor;
      data->AvatarWeapon = opponent.avatarWeapon;
      data->AvatarBooster = opponent.avatarBooster;
      m_OpPlayer.Reset(renders->AddPlayer(data, theirs, true));
    } else {
      GLog::LogWarning("{0} - m_OppositeCharacterTexture is null", PageName());
    }
    // Either side may have no model here; the loop skips it, and PreClose later counts that
    // fighter as ended.
    for (GUI3dPlayer* model : {m_Player.Get(), m_OpPlayer.Get()})
      if (model) model->ChangeMotion(GPlayerAnimName::eAnim::Common_UI_Loading_Loop, true);
  }
  m_EndPlayerAnim = false;
  m_EndOpPlayerAnim = false;
}

void GUILoadingPagePvPMode::RemoveModels() {
  // The manager is fetched only while IsSafe allows it. The textures are released through it
  // before the model refs are dropped, and the refs are dropped even without it.
  GUI3dRenderMgr* renders = GUI3dRenderMgr::IsSafe() ? GUI3dRenderMgr::Get() : nullptr;
  for (const engine::Ref<GUI3dUITexture>* texture : {&m_MyCharacterTexture, &m_OppositeCharacterTexture})
    if (renders && texture->Get()) renders->RemoveRender(texture->Get());
  m_Player.Reset();
  m_OpPlayer.Reset();
}

void GUILoadingPagePvPMode::onShow(const ObjectArray& Param) {
  GUILoadingBase::onShow(Param);
  GPvpMgr* pvp = GPvpMgr::Get();
  // Without a duel manager the opponent keeps its defaults, zeros and an empty name, and the page
  // is filled with those.
  Opponent opponent;
  if (pvp) {
    opponent.level = pvp->GetTargetLevel();
    opponent.name = pvp->GetTargetName();
    opponent.job = static_cast<int32_t>(pvp->GetTargetJob());
    opponent.avatarArmor = pvp->GetTargetAvatar(Type_EquipSlot::AvatarBody);
    opponent.avatarWeapon = pvp->GetTargetAvatar(Type_EquipSlot::AvatarWeapon);
    opponent.avatarBooster = pvp->GetTargetAvatar(Type_EquipSlot::AvatarBooster);
  }
  FillFighters(opponent);
}

void GUILoadingPagePvPMode::onClose() {
  GUILoadingBase::onClose();
  RemoveModels();
}

bool GUILoadingPagePvPMode::PlayEndMotion(GUI3dPlayer* model, bool GUILoadingPagePvPMode::*flag) {
  if (!model) return false;
  // The callback holds a Ref instead of a bare this, and looks the page up again when the motion
  // ends, because the page may be gone by then. It also carries the number of the closing that
  // started it.
  engine::Ref<GUILoadingPagePvPMode> self(this);
  const uint32_t closing = m_Closing;
  return model->ChangeMotion(GPlayerAnimName::eAnim::Common_UI_Loading, false, [self, flag, closing](bool) {
    if (GUILoadingPagePvPMode* page = self.Get()) page->OnEndMotion(flag, closing);
  });
}

void GUILoadingPagePvPMode::OnEndMotion(bool GUILoadingPagePvPMode::*flag, uint32_t closing) {
  // Drops a report from an earlier closing, and a second report for a fighter already marked as
  // ended.
  if (closing != m_Closing || this->*flag) return;
  this->*flag = true;
  PreClose();
}

void GUILoadingPagePvPMode::PreClose(std::function<void()> onEndFinished) {
  m_EndAction = std::move(onEndFinished);
  // The new number and the cleared flags must be in place before a motion starts, since its end
  // may be reported during the start. For example, the first closing raises the counter from 0 to
  // 1, its motions carry 1, and a report counts only while the counter is still 1.
  ++m_Closing;
  m_EndPlayerAnim = false;
  m_EndOpPlayerAnim = false;
  // A motion that ends inside its own start has set its flag already.
  if (!PlayEndMotion(m_Player.Get(), &GUILoadingPagePvPMode::m_EndPlayerAnim)) m_EndPlayerAnim = true;
  if (!PlayEndMotion(m_OpPlayer.Get(), &GUILoadingPagePvPMode::m_EndOpPlayerAnim)) m_EndOpPlayerAnim = true;
  // When neither fighter can play a motion no report will arrive, so this call is what carries the
  // closing on. With a motion still running it returns at the flag test.
  PreClose();
}

void GUILoadingPagePvPMode::PreClose() {
  if (!m_EndPlayerAnim || !m_EndOpPlayerAnim) return;
  ++m_Closing;  // later motion ends belong to no closing
  GUILoadingBase::PreClose(m_EndAction);
}

// Calls the base page's onShow directly, not the duel page's, so the opponent comes from the arena
// manager and not from GPvpMgr. Without a league row the method stops before the fighters and
// scores are filled.
void GUILoadingPageArena::onShow(const ObjectArray& Param) {
  GUILoadingBase::onShow(Param);
  const GArenaMgr* arenaMgr = GArenaMgr::Get();
  if (!arenaMgr) return;
  const GArenaMgr& arena = *arenaMgr;
  const DBC_Type_League* league = DBC_Type_League::GetById(arena.GetMyLeague());
  if (!league) {
    GLog::LogWarning("DBC_Type_League Find fail.");
    return;
  }
  if (engine::Sprite* s = m_LeagueMark.Get()) s->SetSpriteName(league->LeagueIcon);
  if (engine::Sprite* s = m_LeagueNumber.Get()) s->SetSpriteName(league->LeagueNumIcon);
  if (engine::Label* l = m_LeagueText.Get()) l->SetText(std::string(league->Name()));
  Opponent opponent;
  opponent.level = arena.GetTargetLevel();
  opponent.name = arena.GetTargetName();
  opponent.job = arena.GetTargetJob();
  // The avatar items exist only with a prepared target; otherwise they stay 0, while level, name
  // and class are still taken from the manager.
  if (const std::optional<NDStageModeArenaPrepare>& target = arena.GetTarget()) {
    opponent.avatarArmor = target->AvatarArmor;
    opponent.avatarWeapon = target->AvatarWeapon;
    opponent.avatarBooster = target->AvatarBooster;
  }
  FillFighters(opponent);
  if (GUIKavraFont* l = m_MyScore.Get()) l->SetText(Type_UIGameString::Mode_Arena_Score, arena.GetMyLeagueScore());
  if (GUIKavraFont* l = m_OpponentScore.Get()) l->SetText(Type_UIGameString::Mode_Arena_Score, arena.GetTargetScore());
}
