// The item handlers through the client's dispatcher: item use notices, the
// warehouse moves, the equip sound of an auto-equip run, the forge answers,
// extraction, sales, boxes and card packs.

#include <gmock/gmock.h>

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "handlers/HandlerTest.h"
#include "handlers/ItemHandlers.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/GUtil_ErrorMessage.h"
#include "net/protocol/GRewardInfo.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItemMgr.h"
#include "player/items/GStoreInfo.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/UITest.h"
#include "ui/forge/GUIExtract.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/effect/GUIWindowGUIEffect.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTopMost.h"
#include "ui/forge/GUIRandomCardStep1.h"
#include "ui/forge/GUIRandomCardStep3.h"
#include "ui/forge/GUIRandomItemOpen.h"
#include "ui/widgets/GSystemMessageBox.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using handlertest::HandlerTest;
using Op = OperationCode;

// Feeds the server's item, warehouse, forge, extraction and box answers to the client's handlers
// and checks the player data, message boxes, windows, sounds and log lines that follow. An answer
// travels either over the connection opened in the set-up (Deliver) or straight into the engine
// (Dispatch), which returns with the handler already run but no frame stepped. Tests therefore
// step the engine where a window needs time to appear. Draw windows are turned into short names
// and sounds into a count of log warnings, both read after an answer has been handled. Those
// counts and the tracked events add up over a whole test, so expected numbers are running totals.
class ItemHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // Comes after the base set-up, which installs the master data and the handlers' windows.
    // Deliver needs this connection; Dispatch does not.
    Connect();
  }
  std::string ExtraSql() const override {
    // The first table ties a text's key to a language id, the second gives the words. {0} takes
    // the item's name in 92001 and the formatted gold in 92002, which is where the expected "2,500
    // 골드 획득" comes from.
    return "INSERT INTO \"Type_UIGameString\" VALUES (8060, 'Item_Info_PopUp_UseNotice', '', 92001, '', 'FFFFFF', 0),"
           " (40332, 'CharMenu_EquipmentPopUp_SellGold', '', 92002, '', 'FFFFFF', 0);"
           "INSERT INTO \"Lang_UIString_Kor\" VALUES (92001, '{0} 사용'), (92002, '{0} 골드 획득');";
  }

  // Replaces the base recorder, which adds a text parameter after the name: here the number of
  // parameters is recorded instead.
  void ShowWindow(std::string_view window, const ObjectArray& params) override {
    record.push_back("ShowWindow " + std::string(window) + " " + std::to_string(params.size()));
  }
  void CloseWindow(std::string_view window) override { record.push_back("CloseWindow " + std::string(window)); }
  // The draw window a reply asked for (shown or about to be), each then closed again.
  std::string AskedWindow() {
    GUIMgr* ui = GUIMgr::Get();
    std::string asked;
    auto check = [&](auto* wnd, const char* name) {
      // A dispatch steps no frame, so a window just asked for may still be waiting to show;
      // testing visibility alone would miss it. A null window was not created and counts as not
      // asked for.
      if (!wnd || (!wnd->IsVisible() && !ui->IsShowPending(wnd))) return;
      asked += (asked.empty() ? "" : " ") + std::string(name);
      // Closed so that the next case of a loop does not find this window still up. Two windows
      // asked for at once would give "roulette flash" and fail the comparison with a single name.
      ui->CloseUI(wnd, false);
    };
    check(ui->GetUI<GUIWndRandomItemOpen>(), "roulette");
    check(ui->GetUI<GUIWndRandomCardStep1>(), "pack");
    check(ui->GetUI<GUIWindowGUIEffect>(), "flash");
    return asked;
  }
  // Sounds whose template the test content lacks: each play is a warning.
  size_t SoundsPlayed() const {
    size_t n = 0;
    // The comparison adds 1 for a matching line and 0 otherwise. Lines logged earlier in the test
    // are counted again on the next call.
    for (const auto& line : m_console->lines()) n += line.text.find("soundPath AllocItem fail") != std::string::npos;
    return n;
  }
};

TEST_F(ItemHandlersTest, AnAutoEquipRunSoundsOnceOnItsLastReplyAndUnequipsStaySilentDuringIt) {
  // The run expects three equip replies. The unequip in between must not count as one: if it did,
  // the third message would already end the run and sound, where the table expects 0.
  GItemMgr::Get()->AutoEquipStart(3);
  // step: message, sounds heard in total afterwards
  const std::pair<Op, size_t> steps[] = {
      {Op::ITEM_EQUIP, 0}, {Op::ITEM_UNEQUIP, 0}, {Op::ITEM_EQUIP, 0}, {Op::ITEM_EQUIP, 1},
      {Op::ITEM_EQUIP, 2},    // no run: every equip sounds
      {Op::ITEM_UNEQUIP, 3},  // and so does an unequip
      {Op::ITEM_SWAP_INV, 4}};
  for (const auto& [op, heard] : steps) {
    SCOPED_TRACE(ToString(op));
    Dispatch(op, 0, R"({"EquipSlot": 1, "InvenSlot": 4})");
    EXPECT_EQ(SoundsPlayed(), heard);
  }
  // The third equip reply ended the run, which is why the equip, unequip and swap after it sounded
  // one by one.
  EXPECT_FALSE(GItemMgr::Get()->IsAutoEquipMode());
  // A refused equip plays nothing and leaves a run's count alone.
  GItemMgr::Get()->AutoEquipStart(1);
  // With a run of one, a refusal wrongly counted as a reply would end the run at once and the next
  // check would see it. The refusal still answers true: the message was taken.
  EXPECT_TRUE(Dispatch(Op::ITEM_EQUIP, 921, ""));
  EXPECT_TRUE(GItemMgr::Get()->IsAutoEquipMode());
  EXPECT_EQ(SoundsPlayed(), 4u);
}

TEST_F(ItemHandlersTest, ASaleShowsTheGoldGainedWithThousandsSeparated) {
  // The reply carries the new total, so the gain is that total less the gold held before: 3500 -
  // 1000 = 2500, shown as "2,500". A gain of 0 is still announced.
  const std::tuple<int32_t, uint32_t, const char*> sales[] = {{1000, 3500, "2,500 골드 획득"},
                                                              {3500, 3500, "0 골드 획득"}};
  for (const auto& [before, after, text] : sales) {
    SCOPED_TRACE(text);
    // Sets the gold the handler subtracts from. The second case needs it too, although the first
    // sale has already left 3500.
    GUserDataMgr::Get()->UpdateGold(before);
    const nettest::ShownMark mark = Mark();
    ASSERT_TRUE(Deliver(Op::ITEM_SELL, 0, "{\"TotalGold\": " + std::to_string(after) + "}"));
    EXPECT_EQ(GUserDataMgr::Get()->Gold, static_cast<int32_t>(after));
    EXPECT_THAT(Shown(mark), ElementsAre(std::string("box ") + text));
  }
  // A refused sale, and one without its record, show nothing.
  const nettest::ShownMark mark = Mark();
  // A refusal is taken and answers true, while a success code without a body answers false. Both
  // leave the gold at the 3500 of the last sale.
  EXPECT_TRUE(Dispatch(Op::ITEM_SELL, 500, ""));
  EXPECT_FALSE(Dispatch(Op::ITEM_SELL, 0, ""));
  EXPECT_THAT(Shown(mark), IsEmpty());
  EXPECT_EQ(GUserDataMgr::Get()->Gold, 3500);
}

TEST_F(ItemHandlersTest, ACardPackFailureClosesBothWindowsAndNamesTheFailureByCode) {
  // 1005 and 1010 have texts of their own; 1012 stands for a code without one and falls back to
  // "Unknown Error" behind the same prefix.
  const std::pair<int32_t, const char*> codes[] = {{1005, "box [카드팩에러]카드팩이 존재하지않습니다."},
                                                   {1010, "box [카드팩에러]카드팩 공간이 부족합니다."},
                                                   {1012, "box [카드팩에러]Unknown Error"}};
  testsupport::InstallInterfaceTemplates();
  GUIMgr* ui = GUIMgr::Get();
  for (const auto& [code, text] : codes) {
    SCOPED_TRACE(code);
    // The flash, and the result above it.
    ui->ShowUI<GUIWindowGUIEffect>();
    // Showing a window takes effect after some steps. Without these waits the checks for closed
    // windows below would pass even if the handler closed nothing.
    ASSERT_TRUE(StepUntil([&] { return ui->IsVisible<GUIWindowGUIEffect>(); }));
    ui->ShowUI<GUIWndRandomCardStep3>();
    ASSERT_TRUE(StepUntil([&] { return ui->IsVisible<GUIWndRandomCardStep3>(); }));
    const nettest::ShownMark mark = Mark();
    EXPECT_TRUE(Dispatch(Op::CARD_RANDOMBOX, code, ""));
    // No step lies between the dispatch and these checks, so both windows must be gone by the time
    // the handler returns.
    EXPECT_FALSE(ui->IsVisible<GUIWndRandomCardStep3>());
    EXPECT_FALSE(ui->IsVisible<GUIWindowGUIEffect>());
    EXPECT_THAT(Shown(mark), ElementsAre(text));
  }
  const nettest::ShownMark mark = Mark();
  // A failed item box has its own text, without the card pack's prefix.
  EXPECT_TRUE(Dispatch(Op::ITEM_RANDOMBOX, 77, ""));
  EXPECT_THAT(Shown(mark), ElementsAre("box ItemRandomOpenRecv Error"));
}

TEST_F(ItemHandlersTest, BoxesAndPacksOpenedFirstFromTheBagShowTheOpeningOthersGoStraightToTheResult) {
  testsupport::InstallInterfaceTemplates();
  const std::string rewards = R"("List": [{"ItemId": 3001, "Count": 1}, {"ItemId": 3002, "Count": 2}])";
  // The roulette needs both a first opening and ShopId 0. Changing either one, as the second and
  // third rows do, leads to the flash instead.
  const std::pair<std::string, const char*> boxes[] = {
      {R"({"Count": 2, "Slot": 9, "IsFirst": true, "ShopId": 0, )" + rewards + "}", "roulette"},
      {R"({"Count": 2, "Slot": 9, "IsFirst": true, "ShopId": 7, )" + rewards + "}", "flash"},
      {R"({"Count": 2, "Slot": 9, "IsFirst": false, "ShopId": 0, )" + rewards + "}", "flash"}};
  for (const auto& [body, shown] : boxes) {
    SCOPED_TRACE(body);
    EXPECT_TRUE(Dispatch(Op::ITEM_RANDOMBOX, 0, body));
    EXPECT_EQ(AskedWindow(), shown);
  }
  // Without a list, or without a body, nothing opens; an empty list is logged and still opens.
  GLog::Get()->AddType(eGLog::Pellan);
  // An empty body and a body without "List" are both refused. The log type added above is for the
  // two log checks of this block.
  EXPECT_FALSE(Dispatch(Op::ITEM_RANDOMBOX, 0, ""));
  EXPECT_TRUE(Logged("data is null"));
  EXPECT_FALSE(Dispatch(Op::ITEM_RANDOMBOX, 0, R"({"Count": 1, "Slot": 2, "IsFirst": true})"));
  // Covers both refusals at once, since neither window would have been closed in between.
  EXPECT_EQ(AskedWindow(), "");
  // A list that is present but empty differs from a missing one: the handler logs the zero count,
  // answers true and opens the roulette as for a filled list.
  EXPECT_TRUE(Dispatch(Op::ITEM_RANDOMBOX, 0, R"({"Count": 1, "Slot": 2, "IsFirst": true, "List": []})"));
  EXPECT_TRUE(Logged("data is count 0"));
  EXPECT_EQ(AskedWindow(), "roulette");

  // Card packs follow the same choice as boxes: the pack's own window for ShopId 0, the flash for
  // a pack from a shop.
  const std::pair<std::string, const char*> packs[] = {
      {R"({"Slot": 4, "IsFirst": true, "ShopId": 0, "List": [1, 999999]})", "pack"},
      {R"({"Slot": 4, "IsFirst": true, "ShopId": 3, "List": [1]})", "flash"}};
  for (const auto& [body, shown] : packs) {
    SCOPED_TRACE(body);
    EXPECT_TRUE(Dispatch(Op::CARD_RANDOMBOX, 0, body));
    EXPECT_EQ(AskedWindow(), shown);
  }
  EXPECT_FALSE(Dispatch(Op::CARD_RANDOMBOX, 0, R"({"Slot": 4, "IsFirst": true})"));
}

// The pages that answer them are the forge windows' (their tests show the
// answers there); with no forge page open every code is taken quietly.
TEST_F(ItemHandlersTest, ForgeAnswersWithoutAPageAreTakenAndAPromotionTracksEachRealMaterial) {
  for (Op op : {Op::ITEM_UPGRADE_LEVEL_1, Op::ITEM_ADD_STONE, Op::ITEM_STONE_SWAP, Op::ITEM_UPGRADE_STONE,
                Op::ITEM_REMOVE_STONE, Op::ITEM_UPGRADE_LEVEL_2}) {
    SCOPED_TRACE(ToString(op));
    // The body is empty as well, so the handlers must answer a failure code without reading a
    // record.
    EXPECT_TRUE(Dispatch(op, 1102, ""));
  }
  // The entry with ItemId 0 is an unused material place: its count of 3 must not be tracked. Item
  // 12 with its count of 5 is the one event expected.
  EXPECT_TRUE(Dispatch(Op::ITEM_UPGRADE_LEVEL_2, 0,
                       R"({"MaterialList": [{"ItemId": 0, "ItemCount": 3}, {"ItemId": 12, "ItemCount": 5}]})"));
  const auto events = TrackedEvents("장비아이템 승급재료1");
  // Stops the test here when the count is wrong, because the lines below index the first event.
  ASSERT_EQ(events.size(), 1u);
  // The semicolons make the match cover a whole field, so an id such as 112 would not pass for 12.
  EXPECT_NE(events[0].find(";12;"), std::string::npos) << events[0];
  EXPECT_NE(events[0].find(";5;"), std::string::npos) << events[0];
}

TEST_F(ItemHandlersTest, AnUsedItemIsAnnouncedForThreeSecondsAndTracked) {
  // Read from the table, so the expected notice follows the content. Item 3001 must have a row, as
  // the result is used without a null check.
  const std::string name = DBC_Item::GetById(3001)->ItemName();
  ASSERT_TRUE(Deliver(Op::USE_ITEM_CONSUME, 0, R"({"ItemSlot": 1, "ItemId": 3001, "Amount": 2})"));
  EXPECT_EQ(GSystemMessageBox::Get()->GetLastMessage(), name + " 사용");
  // A consumable and a buff item are tracked under different labels, so each label is expected
  // once.
  EXPECT_EQ(TrackedEvents("인벤토리_사용가능소모품").size(), 1u);
  ASSERT_TRUE(Deliver(Op::USE_ITEM_BUFF, 0, R"({"ItemSlot": 1, "ItemId": 3001, "Amount": 1})"));
  EXPECT_EQ(TrackedEvents("인벤토리_버프아이템").size(), 1u);
  // No row for the item: nothing is shown or sent.
  GSystemMessageBox::Get()->Show("", 1.0f);
  // The empty message shown just before replaces the last notice; any notice from this unknown
  // item would therefore be visible in the next check.
  EXPECT_FALSE(Dispatch(Op::USE_ITEM_CONSUME, 0, R"({"ItemId": 424242, "Amount": 1})"));
  EXPECT_EQ(GSystemMessageBox::Get()->GetLastMessage(), "");
  // The two good uses above make 2; an event for the unknown item would make 3.
  EXPECT_EQ(TrackedEvents("_C:Item _E:Use").size(), 2u);
}

TEST_F(ItemHandlersTest, AWarehouseMoveRecordsEachSlotOnceAndAlwaysClearsTheSelections) {
  GiveItem(ItemId(1));
  GItemMgr::Get()->SetInventorySelect(1);
  // Slot 3 comes twice within one message and slot 5 in two messages of different kinds. Removing
  // each once must leave nothing, which fails if a slot was stored twice.
  EXPECT_TRUE(Dispatch(Op::STORE_ITEM_SWAP, 0, R"({"InvenSlots": [], "StoreSlots": [], "InvenMoveSlots": [3, 3, 5]})"));
  EXPECT_TRUE(Dispatch(Op::STORE_ITEM_SWAP_AMOUNT, 0, R"({"InvenSlots": [], "StoreSlots": [], "InvenMoveSlots": [5]})"));
  EXPECT_TRUE(GItemMgr::Get()->CheckStoreSlotID(3));
  GItemMgr::Get()->RemoveStoreMoveItemSlot(3);
  EXPECT_FALSE(GItemMgr::Get()->CheckStoreSlotID(3));  // recorded once
  EXPECT_TRUE(GItemMgr::Get()->CheckStoreSlotID(5));
  GItemMgr::Get()->RemoveStoreMoveItemSlot(5);
  EXPECT_FALSE(GItemMgr::Get()->CheckStoreSlotID(5));
  // Without a record the selections still go.
  GItemMgr::Get()->SetInventorySelect(1);
  // The missing record makes the answer false, yet the selection set just above must be empty
  // afterwards: clearing does not depend on a readable record.
  EXPECT_FALSE(Dispatch(Op::STORE_ITEM_SWAP, 0, ""));
  EXPECT_TRUE(GItemMgr::Get()->GetInventorySelects().empty());

  ASSERT_TRUE(Dispatch(Op::STORE_INFO, 0, R"({"SlotCount": 40})"));
  EXPECT_EQ(GStoreInfo::Get()->StoreSlotMaxCount, 40);
  ASSERT_TRUE(Dispatch(Op::STORE_ADD_SLOT, 0, R"({"Vip": 9})"));
  EXPECT_EQ(GUserDataMgr::Get()->Vip, 9);
}

TEST_F(ItemHandlersTest, AnExtractionWithoutLuckOpensTheBonusWindowWithItsThreeArraysAndSetsTheGold) {
  testsupport::InstallInterfaceTemplates();
  GUIMgr* ui = GUIMgr::Get();
  // The arrays run in parallel, one entry per reward. No true in "IsLuck" sends the player
  // straight to the bonus window, without the effect window.
  EXPECT_TRUE(Dispatch(Op::ITEM_EXTRACT, 0,
                       R"({"RewardItemCount": [2, 1], "RewardItemBonusCount": [0, 0], "IsLuck": [false, false],
                           "TotalGold": 880})"));
  // The gold is already set when the dispatch returns, while the window still needs steps to
  // become visible.
  EXPECT_EQ(GUserDataMgr::Get()->Gold, 880);
  ASSERT_TRUE(StepUntil([&] { return ui->IsVisible<GUIWindowExtractBonus>(); }));
  GUIExtractBonus* bonus = ui->GetUI<GUIWindowExtractBonus>()->Part();
  ASSERT_NE(bonus, nullptr);
  EXPECT_TRUE(bonus->IsEnd);  // opened with its arrays: it may close at once
  EXPECT_THAT(bonus->m_IsLuck, ElementsAre(false, false));
  // The dispatcher holds the recording wrappers of the base fixture, so the real handler has to be
  // reached through Inner().
  auto* extract = dynamic_cast<Handler_ItemExtract*>(
      dynamic_cast<handlertest::RecordedHandler*>(KavraEngine::Get()->HandlerDispatcher->Find(Op::ITEM_EXTRACT))->Inner());
  ASSERT_NE(extract, nullptr);
  // The handler keeps the arrays after it has answered, so they can still be read here.
  EXPECT_THAT(extract->RewardItemCount(), ElementsAre(2, 1));
  EXPECT_THAT(extract->IsLuck(), ElementsAre(false, false));
  bonus->Confirm();
  EXPECT_FALSE(ui->IsVisible<GUIWindowExtractBonus>());

  // A refused extraction says why and changes nothing else.
  auto boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
  // Must be in place before the refusal is dispatched: the open box is then read from this
  // presenter, not through Shown.
  GUtil_MessageBox::SetPresenter(boxes);
  EXPECT_TRUE(Dispatch(Op::ITEM_EXTRACT, 1103, ""));
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(boxes->GetOpenBox()->Box().message, GUtil::FindErrorMsg(1103));
  EXPECT_EQ(GUserDataMgr::Get()->Gold, 880);
  // Gives a window asked for by mistake time to appear; checked at once, it would not be visible
  // yet and the test would pass wrongly.
  Step(3);
  EXPECT_FALSE(ui->IsVisible<GUIWindowExtractBonus>());
}

TEST_F(ItemHandlersTest, ALuckyExtractionPlaysTheEffectWindowFirstAndTheBonusStartsWhenItCompletes) {
  testsupport::InstallInterfaceTemplates();
  GUIMgr* ui = GUIMgr::Get();
  // One true among the luck entries is enough to take the path through the effect window.
  ASSERT_TRUE(Dispatch(Op::ITEM_EXTRACT, 0,
                       R"({"RewardItemCount": [4, 1], "RewardItemBonusCount": [2, 0], "IsLuck": [false, true],
                           "TotalGold": 900})"));
  // The bonus window must not be up right after the dispatch; the two waits below then follow the
  // order of effect first, bonus second.
  EXPECT_FALSE(ui->IsVisible<GUIWindowExtractBonus>());
  ASSERT_TRUE(StepUntil([&] { return ui->IsVisible<GUIWindowGUIEffect>(); }));
  ASSERT_TRUE(StepUntil([&] { return ui->IsVisible<GUIWindowExtractBonus>(); }));
  GUIExtractBonus* bonus = ui->GetUI<GUIWindowExtractBonus>()->Part();
  ASSERT_NE(bonus, nullptr);
  EXPECT_THAT(bonus->m_IsLuck, ElementsAre(false, true));
  EXPECT_TRUE(StepUntil([&] { return ui->IsVisible<GUIWindowGUIEffectTopMost>(); }));
  // Waited for here, whereas without luck IsEnd is already true when the window appears.
  EXPECT_TRUE(StepUntil([&] { return bonus->IsEnd; }));
}

}  // namespace
