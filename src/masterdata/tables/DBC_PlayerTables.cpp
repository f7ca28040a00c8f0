// The player tables.
#include <algorithm>

#include "masterdata/store/DBC_TableImpl.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Player.h"
#include "masterdata/tables/DBC_Player_BasicDeck.h"
#include "masterdata/tables/DBC_Player_LevelAbility.h"
#include "masterdata/tables/DBC_Player_LevelEXP.h"
#include "masterdata/tables/DBC_Player_SlotPrice.h"
#include "masterdata/tables/DBC_Player_TutorialDeck.h"

// Defines the six player tables and the queries on them. The finders pass a predicate to First, so
// with duplicate keys the earliest row wins, and callers must handle a result of none. The
// experience sum walks the rows from Select, while the model and portrait getters choose between
// an item's art and the class defaults held in the row itself.
DBC_DEFINE_TABLE(DBC_Player)
DBC_DEFINE_TABLE(DBC_Player_BasicDeck)
DBC_DEFINE_TABLE(DBC_Player_LevelAbility)
DBC_DEFINE_TABLE(DBC_Player_LevelEXP)
DBC_DEFINE_TABLE(DBC_Player_SlotPrice)
DBC_DEFINE_TABLE(DBC_Player_TutorialDeck)

const DBC_Player* DBC_Player::OfJob(Type_Job job) {
  return First([&](const DBC_Player& r) { return r.Job == static_cast<int32_t>(job); });
}

std::vector<int32_t> DBC_Player::NormalAttacks() const {
  std::vector<int32_t> out;
  // The search through `out` keeps the order of first occurrence: 5, 7, 5, 0, 9, 0, 0, 0 gives 5,
  // 7, 9.
  for (int32_t id : {NAttack01, NAttack02, NAttack03, NAttack04, NAttack05, NAttack06, NAttack07, NAttack08})
    if (id != 0 && std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
  return out;
}

std::string DBC_Player::AvatarModel(Type_AvatarEquipPosition position, const DBC_Item* equipped) const {
  // An equipped item decides alone: its answer is returned even when empty, whereas Portrait falls
  // back to the class.
  if (equipped) return equipped->AvatarModel(position);
  switch (position) {
    case Type_AvatarEquipPosition::AvatarWeaponRight: return BasicWeaponRight;
    case Type_AvatarEquipPosition::AvatarWeaponLeft: return BasicWeaponLeft;
    case Type_AvatarEquipPosition::AvatarBody: return BasicBody;
    default: return {};
  }
}

std::string DBC_Player::Portrait(const DBC_Item* avatarItem, bool circle) const {
  if (avatarItem) {
    const std::string& own = circle ? avatarItem->CharIconCircle : avatarItem->CharIconSquare;
    if (!own.empty()) return own;
  }
  return circle ? BasicCharIconCircle : BasicCharIconSquare;
}

const DBC_Player_LevelAbility* DBC_Player_LevelAbility::Find(Type_Job job, int32_t level) {
  return First([&](const DBC_Player_LevelAbility& r) { return r.Job == static_cast<int32_t>(job) && r.Level == level; });
}

const DBC_Player_LevelAbility* DBC_Player_LevelAbility::FindByLevel(int32_t level) {
  return First([&](const DBC_Player_LevelAbility& r) { return r.Level == level; });
}

int64_t DBC_Player_LevelEXP::ExpBelowLevel(int32_t level) {
  // Summed in 64 bits because the 32-bit requirements can add up beyond their own range. With 100,
  // 250 and 400 for levels 1 to 3, level 3 yields 350 and level 1 yields 0.
  int64_t sum = 0;
  for (const DBC_Player_LevelEXP* row : Select())
    if (row->Level < level) sum += row->RequireEXP;
  return sum;
}

const DBC_Player_SlotPrice* DBC_Player_SlotPrice::FindBySlot(int32_t playerSlot) {
  return First([&](const DBC_Player_SlotPrice& r) { return r.PlayerSlot == playerSlot; });
}
