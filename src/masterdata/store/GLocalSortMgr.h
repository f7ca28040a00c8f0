#pragma once
// The sort order the player chose per item list, kept across restarts in the
// local file "LocalSort" ({"LocalSort":{"Store":220001,...}}: list types by name,
// the chosen sort button's interface-string id as the value). Loaded once when
// the manager is first used, written whole on every change. A missing, empty or
// unreadable file gives an empty record; a failed write keeps the record in
// memory.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/EnumNames.h"
#include "core/GSingletoneByClass.h"
#include "masterdata/types/Type_UIGameString.h"

#define G_LOCAL_SORT_TYPE_VALUES(X) \
  X(None, 0) \
  X(Equip_Weapon, 1) \
  X(Equip_Armor, 2) \
  X(Equip_Acce, 3) \
  X(Equip_Consume, 4) \
  X(Equip_Avatar, 5) \
  X(Store, 6) \
  X(Forge_Reinforce_Weapon, 7) \
  X(Forge_Reinforce_Armor, 8) \
  X(Forge_Promotion_Weapon, 9) \
  X(Forge_Promotion_Armor, 10) \
  X(Forge_Carving_Weapon, 11) \
  X(Forge_Carving_Armor, 12) \
  X(Forge_Carving_Acce, 13) \
  X(Forge_Carving_Holystone, 14) \
  X(Forge_Extract_Weapon, 15) \
  X(Forge_Extract_Armor, 16) \
  X(Forge_Extract_Acce, 17) \
  X(Msn, 18) \
  X(Max, 19)
G_ENUM(GLocalSortType, int32_t, G_LOCAL_SORT_TYPE_VALUES)

struct GLocalSortInfo {
  std::map<GLocalSortType, Type_UIGameString> LocalSort;
};

class GLocalSortMgr : public GSingletoneByClass<GLocalSortMgr> {
 public:
  static constexpr const char* kFileName = "LocalSort";

  void OnCreateInstance() override;

  // The stored choice for the list, or DefaultString.
  Type_UIGameString GetTypeInfo(GLocalSortType type) const;
  // Stores the choice (replacing an earlier one) and saves the file at once.
  void SetTypeInfo(GLocalSortType type, Type_UIGameString id);
  void Load();
  void Save();

  // The file the record is kept in.
  static std::string FullPath();

  Type_UIGameString DefaultString = Type_UIGameString::Sort_BTN_SortBasic;

 private:
  friend class GSingletoneByClass<GLocalSortMgr>;
  GLocalSortMgr() = default;

  std::optional<GLocalSortInfo> m_Data;
};
