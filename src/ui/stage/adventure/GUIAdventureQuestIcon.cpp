/*
 * Hides all three sprites before showing the one chosen by the status, so no mark of an earlier
 * status stays visible; a separate handler opens the quest popup by its window name.
 */
#include "ui/stage/adventure/GUIAdventureQuestIcon.h"

#include "engine/GameObject.h"
#include "ui/framework/GUIMgr.h"

void GUIAdventureQuestIcon::SetStatus(int32_t completeStatus) {
  for (const auto* s : {&Sprite_Ing, &Sprite_Next, &Sprite_New})
    if (engine::GameObject* g = s->Get()) g->SetActive(false);
  const engine::Ref<engine::GameObject>* shown = nullptr;
  switch (completeStatus) {
    case 1: shown = &Sprite_New; break;
    case 2: shown = &Sprite_Ing; break;
    case 3: shown = &Sprite_Next; break;
    // Any other status, such as 0, leaves the whole mark hidden.
    default: break;
  }
  if (shown)
    if (engine::GameObject* g = shown->Get()) g->SetActive(true);
}

void GUIAdventureQuestIcon::OnShowQuestPopup() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUIByName(kEpicPopup, {});
}
