// The NPC tables.
#include <algorithm>
#include <unordered_set>

#include "core/GLog.h"
#include "masterdata/store/DBC_TableImpl.h"
#include "masterdata/tables/DBC_NPC_ShopSecret.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_Npc_Button.h"
#include "masterdata/tables/DBC_Npc_Contents.h"
#include "masterdata/tables/DBC_Npc_Portal.h"
#include "masterdata/tables/DBC_StageFields.h"
#include "masterdata/types/Type_UIGameString.h"

// Defines the NPC tables and the queries that the interface runs on them: finding an NPC by stage
// or id, listing NPCs, choosing panel entries and listing shop products. The queries filter rows
// with First or Select and return pointers to the rows, not copies. For a shop, Products picks and
// sorts the rows, then PurchaseLimit and IsSoldOut answer for a single product.
DBC_DEFINE_TABLE(DBC_Npc)
DBC_DEFINE_TABLE(DBC_Npc_Button)
DBC_DEFINE_TABLE(DBC_Npc_Contents)
DBC_DEFINE_TABLE(DBC_Npc_Portal)
DBC_DEFINE_TABLE(DBC_NPC_ShopSecret)

const DBC_Npc* DBC_Npc::FindByStageField(int32_t fieldId, Type_DifficultyBattle difficulty) {
  // Any other difficulty matches no NPC, so it returns before DBC_FieldOfDifficulty is asked for a
  // field.
  if (difficulty != Type_DifficultyBattle::Normal && difficulty != Type_DifficultyBattle::Hard &&
      difficulty != Type_DifficultyBattle::Hell)
    return nullptr;
  return First([&](const DBC_Npc& r) { return DBC_FieldOfDifficulty(r, difficulty) == fieldId; });
}

std::vector<const DBC_Npc*> DBC_Npc::ListedNpcs() {
  return Select([](const DBC_Npc& r) {
    // The test is an inclusive range on the enum's numbers, so a kind numbered between these two
    // is listed as well.
    return r.NPCType >= static_cast<int32_t>(Type_NPC::NPC_RelictBox) &&
           r.NPCType <= static_cast<int32_t>(Type_NPC::NPC_Adamantium);
  });
}

std::vector<const DBC_Npc*> DBC_Npc::MonsterBookNpcs() {
  return Select([](const DBC_Npc& r) { return r.MonsterBook; });
}

const DBC_Npc_Button* DBC_Npc_Button::FindByNpc(int32_t npcId) {
  return First([&](const DBC_Npc_Button& r) { return r.Npc == npcId; });
}

std::vector<const DBC_Npc_Contents*> DBC_Npc_Contents::PanelEntries(int32_t npcId) {
  std::vector<const DBC_Npc_Contents*> entries;
  // Holds the NpcState values already taken for this NPC. The NPC test comes first in the
  // condition below, so rows of other NPCs never claim a state. Rows with states 1, 1, 2 yield the
  // first and the third.
  std::unordered_set<int32_t> states;
  for (const DBC_Npc_Contents* row : Select())
    if (row->Npc == npcId && states.insert(row->NpcState).second) entries.push_back(row);
  return entries;
}

std::optional<std::vector<const DBC_NPC_ShopSecret*>> DBC_NPC_ShopSecret::Products(Type_NPC shop, int32_t groupId) {
  std::vector<const DBC_NPC_ShopSecret*> products;
  const int32_t kind = static_cast<int32_t>(shop);
  switch (shop) {
    case Type_NPC::NPC_RelictBox:
    case Type_NPC::NPC_Adamantium:
      products = Select([&](const DBC_NPC_ShopSecret& r) { return r.NpcType == kind; });
      break;
    case Type_NPC::NPC_SecretShop:
      // Only the secret shop filters by group; for the other two kinds groupId is ignored.
      products = Select([&](const DBC_NPC_ShopSecret& r) { return r.NpcType == kind && r.GroupID == groupId; });
      break;
    default:
      GLog::LogWarning("Wrong Type come in");
      // An empty optional means an unsupported shop kind, while a supported shop without matching
      // rows returns an empty list.
      return std::nullopt;
  }
  // The sort must be stable to keep table order among equal values: rows with TabOrderValue 2, 1,
  // 1 come out as second, third, first.
  std::stable_sort(products.begin(), products.end(),
                   [](const DBC_NPC_ShopSecret* a, const DBC_NPC_ShopSecret* b) { return a->TabOrderValue < b->TabOrderValue; });
  return products;
}

std::optional<DBC_PurchaseLimit> DBC_NPC_ShopSecret::PurchaseLimit() const {
  // Only the first nonzero limit counts. With monthly 0, character 5 and account 10 the result is
  // 5 per character, and the account limit is not reported.
  if (MonthlyLimit != 0) return DBC_PurchaseLimit{Type_UIGameString::NPCStore_SecretShop_LimitMonthly, MonthlyLimit};
  if (CharLimit != 0) return DBC_PurchaseLimit{Type_UIGameString::NPCStore_SecretShop_LimitChar, CharLimit};
  if (AccountLimit != 0) return DBC_PurchaseLimit{Type_UIGameString::NPCStore_SecretShop_LimitAccount, AccountLimit};
  return std::nullopt;
}

bool DBC_NPC_ShopSecret::IsSoldOut(int32_t bought) const {
  const auto limit = PurchaseLimit();
  // A product without a limit is never sold out. With a limit of 5, 4 bought still leaves the slot
  // open and 5 blocks it. The count passed in must cover the same period or scope as the limit
  // that PurchaseLimit picks.
  return limit && bought >= limit->Limit;
}
