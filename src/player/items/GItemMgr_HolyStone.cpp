// Holy stones of the item store: the row cache, the stones set into worn
// equipment, their summed bonuses and the option text of a stone item.

#include <chrono>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_HolyStone.h"
#include "masterdata/tables/DBC_Spell.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"

// The bonus columns a stone adds to the same-named spell columns.
#define G_HOLYSTONE_BONUS_COLUMNS(X)                                                                       \
  X(Dmg01) X(Dmg02) X(AreaWidth) X(AreaHeight) X(Radius) X(MoveDistance) X(MoveSpeed) X(AttackRange)    \
  X(AuraChance01) X(AuraTime01) X(AuraCount01) X(AuraValue01) X(AuraDistance01) X(AuraSpeed01)          \
  X(AuraArea01) X(AuraSchoolValue01) X(DotDmg01)                                                        \
  X(AuraChance02) X(AuraTime02) X(AuraCount02) X(AuraValue02) X(AuraDistance02) X(AuraSpeed02)          \
  X(AuraArea02) X(AuraSchoolValue02) X(DotDmg02)                                                        \
  X(AuraChance03) X(AuraTime03) X(AuraCount03) X(AuraValue03) X(AuraDistance03) X(AuraSpeed03)          \
  X(AuraArea03) X(AuraSchoolValue03) X(DotDmg03)                                                        \
  X(SchoolValue) X(MissileCount) X(SummonCount) X(SummonTime)

namespace {

constexpr const char* kWrongKey = "HolyStoneDBC key value is not correct or DBC_Holystone is wrong";

// Expands the column list into one addition per column, so every listed column must exist under
// the same name in both row types; a missing one fails to compile. Each value is cast to the type
// of the total's column before it is added, so with an integer total a fraction is cut per stone:
// 1.5 and 1.5 would add up to 2, not 3.
void AddBonus(DBC_Spell& total, const DBC_Item_HolyStone& stone) {
#define G_ADD_BONUS(col) total.col += static_cast<decltype(total.col)>(stone.col);
  G_HOLYSTONE_BONUS_COLUMNS(G_ADD_BONUS)
#undef G_ADD_BONUS
}

}  // namespace

// --- The cache ------------------------------------------------------------------

void GItemMgr::HolyStone_Cashing::Initialize() {
  const auto start = std::chrono::steady_clock::now();
  auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  GLog::LogWarning("Start HolyStone_Cashing : {0}", 0.0);
  // When the table is not ready the maps stay unfilled. Later lookups by group and level then
  // miss, warn and return null.
  if (!DBC_Item_HolyStone::CheckCache()) {
    GLog::LogWarning("!!!!!!!!!!!!!!!!! DBC_Item_HolyStone Error !!!!!!!!!!!!!!!!!!!!!!!");
    return;
  }
  for (const DBC_Item_HolyStone* row : DBC_Item_HolyStone::Select()) {
    // emplace keeps the first row of a (group, level) pair; a later duplicate is ignored.
    HolyStoneDBCs.emplace(std::make_pair(row->HolyStoneGroupID, row->Level), row);
    // Stones without a spell are reachable by group and level only. Skipping them keeps 0 out of
    // the two spell maps.
    if (row->SpellGroupID == 0) continue;
    // A group has a row per level, so the same pair comes up repeatedly and only its first
    // occurrence is stored. If two groups share a spell group, the reverse lookup yields the group
    // whose row came first.
    HolyStoneToSpellGrooupDBCs.try_emplace(row->SpellGroupID, row->HolyStoneGroupID);
    HolyStoneToSpellIdDBCs.try_emplace(row->HolyStoneGroupID, row->SpellGroupID);
  }
  GLog::LogWarning("End HolyStone_Cashing : {0}", seconds());
}

// Needs an exact match of both parts: with levels 1 and 2 stored, level 3 gives null and a warning
// rather than the nearest row. Callers must test the result.
const DBC_Item_HolyStone* GItemMgr::HolyStone_Cashing::GetHolyStonebyTupleKey(int32_t groupId, int32_t level) const {
  auto it = HolyStoneDBCs.find({groupId, level});
  if (it != HolyStoneDBCs.end()) return it->second;
  GLog::LogWarning(kWrongKey);
  return nullptr;
}

// Uses the remembered id when there is one, otherwise scans the spell table by group and remembers
// the hit, which is why the method is not const. Misses are not remembered, so an unknown group is
// scanned and warned about on each call. A remembered id without a row returns an empty name and
// does not fall back to the scan.
std::string GItemMgr::HolyStone_Cashing::GetSpellNamebyHolyStoneGroupID(int32_t groupId) {
  if (auto it = HolyStoneToSpellIdDBCs.find(groupId); it != HolyStoneToSpellIdDBCs.end()) {
    if (const DBC_Spell* spell = DBC_Spell::GetById(it->second)) return spell->SpellName();
    GLog::LogWarning("DBC_Spell does not exist Id : {0}", it->second);
    return {};
  }
  const DBC_Spell* spell = DBC_Spell::First([&](const DBC_Spell& r) { return r.GroupID == groupId; });
  if (!spell) {
    GLog::LogWarning("DBC_Spell does not exist GroupId : {0}", groupId);
    return {};
  }
  HolyStoneToSpellIdDBCs[groupId] = spell->ID;
  return spell->SpellName();
}

// --- Stone items ------------------------------------------------------------------

const DBC_Item* GItemMgr::GetItembyHolyStoneGroupID(int32_t holyGroupID) {
  // Rejecting 0 here keeps it from ever becoming a key of the item map.
  if (holyGroupID == 0) {
    GLog::LogWarning("HolyStone Id is wrong. {0}", holyGroupID);
    return nullptr;
  }
  // This map is filled on demand by this method, unlike the maps built in Initialize. It holds
  // item ids, and the row is fetched again on each hit.
  auto& known = m_HolyCashing.HolyStoneToItemDBCs;
  if (auto it = known.find(holyGroupID); it != known.end()) return DBC_Item::GetById(it->second);
  const DBC_Item* item = DBC_Item::OfHolyStoneGroup(holyGroupID);
  if (!item) {
    GLog::LogWarning("{0}. Id {1}", kWrongKey, holyGroupID);
    return nullptr;
  }
  known[holyGroupID] = item->ID;
  return item;
}

// Goes in two steps, from spell group to stone group and from there to the item. The first map is
// not filled on demand, so nothing is found before Initialize has run.
const DBC_Item* GItemMgr::GetItembySpellID(int32_t spellGroupID) {
  if (spellGroupID == 0) {
    GLog::LogWarning("Spell Group Id is wrong. {0}", spellGroupID);
    return nullptr;
  }
  auto& bySpell = m_HolyCashing.HolyStoneToSpellGrooupDBCs;
  auto it = bySpell.find(spellGroupID);
  if (it == bySpell.end()) {
    GLog::LogWarning("{0}. Id {1}", kWrongKey, spellGroupID);
    return nullptr;
  }
  return GetItembyHolyStoneGroupID(it->second);
}

std::string GItemMgr::GetHolyStoneOption(const GItem* item) {
  const DBC_Item* itemRow = item ? item->Row() : nullptr;
  // A null item and an item without a row both continue as group 0 and share the lookup and
  // failure path below.
  const int32_t group = itemRow ? itemRow->HolystoneGroupID : 0;
  const DBC_Item_HolyStone* row = ItemHolyStoneGroupIDToHolyStoneID(group);
  if (!row) {
    GLog::LogWarning("HolyStone can Not find");
    return {};
  }
  // A stone that carries a spell is described by the spell's name and a suffix saying it can be
  // engraved. The option columns are read only for stones without a spell.
  if (row->SpellGroupID != 0) {
    if (group == 0) return {};
    return GFormat::Format("{0} {1}", m_HolyCashing.GetSpellNamebyHolyStoneGroupID(group), "각인 가능");
  }
  // OptionValue01 goes into the option's name and OptionValue02 is the number shown. With a unit
  // the number is formatted through the unit's UI string, without one it is printed plainly. If a
  // unit is set but there is no localizer, the value stays empty.
  const Type_UIGameString unit = GUtil::GetOptionTypeUnit(row->ItemOption);
  std::string value;
  if (unit != Type_UIGameString::None) {
    if (GLocalizeMgr* loc = GLocalizeMgr::Get()) value = loc->FormatByUIString(unit, row->OptionValue02);
  } else {
    value = GFormat::Format("{0}", row->OptionValue02);
  }
  return GUtil::GetItemRealOption(row->ItemOption, row->OptionValue01) + " " + value;
}

// --- Worn stones and their totals -------------------------------------------------

std::vector<GHolyStoneInArmyParts>& GItemMgr::GetEquipedHolystoneDataList() {
  // The list is a member that is rebuilt on each call and returned by reference. A caller that
  // keeps the reference sees it change when any method here gathers the worn stones again.
  m_EquipStoneList.clear();
  for (const auto& [slot, item] : m_Equip.GetEquip()) {
    if (!item || !item->ItemData) continue;
    const GItemData& d = *item->ItemData;
    const std::pair<int32_t, int32_t> sockets[] = {
        {d.Socket01, d.SocketLv01}, {d.Socket02, d.SocketLv02}, {d.Socket03, d.SocketLv03}};
    // A group above 0 marks a filled socket. Sockets (5,2), (0,0), (5,1) give the entries {5,2}
    // and {5,1}; equal stones are not merged, so each one counts in the totals.
    for (const auto& [group, level] : sockets)
      if (group > 0) m_EquipStoneList.push_back({group, level});
  }
  return m_EquipStoneList;
}

std::map<int32_t, std::vector<const DBC_Item_HolyStone*>> GItemMgr::GetEquipedHolystoneList() {
  std::map<int32_t, std::vector<const DBC_Item_HolyStone*>> out;
  for (const GHolyStoneInArmyParts& stone : GetEquipedHolystoneDataList()) {
    // A worn stone without a row is left out (its lookup warns).
    if (const DBC_Item_HolyStone* row = m_HolyCashing.GetHolyStonebyTupleKey(stone.GroupID, stone.Level))
      out[row->HolyStoneGroupID].push_back(row);
  }
  return out;
}

// All or nothing, unlike GetEquipedHolystoneList: the first stone without a row ends the run with
// false, and m_EquipStoneDBCList then holds only the rows found before it.
bool GItemMgr::CalcEquipedHolystoneList() {
  // Called for its side effect of refilling m_EquipStoneList, which the loop reads.
  GetEquipedHolystoneDataList();
  m_EquipStoneDBCList.clear();
  for (const GHolyStoneInArmyParts& stone : m_EquipStoneList) {
    const DBC_Item_HolyStone* row = m_HolyCashing.GetHolyStonebyTupleKey(stone.GroupID, stone.Level);
    if (!row) {
      GLog::LogWarning("HolyStone Cashing Failed");
      return false;
    }
    m_EquipStoneDBCList.push_back(row);
  }
  return true;
}

// Must run again after worn stones change, since the total is stored and not computed on reading.
// If a row is missing, the previous total stays in place.
void GItemMgr::SetTotalAbilityByEquipedHolystone() {
  if (!CalcEquipedHolystoneList()) return;
  // Starting from a fresh row rather than the stored total keeps repeated calls from adding the
  // same stones twice. With no stones worn, this fresh row replaces the old total.
  DBC_Spell total;
  for (const DBC_Item_HolyStone* row : m_EquipStoneDBCList) AddBonus(total, *row);
  m_HolystoneTotalAbility = total;
}
