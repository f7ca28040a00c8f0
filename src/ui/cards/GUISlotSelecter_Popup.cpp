/*
 * Builds the stack of choice buttons for a slider's main button and returns them to the UI pool on
 * close. Begin stores the main button, slider and direction in the part through SetNext, and the
 * part's onShow consumes them and calls Show. The buttons point back to the slider, so a click
 * applies the choice there and the slider closes this window.
 */
#include "ui/cards/GUISlotSelecter_Popup.h"

#include <utility>

#include "core/GLog.h"
#include "core/GUIUtil.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Widget.h"
#include "startup/GPathUtil.h"
#include "ui/cards/GUISlot_Slider.h"
#include "ui/framework/GUIMgr.h"

void GUISlotSelecter_Popup::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  GUISlotForSlider* mainBtn = m_NextMain.Get();
  GUISlot_Slider* slider = m_NextSlider.Get();
  // Cleared once read, so a later show without a new Begin finds no main button and stacks
  // nothing.
  m_NextMain.Reset();
  m_NextSlider.Reset();
  Show(mainBtn, slider, std::exchange(m_NextMoveUp, false));
}

void GUISlotSelecter_Popup::SetNext(GUISlotForSlider* mainBtn, GUISlot_Slider* slider, bool moveUp) {
  m_NextMain.Reset(mainBtn);
  m_NextSlider.Reset(slider);
  m_NextMoveUp = moveUp;
}

void GUISlotSelecter_Popup::onClose() {
  GUIWndBase::onClose();
  FreeInst();
}

void GUISlotSelecter_Popup::Show(GUISlotForSlider* mainBtn, GUISlot_Slider* slider, bool moveUp) {
  // Gives back the buttons of an earlier show, which would otherwise stay in the stack beside the
  // new ones.
  FreeInst();
  if (!mainBtn) {
    GLog::LogWarning("Must have PRefab Path");
    return;
  }
  GUIMgr* ui = GUIMgr::Get();
  const engine::Widget* mainWidget = mainBtn->m_MainBtnWidget.Get();
  const int32_t width = mainWidget ? mainWidget->width() : 0;
  const int32_t height = mainWidget ? mainWidget->height() : 0;
  const std::vector<GSliderChoice> choices = slider ? slider->GetObjectList() : std::vector<GSliderChoice>{};
  for (size_t b = 0; b < choices.size(); ++b) {
    engine::GameObject* go = ui ? ui->AllocRecycleUI("Com_SortButton", m_Slots.Get()) : nullptr;
    if (!go) {
      GLog::LogWarning("Init Failed");
      return;
    }
    GUISlotForSlider* button = go->GetComponent<GUISlotForSlider>();
    if (!button) {
      GLog::LogWarning(" Slot is Null. Component is GUISlotForSlider ");
      return;
    }
    // IsMoveUp and Parent come before UpdateData, which reads both to place the button. Slot 0 is
    // the main button's, so with height 50 and moveUp three choices stand 50, 100 and 150 above
    // it.
    button->IsMoveUp = moveUp;
    button->Parent.Reset(slider);
    button->IsDefault = false;
    if (engine::Widget* widget = go->GetComponentInChildren<engine::Widget>()) widget->SetDimensions(width, height);
    button->UpdateData(choices[b], static_cast<int32_t>(b) + 1, height, 0, 0);
    m_ButtonsUI.emplace_back(button);
  }
  if (engine::GameObject* anchor = m_MainPos.Get())
    anchor->transform()->SetLocalPosition(GUIUtil::GetInScrennLocalPos(mainBtn->gameObject()));
}

void GUISlotSelecter_Popup::FreeInst() {
  GUIMgr* ui = GUIMgr::Get();
  for (const engine::Ref<GUISlotForSlider>& button : m_ButtonsUI) {
    GUISlotForSlider* b = button.Get();
    if (!b) continue;
    // Close lets the button drop what it shows before it goes back to the pool.
    b->Close();
    if (ui) ui->FreeRecycleUI(b->gameObject());
  }
  m_ButtonsUI.clear();
}

void GUISlotSelecter_PopupWindow::Begin(GUISlotForSlider* mainBtn, GUISlot_Slider* slider, bool moveUp) {
  // Has to come before onShow, where the part picks the values up.
  if (auto* part = GetChildWnd<GUISlotSelecter_Popup>()) part->SetNext(mainBtn, slider, moveUp);
  onShow({});
}

void GUISlotSelecter_PopupWindow::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_bUseBlackPanel = false;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Com_SlotSelectBase"));
  GUIWindow::onCreate();
}

bool GUISlotSelecter_PopupWindow::onClick(engine::GameObject* go) {
  if (go && (go == gameObject() || go == m_ModalWindowBox.Get())) CloseWindow(false);
  return GUIWindow::onClick(go);
}

bool GUISlotSelecter_PopupWindow::onBack() {
  const bool handled = GUIWindow::onBack();
  // Closes whatever the base returned; the caller still gets the base's result.
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(this, false);
  return handled;
}
