#pragma once
// The card of every card list and grid ("Card_CardEdit"): a card face with six
// state marks (new, selected, protected, in the default deck, cannot go into
// the deck, cannot be used here), the one-shot equip effect and the slot
// control that makes it answer touches (added by Initialize by slot type,
// destroyed by Clear). A list takes it from the pool, calls Initialize, draws
// and refreshes it, and calls Clear before giving it back; Clear switches all
// marks on, so the next SetStateIcons decides them.

#include <functional>
#include <memory>

#include "ui/cards/GUICard_Base.h"
#include "ui/cards/GUICard_SlotCtrl.h"

class GUIFx;
class GUIWndBase;
namespace engine {
class ScrollView;
class Widget;
}  // namespace engine

class GUICardDeck_CommonCard : public GUICard_Base {
 public:
  using Action = std::function<void()>;

  engine::Ref<engine::GameObject> m_NewNotice;
  engine::Ref<engine::GameObject> m_Selected;
  engine::Ref<engine::GameObject> m_Protected;
  engine::Ref<engine::GameObject> m_Equip;
  engine::Ref<engine::GameObject> m_Equip_NA;
  engine::Ref<engine::GameObject> m_Extract_NA;
  engine::Ref<engine::Widget> m_FxWidget;
  BOOST_DESCRIBE_CLASS(GUICardDeck_CommonCard, (GUICard_Base),
                       (m_NewNotice, m_Selected, m_Protected, m_Equip, m_Equip_NA, m_Extract_NA, m_FxWidget), (), ())

  // Prepares a pooled card for a list: the control of the slot type (None
  // keeps the one there is), its callbacks (the update callback is the
  // owner's UpdateData, else that of the nearest window), drag forwarding to
  // the list's scroll view, the scale ((0,0,0) counts as one) and visibility.
  void Initialize(GUICard_SlotCtrl::eType type, GUIWndBase* owner, engine::ScrollView* scroll, Action click,
                  Action longTap, engine::Vector3 scale, bool visible);
  void SetCallBack(Action act, GUIWndBase* wnd);
  void UpdateCtrl(const GUICtrl_Base& savedState);
  void ShowFx();
  void HideFx();
  // The six marks from the owned card's state flags.
  void SetStateIcons(uint32_t cardGUID);
  void OnShowDetail();
  void InitScroll();

  void Clear() override;
  bool CopyUIFromAnother(const GUICard_Base* other) override;
  bool SetUIFromDBC(const DBC_Card* card, bool showAdd) override;
  void SetEnchantLv(const DBC_Card& card) override;

  GUICard_SlotCtrl* Controller() const { return m_Controller.Get(); }
  const std::shared_ptr<GUIFx>& Fx() const { return m_Fx; }

 protected:
  void OnCreate() override;
  void CheckPicture() override;

  engine::Ref<GUICard_SlotCtrl> m_Controller;
  std::shared_ptr<GUIFx> m_Fx;
};
