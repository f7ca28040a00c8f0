/*
 * Runs the auto-play control through set-up, run display, count-down and stop question. Begin
 * clears the old display, stores the mode and shows the requested part; the buttons then change
 * m_PlayType, m_AutoRevive and the manager's m_SelectDiff, which OnConfirm turns into a run.
 * During a run the count-down is started from outside and advanced by onUpdate, while
 * ShowClosePopup asks before the manager is told to stop. Most manager access goes through
 * Manager(), which can be null, so a missing manager makes those steps do nothing.
 */
#include "ui/stage/autoplay/GUIAutoPlay.h"

#include <string>

#include "combat/auto/GAutoPlayMgr.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Map_Area.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "player/GUserDataMgr.h"
#include "ui/stage/train/GUIWindowTrainMode.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/chat/GUIWindowChatWindow.h"

namespace {
// An empty reference is skipped, so a template need not fill every slot.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
GAutoPlayMgr* Manager() { return GAutoPlayMgr::GetIfSafe(); }
// Looks up with find rather than [], so asking never adds an entry; a difficulty without an entry
// counts as not chosen.
bool Chosen(Type_DifficultyBattle difficulty) {
  GAutoPlayMgr* play = Manager();
  if (!play) return false;
  auto it = play->m_SelectDiff.find(difficulty);
  return it != play->m_SelectDiff.end() && it->second;
}
}  // namespace

// The order matters: ResetUI hides the former display first, and m_PlayMode must be set before
// SetDisplay and SetText, which pick their texts by it.
void GUIAutoPlay::Begin(GAutoPlayDisplayType dispType, GAutoPlayMode mode) {
  ResetUI();
  m_PlayMode = mode;
  SetDisplay(dispType);
  SetText();
}

// The play type and auto revive choice are kept from the last use; only their display parts, the
// count-down and the groups are reset.
void GUIAutoPlay::ResetUI() {
  SetActive(MainPopup_Battlefield, false);
  SetActive(MainPopup_TrainField, false);
  SetActive(BattleFieldGroup, false);
  SetActive(ReadyCountGroup, false);
  m_ReadyTimer.Stop();
  SetRadioSprite();
  SetSpriteDifficulty();
}

void GUIAutoPlay::SetDisplay(GAutoPlayDisplayType dispType) {
  switch (dispType) {
    case GAutoPlayDisplayType::BattleField_Popup:
      // Only opening this popup puts the choice back to Normal alone; the running displays leave
      // the manager's choice untouched.
      ResetSelectDiff();
      SetActive(MainPopup_Battlefield, true);
      break;
    case GAutoPlayDisplayType::TrainField_Popup: SetActive(MainPopup_TrainField, true); break;
    case GAutoPlayDisplayType::Openfield:
      SetActive(BattleFieldGroup, true);
      SetInfoLabel();
      break;
    case GAutoPlayDisplayType::BattleField: SetActive(BattleFieldGroup, true); break;
    default: break;
  }
}

void GUIAutoPlay::SetText() {
  if (m_PlayMode == GAutoPlayMode::BattleField) {
    if (GUIKavraFont* title = TitleLabel.Get()) title->SetText(Type_UIGameString::OpenFieldHUD_PopUp_AutoPlayTitle);
    if (GUIKavraFont* text = ExplainLabel.Get()) text->SetText(Type_UIGameString::OpenFieldHUD_PopUp_AutoPlayGuide);
    return;
  }
  // The guide text needs the room's number, so without a train window or a current room both
  // labels keep what they had.
  GUIWindowTrainMode* train = GUIWindowTrainMode::Find();
  const DBC_Field* room = train ? train->GetCurrentTrainDB() : nullptr;
  if (!room) return;
  if (GUIKavraFont* title = TitleLabel.Get()) title->SetText(Type_UIGameString::Mode_Train_BattleRepeat_Title);
  if (GUIKavraFont* text = ExplaneLabel_Train.Get())
    text->SetText(Type_UIGameString::Mode_Train_BattleRepeat_Guide, room->TrainNumber);
}

void GUIAutoPlay::SetInfoLabel() {
  GUIKavraFont* label = AutoPlayLabel.Get();
  GAutoPlayMgr* play = Manager();
  if (!label || !play) return;
  // The repeat count starts from zero for display purposes: a count of 0 is shown as 1, the first
  // round.
  label->SetText(m_PlayMode == GAutoPlayMode::BattleField ? Type_UIGameString::OpenFieldHUD_BattleContinue
                                                          : Type_UIGameString::Mode_Train_BattleRepeat_Progress,
                 play->GetCurRepeatCount() + 1);
}

// Sets the radio marks of both popups together, so the caller need not know which one is open.
void GUIAutoPlay::SetRadioSprite() {
  const bool five = m_PlayType == GAutoPlayType::FiveTimes;
  SetActive(Sprite_Radio_FiveTimes, five);
  SetActive(Sprite_Radio_Train_FiveTimes, five);
  SetActive(Sprite_Radio_UntilVP, !five);
  SetActive(Sprite_Radio_Train_UntilVP, !five);
}

void GUIAutoPlay::SetSpriteDifficulty() {
  // The sprite list must follow this order, since sprites are matched to difficulties by index; a
  // shorter list just leaves the later ones out.
  const Type_DifficultyBattle kinds[] = {Type_DifficultyBattle::Normal, Type_DifficultyBattle::Hard,
                                         Type_DifficultyBattle::Hell};
  for (size_t i = 0; i < m_SelectDiffSprite.size() && i < 3; ++i) SetActive(m_SelectDiffSprite[i], Chosen(kinds[i]));
  // Every difficulty starts as rejected, so a missing user, field or area row leaves all three
  // blocked; a found row then lifts the block where the area offers that difficulty.
  SetActive(RejectDiffBtn_Normal, true);
  SetActive(RejectDiffBtn_Hard, true);
  SetActive(RejectDiffBtn_Hell, true);
  const DBC_Field* field = GUserDataMgr::IsSafe() ? GUserDataMgr::Get()->GetFieldTable() : nullptr;
  if (!field) return;
  const DBC_Map_Area* area = DBC_Map_Area::First([&](const DBC_Map_Area& row) { return row.FieldID == field->ID; });
  if (!area) return;
  SetActive(RejectDiffBtn_Normal, !area->Normal);
  SetActive(RejectDiffBtn_Hard, !area->Hard);
  SetActive(RejectDiffBtn_Hell, !area->Hell);
}

void GUIAutoPlay::ResetSelectDiff() {
  if (GAutoPlayMgr* play = Manager())
    play->m_SelectDiff = {{Type_DifficultyBattle::Normal, true},
                          {Type_DifficultyBattle::Hard, false},
                          {Type_DifficultyBattle::Hell, false}};
  SetSpriteDifficulty();
}

void GUIAutoPlay::FlipDifficulty(int32_t difficulty) {
  GAutoPlayMgr* play = Manager();
  if (!play) return;
  // A difficulty without an entry is created as false here, so its first flip turns it on.
  bool& on = play->m_SelectDiff[static_cast<Type_DifficultyBattle>(difficulty)];
  on = !on;
  SetSpriteDifficulty();
}

void GUIAutoPlay::OnSelectNormal() { FlipDifficulty(static_cast<int32_t>(Type_DifficultyBattle::Normal)); }
void GUIAutoPlay::OnSelectHard() { FlipDifficulty(static_cast<int32_t>(Type_DifficultyBattle::Hard)); }
void GUIAutoPlay::OnSelectHell() { FlipDifficulty(static_cast<int32_t>(Type_DifficultyBattle::Hell)); }

void GUIAutoPlay::OnRadioBtn1() {
  m_PlayType = GAutoPlayType::FiveTimes;
  SetRadioSprite();
}

void GUIAutoPlay::OnRadioBtn2() {
  m_PlayType = GAutoPlayType::UntilEmptyVP;
  SetRadioSprite();
}

void GUIAutoPlay::OnAutoReviveToggle() {
  m_AutoRevive = !m_AutoRevive;
  SetActive(Sprite_AutoRevive, m_AutoRevive);
  SetActive(Sprite_Train_AutoRevive, m_AutoRevive);
}

// Training starts at once, but a battlefield run needs an enemy group that allows the chosen
// difficulties. The two refusals differ: a group that does not allow them gives the mode message,
// no group at all the stage message.
void GUIAutoPlay::OnConfirm() {
  GAutoPlayMgr* play = Manager();
  if (!play) return;
  if (m_PlayMode == GAutoPlayMode::TrainField) {
    StartRun();
    return;
  }
  const std::shared_ptr<GAutoPlayMgr::GOpenFieldNpcGroup> group = play->GetNpcList();
  if (group && group->m_IsCanDiffMode) {
    StartRun();
    return;
  }
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, "확인",
                                GLocalizeMgr::Get()->FormatByUIString(
                                    group ? Type_UIGameString::OpenFieldHUD_PopUp_AutoPlayNonMode
                                          : Type_UIGameString::OpenFieldHUD_PopUp_AutoPlayNonStage));
}

void GUIAutoPlay::StartRun() {
  if (GAutoPlayMgr* play = Manager()) play->StartAutoPlay(m_PlayType, m_PlayMode, m_AutoRevive);
}

void GUIAutoPlay::OnChat() {
  if (GUIMgr* ui = GUIMgr::GetIfSafe()) ui->ShowUI<GUIWindowChatWindow>();
}

// Draws the first number at once, which also sets m_OldTime, so onUpdate redraws only when the
// number changes.
void GUIAutoPlay::SetStartReadyTimer(int seconds) {
  SetActive(ReadyCountGroup, true);
  m_ReadyTimer.Start(static_cast<float>(seconds));
  ShowNumber(seconds);
}

void GUIAutoPlay::StopAutoPlay() { CloseWindow(false); }

// Only forgets the question; it does not close the message box itself.
void GUIAutoPlay::ForceClosePopupDiactive() {
  myMsgPopup = nullptr;
  m_MsgPopupObject.Reset();
}

bool GUIAutoPlay::IsSetupOpen() const {
  auto open = [](const engine::Ref<engine::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); };
  return open(MainPopup_Battlefield) || open(MainPopup_TrainField);
}

void GUIAutoPlay::ShowClosePopup() {
  // A second tap or back key must not stack another question on the open one, and the set-up
  // popups are never asked about.
  if (IsSetupOpen() || myMsgPopup) return;
  const Type_UIGameString text = m_PlayMode == GAutoPlayMode::BattleField
                                     ? Type_UIGameString::OpenFieldHUD_PopUp_AutoPlayCancel
                                     : Type_UIGameString::Mode_Train_BattleRepeat_PopUp_Cancel;
  // The box may be answered after this control is gone, so the callbacks hold a reference and test
  // it instead of capturing this.
  engine::Ref<GUIAutoPlay> self(this);
  myMsgPopup = GUtil_MessageBox::Get()->Show(
      MessageBoxType::OK_Cancel, "경고", GLocalizeMgr::Get()->FormatByUIString(text),
      [self] {
        if (GUIAutoPlay* control = self.Get()) control->OnStopAutoplayStep2();
      },
      [self] {
        if (GUIAutoPlay* control = self.Get()) control->OnCancelPopup();
      });
  // If no box came back, the cast gives null too and the object reference is left empty, so
  // IsInsidePopup answers false.
  auto* component = dynamic_cast<engine::Component*>(myMsgPopup);
  m_MsgPopupObject.Reset(component ? component->gameObject() : nullptr);
}

bool GUIAutoPlay::IsInsidePopup(const engine::GameObject* go) const {
  const engine::GameObject* box = m_MsgPopupObject.Get();
  if (!box || !go) return false;
  // A touch usually lands on a child such as a button, so the parents are climbed until the box or
  // the root is reached.
  for (const engine::Transform* t = go->transform(); t; t = t->parent())
    if (t->gameObject() == box) return true;
  return false;
}

void GUIAutoPlay::OnCancelPopup() { ForceClosePopupDiactive(); }

void GUIAutoPlay::OnStopAutoplayStep2() {
  ForceClosePopupDiactive();
  // The run may have ended by itself while the question was open, so it is stopped only if still
  // started.
  if (GAutoPlayMgr* play = Manager(); play && play->IsStart()) play->StopAutoPlay();
}

// Stops the timer as well as hiding its group, so a control shown again does not resume an old
// count-down.
void GUIAutoPlay::onClose() {
  GUIWndBase::onClose();
  SetActive(ReadyCountGroup, false);
  m_ReadyTimer.Stop();
  ForceClosePopupDiactive();
}

void GUIAutoPlay::onUpdate() {
  GUIWndBase::onUpdate();
  if (!m_ReadyTimer.IsStart()) return;
  if (m_ReadyTimer.IsFinish()) {
    SetActive(ReadyCountGroup, false);
    m_ReadyTimer.Stop();
    return;
  }
  // The cast cuts the fraction off, so one is added: 4.3 seconds left shows 5, and 0.4 shows 1.
  // Comparing with m_OldTime keeps the fade from restarting every frame.
  const int n = static_cast<int>(m_ReadyTimer.CalcLeftTime()) + 1;
  if (n != m_OldTime) ShowNumber(n);
}

void GUIAutoPlay::ShowNumber(int n) {
  m_OldTime = n;
  if (engine::TweenAlpha* fade = ReadyTimeFadeAlpha.Get()) {
    // The fade lasts one second, as long as each number stays; it is rewound and enabled again
    // because a finished tween would not replay.
    fade->duration = 1.0f;
    fade->ResetToBeginning();
    fade->SetEnabled(true);
  }
  if (engine::Sprite* number = ReadyLabel.Get()) {
    // The number is appended to a prefix ending in 0, so 5 gives "Count_num_05" while 10 would
    // give "Count_num_010"; the names suit single digits.
    number->SetSpriteName(kCountSprite + std::to_string(n));
    number->MakePixelPerfect();
  }
}
