/*
 * Writes a text into one label of a group and activates that label's object alone.
 */
#include "ui/widgets/GUIMultiLabel.h"

#include "core/GLog.h"
#include "engine/GameObject.h"

void GUIMultiLabel::ActiveData(const std::string& str, int idx) {
  // Comparing as int lets -1 through to the hiding loop; unsigned, it would count as out of range.
  if (idx >= static_cast<int>(m_UIData.size())) {
    GLog::LogWarning("Out of Range. IDX :{0}", idx);
    return;
  }
  if (idx >= 0)
    if (GUIKavraFont* label = m_UIData[static_cast<size_t>(idx)].Get()) label->SetText(str);
  for (size_t i = 0; i < m_UIData.size(); ++i)
    if (GUIKavraFont* label = m_UIData[i].Get()) label->gameObject()->SetActive(static_cast<int>(i) == idx);
}
