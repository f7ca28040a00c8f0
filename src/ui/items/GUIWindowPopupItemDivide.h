#pragma once
// The quantity popup's window: modal, top-most, its content the part
// GUIPopupItemDivide of the template "Com_PopupItemDivide". The caller shows it
// (GUIMgr::ShowUI<GUIWindowPopupItemDivide>()) and then asks with one or two
// text lines; a maximum of 1 calls back with 1 at once and closes again, a
// maximum below 1 closes again without calling back.

#include <cstdint>
#include <functional>

#include "masterdata/types/Type_UIGameString.h"
#include "ui/framework/GUIWindowBase.h"

class GUIPopupItemDivide;

class GUIWindowPopupItemDivide : public GUIWindow {
 public:
  void onCreate() override;
  bool onBack() override;

  // Count and price lines (a sale).
  void ShowPopupByStringTwo(int32_t maxCount, int32_t price, Type_UIGameString gameString1,
                            Type_UIGameString gameString2, std::function<void(int32_t)> clickAction);
  // One count line (a move, a use).
  void ShowPopupByStringOne(int32_t maxCount, Type_UIGameString gameString, std::function<void(int32_t)> clickAction);

  GUIPopupItemDivide* Divide();

 private:
  // A maximum of 1 answers 1 at once and closes (none); otherwise the content.
  GUIPopupItemDivide* Ask(int32_t maxCount, std::function<void(int32_t)>& clickAction);
  engine::Ref<GUIPopupItemDivide> m_Divide;
};
