/*
 * Turns requests from the message handlers into calls on the interface's windows. Some go through
 * the window manager, which may be absent, and others go straight to static functions of the
 * window classes. The duel calls for a waiting, stopped or declined opponent act only while their
 * window is visible, which the two lookup helpers check first. The extraction calls work as a
 * sequence: the luck effect loads the bonus window ahead of time and its completion callback lets
 * the caller go on. The boolean answers tell the caller whether a window was there to take the
 * data.
 */
#include "ui/bind/GUIHandlerWindows.h"

#include "ui/cards/GUIEffectFront.h"
#include "ui/forge/GUIExtract.h"
#include "ui/forge/GUIForge.h"
#include "ui/forge/GUIWndMemberShip.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GEquipSetMgr.h"
#include "ui/lobby/GUIWndCreateCharacter.h"
#include "ui/social/GUIOtherUserInfo.h"
#include "ui/social/GUIPvpEntrance.h"
#include "ui/social/GUIPvpMode.h"
#include "ui/social/duel/GUISocialDuel.h"
#include "ui/social/guild/GUIWindowGGuild.h"
#include "ui/social/rank/GUIMilitaryRank.h"
#include "ui/stage/GUIWindowPvpMode.h"
#include "ui/stage/GUIWindowPvpModePopup.h"
#include "ui/stage/dailydungeon/GUIWindowDailyDungeon.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/widgets/effect/GUIWindowGUIEffect.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTopMost.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"

namespace {

// Yields null instead of creating a manager, so each use below has to test the result.
GUIMgr* Windows() { return GUIMgr::GetIfSafe(); }

// The duel request frame while its window is shown.
GUIPvpMode* PvpModeFrame(GUIHandlerWindows& self) {
  // GetUI can give a window that exists but is hidden, as TellCharacterCreated allows for, so
  // visibility is tested first. Without this test a hidden duel window would still react to late
  // answers.
  if (!self.IsPvpModeVisible()) return nullptr;
  GUIMgr* ui = Windows();
  GUIWindowPvpMode* window = ui ? ui->GetUI<GUIWindowPvpMode>() : nullptr;
  // The duel frame is a child of the window, so a missing window and a missing child both end in
  // null, and the callers just skip the call.
  return window ? window->GetChildWnd<GUIPvpMode>() : nullptr;
}

// The duel candidates window while it is shown.
GUIWindowSocialDuel* SocialDuel(GUIHandlerWindows& self) {
  // Same order as in PvpModeFrame, but here the window itself takes the calls and no child is
  // looked up.
  if (!self.IsSocialDuelVisible()) return nullptr;
  GUIMgr* ui = Windows();
  return ui ? ui->GetUI<GUIWindowSocialDuel>() : nullptr;
}

}  // namespace

void GUIHandlerWindows::ShowSystemMessage(const std::string& text, float seconds) {
  // The message box has its own accessor, so a system message does not depend on the window
  // manager being there.
  if (GSystemMessageBox* box = GSystemMessageBox::Get()) box->Show(text, seconds);
}

void GUIHandlerWindows::ShowGuild() {
  if (GUIMgr* ui = Windows()) ui->ShowUI<GUIWindowGGuild>();
}

void GUIHandlerWindows::CloseGuild() {
  if (GUIMgr* ui = Windows()) ui->CloseUI<GUIWindowGGuild>(false);
}

void GUIHandlerWindows::ShowOtherUserInfo(const NDPlayerDetail& detail) { GUIWndOtherUserInfo::Open(detail); }

void GUIHandlerWindows::ShowMilitaryRank(const NDMilitaryGrow& growth) { GUIMilitaryRank::ShowGrowth(growth); }

bool GUIHandlerWindows::TellCharacterCreated() {
  GUIMgr* ui = Windows();
  GUIWndCreateCharacter* creation = ui ? ui->GetUI<GUIWndCreateCharacter>() : nullptr;
  // The result says whether the creation window exists, not whether it was told. A hidden window
  // gets no callback, yet the answer is still true; only a missing window gives false.
  if (!creation) return false;
  if (creation->IsVisible()) creation->Recv_CreateCallBack();
  return true;
}

void GUIHandlerWindows::AnswerMembershipBenefit(int32_t code) { GUIWndMemberShip::OnBenefitAnswer(code); }

bool GUIHandlerWindows::IsPvpModeVisible() {
  GUIMgr* ui = Windows();
  return ui && ui->IsVisible<GUIWindowPvpMode>();
}

bool GUIHandlerWindows::IsSocialDuelVisible() {
  GUIMgr* ui = Windows();
  return ui && ui->IsVisible<GUIWindowSocialDuel>();
}

void GUIHandlerWindows::ShowPvpProposal(const NDPvp& proposal) { GUIWindowPvpModePopup::ShowProposal(proposal); }

void GUIHandlerWindows::PvpModeWaitForEnemy() {
  if (GUIPvpMode* frame = PvpModeFrame(*this)) frame->WaitForEnemy();
}

void GUIHandlerWindows::PvpModeStopWaitTimer() {
  if (GUIPvpMode* frame = PvpModeFrame(*this)) frame->StopWaitTimer();
}

void GUIHandlerWindows::PvpModeDeclineEnemy() {
  if (GUIPvpMode* frame = PvpModeFrame(*this)) frame->DeclineEnemy();
}

void GUIHandlerWindows::SocialDuelWaitForEnemy() {
  if (GUIWindowSocialDuel* window = SocialDuel(*this)) window->WaitForEnemy();
}

void GUIHandlerWindows::SocialDuelStopWaitTimer() {
  if (GUIWindowSocialDuel* window = SocialDuel(*this)) window->StopWaitTimer();
}

void GUIHandlerWindows::SocialDuelDeclineEnemy() {
  if (GUIWindowSocialDuel* window = SocialDuel(*this)) window->DeclineEnemy();
}

bool GUIHandlerWindows::ShowSocialDuelCandidates(const std::vector<NDPvpSuggestUser>& users) {
  GUIWindowSocialDuel* window = SocialDuel(*this);
  // False means that the window is not shown and the candidate list was not taken, so the caller
  // can deal with it in another way.
  if (!window) return false;
  window->SetData(users);
  return true;
}

void GUIHandlerWindows::ShowPvpEntrance(const NDPvpUserInfo& opponent) { GUIPvpEntrance::Open(opponent); }

// The forge answers from here to AnswerForgeUpgradeStone hand the result code unchanged to static
// functions of GUIForge. Success and failure codes are not told apart at this level.
void GUIHandlerWindows::AnswerForgeReinforce(int32_t code) { GUIForge::RecvReinforce(code); }
void GUIHandlerWindows::AnswerForgePromotion(int32_t code) { GUIForge::RecvPromotion(code); }
void GUIHandlerWindows::AnswerForgeAddStone(int32_t code) { GUIForge::RecvCarvingAddStone(code); }
void GUIHandlerWindows::AnswerForgeSwapStone(int32_t code) { GUIForge::RecvCarvingSwapStone(code); }
void GUIHandlerWindows::AnswerForgeReleaseStone(int32_t code) { GUIForge::RecvCarvingReleaseStone(code); }
void GUIHandlerWindows::AnswerForgeUpgradeStone(int32_t code) { GUIForge::RecvCarvingUpgradeStone(code); }

void GUIHandlerWindows::ShowExtractBonus(const ExtractBonusArgs& bonus) {
  // The bonus is captured by value, so the setup function has its own copy and does not depend on
  // how long the caller's argument lives.
  if (GUIMgr* ui = Windows()) ui->OpenUI<GUIWindowExtractBonus>([bonus](GUIWindowExtractBonus& w) { w.Begin(bonus); });
}

void GUIHandlerWindows::PlayExtractLuckEffect(std::function<void()> onComplete) {
  GUIMgr* ui = Windows();
  if (!ui) return;
  // The bonus window is only loaded here, before the effect opens, so that it is ready when the
  // effect has finished. Showing it is left to ShowExtractBonus or StartExtractBonusEffect.
  ui->LoadUI<GUIWindowExtractBonus>();
  // The callback is moved into the setup function and handed to the effect window. When there is
  // no window manager the method has already returned and onComplete is not called, so callers
  // can't count on it in that case.
  ui->OpenUI<GUIWindowGUIEffect>(
      [complete = std::move(onComplete)](GUIWindowGUIEffect& w) { w.Begin(complete); });
}

void GUIHandlerWindows::StartExtractBonusEffect(const ExtractBonusArgs& bonus) {
  GUIMgr* ui = Windows();
  if (!ui) return;
  // The window is shown first, because the part that plays the effect is taken from the window
  // ShowUI returns. If the window or its part is missing, the counts are dropped but the effect on
  // top still opens.
  auto* window = ui->ShowUI<GUIWindowExtractBonus>();
  if (GUIExtractBonus* part = window ? window->Part() : nullptr)
    part->OnStartEffect(bonus.rewardCounts, bonus.bonusCounts, bonus.lucky);
  ui->OpenUI<GUIWindowGUIEffectTopMost>([](GUIWindowGUIEffectTopMost& w) {
    // Begin takes the effect as a plain integer, hence the cast from the enum.
    w.Begin(static_cast<int32_t>(GUIEffectFront::_FxType::CommonSpecular));
  });
}

void GUIHandlerWindows::HideItemPopup() { GItemPopupMgr::Get()->HideItemPopup(); }

void GUIHandlerWindows::SelectEquipSet(int32_t equipSetId) { GEquipSetMgr::Get()->SetEquipSetUI(equipSetId, true); }

void GUIHandlerWindows::CloseDailyDungeon() {
  if (GUIMgr* ui = Windows()) ui->CloseUI<GUIWindowDailyDungeon>(false);
}
