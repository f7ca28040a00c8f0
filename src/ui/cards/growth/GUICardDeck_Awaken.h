#pragma once
// The awaken tab's page and its result presentation.
//
// GUICardDeck_Awaken turns the first selected level-9 card into the card its
// awakening row names, for the row's material (every bag stack counted) and
// gold. It shows the card to come, the material and the gold; accept asks
// (10308), then refuses a card below level 9 (10311), too little material
// (the selection is cleared) or gold (10307, the gold shop), and sends.
//
// GUICardDeck_AwakenRes: a full-screen 3D effect, then the effects of the
// awakening and the new card; back is allowed at 14.3 s. A wrong parameter
// list frees the card request and allows back at once.
//
// Labels: 0 gold, 1 guide (nothing selected), 2 material name.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Routine.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"
#include "ui/framework/GUIFull3DFx.h"

class DBC_Item;
class GUIAmountDisplay;
class GUICardDeck_ConfirmCtrl;
class GUICardDeck_ResultInfo;
class GUICard_SupplierbyTableShow;
class GUIFx;
class GUIItemSlot;
namespace engine {
class Widget;
}

class GUICardDeck_Awaken : public GUICardDeck_SelectedCardsList {
 public:
  engine::Ref<GUICardDeck_ConfirmCtrl> m_ConfirmCtrl;
  engine::Ref<GUICard_SupplierbyTableShow> m_TableSupplier;
  engine::Ref<GUIAmountDisplay> m_AmountUI;
  engine::Ref<engine::GameObject> m_ItemSlotDummy;
  BOOST_DESCRIBE_CLASS(GUICardDeck_Awaken, (GUICardDeck_SelectedCardsList),
                       (m_ConfirmCtrl, m_TableSupplier, m_AmountUI, m_ItemSlotDummy), (), ())

  void onInitialize() override;
  void onShow(const ObjectArray& params) override;
  void UpdateData() override;
  void onClose() override;
  void onDestory() override;

  void OnAccept();
  void OnDecline();
  void Send_Awake();
  void MoveStore();
  void Recv_Success(const std::any& reply);
  virtual void Recv_Failed(int32_t code);

  int32_t OldResId() const { return m_OldResId; }
  const DBC_Item* ReqMaterial() const { return m_ReqMaterial; }

 private:
  void SetMainContext();
  void ShowItem(int32_t itemId);

  engine::Ref<GUICardDeck_AwakenWindow> m_CastOwner;
  std::vector<uint32_t>* m_SelectedCards = nullptr;
  const DBC_Item* m_ReqMaterial = nullptr;
  std::map<int32_t, int32_t> m_CashingTable;
  engine::Ref<GUIItemSlot> m_RewardSlot;
  int32_t m_OldResId = 0;
  int32_t m_ShownMaterial = 0;  // the item the icon shows
};

class GUICardDeck_AwakenRes : public GUICardDeck_ResultPart {
 public:
  std::vector<engine::Ref<engine::Widget>> m_FxWidgets;
  engine::Ref<engine::GameObject> m_BG;
  engine::Ref<GUICardDeck_ResultInfo> m_Info;
  BOOST_DESCRIBE_CLASS(GUICardDeck_AwakenRes, (), (m_FxWidgets, m_BG, m_Info), (), ())

  void onShow(const ObjectArray& params) override;
  void onClose() override;

  int32_t ResTableID() const { return m_ResTableID; }
  const std::vector<std::shared_ptr<GUIFx>>& Fxs() const { return m_Fxs; }
  // The card row of the coming show (its window's Begin hands it over); a
  // show without one leaves at once.
  void SetNext(int32_t madeCard) { m_Next = madeCard; }

 private:
  std::optional<int32_t> m_Next;
  engine::Routine Phases();
  void AddFx(size_t widget, const char* name);
  void RemoveLastFx();

  std::vector<std::shared_ptr<GUIFx>> m_Fxs;
  GUIFull3DFx m_Fx3D;
  int32_t m_ResTableID = 0;
  engine::Coroutine m_Routine;
};
