/*
 * Adapts the common tab strip to missions: the manager sets the badge kind of a tab, and the tab
 * itself shows its caption. Both take their value as std::any and try the exact type before a
 * numeric conversion, leaving the badge or caption unchanged if neither fits.
 */
#include "ui/quest/GUIMission_WindowTab.h"

#include <string>

#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_UIGameString.h"
#include "player/badges/GNewMarkUI_Mission.h"
#include "ui/framework/GUIParam.h"

void GUIMenuTabMission_Manager::ChangeNewType(int index, const std::any& type) {
  if (index < 0 || index >= SlotCount()) return;
  GUIMenuTap_Base* slot = Slot(index);
  // The search includes inactive children, so a badge that is hidden at the moment can still be
  // given its kind.
  GNewMarkUI_Mission* mark = slot ? slot->gameObject()->GetComponentInChildren<GNewMarkUI_Mission>(true) : nullptr;
  if (!mark) return;
  GNewMarkUI_Mission::eType kind = GNewMarkUI_Mission::eType::None;
  if (const auto* direct = std::any_cast<GNewMarkUI_Mission::eType>(&type)) {
    kind = *direct;
  } else {
    int64_t value = 0;
    if (!GUIParam::ToInt64(type, value)) return;
    kind = static_cast<GNewMarkUI_Mission::eType>(value);
  }
  mark->ChangeType(kind);
}

void GUIMission_WindowTab::UpdateData(bool isActive, const std::any& data) {
  GUIMenuTap_Base::UpdateData(isActive, data);
  if (!data.has_value()) {
    // A tab without data is hidden, whereas an empty string still counts as data and leaves it in
    // place.
    gameObject()->SetActive(false);
    return;
  }
  GUIDoubleSprBtn* btn = m_Btn.Get();
  if (!btn) return;
  // The mission list windows pass finished strings, which are used as they are; only ids go
  // through the lookup below.
  if (const auto* text = std::any_cast<std::string>(&data)) {
    btn->SetContext(*text);
    return;
  }
  int64_t id = 0;
  // any_cast matches only the exact type, so an id stored as the enum needs its own test besides
  // the plain numbers.
  if (const auto* typed = std::any_cast<Type_UIGameString>(&data)) {
    id = static_cast<int64_t>(*typed);
  } else if (!GUIParam::ToInt64(data, id)) {
    return;
  }
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  btn->SetContext(texts ? texts->FindByUIString(static_cast<Type_UIGameString>(id)) : std::string());
}
