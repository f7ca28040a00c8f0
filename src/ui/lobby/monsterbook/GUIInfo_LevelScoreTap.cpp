/*
 * Lights one star per point of the tab's score, while the cover is switched separately by whoever
 * fills the tabs.
 */
#include "ui/lobby/monsterbook/GUIInfo_LevelScoreTap.h"

void GUIInfo_LevelScoreTap::UpdateData(bool isActive, const std::any& data) {
  GUIMenuTap_Base::UpdateData(isActive, data);
  // A missing or non-int value counts as 0, so no star lights; a score of 2 lights stars 0 and 1.
  const int* score = std::any_cast<int>(&data);
  m_ShownScore = score ? *score : 0;
  for (size_t i = 0; i < m_Score.size(); ++i)
    if (engine::GameObject* star = m_Score[i].Get()) star->SetActive(static_cast<int>(i) < m_ShownScore);
}

void GUIInfo_LevelScoreTap::SetBlock(bool isBlock) {
  if (engine::GameObject* block = m_Block.Get()) block->SetActive(isBlock);
}
