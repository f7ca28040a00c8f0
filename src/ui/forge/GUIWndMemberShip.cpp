/*
 * Shows which membership benefits the player has and lets further ones be chosen up to the grade's
 * limit. onShow rebuilds buttons, counts and labels from the player data. A tap goes from onClick
 * through CallBackMessage to a question, and ConfirmMessage then records m_Pending and sends the
 * request. OnBenefitAnswer passes the server's answer to RecvBenefit, which acts only while
 * m_Pending is set. A button's place in m_ButtonList ties together its index, its benefit bit and
 * its table row, so the list order matters.
 */
#include "ui/forge/GUIWndMemberShip.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/tables/GUtil_Server.h"
#include "engine/GameObject.h"
#include "engine/anim/Animation.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_League.h"
#include "masterdata/enumtables/DBC_Type_MembershipBenefit.h"
#include "masterdata/enumtables/DBC_Type_MembershipGrade.h"
#include "masterdata/tables/DBC_Membership_Mileage.h"
#include "masterdata/types/Type_MembershipGrade.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "ui/forge/GDrawSupport.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/account/GUIButtonChangeMemberShip.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/account/GUIMemberShipPopupWindow.h"
#include "ui/widgets/account/GUIMemberShipWindow.h"
#include "ui/widgets/gauge/GUIProgressBar.h"
#include "world/avatar/GAvatar.h"

namespace {

using GDrawSupport::Text;
// Matches the five label fields listed in onShow; a larger count would index past that array.
constexpr int32_t kBenefitCount = 5;

MemberShipBenefitFlag FlagOf(BUTTONIDX index) {
  // One bit per button: index 0 gives 1, index 2 gives 4 and index 4 gives 16.
  return static_cast<MemberShipBenefitFlag>(1 << static_cast<int32_t>(index));
}
// Row ids start at 1 while button indices start at 0, so index 2 reads row 3. A missing row is
// logged and returned as null.
const DBC_Type_MembershipBenefit* BenefitRow(BUTTONIDX index) {
  const DBC_Type_MembershipBenefit* row =
      DBC_Type_MembershipBenefit::GetById(static_cast<uint8_t>(static_cast<int32_t>(index) + 1));
  if (!row) GLog::LogWarning("GUIWndMemberShip - SetText : data is null");
  return row;
}
const DBC_Membership_Mileage* MileageRow(int32_t grade) {
  return DBC_Membership_Mileage::First([grade](const DBC_Membership_Mileage& r) { return r.MembershipGrade == grade; });
}

}  // namespace

GUIButtonChangeMemberShip* GUIWndMemberShip::Button(BUTTONIDX index) const {
  // A negative index turns into a huge size_t and fails the range test like one past the end.
  const size_t i = static_cast<size_t>(index);
  return i < m_ButtonList.size() ? m_ButtonList[i].Get() : nullptr;
}

void GUIWndMemberShip::onInitialize() {
  GUIWndBase::onInitialize();
  for (size_t i = 0; i < m_ButtonList.size(); ++i)
    if (GUIButtonChangeMemberShip* button = m_ButtonList[i].Get()) button->m_eButtonIdx = static_cast<BUTTONIDX>(i);
}

void GUIWndMemberShip::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // Forgets a request from an earlier showing, so its late answer is not counted on top of the
  // benefits read below.
  m_Pending.reset();
  // Every show rebuilds the buttons from the player's benefits.
  for (auto& b : m_ButtonList)
    if (GUIButtonChangeMemberShip* button = b.Get()) {
      button->SetActive(true);
      button->ButtonActive(false);
    }
  if (GUIProgressBar* bar = m_CurMileageBar.Get()) bar->SetActive(true);
  if (GUIProgressBar* bar = m_NextExpBar.Get()) bar->SetActive(true);
  const GPlayerData* player = GAvatar::FindPlayerData();
  const int32_t grade = player ? player->MemberShipGrade : 0;
  const DBC_Membership_Mileage* mileage = MileageRow(grade);
  const DBC_Type_MembershipGrade* gradeRow = DBC_Type_MembershipGrade::GetById(static_cast<uint8_t>(grade));
  // Without a player the grade falls back to 0 for the lookups, but the screen still stops here,
  // before any player data is read.
  if (!mileage || !gradeRow || !player) {
    GLog::LogWarning("GUIWndMemberShip - onShow : grade or mileage is null");
    return;
  }
  if (GUIProgressBar* bar = m_CurMileageBar.Get()) bar->SetData(player->Mileage, mileage->Mileage, false);
  if (engine::Sprite* icon = m_SpriteLeague.Get()) icon->SetSpriteName(mileage->Icon);
  Text(m_LeagueName, GFormat::Format(GDrawSupport::UIText(Type_UIGameString::Membership_CurrentGrade), gradeRow->Name()));
  Text(m_ExplainSelection, GFormat::Format(GDrawSupport::UIText(Type_UIGameString::Membership_BenefitDetailInfo),
                                           gradeRow->Name(), mileage->BenefitMaxCount));
  m_iCurCount = 0;
  for (int32_t i = 0; i < kBenefitCount; ++i) {
    const auto index = static_cast<BUTTONIDX>(i);
    // A mask of 5 has bits 0 and 2 set, so the first and third buttons light up and the count
    // becomes 2.
    if ((player->MemberShipBenefit & static_cast<int32_t>(FlagOf(index))) == 0) continue;
    if (GUIButtonChangeMemberShip* button = Button(index)) button->ButtonActive(true);
    ++m_iCurCount;
  }
  m_iMaxCount = mileage->BenefitMaxCount;
  // Needs both the count and the limit, so it runs after they are set.
  ApplyAvailability();
  // Max lies one past the last grade, so a player at the last grade has no next row and gets the
  // fixed text instead.
  if (grade + 1 == static_cast<int32_t>(Type_MembershipGrade::Max)) {
    if (GUIProgressBar* bar = m_NextExpBar.Get()) bar->SetData(0, 0, true);
    Text(m_NextGrade, "MAX");
  } else {
    const DBC_Type_MembershipGrade* next = DBC_Type_MembershipGrade::GetById(static_cast<uint8_t>(grade + 1));
    Text(m_NextGrade, next ? GFormat::Format(GDrawSupport::UIText(Type_UIGameString::Membership_NextGrage), next->Name())
                           : std::string());
    if (GUIProgressBar* bar = m_NextExpBar.Get()) bar->SetData(player->MemberShipExp, mileage->RequireEXP, false);
  }
  const engine::Ref<GUIKavraFont>* labels[] = {&m_Benefit1, &m_Benefit2, &m_Benefit3, &m_Benefit4, &m_Benefit5};
  for (int32_t i = 0; i < kBenefitCount; ++i)
    if (const DBC_Type_MembershipBenefit* row = BenefitRow(static_cast<BUTTONIDX>(i))) Text(*labels[i], row->Name());
}

void GUIWndMemberShip::ApplyAvailability() {
  // With 2 of 3 benefits taken the remaining buttons stay enabled; at 3 of 3 they are disabled and
  // their animation objects hidden. Buttons whose status is already on are left alone.
  const bool open = m_iCurCount < m_iMaxCount;
  for (auto& b : m_ButtonList) {
    GUIButtonChangeMemberShip* button = b.Get();
    if (!button || button->GetStatus()) continue;
    button->Enabled(open);
    if (engine::GameObject* anim = button->m_AnimObj.Get()) anim->SetActive(open);
  }
}

bool GUIWndMemberShip::onClick(engine::GameObject* go) {
  for (auto& b : m_ButtonList) {
    GUIButtonChangeMemberShip* button = b.Get();
    if (!button || !go || go != button->m_BtnOff.Get()) continue;
    // The button lights up before the question is answered; CancelMessage or a refusal in
    // RecvBenefit switches it off again.
    button->ButtonActive(true);
    CallBackMessage(button->m_eButtonIdx, true);
    return true;
  }
  return false;
}

void GUIWndMemberShip::CallBackMessage(BUTTONIDX index, bool on) {
  if (!on) return;
  // Remembered for ConfirmMessage and CancelMessage, which take no arguments and read the choice
  // from these fields.
  m_eButtonIdx = index;
  m_bOn = true;
  const DBC_Type_MembershipBenefit* row = BenefitRow(index);
  if (!row) return;
  // The answer may come after this window is gone, so both callbacks test the reference first.
  const engine::Ref<GUIWndMemberShip> self(this);
  GDrawSupport::AskBox(
      Type_UIGameString::Guild_MarkCreation_MarkChangePopUp,
      GFormat::Format(GDrawSupport::UIText(Type_UIGameString::Membership_PopUp_BenefitApplyWarning), row->Name()),
      [self] {
        if (self) self->ConfirmMessage();
      },
      [self] {
        if (self) self->CancelMessage();
      });
}

void GUIWndMemberShip::ConfirmMessage() {
  if (!BenefitRow(m_eButtonIdx)) return;
  // Counted when the server accepts it.
  m_Pending = m_eButtonIdx;
  GTCPSender::RequestMemberShip(FlagOf(m_eButtonIdx));
}

void GUIWndMemberShip::CancelMessage() {
  // m_bOn holds the state that was asked for, so its opposite restores the button: true turns it
  // off.
  if (GUIButtonChangeMemberShip* button = Button(m_eButtonIdx)) button->ButtonActive(!m_bOn);
}

void GUIWndMemberShip::RecvBenefit(int32_t code) {
  // An answer without an open request is dropped, so a repeated answer cannot raise the count
  // twice.
  if (!m_Pending) return;
  // The index comes from the request rather than m_eButtonIdx, which another tap may have changed
  // meanwhile. It is copied out before the reset clears it.
  const BUTTONIDX index = *m_Pending;
  m_Pending.reset();
  GUIButtonChangeMemberShip* button = Button(index);
  if (code != 0) {
    if (button) button->ButtonActive(false);
    GUtil::ShowServerMsgBox(code);
    return;
  }
  if (button) button->ButtonActive(true);
  else GLog::LogWarning("GUIWndMemberShip - ButtonActive : Button Active failed (null)");
  // The local count follows the accepted benefit without rereading the player data. Going from 2
  // to 3 of 3 makes the next call disable the remaining buttons.
  ++m_iCurCount;
  ApplyAvailability();
  const DBC_Type_MembershipBenefit* row = BenefitRow(index);
  GDrawSupport::OkBox(Type_UIGameString::Guild_MemberGroup_deportationPopUp,
                      GFormat::Format(GDrawSupport::UIText(Type_UIGameString::Membership_PopUp_BenefitApplyInfo),
                                      row ? row->Name() : std::string()));
}

void GUIWndMemberShip::OnBenefitAnswer(int32_t code) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  auto* wnd = ui ? ui->GetUI<GUIMemberShipWindow>() : nullptr;
  // A hidden or absent window gets no answer; the next onShow reads the benefits from the player
  // data instead.
  if (!wnd || !wnd->IsVisible()) return;
  if (GUIWndMemberShip* part = wnd->GetChildWnd<GUIWndMemberShip>()) part->RecvBenefit(code);
}

void GUIWndMemberShip::onClose() {
  GUIWndBase::onClose();
  // An answer that arrives after closing finds no request and is ignored.
  m_Pending.reset();
  for (auto& b : m_ButtonList)
    if (GUIButtonChangeMemberShip* button = b.Get()) button->SetActive(false);
  if (GUIProgressBar* bar = m_CurMileageBar.Get()) bar->SetActive(false);
  if (GUIProgressBar* bar = m_NextExpBar.Get()) bar->SetActive(false);
}

void GUIWndMemberShipPopup::onCreate() {
  GUIWndBase::onCreate();
  anim.Reset(gameObject()->GetComponent<engine::Animation>());
}

void GUIWndMemberShipPopup::onShow(const ObjectArray& Param) {
  // The name comes from the Majesty row and the icon from league row 26, whatever the player's
  // grade. If either row is missing, the method returns before the base onShow runs.
  const DBC_Type_MembershipGrade* grade =
      DBC_Type_MembershipGrade::GetById(static_cast<uint8_t>(Type_MembershipGrade::Majesty));
  if (!grade) return GLog::LogWarning("GUIWndMemberShipPopup - onShow : grade is null");
  const DBC_Type_League* league = DBC_Type_League::GetById(static_cast<uint8_t>(26));
  if (!league) return GLog::LogWarning("GUIWndMemberShipPopup - onShow : league is null");
  Text(m_LeagueName, grade->Name());
  if (engine::Sprite* sprite = m_LeagueSprite.Get()) sprite->SetSpriteName(league->LeagueIcon);
  if (engine::Animation* a = anim.Get()) a->Play();
  GUIWndBase::onShow(Param);
}

bool GUIWndMemberShipPopup::onClick(engine::GameObject* go) {
  if (!go) return false;
  GUIMgr* ui = GUIMgr::Get();
  // Clicks are told apart by object name, so these strings must match the names in the window
  // template. A known name returns true even without a window manager.
  if (go->GetName() == "RewardSelectButton") {
    if (ui) {
      ui->CloseUI<GUIMemberShipPopupWindow>(false);
      ui->ShowUI<GUIMemberShipWindow>();
    }
    return true;
  }
  if (go->GetName() == "ConfirmButton") {
    if (ui) ui->CloseUI<GUIMemberShipPopupWindow>(false);
    return true;
  }
  return false;
}
