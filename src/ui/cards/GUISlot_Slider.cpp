/*
 * Holds a list of choices, shows the current one on the main button and runs the sort and
 * completion when one is applied. Initialize fills the list through the virtual MyInitData and
 * shows the default without sorting or calling back. ShowBtns opens the popup, whose buttons call
 * UpdateData with their value.
 */
#include "ui/cards/GUISlot_Slider.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Widget.h"
#include "ui/cards/GUISlotSelecter_Popup.h"
#include "ui/framework/GUIMgr.h"

void GUISlot_Slider::Initialize(int32_t SetDefaultIdx, Action onCompleted, bool moveUp) {
  m_ObjectList.clear();
  m_IsMoveUp = moveUp;
  MyInitData();
  CurState = State::FoldOut;
  m_OnCompleted = std::move(onCompleted);
  if (GUISlotForSlider* main = m_MainBtn.Get(); main && main->m_MainBtnWidget.Get()) {
    m_Width = main->m_MainBtnWidget->width();
    m_Height = main->m_MainBtnWidget->height();
  }
  m_SlotCount = static_cast<int32_t>(m_ObjectList.size());
  InitializeUI(SetDefaultIdx);
}

void GUISlot_Slider::InitializeUI(int32_t index) {
  GSliderChoice value;
  // An index of -1 or one outside the list gives the main button a null choice.
  if (index != -1 && !m_ObjectList.empty()) value = GetObjectData(index);
  if (GUISlotForSlider* main = m_MainBtn.Get()) main->Initialze(value, 0, m_Width, m_Height, true, m_IsMoveUp);
}

GSliderChoice GUISlot_Slider::GetObjectData(int32_t index) const {
  return index >= 0 && index < static_cast<int32_t>(m_ObjectList.size()) ? m_ObjectList[index] : nullptr;
}

engine::Vector3 GUISlot_Slider::GetBasicBtnPos() const {
  const GUISlotForSlider* main = m_MainBtn.Get();
  return main ? main->transform()->localPosition() : engine::Vector3::zero();
}

bool GUISlot_Slider::CurUpdate(const GSliderChoice& data) {
  GUISlotForSlider* main = m_MainBtn.Get();
  if (!main) return false;
  // Compares addresses, not contents: the same object is skipped, an equal value in another object
  // is copied, and null is copied each time.
  if (data && main->Data == data) return false;
  return main->CopyFromAnother(data);
}

void GUISlot_Slider::UpdateData(const GSliderChoice& data, bool callcomplete) {
  if (CurUpdate(data)) CustomUpdate();
  // Runs even when the choice is unchanged, so picking it again sorts anew; the completion comes
  // last and finds the sorting done and the list folded.
  MySort(data);
  HideBtns();
  if (callcomplete && m_OnCompleted) m_OnCompleted();
}

void GUISlot_Slider::SetNotExitDefault(const GSliderChoice& data) {
  if (GUISlotForSlider* main = m_MainBtn.Get()) main->CopyFromAnother(data);
}

void GUISlot_Slider::Close() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUISlotSelecter_PopupWindow>(false);
}

void GUISlot_Slider::ShowBtns() {
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  // Asks the window, not CurState: a click beside the buttons or the back key closes the popup
  // without setting CurState.
  if (ui->IsVisible<GUISlotSelecter_PopupWindow>()) {
    HideBtns();
    return;
  }
  ui->OpenUI<GUISlotSelecter_PopupWindow>([main = engine::Ref<GUISlotForSlider>(m_MainBtn.Get()),
                                           self = engine::Ref<GUISlot_Slider>(this)](GUISlotSelecter_PopupWindow& w) {
    w.Begin(main.Get(), self.Get(), true);
  });
  CurState = State::FoldIn;
}

void GUISlot_Slider::HideBtns() {
  if (CurState == State::FoldIn) Close();
  CurState = State::FoldOut;
}

void GUISlot_Slider::OnPress(bool isDown) {
  if (isDown) HideBtns();
}

void GUISlotSelecter::ShowBtns() {
  GUISlot_Slider::ShowBtns();
  // The base call folds out when the popup was already visible; the qualified Close then bypasses
  // an override and closes the window itself.
  if (CurState == State::FoldOut) GUISlot_Slider::Close();
}

void GUISlotSelecter::OnPress(bool isDown) {
  GUISlot_Slider::OnPress(isDown);
  GUISlot_Slider::Close();
}
