/*
 * Shows which equipment preset is chosen by switching a list of objects, and can announce it on a
 * fading label. SetObject must supply the objects and label first.
 */
#include "player/items/GEquipSet.h"

#include "core/GSeams.h"
#include "masterdata/store/GLocalizeMgr.h"

void GEquipSet::SetObject(std::vector<engine::Ref<engine::GameObject>> list, engine::GameObject* font,
                          bool expressionType) {
  m_Active = std::move(list);
  m_EquipInfo = engine::Ref<engine::GameObject>(font);
  m_ExpressionType = expressionType;
}

void GEquipSet::SetEquipSetUI(int equipSet, bool activeLabel) {
  // With m_ExpressionType true, preset 1 of three gives off, on, off; with false it gives on, off,
  // on.
  for (size_t i = 0; i < m_Active.size(); ++i)
    if (engine::GameObject* go = m_Active[i].Get())
      go->SetActive(static_cast<int>(i) == equipSet ? m_ExpressionType : !m_ExpressionType);
  engine::GameObject* label = m_EquipInfo.Get();
  if (!label || !activeLabel) return;
  // Presets count from zero but are shown from one.
  std::string text;
  if (GLocalizeMgr* loc = GLocalizeMgr::Get())
    text = loc->FormatByUIString(Type_UIGameString::CharMenu_Equipment_PreSetNotice, std::to_string(equipSet + 1));
  label->SetActive(true);
  GSeams::FadeLabels().SetText(label, text);
  GSeams::FadeLabels().PlayFade(label);
}

void GEquipSet::CloseEqupSet() {
  engine::GameObject* label = m_EquipInfo.Get();
  // A label whose fade is not enabled is left as it is.
  if (!label || !GSeams::FadeLabels().IsFadeEnabled(label)) return;
  label->SetActive(false);
  GSeams::FadeLabels().DisableFade(label);
}
