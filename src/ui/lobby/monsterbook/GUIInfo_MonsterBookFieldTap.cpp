/*
 * Puts the open field's name on the tab's button.
 */
#include "ui/lobby/monsterbook/GUIInfo_MonsterBookFieldTap.h"

#include <string>

#include "core/GLog.h"

void GUIInfo_MonsterBookFieldTap::UpdateData(bool isActive, const std::any& data) {
  GUIMenuTap_Base::UpdateData(isActive, data);
  // Empty data hides the whole tab, while data of another type only warns and leaves the button's
  // text unchanged.
  if (!data.has_value()) {
    gameObject()->SetActive(false);
    return;
  }
  const std::string* text = std::any_cast<std::string>(&data);
  if (!text) {
    GLog::LogWarning("Convert Failed");
    return;
  }
  if (GUIDoubleSprBtn* btn = m_Btn.Get()) btn->SetContext(*text);
}
