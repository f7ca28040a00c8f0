#pragma once
// Fixture of the card window tests: the window framework with the card
// templates, the card master data of the collection tests plus the faces'
// texts below, a Warrior of level 7, the requests recorded as the simulated
// server takes them, the message boxes, and the windows that other card
// windows open by name (which are visible, what was shown), and the card
// menu loaded on a tab.
//
// Cards added here (id: rarity, level, usage, school, MP, icon):
//   3001001 "불꽃 카드"  Myth 5, 3, none 0, Fire 2, 7, "Card_Fire"
//   3002001 "물 카드"    rarity 9 (no row), 1, defence 2, school 9 (no row), 2, "Card_Water"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cards/collection/CardsTest.h"
#include "core/ObjectArray.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "support/StepUntil.h"
#include "ui/cards/GUICardDeck_CardsListScroll.h"
#include "ui/cards/GUICardDeck_EditWindow.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/cards/GUICardDeck_Zoom.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/cards/growth/GUICardDeck_Generate.h"
#include "ui/framework/GUIMgr.h"
#include "support/WorldFixture.h"
#include "support/SimulatedServerCapture.h"

namespace cardwindowstest {

inline constexpr const char* kFaceSql = R"SQL(
  INSERT INTO "Card" ("ID", "CardDevName", "CardName_Lang", "GroupId", "Job", "CardRare", "CardIllust", "CardLevel",
    "UsageType", "CardFaction", "CardSchool", "ConsumeMP", "CardScore", "IconName", "CardDefinition_Lang") VALUES
    (3001001, 'Fire_1', 12991001, 3001, 1, 5, 1, 3, 0, 1, 2, 7, 10, 'Card_Fire', 12991002),
    (3002001, 'Water_1', 12991003, 3002, 1, 9, 1, 1, 2, 1, 9, 2, 10, 'Card_Water', 12991004);
  INSERT INTO "Lang_ContentString_Kor" VALUES (12991001, '불꽃 카드'), (12991002, '불꽃의 정의'),
    (12991003, '물 카드'), (12991004, '물의 정의');
  INSERT INTO "Type_SpellUsage" VALUES (0, 'None', 8800000, 'None', '', 'FFFFFF');
  INSERT INTO "Type_UIGameString" VALUES (15, 'Confirm', '', 12995000, '', 'FFFFFF', 0),
    (20, 'Warning', '', 12995001, '', 'FFFFFF', 0), (470, 'Title_Notice', '', 12995002, '', 'FFFFFF', 0),
    (9017, 'Card_CardInfo_CurrentPlusLevel', '', 12995003, '', 'FFFFFF', 0),
    (10913, 'Card_Common_Combat', '', 12995004, '', 'FFFFFF', 0),
    (10914, 'Card_Common_Defense', '', 12995005, '', 'FFFFFF', 0),
    (10915, 'Card_Common_Special', '', 12995006, '', 'FFFFFF', 0),
    (10911, 'Card_Common_SlotFull_PopUp', '', 12995007, '', 'FFFFFF', 0),
    (10909, 'Card_Common_CardProtect_PopUp', '', 12995008, '', 'FFFFFF', 0),
    (9000147, 'Card_ExtractHoly_Equip_PopUp', '', 12995009, '', 'FFFFFF', 0),
    (1000244, 'Error_ServerError', '', 12995010, '', 'FFFFFF', 0),
    (10730, 'Card_Enchant_Enchant_UnablePopUp', '', 12995011, '', 'FFFFFF', 0),
    (10311, 'Card_Awaken_Awaken_UnablePopUp', '', 12995012, '', 'FFFFFF', 0),
    (10208, 'Card_Multiply_Multiply_UnablePopUp', '', 12995013, '', 'FFFFFF', 0),
    (220002, 'Sort_BTN_SortGradeHigh', '', 12995014, '', 'FFFFFF', 0),
    (220003, 'Sort_BTN_SortGradeLow', '', 12995015, '', 'FFFFFF', 0),
    (220011, 'Sort_BTN_SortElement', '', 12995016, '', 'FFFFFF', 0),
    (90121, 'EntryStage_Entry_BattleMemberDelete', '', 12995017, '', 'FFFFFF', 0),
    (90122, 'EntryStage_Entry_BattleMemberAdd', '', 12995018, '', 'FFFFFF', 0);
  INSERT INTO "Lang_UIString_Kor" VALUES (12995000, '확인'), (12995001, '경고'), (12995002, '알림'), (12995003, '+{0}'),
    (12995004, '전투 {0}'), (12995005, '수비 {0}'), (12995006, '특수 {0}'), (12995007, '슬롯이 가득 찼습니다'),
    (12995008, '보호를 해제할까요'), (12995009, '덱에서 뺄까요'), (12995010, '서버 오류'), (12995011, '강화할 수 없습니다'),
    (12995012, '각성할 수 없습니다'), (12995013, '합성할 수 없습니다'), (12995014, '높은 등급'), (12995015, '낮은 등급'),
    (12995016, '속성'), (12995017, '빼기'), (12995018, '추가');
)SQL";

class CardWindowsTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData(
        {"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_cards.sql",
         "masterdata/content_items.sql", "masterdata/content_units.sql", "masterdata/guild_mission_holystone.sql",
         "masterdata/quest_spell_reward_store.sql"},
        std::string(cardstest::kCardsSql) + kFaceSql + ExtraSql());
    capture.emplace([this](OperationCode op, const std::string& json) { ClientToServer(op, json); });
    KavraEngine::HandlerSource = [this] { return Handlers(); };
    KavraEngine::Get();
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    me.data.Job = 1;
    me.data.Level = 7;
    ASSERT_TRUE(me.Make());
    GLog::Get()->AddType(eGLog::Counter0);
  }
  void TearDown() override {
    UITest::TearDown();
    KavraEngine::HandlerSource = nullptr;
  }

  // Rows a test suite adds to the master data.
  virtual std::string ExtraSql() const { return ""; }
  // The server message handlers the client runs (none: answers are handed over by the test).
  virtual KavraEngine::HandlerSet Handlers() const { return {}; }

  // The simulated server.
  void ClientToServer(OperationCode op, const std::string& json) {
    requests.push_back(ToString(op) + (json.empty() ? "" : " " + json));
  }
  // The card-making window shown, with its recipe list up.
  GUICardDeck_GenerateNpcWindow* OpenCardMaker(ObjectArray params = {}) {
    auto* maker = mgr->ShowUI<GUICardDeck_GenerateNpcWindow>(std::move(params));
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] {
      return maker->IsVisible() && mgr->IsVisible<GUICardDeck_GenerateListWindow>();
    }));
    return maker;
  }
  // The card the card maker's ready page shows; 0 while the page is not up.
  int32_t ReadyCard() {
    auto* ready = mgr->GetUI<GUICardDeck_GenerateReadyWindow>();
    if (!ready || !StepUntil([&] { return ready->IsVisible(); }, 150)) return 0;
    const auto* page = ready->GetChildWnd<GUICardDeck_GenerateReady>();
    return page && page->Face() ? page->Face()->GetTableID() : 0;
  }

  // The card menu loaded on a tab (not shown), or not loaded at all.
  void SetMenuTab(std::optional<int32_t> tab) {
    if (!tab) {
      mgr->CloseUI<GUICardDeck_MainWindow>(true);
      return;
    }
    mgr->LoadUI<GUICardDeck_MainWindow>()->SetShowIndex(static_cast<GUIMenuWindow::eIndex>(*tab));
  }

  // The deck editor shown (with its collection list) or closed.
  void SetEditorShown(bool shown) {
    if (!shown) {
      mgr->CloseUI<GUICardDeck_EditWindow>(false);
      return;
    }
    GUICardDeck_EditWindow* editor = mgr->ShowUI<GUICardDeck_EditWindow>();
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] {
      auto* list = mgr->GetUI<GUICardDeck_CardsEditScrollWindow>();
      return editor->IsVisible() && list && list->IsVisible();
    }));
  }
  // The card zoom once it is shown; none when it does not open.
  GUICardDeck_ZoomInventory* ShownZoom() {
    auto* zoom = mgr->GetUI<GUICardDeck_CardZoomInventoryWindow>();
    if (!zoom || !StepUntil([&] { return zoom->IsVisible(); }, 150)) return nullptr;
    return zoom->GetChildWnd<GUICardDeck_ZoomInventory>();
  }
  void CloseZoom() { mgr->CloseUI<GUICardDeck_CardZoomInventoryWindow>(false); }
  // Opens the zoom on a target by its shell's typed show.
  void OpenZoom(const GUICardDeck_Zoom::Target& target) {
    mgr->OpenUI<GUICardDeck_CardZoomInventoryWindow>(
        [target](GUICardDeck_CardZoomInventoryWindow& w) { w.Begin(target); });
  }

  static GCardDeckMgr& Mgr() { return *GCardDeckMgr::Get(); }
  static bool Load(const std::vector<std::pair<uint32_t, uint32_t>>& cards, std::vector<GCardDeck> decks = {},
                   const std::string& defaultId = "", int32_t invenCount = 200) {
    NDCardDeckList list;
    for (const auto& [index, entry] : cards) list.Cards.push_back(CardGuid(index, entry));
    list.Decks = std::move(decks);
    list.DefaultDeck = defaultId;
    list.InvenCount = invenCount;
    return Mgr().InitRecvData(&list, 0);
  }
  std::vector<std::string> Sent() { return std::exchange(requests, {}); }
  // The message of the open box; empty without one.
  std::string OpenBox() const {
    const auto* box = boxes->GetOpenBox();
    return box ? box->Box().message : std::string();
  }
  size_t Mark() const { return m_console->lines().size(); }
  bool WarnedSince(size_t mark, const std::string& fragment) const {
    const auto& lines = m_console->lines();
    for (size_t i = mark; i < lines.size(); ++i)
      if (lines[i].text.find(fragment) != std::string::npos) return true;
    return false;
  }

  testsupport::LocalAvatar me;
  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  std::vector<std::string> requests;
  // The simulated server in capture mode: requests go to ClientToServer;
  // off, they go to the connection.
  std::optional<testsupport::SimulatedServerCapture> capture;
  void SetSimulatedServer(bool on) { capture->SetOn(on); }
  // The window of class T shown, once its show ran.
  template <class T>
  T* ShowShown() {
    T* wnd = mgr->ShowUI<T>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    return wnd;
  }
};

}  // namespace cardwindowstest
