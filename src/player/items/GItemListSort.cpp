/*
 * Orders item lists in two independent ways. ItemSort looks up a table row for the chosen sort,
 * reads the keys of the items once, then fills a new list group by group, sorting each group by
 * the row's key chain. The static comparisons judge one pair at a time and can be chained through
 * SortAction. Both read definition values with 0 standing in for a missing row, and both take job
 * data from the local character at the time of the call.
 */
#include "player/items/GItemListSort.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_Item.h"
#include "net/protocol/GPlayerData.h"
#include "player/items/GItem.h"
#include "world/avatar/GAvatar.h"

namespace {

// --- Shared tests ----------------------------------------------------------------

int32_t CharacterJob() {
  // With no local character the job is 0, so only items of no job count as the character's own.
  const GPlayerData* player = GAvatar::FindPlayerData();
  return player ? player->Job : 0;
}

int32_t CharacterLevel() {
  const GPlayerData* player = GAvatar::FindPlayerData();
  return player ? player->Level : 0;
}

// Compares with < alone instead of subtracting, so extreme values cannot overflow and unsigned
// 64-bit ids work too.
template <class T>
int Cmp(T x, T y) {
  return x < y ? -1 : (y < x ? 1 : 0);
}

// b's value against a's: larger values first, negated when `reverse`.
template <class T>
int Desc(T a, T b, bool reverse) {
  // The arguments are swapped to put the larger first: for a = 5 and b = 3, Cmp(3, 5) is -1 and a
  // leads; with reverse it becomes 1 and b leads.
  return GItemListSort::ReverseValue(Cmp(b, a), reverse);
}

bool IsType(int32_t type, std::initializer_list<Type_Item> types) {
  for (Type_Item t : types)
    if (type == static_cast<int32_t>(t)) return true;
  return false;
}

// The item types of the usable group of the sorts.
bool IsUsableGroupType(int32_t type) {
  using enum Type_Item;
  // Wider than IsConsumeType by the last three box types, so a RandomEquBox joins the usable group
  // of ItemSort but fails the pairwise consume test.
  return IsType(type, {CardPack, ConsumeItem, BuffItem, Relic, RandomAccBox, RandomWeaBox, RandomAmoBox,
                       RandomAccessoryBox, RandomEquBox, RandomAvaBox});
}

// The seven item types the two-item usable comparisons test.
bool IsConsumeType(int32_t type) {
  using enum Type_Item;
  return IsType(type, {CardPack, ConsumeItem, BuffItem, Relic, RandomAccBox, RandomWeaBox, RandomAmoBox});
}

bool IsMaterialType(int32_t type) { return IsType(type, {Type_Item::Holystone, Type_Item::RawMaterial}); }

// A culture-aware order of names: letters compared without case first, then
// with lower case before upper case; other characters by code point.
int CompareNames(const std::string& a, const std::string& b) {
  // Folds only A to Z. Working on unsigned char keeps bytes of 128 and above after ASCII; as
  // signed values they would come first.
  auto fold = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; };
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = fold(static_cast<unsigned char>(a[i])), y = fold(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // A name that is a prefix of the other comes first, so "Ring" precedes "Ring +1". Past this
  // check the lengths are equal, which the next loop relies on.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Only letter case can still differ here. For "ring" against "Ring" the first byte is lower
  // case, giving -1, so "ring" leads.
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return (a[i] >= 'a' && a[i] <= 'z') ? -1 : 1;
  return 0;
}

struct RowValues {
  int32_t job = 0, category = 0, itemType = 0, rare = 0, level = 0, requireLevel = 0, id = 0;
};

// Reads ItemTable directly instead of Row(), so sorting a row-less item yields zeros and logs
// nothing.
RowValues ValuesOf(const GItem& item) {
  RowValues v;
  if (const DBC_Item* row = item.ItemTable) {
    v = {row->Job, row->Category, row->ItemType, row->Rare, row->Level, row->RequireLevel, row->ID};
  }
  return v;
}

bool IsOwnJob(int32_t job, int32_t characterJob) { return job == characterJob || job == 0; }

// --- The sort table -----------------------------------------------------------------

enum class Group { OwnJobNew, OtherJobNew, OwnJobOld, OtherJobOld, OwnJob, OtherJob, Usable, Material, All };
// The enumerators double as indexes into SortKeys::number, which has eight entries for Equipped to
// TableId. Name has to stay last, outside that range; a new numeric key needs a larger array and a
// line in KeysOf.
enum class Key { Equipped, Job, Rarity, Ability, ItemLevel, RequireLevel, ItemType, TableId, Name };

// One step of a key chain; desc puts the larger value first.
struct ChainLink {
  Key key;
  bool desc;
};

// One sort choice. Groups are output in the listed order, and the chain decides order inside a
// group; a later link counts only when the earlier ones tie.
struct SortRow {
  Type_UIGameString id;
  std::vector<Group> groups;
  std::vector<ChainLink> chain;
};

const std::vector<SortRow>& SortTable() {
  using enum Type_UIGameString;
  constexpr bool D = true, A = false;
  // Shared by the usable and material sorts, which differ only in which of the two groups comes
  // first.
  const std::vector<ChainLink> usable = {{Key::Equipped, D}, {Key::ItemType, A},     {Key::Rarity, D},
                                         {Key::RequireLevel, D}, {Key::Job, A}, {Key::TableId, A}};
  const std::vector<Group> jobs = {Group::OwnJob, Group::OtherJob};
  // Built on the first call and kept, so the reference returned and iterators into it stay valid
  // during a sort.
  static const std::vector<SortRow> table = {
      {Sort_BTN_SortBasic,
       {Group::OwnJobNew, Group::OtherJobNew, Group::OwnJobOld, Group::OtherJobOld},
       {{Key::Equipped, D}, {Key::Job, D}, {Key::Rarity, D}, {Key::Ability, D}, {Key::ItemLevel, D}, {Key::TableId, A}}},
      {Sort_BTN_SortGradeHigh, jobs, {{Key::Rarity, D}, {Key::Equipped, D}, {Key::Ability, D}, {Key::TableId, A}}},
      {Sort_BTN_SortGradeLow, jobs, {{Key::Rarity, A}, {Key::Equipped, D}, {Key::Ability, D}, {Key::TableId, A}}},
      {Sort_BTN_SortAttackHigh, jobs,
       {{Key::Ability, D}, {Key::Equipped, D}, {Key::Job, D}, {Key::Rarity, D}, {Key::TableId, A}}},
      {Sort_BTN_SortAttackLow, jobs,
       {{Key::Ability, A}, {Key::Equipped, D}, {Key::Job, D}, {Key::Rarity, D}, {Key::TableId, A}}},
      {Sort_BTN_SortDiffenceHigh, jobs,
       {{Key::Job, D}, {Key::Ability, D}, {Key::Equipped, D}, {Key::Rarity, D}, {Key::TableId, A}}},
      {Sort_BTN_SortDiffenceLow, jobs,
       {{Key::Job, D}, {Key::Ability, D}, {Key::Equipped, D}, {Key::Rarity, A}, {Key::TableId, A}}},
      {Sort_BTN_SortParts, jobs,
       {{Key::ItemType, A}, {Key::Job, D}, {Key::Rarity, D}, {Key::Equipped, D}, {Key::Ability, D}, {Key::TableId, A}}},
      {Sort_BTN_SortUsable, {Group::Usable, Group::Material}, usable},
      {Sort_BTN_SortMaterial, {Group::Material, Group::Usable}, usable},
      {Sort_BTN_Name, {Group::All}, {{Key::Name, A}, {Key::Rarity, D}, {Key::TableId, A}}},
  };
  return table;
}

// What the sort reads of one item, read once.
struct SortKeys {
  std::array<int64_t, 8> number{};  // by Key, Name excluded
  std::string name;
  bool ownJob = false, isNew = false, usable = false, material = false;
};

SortKeys KeysOf(const GItem& item, int32_t characterJob, bool withName) {
  const RowValues v = ValuesOf(item);
  SortKeys k;
  k.number[static_cast<size_t>(Key::Equipped)] = item.HasFlags(ItemFlags::Equipped) ? 1 : 0;
  k.number[static_cast<size_t>(Key::Job)] = v.job;
  k.number[static_cast<size_t>(Key::Rarity)] = v.rare;
  // Tests the row first because GetTotalAbility would log a warning for an item without one.
  k.number[static_cast<size_t>(Key::Ability)] = item.ItemTable ? item.GetTotalAbility() : 0;
  k.number[static_cast<size_t>(Key::ItemLevel)] = v.level;
  k.number[static_cast<size_t>(Key::RequireLevel)] = v.requireLevel;
  k.number[static_cast<size_t>(Key::ItemType)] = v.itemType;
  k.number[static_cast<size_t>(Key::TableId)] = v.id;
  // The name is fetched only for a chain that compares names, which spares a string per item in
  // the other sorts.
  if (withName && item.ItemTable) k.name = item.ItemTable->ItemName();
  k.ownJob = IsOwnJob(v.job, characterJob);
  k.isNew = item.m_IsNew;
  k.usable = IsUsableGroupType(v.itemType);
  k.material = IsMaterialType(v.itemType);
  return k;
}

// Within one table row the groups do not overlap: new against old, own job against other, usable
// types against material types.
bool InGroup(const SortKeys& k, Group g) {
  switch (g) {
    case Group::OwnJobNew: return k.ownJob && k.isNew;
    case Group::OtherJobNew: return !k.ownJob && k.isNew;
    case Group::OwnJobOld: return k.ownJob && !k.isNew;
    case Group::OtherJobOld: return !k.ownJob && !k.isNew;
    case Group::OwnJob: return k.ownJob;
    case Group::OtherJob: return !k.ownJob;
    case Group::Usable: return k.usable;
    case Group::Material: return k.material;
    case Group::All: return true;
  }
  return false;
}

}  // namespace

void GItemListSort::ItemSort(Type_UIGameString type, std::vector<ItemPtr>& itemList) const {
  const auto& table = SortTable();
  auto row = std::find_if(table.begin(), table.end(), [&](const SortRow& r) { return r.id == type; });
  if (row == table.end()) {
    GLog::LogPellan("{0}{1}{2}", "?????????????????????????", ToString(type), "sort none type");
    return;
  }
  const int32_t job = CharacterJob();
  const bool withName = std::any_of(row->chain.begin(), row->chain.end(), [](const ChainLink& l) { return l.key == Key::Name; });
  std::vector<SortKeys> keys;
  keys.reserve(itemList.size());
  // A null entry still gets a default key set, so keys[i] keeps describing itemList[i]. With
  // ownJob and isNew false, it lands among the old items of other jobs in the basic sort.
  for (const ItemPtr& item : itemList) keys.push_back(item ? KeysOf(*item, job, withName) : SortKeys{});

  // Tells whether item x goes before item y, by index. For a descending Rarity link with 5 against
  // 3, Cmp gives 1, the flip makes it -1, and x goes first. Full ties return false, as a strict
  // ordering for stable_sort requires.
  auto before = [&](size_t x, size_t y) {
    for (const ChainLink& link : row->chain) {
      int c = link.key == Key::Name ? CompareNames(keys[x].name, keys[y].name)
                                    : Cmp(keys[x].number[static_cast<size_t>(link.key)],
                                          keys[y].number[static_cast<size_t>(link.key)]);
      if (link.desc) c = -c;
      if (c != 0) return c < 0;
    }
    return false;
  };

  std::vector<ItemPtr> result;
  result.reserve(itemList.size());
  // Marks items already written out, so an item is output once even if it also matched a later
  // group.
  std::vector<bool> placed(itemList.size(), false);
  std::vector<size_t> members;
  for (Group group : row->groups) {
    members.clear();
    for (size_t i = 0; i < itemList.size(); ++i)
      if (!placed[i] && InGroup(keys[i], group)) members.push_back(i);
    // Sorts indexes, not items, so the keys stay in place; stability keeps ties in input order.
    std::stable_sort(members.begin(), members.end(), before);
    for (size_t i : members) {
      placed[i] = true;
      result.push_back(itemList[i]);
    }
  }
  // Matters for the usable and material sorts, where a weapon, for example, is in neither group.
  // In the other sorts the groups cover every item. Either way the result has as many entries as
  // the input.
  for (size_t i = 0; i < itemList.size(); ++i)
    if (!placed[i]) result.push_back(itemList[i]);
  itemList = std::move(result);
}

// --- Two-item comparisons ----------------------------------------------------------

int GItemListSort::CompareLevel(const GItem& a, const GItem& b, bool) {
  // Separates only reachable from unreachable: at level 30, a requirement of 40 goes behind one of
  // 20, while 10 and 20 tie.
  const int32_t level = CharacterLevel();
  const bool aOver = ValuesOf(a).requireLevel > level, bOver = ValuesOf(b).requireLevel > level;
  if (aOver && !bOver) return 1;
  if (bOver && !aOver) return -1;
  return 0;
}

int GItemListSort::CompareJob(const GItem& a, const GItem& b, bool) {
  const int32_t job = CharacterJob();
  const int32_t aJob = ValuesOf(a).job, bJob = ValuesOf(b).job;
  const bool aOwn = IsOwnJob(aJob, job), bOwn = IsOwnJob(bJob, job);
  // Two own-job items fall through to the table id. For two items of other jobs, the larger job
  // number goes first.
  if (aOwn && bOwn) return CompareTableId(a, b, false);
  if (aOwn) return -1;
  if (bOwn) return 1;
  return Cmp(bJob, aJob);
}

int GItemListSort::CompareTableId(const GItem& a, const GItem& b, bool) {
  const int32_t x = ValuesOf(a).id, y = ValuesOf(b).id;
  // The same table id is settled by which item is worn. Otherwise the higher id leads, the
  // opposite of the ascending TableId links in the sort table.
  if (x == y) return OrderByEquiped(a, b, false);
  return x > y ? -1 : 1;
}

int GItemListSort::CompareTotalAbility(const GItem& a, const GItem& b, bool reverse) {
  // Chosen by the category of the first item's row, so it is meaningful for pairs of one category;
  // accessories and the rest tie.
  switch (static_cast<Type_ItemCategory>(ValuesOf(a).category)) {
    case Type_ItemCategory::Weapon: return CompareTotalAp(a, b, reverse);
    case Type_ItemCategory::Protection: return CompareTotalDp(a, b, reverse);
    default: return 0;
  }
}

int GItemListSort::CompareTotalAp(const GItem& a, const GItem& b, bool reverse) {
  return Desc(a.GetTotalAbilityAp(), b.GetTotalAbilityAp(), reverse);
}

int GItemListSort::CompareTotalDp(const GItem& a, const GItem& b, bool reverse) {
  return Desc(a.GetTotalAbilityDp(), b.GetTotalAbilityDp(), reverse);
}

// Generates one comparison per row field. A missing row counts as 0, and the larger value leads
// unless reversed.
#define G_COMPARE_ROW_FIELD(Name, field)                                             \
  int GItemListSort::Name(const GItem& a, const GItem& b, bool reverse) {            \
    const int32_t x = a.ItemTable ? a.ItemTable->field : 0;                          \
    const int32_t y = b.ItemTable ? b.ItemTable->field : 0;                          \
    return Desc(x, y, reverse);                                                      \
  }
G_COMPARE_ROW_FIELD(CompareRare, Rare)
G_COMPARE_ROW_FIELD(CompareItemType, ItemType)
G_COMPARE_ROW_FIELD(ComparePhysicAp, PhysicAp)
G_COMPARE_ROW_FIELD(CompareMagicAp, MagicAp)
G_COMPARE_ROW_FIELD(CompareSoulAp, SoulAp)
G_COMPARE_ROW_FIELD(ComparePhysicDp, PhysicDp)
G_COMPARE_ROW_FIELD(CompareMagicDp, MagicDp)
G_COMPARE_ROW_FIELD(CompareSoulDp, SoulDp)
#undef G_COMPARE_ROW_FIELD

int GItemListSort::CompareReinforceValue(const GItem& a, const GItem& b, bool reverse) {
  // The reinforcement level comes from the server record, not from the definition row's own Level;
  // a missing record counts as 0.
  return Desc(a.ItemData ? a.ItemData->Level : 0, b.ItemData ? b.ItemData->Level : 0, reverse);
}

int GItemListSort::CompareObjectId(const GItem& a, const GItem& b, bool reverse) {
  return Desc(a.GetObjectId(), b.GetObjectId(), reverse);
}

// The larger socket count leads, and the reverse argument has no effect here.
int GItemListSort::CompareCarvingSlot(const GItem& a, const GItem& b, bool) {
  const int32_t x = GUtil::GetOpenSocketCount(a.ItemData.get()), y = GUtil::GetOpenSocketCount(b.ItemData.get());
  return x > y ? -1 : (x < y ? 1 : 0);
}

int GItemListSort::CompareType(const GItem&, const GItem& b, bool reverse) {
  return ReverseValue(Cmp(ValuesOf(b).category, static_cast<int32_t>(Type_ItemCategory::Weapon)), reverse);
}

int GItemListSort::OrderByEquiped(const GItem& a, const GItem& b, bool) {
  const bool x = a.HasFlags(ItemFlags::Equipped), y = b.HasFlags(ItemFlags::Equipped);
  if (x == y) return 0;
  return x ? -1 : 1;
}

// New items lead as 1 against 0; reverse puts them last.
int GItemListSort::OrderByNewItem(const GItem& a, const GItem& b, bool reverse) {
  return Desc(a.m_IsNew ? 1 : 0, b.m_IsNew ? 1 : 0, reverse);
}

namespace {

// Lifts one category above the rest. Two items of other categories tie, which leaves them to the
// next comparison in a chain.
int CategoryFirst(const GItem& a, const GItem& b, Type_ItemCategory category) {
  const int32_t x = ValuesOf(a).category, y = ValuesOf(b).category, c = static_cast<int32_t>(category);
  if (x == y) return 0;
  if (x == c) return -1;
  if (y == c) return 1;
  return 0;
}

int TypeFirst(const GItem& a, const GItem& b, bool (*test)(int32_t)) {
  const int32_t x = ValuesOf(a).itemType, y = ValuesOf(b).itemType;
  if (x == y) return 0;
  if (test(x)) return -1;
  if (test(y)) return 1;
  return 0;
}

}  // namespace

int GItemListSort::OrderByWeapon(const GItem& a, const GItem& b, bool) {
  return CategoryFirst(a, b, Type_ItemCategory::Weapon);
}
int GItemListSort::OrderByArmor(const GItem& a, const GItem& b, bool) {
  return CategoryFirst(a, b, Type_ItemCategory::Protection);
}
int GItemListSort::OrderByAccessory(const GItem& a, const GItem& b, bool) {
  return CategoryFirst(a, b, Type_ItemCategory::Accessory);
}
int GItemListSort::OrderByAvatar(const GItem& a, const GItem& b, bool) {
  return CategoryFirst(a, b, Type_ItemCategory::Avatar);
}

int GItemListSort::CompareUsableItem(const GItem& a, const GItem& b, bool) { return TypeFirst(a, b, IsConsumeType); }
int GItemListSort::CompareMaterialItem(const GItem& a, const GItem& b, bool) {
  return TypeFirst(a, b, IsMaterialType);
}
int GItemListSort::CompareConsume(const GItem& a, const GItem&, bool) {
  return IsConsumeType(ValuesOf(a).itemType) ? -1 : 1;
}
int GItemListSort::CompareMaterial(const GItem& a, const GItem&, bool) {
  return IsMaterialType(ValuesOf(a).itemType) ? -1 : 1;
}

// Ascending by name whatever reverse says.
int GItemListSort::CompareItemName(const GItem& a, const GItem& b, bool) {
  return CompareNames(a.ItemTable ? a.ItemTable->ItemName() : "", b.ItemTable ? b.ItemTable->ItemName() : "");
}

int GItemListSort::SortAction(const std::vector<functionInfo>& functions, const GItem& a, const GItem& b) {
  // Empty entries are skipped because calling an empty std::function throws. With OrderByEquiped
  // then CompareRare, two worn items of rarity 3 and 5 tie on the first, and the second returns 1,
  // so b leads.
  for (const functionInfo& f : functions)
    if (f.func)
      if (int r = f.func(a, b, f.reverse); r != 0) return r;
  return 0;
}
