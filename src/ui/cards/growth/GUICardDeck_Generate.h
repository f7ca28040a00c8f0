#pragma once
// Card making at the card-making NPC (50001).
//
// GUICardDeck_GenerateNpcWindow ("Card_GenerateNpc") holds the NPC's talk
// panel GUICardDeck_GenerateNpc and shows beside it, one at a time, the recipe
// list GUICardDeck_GenerateListWindow or the ready page
// GUICardDeck_GenerateReadyWindow. The list shows the recipes of the player's
// job of one kind: special (making type 1) or general (2). A recipe is named
// everywhere by the card it makes (`ResultCardID`): the list shows that card,
// a tap opens the ready page with it, and the ready page finds the recipe by
// it.
//
// The ready page shows the card, the material (every bag stack counted) and
// the gold; accept checks material (10804), gold (10816) and a free place in
// the collection (10818), asks (10817) and sends the making. Its success opens
// the result screen GUICardDeck_GenerateRes: a four-step reveal (0, 3.5, 4.5,
// 5.1 s) after which back is allowed.
//
// Panel states: State01 window open, State02 ready page, State03 back from it.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "masterdata/types/Type_NpcState.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"
#include "ui/cards/GUICard_SlotCtrl.h"
#include "ui/framework/GUIFull3DFx.h"
#include "ui/hud/GUIStateMessenger.h"
#include "ui/framework/GUITweenAlphaCtrl.h"

class DBC_Card_Making;
class DBC_Item;
class GUIActiveMgr;
class GUICard_Base;
class GUICard_SupplierbyTableShow;
class GUICardDeck_ConfirmCtrl;
class GUICardDeck_GenerateList;
class GUICardDeck_GenerateListWindow;
class GUICardDeck_GenerateReadyWindow;
class GUIFx;
class GUIKavraFont;
namespace engine {
class Widget;
}

// -- the NPC's talk panel

class GUICardDeck_GenerateNpc : public GUIStateMessenger {
 public:
  int32_t m_NPC_CardGenerate = 50001;
  engine::Ref<engine::GameObject> m_Btns;
  engine::Ref<engine::Widget> m_FxBGL;
  engine::Ref<engine::Widget> m_FxBGR;
  BOOST_DESCRIBE_CLASS(GUICardDeck_GenerateNpc, (GUIStateMessenger), (m_NPC_CardGenerate, m_Btns, m_FxBGL, m_FxBGR), (), ())

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void On_Click() override;
  void On_Special();
  void On_General();
  void FxShow();
  void FxHide();

  bool HasButtonFx() const { return m_FxL || m_FxR; }

 private:
  engine::Routine BtnCtrl();

  GUITweenAlphaCtrl m_AlphaCtrl;
  engine::Coroutine m_Coroutine;
  std::shared_ptr<GUIFx> m_FxL;
  std::shared_ptr<GUIFx> m_FxR;
};

class GUICardDeck_GenerateNpcWindow : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onBack() override;

  void ShowList(bool isGeneral, bool isChange);
  void ShowReady(int32_t tableId);
  void ChangeState(Type_NpcState type);

  bool IsGeneral = true;
  bool IsReadyWnd() const { return m_IsReadyWnd; }
  GUICardDeck_GenerateNpc* Script() const { return m_Script.Get(); }

  // The open card-making window's ready page for the recipe of `tableId`;
  // nothing while the window is not open.
  static void ShowReadyOfOpenWindow(int32_t tableId);

 private:
  engine::Ref<GUICardDeck_GenerateListWindow> m_List;
  engine::Ref<GUICardDeck_GenerateReadyWindow> m_Ready;
  engine::Ref<GUICardDeck_GenerateNpc> m_Script;
  bool m_IsReadyWnd = false;
};

// -- the recipe list

class GUICardDeck_GenerateList : public GUIWndBase {
 public:
  engine::Ref<GUICard_SupplierbyTableShow> m_SupplierCreateOnly;
  engine::Ref<GUICard_SupplierbyTableShow> m_SupplierCreatable;
  int32_t m_Amount = 1;
  engine::Ref<GUIWndBase> m_WindowNpc;
  GUICard_SlotCtrl::eType m_SlotType = GUICard_SlotCtrl::eType::OnlyShowbyMDB;
  engine::Vector3 m_Scale{1, 1, 1};
  BOOST_DESCRIBE_CLASS(GUICardDeck_GenerateList, (),
                       (m_SupplierCreateOnly, m_SupplierCreatable, m_Amount, m_WindowNpc, m_Scale), (), ())

  bool ShowGeneral = true;

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onVisible() override;
  void UpdateData() override;
  void onClose() override;
  void On_Special();
  void On_Normal();
  virtual void LabelUpdate() {}

 private:
  void _Show(GUICard_SupplierbyTableShow* scroller, const std::vector<const DBC_Card_Making*>& datas);
  void ShowKind();
};

class GUICardDeck_GenerateListWindow : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
  void PreShow(bool isgeneral);
  void CloseGenerateCard();

  GUICardDeck_GenerateList* Script() const { return m_Script.Get(); }

 private:
  engine::Ref<GUICardDeck_GenerateList> m_Script;
};

// -- the ready page

class GUICardDeck_GenerateReady : public GUIWndBase {
 public:
  enum class eEmptyType : int32_t { None = 0, Gold = 1, Material = 2 };

  engine::Ref<engine::GameObject> m_CardDummy;
  engine::Ref<GUICardDeck_ConfirmCtrl> m_ConfirmCtrl;
  engine::Ref<engine::GameObject> m_ItemDummy;
  engine::Ref<GUIKavraFont> m_ReqItemName;
  engine::Ref<GUIKavraFont> m_ReqItemCount;
  engine::Ref<GUIKavraFont> m_ReqItemCount2;
  engine::Ref<GUIKavraFont> m_ReqItemCountMax;
  engine::Ref<GUIKavraFont> m_ReqGold;
  engine::Ref<GUIActiveMgr> m_CntLabels;
  engine::Vector3 m_Scale{1, 1, 1};
  BOOST_DESCRIBE_CLASS(GUICardDeck_GenerateReady, (),
                       (m_CardDummy, m_ConfirmCtrl, m_ItemDummy, m_ReqItemName, m_ReqItemCount, m_ReqItemCount2,
                        m_ReqItemCountMax, m_ReqGold, m_CntLabels, m_Scale),
                       (), ())

  void onInitialize() override;
  // The card of the coming show (its window's Begin hands it over); a show
  // without one shows nothing.
  void SetNext(int32_t tableId) { m_Next = tableId; }
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void UpdateData() override;
  bool TableConditonOk();
  int32_t MyMaterialCount() const;
  eEmptyType AcceptConditonOk() const;
  void OnAccept();
  void Generate();
  void OnDecline();
  void Recv_Success(const std::any& obj);
  void Recv_Failed(int32_t count);
  void MoveStore();
  void CloseItem();

  const DBC_Card_Making* Recipe() const { return m_Card_Making; }
  GUICard_Base* Face() const;
  int32_t SlotsIndex() const { return m_SlotsIndex; }

 private:
  std::unordered_map<int32_t, const DBC_Card_Making*> m_Cashing;
  engine::Ref<GUICard_Base> m_BaseData;
  const DBC_Card_Making* m_Card_Making = nullptr;
  const DBC_Item* m_Item = nullptr;
  int32_t m_SlotsIndex = -1;
  std::optional<int32_t> m_Next;
};

class GUICardDeck_GenerateReadyWindow : public GUIWindow {
 public:
  void onCreate() override;
  // The typed show: the ready page of the recipe that makes the card `tableId`.
  void Begin(int32_t tableId);
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onBack() override;
};

// -- the result screen

class GUICardDeck_GenerateRes : public GUICardDeck_ResultPart {
 public:
  std::vector<engine::Ref<engine::Widget>> m_FxWidgets;
  engine::Ref<engine::GameObject> m_BG;
  engine::Ref<engine::GameObject> m_Button;
  float m_Phase2Time = 3.5f;
  float m_Phase3Time = 1.0f;
  BOOST_DESCRIBE_CLASS(GUICardDeck_GenerateRes, (), (m_FxWidgets, m_BG, m_Button, m_Phase2Time, m_Phase3Time), (),
                       ())

  void onShow(const ObjectArray& Param) override;
  void onClose() override;

  const std::vector<engine::Ref<GUICard_Base>>& Cards() const { return m_UICards; }
  const GUIFull3DFx& Fx3D() const { return m_Fx3D; }
  // The card rows of the coming show (its window's Begin hands them over).
  void SetNext(std::vector<int32_t> cards) { m_Next = std::move(cards); }

 private:
  std::vector<int32_t> m_Next;
  engine::Routine Phase2();
  engine::Routine Phase3();
  engine::Routine Phase4();
  void SetHolder(bool shown);

  std::vector<engine::Ref<GUICard_Base>> m_UICards;
  std::vector<std::shared_ptr<GUIFx>> m_Fxs;
  GUIFull3DFx m_Fx3D;
  engine::Coroutine m_Coroutine;
};

class GUICardDeck_CardGenerateResWindow : public GUICardDeck_ResultShell {
 public:
  GUICardDeck_CardGenerateResWindow() : GUICardDeck_ResultShell("Card_GenerateRes", false, true) {}
  // The typed show: the card rows made.
  void Begin(std::vector<int32_t> cards);
};
