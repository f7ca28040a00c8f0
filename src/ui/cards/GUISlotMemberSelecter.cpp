/*
 * Offers party members who are not yet in the stage entry and takes the replaced one out when a
 * choice is applied. MyInitData builds the choices, Reset lays them onto the fixed buttons, and
 * ShowBtns runs Reset on each call, so the offer follows the current entry. The base slider's
 * UpdateData copies the choice into the main button, whose CopyFromAnother edits the entry.
 */
#include "ui/cards/GUISlotMemberSelecter.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "net/protocol/GStageEntryMember.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/entry/GUIEntryMemberSelWindow.h"
#include "ui/widgets/GCUtil.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"
#include "stage/entry/GEntryCommonStageMgr.h"

namespace {

void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

void Show(const engine::Ref<GUISlotForSlider>& button, bool on) {
  if (GUISlotForSlider* b = button.Get()) b->gameObject()->SetActive(on);
}

// Null both for the empty choice and for a value of another type. The result points into the
// choice's own object, so it lasts only as long as the choice is held.
const GStageEntryMember* MemberOf(const GSliderChoice& choice) {
  return choice ? std::any_cast<GStageEntryMember>(choice.get()) : nullptr;
}

}  // namespace

void GUISlotMemberSelecter::MyInitData() {
  std::vector<GStageEntryMember> candidates;
  GEntryCommonStageMgr* entry = GEntryCommonStageMgr::Get();
  if (entry)
    for (const GStageEntryMember& member : entry->GetMembers())
      if (!entry->IsMember(member.MemberId)) candidates.push_back(member);
  // One button is the empty choice's; candidates beyond the others are not offered.
  const size_t room = m_ButtonsUI.empty() ? candidates.size() : m_ButtonsUI.size() - 1;
  // With 4 buttons and 5 candidates room is 3: three are offered, two are logged, and the null
  // added last still gets the fourth button. With no buttons size() - 1 would wrap, hence the
  // separate case above.
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (i < room)
      AddObject(std::make_shared<std::any>(candidates[i]));
    else
      GLog::LogWarning("No button left for the member {0}", candidates[i].MemberName);
  }
  AddObject(nullptr);
}

void GUISlotMemberSelecter::Reset() {
  m_ObjectList.clear();
  MyInitData();
  m_SlotCount = static_cast<int32_t>(m_ObjectList.size());
  InitButtons();
  HideAllButtons();
  BGActkve(false);
}

void GUISlotMemberSelecter::InitButtons() {
  for (size_t i = 0; i < m_ObjectList.size() && i < m_ButtonsUI.size(); ++i) {
    GUISlotForSlider* button = m_ButtonsUI[i].Get();
    if (!button) continue;
    button->gameObject()->SetActive(true);
    button->Initialze(m_ObjectList[i], static_cast<int32_t>(i) + 1, m_Width, m_Height, false, m_IsMoveUp);
  }
}

void GUISlotMemberSelecter::HideAllButtons() {
  for (const auto& button : m_ButtonsUI) Show(button, false);
}

void GUISlotMemberSelecter::ShowBtns() {
  Reset();
  // Reset leaves CurState alone, so this still sees whether the list was open before the call.
  if (CurState == State::FoldOut) {
    for (size_t idx = 0; idx < m_ObjectList.size() && idx < m_ButtonsUI.size(); ++idx) {
      GUISlotForSlider* button = m_ButtonsUI[idx].Get();
      if (!button) continue;
      // Initialze placed the buttons without offsets; this second pass applies m_OffsetX and
      // m_OffsetY and keeps slot 0 for the main button.
      button->UpdateData(m_ObjectList[idx], static_cast<int32_t>(idx) + 1, m_Height, m_OffsetX, m_OffsetY);
      button->gameObject()->SetActive(true);
    }
    BGActkve(true);
    CurState = State::FoldIn;
    return;
  }
  HideBtns();
  GUIMgr::CloseIfSafe<GUIEntryMemberSelWindow>();
}

void GUISlotMemberSelecter::HideBtns() {
  if (CurState != State::FoldIn) return;
  for (int32_t i = 0; i < m_SlotCount && i < static_cast<int32_t>(m_ButtonsUI.size()); ++i) Show(m_ButtonsUI[i], false);
  BGActkve(false);
  CurState = State::FoldOut;
}

void GUISlotMemberSelecter::InitializeUI(int32_t index) {
  if (!m_ObjectList.empty()) {
    InitButtons();
    if (GUISlotForSlider* main = m_MainBtn.Get(); main && index == -1) {
      // Storing null first matters: CopyFromAnother removes the member Data holds, and after this
      // line there is none, so setup does not change the entry.
      main->Initialze(nullptr, 0, m_Width, m_Height, true, m_IsMoveUp);
      main->CopyFromAnother(nullptr);
    }
  }
  HideAllButtons();
  BGActkve(false);
}

void GUISlotMemberSelecter::OnPress(bool isDown) {
  GUISlot_Slider::OnPress(isDown);
  GUIMgr::CloseIfSafe<GUIEntryMemberSelWindow>();
}

void GUISlotMemberSelecter::BGActkve(bool active) { Show(m_BGHide.Get(), active); }

// Removal comes before the assignment because member points into the object Data holds, which the
// assignment may free. Returning true makes the slider run its own CustomUpdate.
bool GUISlotForEntryMember::CopyFromAnother(const GSliderChoice& rhs) {
  if (const GStageEntryMember* member = MemberOf(Data))
    if (GEntryCommonStageMgr* entry = GEntryCommonStageMgr::Get()) entry->RemoveMember(member->MemberId);
  Data = rhs;
  CustomUpdate();
  return true;
}

void GUISlotForEntryMember::CustomUpdate() {
  GUIKavraFont* name = !m_GFonts.empty() ? m_GFonts[0].Get() : nullptr;
  GUIKavraFont* kind = m_GFonts.size() > 1 ? m_GFonts[1].Get() : nullptr;
  if (const GStageEntryMember* member = MemberOf(Data)) {
    if (name) name->SetText(member->MemberName);
    if (kind) {
      kind->gameObject()->SetActive(true);
      GCUtil::SetEntryMemberType(kind, member->MemberType);
    }
    // With a member shown only the main button has an arrow, while the empty choice shows it on
    // either kind of button.
    Show(m_Arrow.Get(), IsDefault);
    if (engine::GameObject* portrait = m_PortraitObj.Get()) {
      portrait->SetActive(true);
      m_PortraitUICtrl.Initialize(1);
      const bool leader = GAvatar::IsCreated() && GAvatar::Get()->IsPartyLeader(member->MemberId);
      m_PortraitUICtrl.Show(GUIPrefab_Ctrl::GetPath(GUIPrefab_Base::eType::Face_Player_SmallSquare), portrait, true,
                            ObjectArray{member->MemberArmor, member->MemberJob, leader});
    }
    return;
  }
  if (name)
    name->SetText(IsDefault ? Type_UIGameString::EntryStage_Entry_BattleMemberAdd
                            : Type_UIGameString::EntryStage_Entry_BattleMemberDelete);
  if (kind) kind->gameObject()->SetActive(false);
  Show(m_PortraitObj.Get(), false);
  Show(m_Arrow.Get(), true);
  m_PortraitUICtrl.Close();
}
