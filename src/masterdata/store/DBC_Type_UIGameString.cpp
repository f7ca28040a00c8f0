/*
 * Defines the table and resolves a row's name through its ID, not through its Name_Lang value.
 */
#include "masterdata/store/DBC_Type_UIGameString.h"

#include "masterdata/store/DBC_TableImpl.h"
#include "masterdata/store/GLocalizeMgr.h"

DBC_DEFINE_TABLE(DBC_Type_UIGameString)

std::string DBC_Type_UIGameString::Name() const {
  GLocalizeMgr* mgr = GLocalizeMgr::Get();
  return mgr ? mgr->FindByUIString(static_cast<Type_UIGameString>(ID)) : std::string();
}
