/*
 * Ties a trigger box in the scene to a portal row and opens the stage-entry window on arrival.
 * MDBIndex must be set before OnArrivedEvent, because the row is looked up from it at that moment.
 */
#include "world/movement/GPortalArea.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "masterdata/tables/DBC_Npc_Portal.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "world/GWorldWindows.h"

void GPortalArea::CreateCollisionMesh() {
  // Each call adds another box and m_BoxCollider follows the latest, so call this once per portal.
  engine::BoxCollider* box = gameObject()->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  m_BoxCollider = engine::Ref<engine::BoxCollider>(box);
}

const DBC_Npc_Portal* GPortalArea::GetMDB() const { return DBC_Npc_Portal::GetById(MDBIndex); }

void GPortalArea::OnArrivedEvent() {
  GWorldWindows::Get().FadeStageEntry(StageEntryArgs{.portal = GetMDB(),
                                                     .autoEntry = GAutoPlayMgr::IsRunning(),
                                                     .autoEntryWait = kAutoEntryWait,
                                                     .difficulty = Type_DifficultyBattle::Normal});
}
