#pragma once
// The card zoom: one card large, beside the list it came from, with its
// definition and its five effect lines, and the actions on it. In the deck
// editor: equip (into the default deck or out of it), clear from every deck,
// protect. Elsewhere: select for the open growth tab, and shortcuts to the
// card-menu tabs that enchant, awaken, synthesise, extract or sell it, after
// asking to lift its protection or take it out of its decks.
//
// Three parts, each deriving from the one before: GUICardDeck_Zoom (the card),
// GUICardDeck_ZoomMenu (the shortcuts and the checks before them),
// GUICardDeck_ZoomInventory (effect lines, definition, equip, clear, protect,
// select). Shells: GUICardDeck_CardZoomInventoryWindow ("Card_InfomationAddon",
// opened by a tapped card) and GUICardDeck_CardZoomWindow ("Card_Information").
//
// Opened by its shell's Begin on a target: the position (ePos) and the tapped
// card face, or the position, the table id and the instance id. Main thread
// only.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "cards/collection/GCardScriptTagRequest.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/GUIWndBase.h"
#include "cards/collection/ItemSlotFlag.h"
#include "ui/widgets/UISlotFlag.h"

class GUIActiveMgr;
class GUICardDeck_CommonCard;
class GUICard_Base;
class GUIDoubleSprBtn;
class GUIKavraFont;
namespace engine {
class Grid;
}

class GUICardDeck_Zoom : public GUIWndBase {
 public:
  enum class ePos : int32_t { Left = 0, Right = 1, Center = 2 };
  // What a zoom shows: where, and the card: the tapped face, or else the
  // table row and the instance (0: the table's card only).
  struct Target {
    ePos pos = ePos::Center;
    engine::Ref<GUICard_Base> face;
    int32_t tableId = 0;
    uint32_t id = 0;
  };

  engine::Ref<engine::GameObject> m_DummyRight;
  engine::Ref<engine::GameObject> m_DummyLeft;
  engine::Ref<engine::GameObject> m_Pos;
  engine::Ref<engine::GameObject> m_CardDummy;
  BOOST_DESCRIBE_CLASS(GUICardDeck_Zoom, (), (m_DummyRight, m_DummyLeft, m_Pos, m_CardDummy), (), ())

  engine::Vector3 OFFSET{113, -77, 0};
  float m_InsertTime = 0.3f;
  float m_OutTime = 0.2f;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void UpdateData() override;
  // The target of the coming show (its shell's Begin hands it over).
  void SetNext(const Target& target) { m_Next = target; }
  virtual void On_Back();
  virtual void ZoomInCard();

  void OnClick() { On_Back(); }
  engine::Routine ActiveOff();
  void close();
  void SelectClearAndReInsert();
  void SetStateIcons(uint32_t cardGUID);

  uint32_t ID() const { return m_ID; }
  int32_t TableId() const { return m_TableId; }
  bool IsJustShow() const { return m_IsJustShow; }
  ePos PosType() const { return m_PosType; }
  GUICard_Base* BaseData() const { return m_BaseData.Get(); }

 protected:
  // False when the opening stopped early (no target, no card face).
  bool Open(const ObjectArray& Param);

  std::optional<Target> m_Next;
  uint32_t m_ID = 0;
  engine::Ref<GUICard_Base> m_BaseData;
  bool m_IsShutDown = false;
  int32_t m_TableId = 0;
  engine::Ref<GUICard_Base> m_Caller;
  UISlotFlag m_SlotType = UISlotFlag::None;
  bool m_IsJustShow = false;
  ePos m_PosType = ePos::Center;
  engine::Ref<GUICardDeck_CommonCard> m_Ctrl;
};

class GUICardDeck_ZoomMenu : public GUICardDeck_Zoom {
 public:
  using Action = std::function<void()>;

  engine::Ref<engine::GameObject> m_Enchant;
  engine::Ref<engine::GameObject> m_Synthesis;
  engine::Ref<engine::GameObject> m_Awaken;
  engine::Ref<engine::GameObject> m_ExtractHoly;
  engine::Ref<engine::GameObject> m_ExtractDark;
  engine::Ref<engine::GameObject> m_Sell;
  BOOST_DESCRIBE_CLASS(GUICardDeck_ZoomMenu, (GUICardDeck_Zoom),
                       (m_Enchant, m_Synthesis, m_Awaken, m_ExtractHoly, m_ExtractDark, m_Sell), (), ())

  void onShow(const ObjectArray& Param) override;
  void On_Back() override;
  void ZoomInCard() override {}
  virtual void ReCallBtns() {}
  virtual void CallBtns() {}

  void OnEnchant();
  void OnAwaken();
  void OnSynthesis();
  void OnExtractHolyStone();
  void OnExtractDarkStone();
  void OnSell();
  // The checks before an action, in order; false after showing why (a
  // question whose yes runs OnClickAct once the server agreed).
  bool ChkCardState(ItemSlotFlag flag, bool isEnchant);
  void RecvSuccess(const std::any& obj);
  void RecvFailed(int32_t code);

  const Action& OnClickAct() const { return m_OnClickAct; }

 protected:
  void AskProtect();
  void AskDeck();

 private:
  // A shortcut to a card-menu tab (1..6), with the checks of ChkCardState unless `checked` is false.
  void Shortcut(int32_t tab, bool checked);
  void MoveTo(int32_t tab);

  Action m_OnClickAct;
};

class GUICardDeck_ZoomInventory : public GUICardDeck_ZoomMenu {
 public:
  engine::Ref<engine::GameObject> m_BotPanel;
  engine::Ref<engine::GameObject> m_ClearAll;
  engine::Ref<GUIDoubleSprBtn> m_Protected;
  engine::Ref<GUIDoubleSprBtn> m_Clear;
  engine::Ref<GUIDoubleSprBtn> m_Select;
  std::vector<engine::Ref<GUIKavraFont>> m_Scripts;
  engine::Ref<engine::Grid> m_ScriptsGrid;
  engine::Ref<engine::Grid> m_BtnGrid;
  engine::Ref<GUIKavraFont> m_Definition;
  engine::Ref<GUIActiveMgr> m_BtnCall;
  BOOST_DESCRIBE_CLASS(GUICardDeck_ZoomInventory, (GUICardDeck_ZoomMenu),
                       (m_BotPanel, m_ClearAll, m_Protected, m_Clear, m_Select, m_Scripts, m_ScriptsGrid, m_BtnGrid,
                        m_Definition, m_BtnCall),
                       (), ())

  void onShow(const ObjectArray& Param) override;
  void UpdateData() override;
  // Into the default deck or out of it, after the deck checks.
  void OnEquip();
  void OnEquipClear();
  void OnProtect();
  void OnSelect();

 private:
  void CombineEffectScript(int32_t effect, const std::string& text, int32_t index);

  GCardScriptTagRequest m_ScriptReq;
};

class GUICardDeck_CardZoomInventoryWindow : public GUIWindow {
 public:
  // The typed show: the zoom on `target`.
  void Begin(const GUICardDeck_Zoom::Target& target);
  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
};

class GUICardDeck_CardZoomWindow : public GUIWindow {
 public:
  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
};
