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

enum class GLocalSortType : int32_t {
  None = 0,
  Equip_Weapon = 1,
  Equip_Armor = 2,
  Equip_Acce = 3,
  Equip_Consume = 4,
  Equip_Avatar = 5,
  Store = 6,
  Forge_Reinforce_Weapon = 7,
  Forge_Reinforce_Armor = 8,
  Forge_Promotion_Weapon = 9,
  Forge_Promotion_Armor = 10,
  Forge_Carving_Weapon = 11,
  Forge_Carving_Armor = 12,
  Forge_Carving_Acce = 13,
  Forge_Carving_Holystone = 14,
  Forge_Extract_Weapon = 15,
  Forge_Extract_Armor = 16,
  Forge_Extract_Acce = 17,
  Msn = 18,
  Max = 19,
};
G_ENUM_NAMES(GLocalSortType)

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
