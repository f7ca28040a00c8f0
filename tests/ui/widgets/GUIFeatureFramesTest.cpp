/*
 * Tests feature widgets together with the services they lean on: the window manager, the bag's
 * item manager, installed table rows and the message boxes. The fixture puts in a headless
 * presenter, so a test can look at the box a widget opened and answer it. Items are created
 * through the item manager, and widgets are built bare with only the references a test needs,
 * except for the account window, which is opened through the window manager. Tests that rely on
 * table rows install them before they create items or initialize widgets.
 */
#include <gtest/gtest.h>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/protocol/ObjectGuid.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "ui/forge/GUIContentSlot.h"
#include "cards/collection/CommonItemState.h"
#include "ui/widgets/account/GNoticeAccountInfo.h"
#include "ui/widgets/account/GUIAccountInfoWindow.h"
#include "ui/widgets/attribute/GUIAttributeChangeNpc.h"
#include "ui/widgets/attribute/GUIAttributeResult.h"
#include "ui/widgets/GUIAwakenOptionText.h"
#include "ui/widgets/GUIBagSlot.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

class GUIFeatureFramesTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The fixture keeps a share of the presenter it hands over, so boxes opened anywhere in the
    // code under test can be read and pressed from here.
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
  }
  // An item of the bag from the item fixture (3001: a Hero sword) with the flags.
  std::shared_ptr<GItem> GiveItem(uint32_t serial, ItemFlags flags = ItemFlags{}, int32_t school = 0) {
    auto data = std::make_shared<GItemData>();
    data->ObjectId = ObjectGuid(serial, HighId::Item);
    data->Slot = static_cast<int32_t>(serial);
    data->TableId = 3001;
    data->StackCount = 1;
    data->Flags = flags;
    data->School = school;
    GItemMgr::Get()->CreateItem(data);
    return GItemMgr::Get()->FindItem(data->ObjectId);
  }
  template <class T>
  T* Make(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
  // Puts the label and the font component on one object, with the label added first.
  static GUIKavraFont* Font(const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::Label>();
    return go->AddComponent<GUIKavraFont>();
  }
  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
};

TEST_F(GUIFeatureFramesTest, FlagsToggleOnlyAsAWhole) {
  CommonItemState s;
  s.SetCurState(ItemSlotFlag::Protected);
  // Protected is already set and Used is not. Toggling each flag by itself would leave only Used;
  // here the mixed case sets both.
  s.ChangeFlag(ItemSlotFlag::Protected | ItemSlotFlag::Used);  // not all set: both set
  EXPECT_EQ(s.CurState(), ItemSlotFlag::Protected | ItemSlotFlag::Used);
  s.ChangeFlag(ItemSlotFlag::Protected | ItemSlotFlag::Used);  // all set: both cleared
  EXPECT_EQ(s.CurState(), ItemSlotFlag::None);
}

TEST_F(GUIFeatureFramesTest, TheAccountWindowsCompletionRunsOncePerCloseAlsoAfterTheBackKey) {
  // The notice page opens the window and is finished by its close.
  auto notice = std::make_shared<GNoticeAccountInfo>();
  notice->Begin();
  Step(3);
  auto* wnd = mgr->GetUI<GUIAccountInfoWindow>();
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->m_eZLayer, GUIWindowBase::eZLayer::eTop);
  EXPECT_TRUE(wnd->m_bModal);
  EXPECT_FALSE(notice->IsComplete());
  EXPECT_TRUE(wnd->onBack());  // closed and destroyed
  // Completion and removal are checked a few frames after the close, not straight after onBack.
  Step(2);
  EXPECT_TRUE(notice->IsComplete());
  EXPECT_EQ(mgr->GetUI<GUIAccountInfoWindow>(), nullptr);

  // A pause of the queue hides the window, its end shows it again; a plain close
  // runs the completion once more.
  int finished = 0;
  // The first window is gone, so this is a new one with its own completion.
  wnd = mgr->ShowUI<GUIAccountInfoWindow>();
  wnd->SetFinish([&] { ++finished; });
  Step(3);
  // The notice has already completed and did not open this window, yet its pause and resume still
  // reach it. Hiding works through the window's alpha; the window is not closed.
  notice->OnDisable();
  EXPECT_FLOAT_EQ(wnd->WindowAlpha(), 0.0f);
  notice->OnEnable();
  EXPECT_FLOAT_EQ(wnd->WindowAlpha(), 1.0f);
  mgr->CloseUI(wnd, false);
  Step(2);
  EXPECT_EQ(finished, 1);
}

// The window's template: a titled frame over whatever it covers, whose close
// button (a touch on it, as the shop's guest sees it) closes the window and
// finishes it.
TEST_F(GUIFeatureFramesTest, TheAccountWindowsCloseButtonClosesItByATouch) {
  int finished = 0;
  auto* wnd = mgr->ShowUI<GUIAccountInfoWindow>();
  ASSERT_NE(wnd, nullptr);
  wnd->SetFinish([&] { ++finished; });
  // Gives the window a few frames before its parts are looked up and touched.
  Step(3);
  engine::Transform* root = wnd->gameObject()->transform();
  engine::Transform* title = root->Find("ContentRoot/OF_Account_Information/Title");
  engine::Transform* close = root->Find("ContentRoot/OF_Account_Information/Btn_Close");
  ASSERT_NE(title, nullptr) << "the template is loaded";
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(title->gameObject()->GetComponent<GUIKavraFont>()->m_typeUIString,
            Type_UIGameString::Option_GameInfo_AccountLinkage);
  // The touch goes to the button's position and does not call a handler, so the test also depends
  // on the button being reachable there.
  const engine::Vector3 at = close->position();
  Tap({at.x, at.y});
  Step(3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(mgr->GetUI<GUIAccountInfoWindow>(), nullptr) << "closed and destroyed";
}

TEST_F(GUIFeatureFramesTest, TheAttributeNpcLoadsNpcOnesStatesAndAnswersOnlyInTheFifthAndSixth) {
  // Rows 21 and 22 share state 5 and row 23 has state 4, so three rows make two entries. The
  // duplicate is dropped in favour of the row that comes first.
  testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql"}, R"(
    INSERT INTO "Npc_Contents" VALUES (21, 1, 5, 'Talk', 'Idle', 0, '', '', 0, 0),
      (22, 1, 5, 'Later', 'Idle', 0, '', '', 0, 0), (23, 1, 4, '', 'Idle', 0, 'voice', '', 0, 0);)");
  auto* npc = Make<GUIAttributeChangeNpc>("AttributeNpc");
  npc->onInitialize();
  ASSERT_EQ(npc->MainData().size(), 2u);
  EXPECT_EQ(npc->MainData().find(Type_NpcState::State05)->second.AnimName, "Talk");  // the first row of a state
  EXPECT_EQ(npc->MainData().find(Type_NpcState::State04)->second.EffectSound, "voice");

  // State06 has no row in the table and still shows the box, so the answer depends on the current
  // state and not on loaded data.
  for (auto [state, shows] : std::vector<std::pair<Type_NpcState, bool>>{{Type_NpcState::State04, false},
                                                                        {Type_NpcState::State05, true},
                                                                        {Type_NpcState::State06, true}}) {
    npc->SetCurState(state);
    npc->On_Click();
    auto* box = boxes->GetOpenBox();
    EXPECT_EQ(box != nullptr, shows) << static_cast<int>(state);
    if (!box) continue;
    EXPECT_EQ(box->Box().type, MessageBoxType::Only_OK);
    EXPECT_EQ(box->Box().message, "아직 상점기능이 오픈되지 않았습니다.(임시)");
    // Closes the box before the next state is tried; otherwise a leftover one could be taken for
    // its answer.
    boxes->Press(GMessageBoxButton::OnlyOK);
  }
}

TEST_F(GUIFeatureFramesTest, ABagSlotTogglesItsItemInTheBagSelectionUnlessTheItemRulesRefuse) {
  testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_items.sql"});
  auto* slot = Make<GUIBagSlot>("BagSlot");
  auto* mark = engine::GameObject::Create("Select");
  mark->SetActive(false);
  slot->Select.Reset(mark);
  // Held by reference, so the slot's later changes to the selection show up here without fetching
  // it again.
  std::vector<int32_t>& selected = GItemMgr::Get()->GetInventorySelects();

  slot->SetInfo(GiveItem(1));
  slot->SelectItem();
  // The 1 is the number GiveItem used as both serial and slot.
  EXPECT_EQ(selected, std::vector<int32_t>{1});
  EXPECT_TRUE(mark->activeSelf());
  slot->SelectItem();
  EXPECT_TRUE(selected.empty());
  EXPECT_FALSE(mark->activeSelf());

  // A locked or a worn item: the rules say why, nothing is selected.
  for (auto [serial, flags] : std::vector<std::pair<uint32_t, ItemFlags>>{{2, ItemFlags::Protected},
                                                                          {3, ItemFlags::Equipped}}) {
    slot->SetInfo(GiveItem(serial, flags));
    slot->SelectItem();
    EXPECT_TRUE(selected.empty());
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_NE(boxes->GetOpenBox(), nullptr);
    // Dismisses the refusal, so that the next round's check sees a box of its own.
    boxes->BackKey();
  }
  // An empty slot selects nothing; its popup (of the kind Item) opens nothing.
  slot->SetInfo(nullptr);
  slot->SelectItem();
  slot->ShowPopup();
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(slot->ItemInfo(), nullptr);
}

TEST_F(GUIFeatureFramesTest, TheAttributeResultTakesTheSlotAndShowsTheSchoolBeforeAndAfter) {
  testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_items.sql"});
  auto* result = Make<GUIAttributeResult>("AttributeResult");
  auto* grid = Make<engine::Grid>("Grid");
  result->ItemIconGrid.Reset(grid);
  result->PrevSchool.Reset(Font("PrevSchool"));
  result->CurrentSchool.Reset(Font("CurrentSchool"));
  result->ItemName.Reset(Font("ItemName"));
  result->PrevSchoolSprite.Reset(Make<engine::Sprite>("PrevSchoolSprite"));
  result->CurrentSchoolSprite.Reset(Make<engine::Sprite>("CurrentSchoolSprite"));
  auto* slot = Make<GUIContentSlot>("Slot");
  // Starts in a state other than None, so the later check proves that SetInfo resets it.
  slot->SetState(Type_ItemSlotState::InventorySelectMode);
  // The item already carries the new school when the result is shown, which is why the previous
  // one is passed to SetInfo separately.
  auto item = GiveItem(7, ItemFlags{}, 3);  // its new school: Water

  result->SetInfo(Type_School::Fire, item, slot);
  // The result takes over the caller's slot: it is moved under the grid and scaled to 0.9, but
  // gets its item only in SetInfoAfter.
  EXPECT_EQ(slot->transform()->parent(), grid->transform());
  EXPECT_FLOAT_EQ(slot->transform()->localScale().x, 0.9f);
  EXPECT_EQ(slot->GetState(), Type_ItemSlotState::None);
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the text begins with the colour code.
  EXPECT_EQ(result->PrevSchool->GetText().rfind("[2B68EF]", 0), 0u);  // Fire's colour
  EXPECT_EQ(result->PrevSchoolSprite->spriteName(), "Icon_Fire");
  EXPECT_EQ(slot->ItemInfo(), nullptr);  // not shown before the change is done

  result->SetInfoAfter();
  EXPECT_EQ(slot->ItemInfo(), item);
  EXPECT_EQ(result->CurrentSchool->GetText().rfind("[2D5CC6]", 0), 0u);  // Water's colour
  EXPECT_EQ(result->CurrentSchoolSprite->spriteName(), "Icon_Water");
  // The grade's name and the item's name, each in the grade's colour.
  const std::string name = result->ItemName->GetText();
  EXPECT_EQ(name.rfind("[9F150F]", 0), 0u) << name;
  // [-] ends the first colour, and the same code opens again after a space, so the two names are
  // coloured separately.
  EXPECT_NE(name.find("[-] [9F150F]"), std::string::npos) << name;
}

TEST_F(GUIFeatureFramesTest, OptionTextsNeedTheirInputsAndTheAwakeningEntryNeverShows) {
  testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_items.sql"});
  EnableLog();
  GUIOptionTextBase text;
  // Asking before any SetOption answers false and logs a warning.
  EXPECT_FALSE(text.IsVisible());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "must be Setting Item"));
  auto* parent = engine::GameObject::Create("Options")->transform();
  // Each of the next calls leaves out one input and is told apart by its warning: the item, the
  // parent, then the new item's table row.
  text.SetOption(std::shared_ptr<GItem>(), parent);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "item is null"));
  auto item = GiveItem(9);
  text.SetOption(item, nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "parent is null"));
  // The cast gives the null argument its type, which selects the overload with a table row in the
  // middle.
  text.SetOption(item, static_cast<const DBC_Item*>(nullptr), parent);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "newItem is null"));
  text.SetOption(item, parent);
  EXPECT_FALSE(text.IsVisible());  // given, but no row made by the base

  GUIAwakenOptionText awaken;
  awaken.SetOption(item, parent);
  // Complete inputs are not enough here either: the entry stays invisible after a valid SetOption.
  EXPECT_FALSE(awaken.IsVisible());
}

}  // namespace
