/*
 * Fills one row of the rank list and marks its rank as passed, current or ahead by comparing its
 * order with the player's grade. The same row object can be filled again for another rank, so
 * SetInfo first undoes the earlier marks and grey.
 */
#include "ui/social/rank/GUIMilitaryRankSlot.h"

#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_MilitaryRank.h"
#include "masterdata/tables/DBC_MilitaryRank.h"
#include "net/protocol/GPlayerData.h"
#include "ui/framework/GUIWidgetGrayScale.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {
constexpr int kGrayOrder = 100;
}  // namespace

void GUIMilitaryRankSlot::SetInfo(const DBC_MilitaryRank* row) {
  if (engine::GameObject* mark = SelectIcon.Get()) mark->SetActive(false);
  if (engine::GameObject* flag = CompleteFlag.Get()) flag->SetActive(false);
  GUIWidgetGrayScale::Restore(gameObject(), gameObject());
  if (!row) return;
  if (engine::Sprite* icon = RankIcon.Get()) icon->SetSpriteName(row->Icon);
  if (const DBC_Type_MilitaryRank* type = DBC_Type_MilitaryRank::GetById(row->MilitaryRankName))
    if (GUIKavraFont* title = Title.Get()) title->SetText(type->Name());
  if (GUIKavraFont* text = Explain.Get()) text->SetText(row->Script());
  const GPlayerData* me = GAvatar::FindPlayerData();
  if (!me) return;
  // With grade 4 the current order is 5: orders 1 to 4 get the complete flag, 5 the select mark,
  // and 6 and above turn grey.
  const int32_t current = me->MilGrade + 1;
  if (row->RankOrder == current) {
    if (engine::GameObject* mark = SelectIcon.Get()) mark->SetActive(true);
  } else if (row->RankOrder > current) {
    GUIWidgetGrayScale::Apply(gameObject(), gameObject(), true, true, kGrayOrder);
  } else if (engine::GameObject* flag = CompleteFlag.Get()) {
    flag->SetActive(true);
  }
}
