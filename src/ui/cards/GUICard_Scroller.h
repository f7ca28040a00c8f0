#pragma once
// Binds a supplier's id list to a recycling scroll view: every visible item's
// card slot (GUICard_ScrollSlotBase, found once per item object and cached)
// gets the click and update callbacks and shows its owned card. The items
// are rows of three cells under the scroll view's wrap content.

#include <boost/describe/class.hpp>

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "ui/widgets/scroll/GUIScrollView.h"

class GUICard_ScrollSlotBase;
class GUIWndBase;

class GUICard_Scroller : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  static constexpr int kColumns = 3;

  engine::Ref<GUIScrollView> m_Scroll;
  BOOST_DESCRIBE_CLASS(GUICard_Scroller, (), (m_Scroll), (), ())

  // `datas` is the supplier's own list; it must outlive the scroller's use.
  void Init(const std::vector<uint32_t>* datas);
  void SetOwner_Click(Action click, GUIWndBase* window);
  void SetClickAct(Action click) { m_Click = std::move(click); }
  void UpdateData(TypeScollReset type);
  virtual void ChangeScroll(engine::GameObject* obj, int wrapIndex, int realIndex);
  void Clear();
  // The visible slot showing the card plays its equip effect; its object, or none.
  engine::GameObject* GetCardFxByID(uint32_t id, bool childSlot);
  engine::GameObject* GetScrollitem(int index, bool childSlot);
  bool IsInit() const { return m_IsInit; }

 protected:
  const std::vector<uint32_t>* Datas() const { return m_Datas; }

 private:
  GUICard_ScrollSlotBase* SlotOf(engine::GameObject* obj);
  engine::GameObject* Cell(int row, int column) const;

  Action m_Click;
  engine::Ref<GUIWndBase> m_Wnd;
  const std::vector<uint32_t>* m_Datas = nullptr;
  struct Cached {
    engine::Ref<engine::GameObject> item;
    engine::Ref<GUICard_ScrollSlotBase> slot;
  };
  std::unordered_map<const engine::GameObject*, Cached> m_Slots;
  bool m_IsInit = false;
};

// The scroller of the card-making list, whose ids are DBC_Card_Making ids:
// each row shows the card made, its material and the material the bag holds.
class GUICard_ScrollerbyTable : public GUICard_Scroller {
 public:
  void ChangeScroll(engine::GameObject* obj, int wrapIndex, int realIndex) override;
};
