/*
 * Turns a list of card instance ids into a filtered set and writes that set, ordered by the chosen
 * key chain, into the owner's vector. InitBaseSortType sets the limits for the kind of list and
 * gathers passing ids in m_BaseDivider; Initialize copies them into m_Collector and m_Index, which
 * have to hold the same ids. A choice reaches MySort, which has Ordered read fresh keys and sort
 * them. Initialize leaves the owner's list untouched until a choice is applied.
 */
#include "ui/cards/GUISlotCardSorter.h"

#include <algorithm>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/GPlayerData.h"
#include "world/avatar/GAvatar.h"

namespace {

// These must equal the numeric values of the strings MyInitData adds, because ToInt turns a choice
// into its number and Ordered returns nothing for a number not listed here.
constexpr int32_t kSortBasic = 220001;
constexpr int32_t kSortGradeHigh = 220002;
constexpr int32_t kSortGradeLow = 220003;
constexpr int32_t kSortElement = 220011;

// What the key chains compare, read once per card.
struct SortKeys {
  uint32_t index;
  bool newArrival, ownJob, notAvaliable, used, naEquip;
  int32_t rare, level, faction, school, id;
};

// a before b when the key puts it first; 0 when equal on the key.
template <class T>
int Desc(T a, T b) { return a > b ? -1 : a < b ? 1 : 0; }
template <class T>
int Asc(T a, T b) { return a < b ? -1 : a > b ? 1 : 0; }
int SetFirst(bool a, bool b) { return Desc(int(a), int(b)); }
int ClearFirst(bool a, bool b) { return Asc(int(a), int(b)); }

// The first key that differs decides. State flags stand above rarity here, so with equal
// newArrival, ownJob and notAvaliable an unused card of rare 2 comes before a used one of rare 5.
int CompareBasic(const SortKeys& a, const SortKeys& b) {
  if (int c = SetFirst(a.newArrival, b.newArrival)) return c;
  if (int c = SetFirst(a.ownJob, b.ownJob)) return c;
  if (int c = ClearFirst(a.notAvaliable, b.notAvaliable)) return c;
  if (int c = ClearFirst(a.used, b.used)) return c;
  if (int c = ClearFirst(a.naEquip, b.naEquip)) return c;
  if (int c = Desc(a.rare, b.rare)) return c;
  if (int c = Desc(a.level, b.level)) return c;
  if (int c = Desc(a.faction, b.faction)) return c;
  if (int c = Desc(a.school, b.school)) return c;
  return Desc(a.id, b.id);
}

// used, notAvaliable and naEquip come after id, so they only separate copies of the same row, and
// set flags go first, the reverse of CompareBasic.
int CompareGrade(const SortKeys& a, const SortKeys& b, bool high) {
  if (int c = SetFirst(a.ownJob, b.ownJob)) return c;
  if (int c = high ? Desc(a.rare, b.rare) : Asc(a.rare, b.rare)) return c;
  if (int c = Desc(a.level, b.level)) return c;
  if (int c = Asc(a.id, b.id)) return c;
  if (int c = SetFirst(a.used, b.used)) return c;
  if (int c = SetFirst(a.notAvaliable, b.notAvaliable)) return c;
  return SetFirst(a.naEquip, b.naEquip);
}

int CompareElement(const SortKeys& a, const SortKeys& b) {
  if (int c = SetFirst(a.ownJob, b.ownJob)) return c;
  if (int c = Asc(a.school, b.school)) return c;
  if (int c = Desc(a.rare, b.rare)) return c;
  if (int c = Desc(a.level, b.level)) return c;
  if (int c = Asc(a.id, b.id)) return c;
  if (int c = SetFirst(a.used, b.used)) return c;
  if (int c = SetFirst(a.notAvaliable, b.notAvaliable)) return c;
  return SetFirst(a.naEquip, b.naEquip);
}

}  // namespace

void GUISlotCardSorter::MyInitData() {
  // The order fixes the indices: Initialize passes 3 as the default, which is Sort_BTN_SortBasic
  // here, so adding or moving a choice can change the default.
  for (Type_UIGameString id : {Type_UIGameString::Sort_BTN_SortElement, Type_UIGameString::Sort_BTN_SortGradeLow,
                               Type_UIGameString::Sort_BTN_SortGradeHigh, Type_UIGameString::Sort_BTN_SortBasic})
    AddObject(std::make_shared<std::any>(id));
}

void GUISlotCardSorter::Initialize(std::vector<uint32_t>* cards, Action onCompleted, eType type,
                                   const std::vector<uint32_t>* target, eCategory cate) {
  m_ResCards = cards;
  InitBaseSortType(type, target, cate);
  ClearCollector();
  for (uint32_t id : m_BaseDivider) {
    // A repeated id in the source empties both sets and returns before the slider is set up, so
    // its choices and completion stay as they were.
    if (Contains(id)) {
      GLog::LogWarning("TmpCard must Empty. objID : {0}", id);
      m_BaseDivider.clear();
      ClearCollector();
      return;
    }
    Collect(id);
  }
  GUISlot_Slider::Initialize(3, std::move(onCompleted), true);
}

void GUISlotCardSorter::InitBaseSortType(eType type, const std::vector<uint32_t>* target, eCategory cate) {
  m_BaseDivider.clear();
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  // The end values are exclusive: an m_LvEnd of 10 admits levels up to 9, so a start of 9 admits
  // level 9 alone, and rarity limits 1 and 6 mean 1 through 5.
  auto set = [this](int32_t rare0, int32_t rare1, int32_t lv0, eCardType illust) {
    m_RareStart = rare0;
    m_RareEnd = rare1;
    m_LvStart = lv0;
    m_LvEnd = 10;
    m_JobStart = 0;
    m_JobEnd = 4;
    m_CartType = illust;
  };
  switch (type) {
    case eType::Card_Common:
    case eType::Card_Reinforce:
    case eType::Card_Edit: set(1, 6, 1, eCardType::Common_Guild_Illust); break;
    case eType::Card_Awaken: set(1, 6, 9, eCardType::Common); break;
    case eType::Card_Synthesis: set(1, 5, 9, eCardType::Common_Illust); break;
    // The limits follow the first selected card: with CardRare 3 they become 3 and 4, so just
    // rarity 3 passes. Without a usable selection the return leaves m_BaseDivider empty and the
    // limits unchanged.
    case eType::Card_SynthesisSE: {
      const std::vector<uint32_t>& selected = mgr->Card_GetSelectedCards();
      const uint32_t first = selected.empty() ? 0 : selected.front();
      if (first == 0) {
        GLog::LogCounter0("This type must have a one selected Card");
        return;
      }
      const GCardData* card = mgr->Card_Find(first);
      if (!card) {
        GLog::LogWarning("Can't Find a card. ID : {0}", first);
        return;
      }
      const DBC_Card* row = DBC_Card::GetById(card->EntryID);
      if (!row) {
        GLog::LogWarning("DBC_Card have not this Data. TableID : {0}", card->EntryID);
        return;
      }
      set(row->CardRare, row->CardRare + 1, 9, eCardType::Common_Illust);
      break;
    }
    // Other types keep the limits already in the members, whether the initial ones or those of an
    // earlier call.
    default: break;
  }
  const GCardDeckData* defaultDeck = type == eType::Card_Edit ? mgr->Deck_GetDefault() : nullptr;
  const std::vector<uint32_t> all = target ? std::vector<uint32_t>{} : mgr->Card_GetOrig();
  // A null target means the whole collection, while an empty target is a real source and yields no
  // cards.
  const std::vector<uint32_t>& source = target ? *target : all;
  for (uint32_t id : source) {
    const GCardData* card = mgr->Card_Find(id);
    if (!card) {
      GLog::LogWarning("Can't Find a card. ID : {0}", id);
      continue;
    }
    const DBC_Card* row = DBC_Card::GetById(card->EntryID);
    if (!row) {
      GLog::LogWarning("Wrong card in deck. EntryID : {0}", card->EntryID);
      return;
    }
    if (defaultDeck && defaultDeck->FindCard(id)) continue;
    if (!PassesFilter(*row)) continue;
    switch (cate) {
      case eCategory::Category_Attack:
      case eCategory::Category_Defence:
      case eCategory::Category_Special:
        // This continue acts on the for loop, so the card is dropped; Category_Common accepts
        // cards of any UsageType.
        if (row->UsageType != static_cast<int32_t>(cate)) continue;
        break;
      default: break;
    }
    m_BaseDivider.push_back(id);
  }
}

bool GUISlotCardSorter::PassesFilter(const DBC_Card& row) const {
  if (row.CardRare < m_RareStart || row.CardRare >= m_RareEnd) return false;
  if (row.Job < m_JobStart || row.Job >= m_JobEnd) return false;
  if (row.CardLevel < m_LvStart || row.CardLevel >= m_LvEnd) return false;
  switch (m_CartType) {
    case eCardType::Common: return row.CardIllust == 1;
    case eCardType::Common_Illust: return row.CardIllust == 1 || row.CardIllust == 2;
    default: return true;
  }
}

std::vector<uint32_t> GUISlotCardSorter::Ordered(int32_t sortId) const {
  // Checked up front because the comparator's default branch would treat an unknown id as the
  // element order.
  if (sortId != kSortBasic && sortId != kSortGradeHigh && sortId != kSortGradeLow && sortId != kSortElement) return {};
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  const GPlayerData* player = GAvatar::FindPlayerData();
  const int32_t job = player ? player->Job : 0;
  std::vector<SortKeys> keys;
  keys.reserve(m_Collector.size());
  for (uint32_t index : m_Collector) {
    const GCardData* card = mgr->Card_Find(index);
    const DBC_Card* row = card ? DBC_Card::GetById(card->EntryID) : nullptr;
    if (!row) {
      GLog::LogWarning("Can't Find a card. ID : {0}", index);
      continue;
    }
    keys.push_back({index, card->HasFlag(ItemSlotFlag::NewArrival), row->Job == job,
                    card->HasFlag(ItemSlotFlag::NotAvaliable), card->HasFlag(ItemSlotFlag::Used),
                    card->HasFlag(ItemSlotFlag::NAEquip), row->CardRare, row->CardLevel, row->CardFaction,
                    row->CardSchool, row->ID});
  }
  auto by = [sortId](const SortKeys& a, const SortKeys& b) {
    switch (sortId) {
      case kSortBasic: return CompareBasic(a, b) < 0;
      case kSortGradeHigh: return CompareGrade(a, b, true) < 0;
      case kSortGradeLow: return CompareGrade(a, b, false) < 0;
      default: return CompareElement(a, b) < 0;
    }
  };
  // Stable, so cards equal on the whole chain, such as copies with the same flags, keep their
  // order in m_Collector.
  std::stable_sort(keys.begin(), keys.end(), by);
  std::vector<uint32_t> out;
  out.reserve(keys.size());
  for (const SortKeys& k : keys) out.push_back(k.index);
  return out;
}

void GUISlotCardSorter::MySort(const GSliderChoice& choice) {
  if (!m_ResCards) return;
  // Ordered reads m_Collector and not this list, so it can be cleared first. A null choice becomes
  // 0, which is no sort id, and leaves the list empty.
  m_ResCards->clear();
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  for (uint32_t index : Ordered(GUISlotForSlider::ToInt(choice)))
    if (!m_ExceptSelectView || !mgr->Card_FindInSelected(index)) m_ResCards->push_back(index);
}

void GUISlotCardSorter::BaseSort(std::vector<uint32_t>& out) {
  const std::vector<uint32_t> ordered = Ordered(kSortBasic);
  out.insert(out.end(), ordered.begin(), ordered.end());
}

// Takes the ids without the type or category filter and drops repeats. One id missing from the
// collection leaves the set empty. Do not pass the CollectorCards reference, because the clear
// would empty it before the loop.
void GUISlotCardSorter::UpdateData(const std::vector<uint32_t>& cards) {
  ClearCollector();
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  for (uint32_t id : cards) {
    if (!mgr->Card_Find(id)) {
      GLog::LogWarning("Wrong Card in Deck");
      ClearCollector();
      return;
    }
    if (!Contains(id)) Collect(id);
  }
}

bool GUISlotCardSorter::TryAddData(uint32_t id) {
  if (!GCardDeckMgr::Get()->Card_Find(id)) {
    GLog::LogWarning("Can't Find Card in CardCollection");
    return false;
  }
  if (Contains(id)) return false;
  Collect(id);
  return true;
}

// m_Index tells first whether the id is present; after that the find must hit, because both
// containers hold the same ids. The other cards keep their order.
void GUISlotCardSorter::TryRemoveData(uint32_t id) {
  if (m_Index.erase(id) == 0) return;
  m_Collector.erase(std::find(m_Collector.begin(), m_Collector.end(), id));
}

void GUISlotCardSorter::ClearCollector() {
  m_Collector.clear();
  m_Index.clear();
}

// Callers check Contains first: a repeat would sit twice in m_Collector but once in m_Index, and
// one TryRemoveData would leave a copy behind.
void GUISlotCardSorter::Collect(uint32_t id) {
  m_Collector.push_back(id);
  m_Index.insert(id);
}
