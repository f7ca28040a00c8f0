#pragma once
// The sort and filter menu of every card list: a slot slider with four sort
// choices (element, grade low, grade high, basic; basic by default). Its
// owner (a card supplier) hands it an id list to fill, the kind of list and a
// usage category. Initialize collects the owned cards the kind allows (the
// collected set, by instance id, in source order); every applied choice
// writes the collected ids in the chosen order into the owner's list, leaving
// out the selected cards when ExceptSelectView is on, and then the slider runs
// the owner's completion. TryAddData, TryRemoveData and UpdateData keep the
// collected set in step with the owner's list and do not sort.
//
// The set holds instance ids; the cards and their rows are read when sorting,
// so the state flags the card manager recomputed last are the ones that
// count. A collected card that has left the collection or lost its row is
// left out of the result with a warning. Main thread only.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "ui/cards/GUISlot_Slider.h"

class DBC_Card;

class GUISlotCardSorter : public GUISlot_Slider {
 public:
  enum class eType : int32_t {
    None = -1,
    Card_Common = 0,
    Card_Awaken = 1,
    Card_Synthesis = 2,
    Card_SynthesisSE = 3,
    Card_Reinforce = 4,
    Card_Edit = 5,
  };
  enum class eCategory : int32_t { Category_Common = 0, Category_Attack = 1, Category_Defence = 2, Category_Special = 3 };
  enum class eCardType : int32_t {
    Illust = 0,
    Guild = 1,
    Common = 2,
    Illust_Guild = 3,
    Common_Illust = 4,
    Common_Guild = 5,
    Common_Guild_Illust = 6,
  };

  int32_t m_RareStart = 0;
  int32_t m_RareEnd = 6;
  int32_t m_LvStart = 0;
  int32_t m_LvEnd = 10;
  int32_t m_JobStart = 0;
  int32_t m_JobEnd = 4;
  eCardType m_CartType = eCardType::Common_Guild_Illust;

  // `cards` is the owner's list, which every sort overwrites; it must outlive
  // the sorter's use of it. `target` is the source of ids (none: every owned
  // card).
  void Initialize(std::vector<uint32_t>* cards, Action onCompleted, eType type, const std::vector<uint32_t>* target,
                  eCategory cate);
  void InitBaseSortType(eType type, const std::vector<uint32_t>* target, eCategory cate);
  void MyInitData() override;
  void MySort(const GSliderChoice& choice) override;
  // Appends the collected cards in the basic order.
  virtual void BaseSort(std::vector<uint32_t>& out);
  // The collected set becomes exactly these owned cards.
  void UpdateData(const std::vector<uint32_t>& cards);
  using GUISlot_Slider::UpdateData;
  bool TryAddData(uint32_t id);
  void TryRemoveData(uint32_t id);
  bool Contains(uint32_t id) const { return m_Index.count(id) != 0; }

  bool ExceptSelectView() const { return m_ExceptSelectView; }
  void SetExceptSelectView(bool except) { m_ExceptSelectView = except; }
  std::vector<uint32_t>* ResCards() const { return m_ResCards; }
  const std::vector<uint32_t>& CollectorCards() const { return m_Collector; }
  const std::vector<uint32_t>& BaseDivider() const { return m_BaseDivider; }

  // The collected ids ordered by a sort id (220001, 220002, 220003, 220011);
  // empty for any other id.
  std::vector<uint32_t> Ordered(int32_t sortId) const;

 private:
  void ClearCollector();
  void Collect(uint32_t id);
  bool PassesFilter(const DBC_Card& row) const;

  bool m_ExceptSelectView = false;
  std::vector<uint32_t> m_Collector;
  std::unordered_set<uint32_t> m_Index;
  std::vector<uint32_t> m_BaseDivider;
  std::vector<uint32_t>* m_ResCards = nullptr;
};
