/*
 * Switches a window's set objects on and off and runs the fading notice that names the chosen set.
 * SetObject must come first, since the other methods work on the objects, label and mode it
 * stores.
 */
#include "ui/items/GEquipSet.h"

#include "engine/widgets/TweenAlpha.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "ui/widgets/GUIKavraFont.h"

void GEquipSet::SetObject(std::vector<engine::Ref<engine::GameObject>> list, GUIKavraFont* font,
                          bool expressionType) {
  m_Active = std::move(list);
  m_EquipInfo = engine::Ref<GUIKavraFont>(font);
  m_ExpressionType = expressionType;
}

void GEquipSet::SetEquipSetUI(int equipSet, bool activeLabel) {
  // With set 2 of four, a true m_ExpressionType activates only index 2; a false one activates 0, 1
  // and 3.
  for (size_t i = 0; i < m_Active.size(); ++i)
    if (engine::GameObject* go = m_Active[i].Get())
      go->SetActive(static_cast<int>(i) == equipSet ? m_ExpressionType : !m_ExpressionType);
  GUIKavraFont* label = m_EquipInfo.Get();
  if (!label || !activeLabel) return;
  std::string text;
  // Sets count from 0 in code and from 1 on screen, so index 2 reads as 3.
  if (GLocalizeMgr* loc = GLocalizeMgr::Get())
    text = loc->FormatByUIString(Type_UIGameString::CharMenu_Equipment_PreSetNotice, std::to_string(equipSet + 1));
  label->gameObject()->SetActive(true);
  label->SetText(text);
  if (auto* fade = label->GetComponent<engine::TweenAlpha>()) {
    // Rewinding restarts a fade that is still running, so a quick second change gets a full
    // notice.
    fade->PlayForward();
    fade->ResetToBeginning();
    fade->SetEnabled(true);
  }
}

void GEquipSet::CloseEqupSet() {
  GUIKavraFont* label = m_EquipInfo.Get();
  auto* fade = label ? label->GetComponent<engine::TweenAlpha>() : nullptr;
  if (!fade || !fade->enabled()) return;
  label->gameObject()->SetActive(false);
  fade->SetEnabled(false);
}
