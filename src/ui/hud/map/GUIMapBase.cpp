/*
 * Resolves the user's current field id to its table row, or to null.
 */
#include "ui/hud/map/GUIMapBase.h"

#include "masterdata/tables/DBC_Field.h"
#include "player/GUserDataMgr.h"

void GUIMapBase::UpdateField() {
  GUserDataMgr* user = GUserDataMgr::GetIfSafe();
  m_CurField = user ? DBC_Field::GetById(user->GetCurrentField()) : nullptr;
}
