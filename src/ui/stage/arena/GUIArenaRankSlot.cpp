/*
 * Fills one row of the league list from an arena league row and the type row it refers to; without
 * a type row the slot keeps its previous content.
 */
#include "ui/stage/arena/GUIArenaRankSlot.h"

#include "masterdata/enumtables/DBC_Type_League.h"
#include "masterdata/tables/DBC_ArenaLeague.h"

void GUIArenaRankSlot::SetInfo(const DBC_ArenaLeague& row) {
  const DBC_Type_League* type = DBC_Type_League::GetById(row.LeagueDetail);
  if (!type) return;
  if (engine::Sprite* mark = LeagueMark.Get()) mark->SetSpriteName(type->LeagueIcon);
  if (engine::Sprite* num = LeagueNumIcon.Get()) num->SetSpriteName(type->LeagueNumIcon);
  if (GUIKavraFont* label = LeagueTypeLabel.Get()) label->SetText(type->Name());
  GUIKavraFont* score = LeagueTypeScoreLabel.Get();
  if (!score) return;
  // ListedScore may hold no value; the label then keeps its old text.
  if (type->ID == 1) {
    if (std::optional<int32_t> next = row.ListedScore())
      score->SetText(Type_UIGameString::Mode_Arena_PopUp_ArenaScoreBronze, *next);
  } else {
    score->SetText(Type_UIGameString::Mode_Arena_PopUp_ArenaScore, row.StandardScore);
  }
}
