/*
 * Uncovers the training buttons by hiding their block objects; All goes on to hide the challenge
 * block too.
 */
#include "ui/stage/train/GUITrainButtons.h"

#include "engine/GameObject.h"

void GUITrainButtons::SetButtonEnable(ModeButtonType type) {
  if (type == ModeButtonType::None) return;
  if (type == ModeButtonType::All)
    if (engine::GameObject* block = RepeatBattleBlock.Get()) block->SetActive(false);
  if (engine::GameObject* block = ChallengeBlock.Get()) block->SetActive(false);
}
