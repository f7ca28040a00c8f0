#include "world/movement/GPortalArea.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "masterdata/tables/DBC_Npc_Portal.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "ui/framework/GUIMgr.h"

void GPortalArea::CreateCollisionMesh() {
  engine::BoxCollider* box = gameObject()->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  m_BoxCollider = engine::Ref<engine::BoxCollider>(box);
}

const DBC_Npc_Portal* GPortalArea::GetMDB() const { return DBC_Npc_Portal::GetById(MDBIndex); }

void GPortalArea::OnArrivedEvent() {
  GUIMgr::FadeUIOf(kEntryWindow, ObjectArray{GetMDB(), GAutoPlayMgr::IsRunning(), kAutoEntryWait,
                                             Type_DifficultyBattle::Normal});
}
