#pragma once
// A tab slot whose caption is its data item's text; a slot without data hides.

#include "ui/widgets/tabs/GUIMenuTap_Base.h"
#include "ui/framework/GUIParam.h"

class GUIMenuTap_UIString : public GUIMenuTap_Base {
 public:
  void UpdateData(bool isActive, const std::any& data) override {
    GUIMenuTap_Base::UpdateData(isActive, data);
    if (!data.has_value()) {
      gameObject()->SetActive(false);
      return;
    }
    if (GUIDoubleSprBtn* btn = m_Btn.Get()) btn->SetContext(GUIParam::ToText(data));
  }
};
