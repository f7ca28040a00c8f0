#pragma once
// The holy-stone extraction tab: the first selected card becomes the stone of
// its card group's extraction row, for the row's gold.
//
// GUICardDeck_ExtractHolyStoneWindow is the tab window ("Card_ExtractHoly");
// GUICardDeck_ExtractHolyWindow its page: the gold, the stone's name and icon,
// or the guide without a card. Accept asks (10413); the bag must have room
// for the stone (9000146) and the gold must suffice (10412, the gold shop).
// A refusal shows the server error; the card and the selection stay.
//
// GUICardDeck_ExtractHolyRes waits for the manager's record of the extracted
// card, then plays the common result opening and names the card and the
// stone of its extraction row with the stone's description; it frees the card
// request when it has read it.
//
// Page labels: 0 gold, 1 stone name, 2 guide.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <vector>

#include "engine/Routine.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/GUIResult_Window.h"

class GUICardDeck_ConfirmCtrl;
class GUICardDeck_ExtractHolyWindow;

class GUICardDeck_ExtractHolyStoneWindow : public GUICardDeck_BaseWindow {
 public:
  GUICardDeck_ExtractHolyStoneWindow();
  void onShow(const ObjectArray& Param) override { ShowTab(Param); }
};

class GUICardDeck_ExtractHolyWindow : public GUICardDeck_SelectedCardsList {
 public:
  engine::Ref<GUICardDeck_ConfirmCtrl> m_ConfirmCtrl;
  engine::Ref<engine::GameObject> m_IconDummy;
  BOOST_DESCRIBE_CLASS(GUICardDeck_ExtractHolyWindow, (GUICardDeck_SelectedCardsList), (m_ConfirmCtrl, m_IconDummy),
                       (), ())

  void onInitialize() override;
  void UpdateData() override;
  void onClose() override;
  void SetMainContext();
  void OnAccept();
  void OnDecline();
  void Send_Extract();
  void Recv_Success(const std::any& obj);
  virtual void Recv_Failed(int32_t count);
  void MoveStore();
  void CloseItem();

  int32_t SlotsIndex() const { return m_SlotsIndex; }

 private:
  engine::Ref<GUICardDeck_ExtractHolyStoneWindow> m_CastOwner;
  std::vector<uint32_t>* m_SelectedCards = nullptr;
  int32_t m_SlotsIndex = GItemIconMgr::DEFAULT_KEY;
};

class GUICardDeck_CardExtractHolyResWindow : public GUICardDeck_ResultShell {
 public:
  GUICardDeck_CardExtractHolyResWindow() : GUICardDeck_ResultShell("Card_ExtractHolyRes", true, true) {}
};

class GUICardDeck_ExtractHolyRes : public GUIResult_Window {
 public:
  engine::Ref<engine::GameObject> m_IconDummy;
  BOOST_DESCRIBE_CLASS(GUICardDeck_ExtractHolyRes, (GUIResult_Window), (m_IconDummy), (), ())

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void CloseItem();

  int32_t SlotsIndex() const { return m_SlotsIndex; }

 private:
  engine::Routine SetContext(ObjectArray Param);

  int32_t m_SlotsIndex = GItemIconMgr::DEFAULT_KEY;
  engine::Coroutine m_Routine;
};
