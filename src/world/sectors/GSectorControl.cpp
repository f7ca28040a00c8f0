/*
 * Passes a box centred on the object's current position to the sector manager each frame.
 */
#include "world/sectors/GSectorControl.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "world/sectors/GSectorMgr.h"

void GSectorControl::Update() {
  if (GSectorMgr* mgr = GSectorMgr::Get()) mgr->UpdateSector(engine::Bounds(transform()->position(), m_VisibleSize));
}
