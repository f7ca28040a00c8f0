/*
 * Opens the member choices beside a clicked slot and passes the pick back. Show remembers the slot
 * index, sets up the slider with OnClick as its callback, preselects the current member and sizes
 * the background. OnClick reads the choice from the slider's main button, hands it to the entry
 * window if that is visible, and closes.
 */
#include "ui/stage/entry/GUIEntryMemberPopUp.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/cards/GUISlotMemberSelecter.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/entry/GUIEntryCommonWindow.h"

namespace {
constexpr int kExtraRows = 2;
constexpr int kHeightLess = 15;
constexpr int kWidthMore = 25;
}  // namespace

void GUIEntryMemberPopUp::Show(const engine::Vector3& position, const GStageEntryMember* member, int idx,
                               bool isMoveUp) {
  m_ClickIdx = idx;
  GUISlotMemberSelecter* slider = m_Member.Get();
  if (!slider) return;
  slider->Initialize(-1, [this] { OnClick(); }, isMoveUp);
  // Matched by MemberId; a choice that holds no member record casts to null and is skipped.
  // Without a match no default is set here.
  if (member)
    for (const GSliderChoice& choice : slider->GetObjectList())
      if (const auto* m = choice ? std::any_cast<GStageEntryMember>(choice.get()) : nullptr;
          m && m->MemberId == member->MemberId) {
        slider->SetNotExitDefault(choice);
        break;
      }
  slider->ShowBtns();
  const int height = slider->GetAllHeight(kExtraRows) - kHeightLess;
  const int width =
      (slider->m_MainBtn.Get() && slider->m_MainBtn.Get()->m_MainBtnWidget.Get()
           ? slider->m_MainBtn.Get()->m_MainBtnWidget.Get()->width()
           : 0) +
      kWidthMore;
  // Both backgrounds get the size, though one is shown. A main button 100 wide gives 125; without
  // the button the width is 25.
  for (engine::Widget* bg : {m_BG.Get(), m_BGDown.Get()})
    if (bg) {
      bg->SetWidth(width);
      bg->SetHeight(height);
    }
  if (engine::Widget* up = m_BG.Get()) up->gameObject()->SetActive(isMoveUp);
  if (engine::Widget* down = m_BGDown.Get()) down->gameObject()->SetActive(!isMoveUp);
  if (engine::GameObject* main = m_MainPos.Get()) main->transform()->SetLocalPosition(position);
}

void GUIEntryMemberPopUp::OnClick() {
  GUISlotMemberSelecter* slider = m_Member.Get();
  GUISlotForSlider* main = slider ? slider->m_MainBtn.Get() : nullptr;
  const GStageEntryMember* chosen =
      main && main->Data ? std::any_cast<GStageEntryMember>(main->Data.get()) : nullptr;
  // The entry window gets a pointer to this local copy, so it must not keep it past the call.
  const GStageEntryMember copy = chosen ? *chosen : GStageEntryMember{};
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (ui && ui->IsVisible<GUIEntryCommonWindow>())
    ui->GetUI<GUIEntryCommonWindow>()->ChangeMemberData(chosen ? &copy : nullptr, m_ClickIdx);
  CloseWindow(false);
}

void GUIEntryMemberPopUp::onClose() {
  GUIWndBase::onClose();
  if (GUISlotMemberSelecter* slider = m_Member.Get()) slider->HideBtns();
}
