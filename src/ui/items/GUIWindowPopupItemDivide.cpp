/*
 * Puts a quantity question on screen through a content part and passes the caller's callback on to
 * it. Both show calls go through Ask first, which settles counts below 2 by itself and otherwise
 * returns the part to fill; a null from Ask means there is nothing left to set up. The part is
 * looked up on first use and kept in m_Divide.
 */
#include "ui/items/GUIWindowPopupItemDivide.h"

#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIPopupItemDivide.h"

void GUIWindowPopupItemDivide::onCreate() {
  m_bModal = true;
  m_eZLayer = eZLayer::eTopMost;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Com_PopupItemDivide"));
  GUIWindow::onCreate();
}

GUIPopupItemDivide* GUIWindowPopupItemDivide::Divide() {
  // A lookup that finds nothing leaves the reference empty, so the next call searches again.
  if (!m_Divide.Get()) m_Divide.Reset(GetChildWnd<GUIPopupItemDivide>());
  return m_Divide.Get();
}

// Takes the callback by reference so that the caller can still move it into the content
// afterwards. With maxCount 5 the content comes back and nothing is called; with 1 the callback
// gets 1 and the result is null; with 0 there is only the log line and null.
GUIPopupItemDivide* GUIWindowPopupItemDivide::Ask(int32_t maxCount, std::function<void(int32_t)>& clickAction) {
  if (maxCount <= 1) {
    // Nothing to divide: one piece goes at once; an empty stack answers nothing.
    if (maxCount < 1) GLog::LogUIWarnning("GUIWindowPopupItemDivide: nothing to count ({0})", maxCount);
    else if (clickAction) clickAction(1);
    if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(this, false);
    return nullptr;
  }
  GUIPopupItemDivide* divide = Divide();
  if (!divide) GLog::LogUIWarnning("GUIWindowPopupItemDivide: the template has no GUIPopupItemDivide");
  return divide;
}

void GUIWindowPopupItemDivide::ShowPopupByStringTwo(int32_t maxCount, int32_t price, Type_UIGameString gameString1,
                                                    Type_UIGameString gameString2,
                                                    std::function<void(int32_t)> clickAction) {
  GUIPopupItemDivide* divide = Ask(maxCount, clickAction);
  if (!divide) return;
  divide->SetString(GUIPopupItemDivide::GDivideStringType::Two, gameString1, gameString2);
  divide->ShowPopup(maxCount, price, std::move(clickAction));
}

void GUIWindowPopupItemDivide::ShowPopupByStringOne(int32_t maxCount, Type_UIGameString gameString,
                                                    std::function<void(int32_t)> clickAction) {
  GUIPopupItemDivide* divide = Ask(maxCount, clickAction);
  if (!divide) return;
  divide->SetString(GUIPopupItemDivide::GDivideStringType::One, gameString, Type_UIGameString::None);
  // The single line shows no price, so 0 is passed for it.
  divide->ShowPopup(maxCount, 0, std::move(clickAction));
}

bool GUIWindowPopupItemDivide::onBack() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(this, false);
  return true;
}
