/*
 * Paints the lobby's latest entry update into the popup and runs the countdown that ends in the
 * start request. onShow points the lobby's update action at On_Paint, which copies the update into
 * UpdateInfo, writes the texts, fills the member slots and, on the ready step, starts the counter;
 * its callbacks lead to SelectPause and then Entry. m_Mode is read in onShow and picks the raid or
 * the normal layout in SetStrings, so it has to be set before the first paint.
 */
#include "ui/stage/selectlevel/GUISelectLvPopup.h"

#include <algorithm>

#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/types/Type_EntryMember.h"
#include "masterdata/types/Type_EntryMemberStatus.h"
#include "net/protocol/ModelEnums.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/widgets/GCUtil.h"
#include "ui/stage/entry/GUIEntryCounter.h"
#include "ui/stage/entry/GUIEntryMember.h"
#include "world/avatar/GAvatar.h"

namespace {
// Positions in m_Fonts; the order of that list must match these values.
enum Font : size_t { MemberCount = 0, Difficulty = 1, Title = 2, NpcName = 3, RaidTitle = 4, RaidNpc = 5, Status = 6 };
std::string Ui(Type_UIGameString id) { return GLocalizeMgr::Get()->FormatByUIString(id); }
GEntryCommonStageMgr* Lobby() { return GEntryCommonStageMgr::Get(); }
}  // namespace

// An index past the list gives null, so callers test the result and a shorter list merely loses
// those texts.
GUIKavraFont* GUISelectLvPopup::Font(size_t i) const { return i < m_Fonts.size() ? m_Fonts[i].Get() : nullptr; }

void GUISelectLvPopup::onInitialize() {
  GUIWndBase::onInitialize();
  for (const auto& f : m_Fonts) GUtil::UGIsNull(f, "Some GUIKavraFont");
  for (const auto& s : m_Sprites) GUtil::UGIsNull(s, "Some m_Sprites");
  for (const auto& b : m_Btns) GUtil::UGIsNull(b, "Some m_Btns");
  for (const auto& m : m_Members) GUtil::UGIsNull(m, "Some m_Members");
  m_PortraitUICtrl.Initialize(1);
  m_PortraitPath = GUIPrefab_Ctrl::GetPath(GUIPrefab_Base::eType::Face_Mob_BigCircle);
}

void GUISelectLvPopup::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  GEntryCommonStageMgr* lobby = Lobby();
  m_Mode = lobby ? lobby->LeaderEntryMode() : eModeType::BattleField;
  // Undoes the lock that SelectPause may have left from an earlier showing.
  if (GUICardDeck_DeckRadioCtrl* deck = m_SelectDeck.Get()) {
    deck->InputLock(false);
    deck->Initialize();
  }
  WaitTime = m_WaitTime;
  AmILeader = lobby && lobby->AmILeader();
  if (lobby) {
    // Replaces the action GUISelectLvRight::Accept installs, so later updates repaint this popup
    // instead of asking to open one again.
    lobby->UpdateAct = [this] { On_Paint(); };
    if (const NDStageEntryUpdate* update = lobby->GetUpdateInfo()) UpdateInfo = *update;
  }
  for (size_t i = 0; i < m_Btns.size(); ++i)
    if (engine::GameObject* b = m_Btns[i].Get()) b->SetActive(AmILeader && i == 0);
  for (const auto& m : m_Members)
    if (GUIEntryMember* slot = m.Get()) slot->Initialize();
  // Written before On_Paint, because an update that is already at the ready step replaces it with
  // the card guide.
  if (GUIKavraFont* status = Font(Status)) status->SetText(Ui(Type_UIGameString::EntryStage_EntryPopUp_Wait));
  On_Paint();
}

void GUISelectLvPopup::On_Paint() {
  GEntryCommonStageMgr* lobby = Lobby();
  const NDStageEntryUpdate* update = lobby ? lobby->GetUpdateInfo() : nullptr;
  if (!update) {
    GLog::LogWarning("Stage info is Null");
    CloseWindow(false);
    return;
  }
  UpdateInfo = *update;
  SetStrings();
  // Works on a copy, so the retyping and sorting below leave UpdateInfo as received.
  std::vector<GStageEntryMember> members = UpdateInfo.Members;
  const uint32_t me = GAvatar::FindPlayerId();
  // Leaves the Player type to the local player alone: with own id 9, members 7 and 9 both sent as
  // Player become Group and Player.
  for (GStageEntryMember& m : members) {
    if (m.MemberId == me) m.MemberType = static_cast<int32_t>(Type_EntryMember::Player);
    else if (m.MemberType == static_cast<int32_t>(Type_EntryMember::Player))
      m.MemberType = static_cast<int32_t>(Type_EntryMember::Group);
  }
  // The stable sort keeps the update's order among members of equal type.
  std::stable_sort(members.begin(), members.end(),
                   [](const GStageEntryMember& a, const GStageEntryMember& b) { return a.MemberType < b.MemberType; });
  // Slots past the last member get null, and members past the last slot are not shown.
  for (size_t i = 0; i < m_Members.size(); ++i)
    if (GUIEntryMember* slot = m_Members[i].Get()) slot->UpdateData(i < members.size() ? &members[i] : nullptr, false);
  if (UpdateInfo.EntryStep == static_cast<int32_t>(Type_StageEntryStep::ReadyToEntry)) {
    if (GUIKavraFont* status = Font(Status))
      status->SetText(Ui(Type_UIGameString::EntryStage_EntryPopUp_SelectCardGuide01));
    // The callback times count up from the first digit, so the lock at 3 of 5 seconds leaves 2 for
    // the locked state.
    if (GUIEntryCounter* counter = m_Counter.Get())
      counter->Begin(kCount, {{kDeckLockAt, [this] { SelectPause(); }}, {kCount, [this] { Entry(); }}}, kDelay);
  }
}

void GUISelectLvPopup::SetStrings() {
  // Members who have not answered count as well: three members with one refusal give 2.
  const int notRefused = static_cast<int>(std::count_if(UpdateInfo.Members.begin(), UpdateInfo.Members.end(), [](const auto& m) {
    return m.MemberStatus != static_cast<int32_t>(Type_EntryMemberStatus::Reject);
  }));
  if (GUIKavraFont* count = Font(MemberCount))
    count->SetText(GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::EntryStage_Entry_PartyCount, notRefused));
  const DBC_Field* field = DBC_Field::GetById(UpdateInfo.FieldId);
  if (!field) {
    GLog::LogWarning("Field is Null / ID : {0}", UpdateInfo.FieldId);
    return;
  }
  const bool raid = m_Mode == eModeType::RaidField;
  // Entry 1 is the raid layout and entry 0 the normal one; further entries are switched off in
  // both cases.
  for (size_t i = 0; i < m_Modes.size(); ++i)
    if (engine::GameObject* go = m_Modes[i].Get()) go->SetActive(raid ? i == 1 : i == 0);
  if (raid) {
    if (GUIKavraFont* f = Font(RaidTitle)) f->SetText(field->StageTitle());
    if (GUIKavraFont* f = Font(RaidNpc)) f->SetText(field->FieldNPCName());
    if (engine::Widget* dummy = m_PortraitDummy.Get())
      m_PortraitUICtrl.Show(m_PortraitPath, dummy->gameObject(), true, ObjectArray{field->GuideMonster01});
    return;
  }
  const int d = Lobby() ? Lobby()->GetDifficylty() : 0;
  GCUtil::SetFieldDifficulty(Font(Difficulty), d);
  if (!m_Sprites.empty()) GCUtil::SetDifficultyIcon(m_Sprites[0].Get(), d);
  if (GUIKavraFont* f = Font(Title)) f->SetText(field->StageTitle());
  if (GUIKavraFont* f = Font(NpcName)) f->SetText(field->FieldNPCName());
}

void GUISelectLvPopup::SelectPause() {
  if (GUICardDeck_DeckRadioCtrl* deck = m_SelectDeck.Get()) deck->InputLock(true);
  if (GUIKavraFont* status = Font(Status))
    status->SetText(Ui(Type_UIGameString::EntryStage_EntryPopUp_SelectCardGuide03));
}

void GUISelectLvPopup::Entry() {
  if (GEntryCommonStageMgr* lobby = Lobby()) lobby->Send_Start();
}

void GUISelectLvPopup::On_Back() {
  if (GEntryCommonStageMgr* lobby = Lobby()) lobby->Send_Cancel();
}

void GUISelectLvPopup::onClose() {
  GUIWndBase::onClose();
  m_PortraitUICtrl.Close();
  // The counter's callbacks capture this popup, so it is ended together with the window.
  if (GUIEntryCounter* counter = m_Counter.Get()) counter->End();
  for (const auto& m : m_Members)
    if (GUIEntryMember* slot = m.Get()) slot->Close();
}
