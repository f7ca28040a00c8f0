/*
 * Fills one floor's box from its table row, the player's clear record and the state given by the
 * caller. The state alone decides whether the repeat button can be used; the record only sets the
 * stars.
 */
#include "ui/stage/train/GUITrain.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetCollider.h"
#include "masterdata/tables/DBC_Field.h"
#include "net/protocol/GStageClearInfo.h"
#include "player/GUserDataMgr.h"
#include "ui/framework/GUIWidgetGrayScale.h"
#include "ui/widgets/GUIKavraFont.h"

void GUITrain::SetData(const DBC_Field& field, eState state) {
  if (GUIKavraFont* label = FieldLabel.Get()) label->SetText(std::string(field.StageTitle()));
  GUserDataMgr* user = GUserDataMgr::Get();
  std::shared_ptr<GStageClearInfo> info = user ? user->GetStageClearInfo(field.ID) : nullptr;
  const int32_t score = info ? info->Score : 0;
  // A score of 2 shows stars 0 and 1 and hides the rest; without a clear record the score is 0 and
  // all are hidden.
  for (size_t k = 0; k < Stars.size(); ++k)
    if (engine::Sprite* star = Stars[k].Get()) star->gameObject()->SetActive(static_cast<int32_t>(k) < score);
  const bool clear = state == eState::Clear;
  if (engine::WidgetCollider* collider = AutoplayBtnCollider.Get()) collider->SetEnabled(clear);
  if (engine::GameObject* gray = GrayScale.Get()) {
    if (clear)
      GUIWidgetGrayScale::Restore(gameObject(), gray);
    else
      GUIWidgetGrayScale::Apply(gameObject(), gray, true, true, kGrayOrder);
  }
}
