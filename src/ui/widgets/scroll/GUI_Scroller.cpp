/*
 * Feeds a scroll view from the data adapter: showing loads the adapter before the fill, so the
 * count is current.
 */
#include "ui/widgets/scroll/GUI_Scroller.h"

void GUI_Scroller::onInitialize() {
  if (m_Updater) GUIWndBase::onInitialize();
}

void GUI_Scroller::onShow(const ObjectArray& Param) {
  if (m_Updater) m_Updater->SetData(Param.empty() ? std::any{} : Param[0]);
  GUIWndBase::onShow(Param);
  m_Type = TypeScollReset::Top;
  UpdateData();
}

void GUI_Scroller::UpdateData() {
  GUIWndBase::UpdateData();
  if (m_Scroll && m_Updater) {
    // The callback holds its own share of the adapter, so it stays valid even after SetUpdater
    // replaces m_Updater.
    std::shared_ptr<GUIScroll_Updater> updater = m_Updater;
    m_Scroll->SetScrollItem(
        updater->GetDataCount(),
        [updater](engine::GameObject* obj, int wrapIndex, int realIndex) { updater->ChangeScroll(obj, wrapIndex, realIndex); },
        m_Type, 0);
  }
  m_Type = TypeScollReset::Top;
}

void GUI_Scroller::onClose() {
  GUIWndBase::onClose();
  if (m_Updater) m_Updater->Clear();
}
