#pragma once
// The dark-stone extraction tab: any number of selected cards become dark
// stones, as many as the server decides; it costs no gold.
//
// GUICardDeck_ExtractDarkStoneWindow is the tab window ("Card_ExtractDark",
// taps select at once, selected cards stay listed, no re-sorting);
// GUICardDeck_ExtractDarkWindow its page with the table's yield of the
// selection (9000154, or the guide 10501). Accept refuses an empty selection,
// asks (10512), checks the bag's room (9000163) and sends.
//
// GUICardDeck_ExtractDarkRes shows the stone, the lucky or plain title and
// explanation, and the count: the plain count (10506) when the server gave no
// more than the table total (or the total cannot be computed), else the total
// and the bonus (10510).

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/records/CardMessages.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"
#include "ui/widgets/GUIResult_Window.h"

class GUICardDeck_ConfirmCtrl;

class GUICardDeck_ExtractDarkStoneWindow : public GUICardDeck_BaseWindow {
 public:
  GUICardDeck_ExtractDarkStoneWindow();
  void onShow(const ObjectArray& Param) override { ShowTab(Param); }
};

class GUICardDeck_ExtractDarkWindow : public GUICardDeck_SelectedCardsList {
 public:
  engine::Ref<GUICardDeck_ConfirmCtrl> m_ConfirmCtrl;
  BOOST_DESCRIBE_CLASS(GUICardDeck_ExtractDarkWindow, (GUICardDeck_SelectedCardsList), (m_ConfirmCtrl), (), ())

  void onInitialize() override;
  void UpdateData() override;
  std::string CalculateEarnCost() const;
  void OnAccept();
  void OnDecline();
  void Send_Extract();
  void Recv_Success(const std::any& obj);
  void Recv_Failed(int32_t count);

  int32_t DarkStoneID() const { return m_DarkStoneID; }

 private:
  engine::Ref<GUICardDeck_ExtractDarkStoneWindow> m_CastOwner;
  int32_t m_DarkStoneID = 7;
};

class GUICardDeck_CardExtractDarkResWindow : public GUICardDeck_ResultShell {
 public:
  GUICardDeck_CardExtractDarkResWindow() : GUICardDeck_ResultShell("Card_ExtractDarkRes", true, true) {}
  // The typed show: the result of the extraction's answer.
  void Begin(const NDCardExtractDarkStone& answer);
};

class GUICardDeck_ExtractDarkRes : public GUIResult_Window {
 public:
  engine::Ref<engine::GameObject> m_IconDummy;
  BOOST_DESCRIBE_CLASS(GUICardDeck_ExtractDarkRes, (GUIResult_Window), (m_IconDummy), (), ())

  int32_t DarkIndex = 0;

  using GUIResult_Window::SetSubTitle;
  using GUIResult_Window::SetTitle;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void SetTitle(bool isLuckey);
  void SetSubTitle(int32_t earnCnt);
  void CloseItem();

  int32_t SlotsIndex() const { return m_SlotsIndex; }
  // The answer of the coming show (its window's Begin hands it over); a show
  // without one says no luck and no count.
  void SetNext(const NDCardExtractDarkStone& answer) { m_Next = answer; }

 private:
  std::optional<NDCardExtractDarkStone> m_Next;
  int32_t m_SlotsIndex = -1;
};
