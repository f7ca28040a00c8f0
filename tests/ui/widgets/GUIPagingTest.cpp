/*
 * Builds tab controls, a menu window and paged tab strips in code and checks which entry is
 * selected, which pages and slots are active and who is told. The tab test collects notifications
 * in a file-wide list that its fixture empties before each test, while the strip tests collect
 * slot numbers through a recording callback. Notifications to the window part and window shows
 * finish in later frames, so the tests step the engine before reading them. Delegate calls, slot
 * changes and page moves are checked straight after the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "ui/widgets/tabs/GUIMenuTapChange_Manager.h"
#include "ui/widgets/menu/GUIMenuWndBase.h"
#include "ui/framework/GUITabCtrl.h"
#include "ui/framework/GUITabItem.h"

using engine::GameObject;

namespace {

GameObject* Child(GameObject* parent, std::string name) {
  GameObject* go = GameObject::Create(std::move(name));
  go->transform()->SetParent(parent->transform(), false);
  return go;
}

// Entries read as source, object name and a sign, so "part:A-" means the part heard that A was
// deselected. The tests compare whole lists, so the order of entries counts too.
std::vector<std::string> g_heard;

// The window part above a tab control: hears the tab notifications.
class TabOwner : public GUIWndBase {
 public:
  bool onChangeSelectedTabItem(GUITabItem* item, bool b) override {
    g_heard.push_back("part:" + item->gameObject()->GetName() + (b ? "+" : "-"));
    return true;
  }
};

class GUIPagingTest : public testsupport::UITest {
 protected:
  // The list is global and outlives a test, so leftovers from an earlier test would break the
  // exact comparisons.
  void SetUp() override {
    UITest::SetUp();
    g_heard.clear();
  }
};

TEST_F(GUIPagingTest, TabsNotifyThePartAboveAFrameLaterAndTheDelegateAtOnce) {
  GameObject* window = GameObject::Create("Window");
  // The window stays inactive while the strip is put together, so the tabs and their pages are
  // complete when everything wakes at once.
  window->SetActive(false);
  window->AddComponent<TabOwner>();
  GameObject* strip = Child(window, "Strip");
  auto* tabs = strip->AddComponent<GUITabCtrl>();
  std::vector<GUITabItem*> items;
  for (const char* name : {"A", "B", "C"}) {
    GameObject* go = Child(strip, name);
    auto* item = go->AddComponent<GUITabItem>();
    // The page hangs under the window and not under its tab, so its active state follows the
    // selection and not the tab's place in the tree.
    item->m_listContent.emplace_back(Child(window, std::string("Page") + name));
    items.push_back(item);
  }
  window->SetActive(true);
  ASSERT_EQ(tabs->m_listChildCtrl.size(), 3u);
  tabs->onItemChange = [](GUITabItem* item, bool b) {
    g_heard.push_back("delegate:" + item->gameObject()->GetName() + (b ? "+" : "-"));
  };
  Step();  // the items' first frame hides their pages
  EXPECT_FALSE(items[0]->m_listContent[0]->activeSelf());

  // A show without parameters selects the first tab, index 0, and turns its page on.
  tabs->onShow({});
  EXPECT_EQ(tabs->SelectedItemByIndex(), 0);
  EXPECT_TRUE(items[0]->m_listContent[0]->activeSelf());
  // Lets the late notifications of this first selection arrive before the list is emptied. Without
  // the step they would turn up among the entries of the clicks below.
  Step();
  g_heard.clear();

  items[0]->OnClick();  // the selected tab: nothing
  items[2]->OnClick();
  // Before the next frame the delegate alone has been told, first of the tab losing the selection
  // and then of the one gaining it.
  EXPECT_EQ(g_heard, (std::vector<std::string>{"delegate:A-", "delegate:C+"}));
  Step();
  EXPECT_EQ(g_heard, (std::vector<std::string>{"delegate:A-", "delegate:C+", "part:A-", "part:C+"}));
  EXPECT_FALSE(items[0]->m_listContent[0]->activeSelf());
  EXPECT_TRUE(items[2]->m_listContent[0]->activeSelf());

  // Index 5 is past the last of three tabs, so the selection stays on 2.
  tabs->SetSelectedItemByIndex(5);
  EXPECT_EQ(tabs->SelectedItemByIndex(), 2);

  // A tab control without tabs selects nothing and tells nobody.
  GameObject* empty = Child(window, "Empty");
  auto* none = empty->AddComponent<GUITabCtrl>();
  g_heard.clear();
  none->onShow({});
  Step();
  EXPECT_EQ(none->SelectedItem(), nullptr);
  EXPECT_TRUE(g_heard.empty());
}

// A menu window of three entries (sub-windows A, B and none).
class SubA : public GUIWindow {};
class SubB : public GUIWindow {};
class Strip : public GUIMenuWndBase {};
// Opens SubA for the first entry and SubB for the second; the third has no sub-window. The strip
// is made in onCreate, so it exists before a swap moves its highlight.
class Menu : public GUIMenuWindow {
 public:
  Strip* strip = nullptr;
  void onCreate() override {
    m_bDontWaitInitialize = true;
    GUIMenuWindow::onCreate();
    GameObject* go = Child(gameObject(), "Strip");
    strip = go->AddComponent<Strip>();
    // The strip's clicks reach the menu through this owner. A strip without one logs a warning, as
    // the end of the menu test shows.
    strip->SetOwner(this);
    m_listChild.emplace_back(strip);
    for (int i = 0; i < 3; ++i) {
      GameObject* b = Child(go, "Btn" + std::to_string(i));
      auto* btn = b->AddComponent<GUIDoubleSprBtn>();
      btn->m_SprActive.Reset(Child(b, "On")->AddComponent<engine::Sprite>());
      strip->m_UIDatas.emplace_back(btn);
    }
  }
  // The base call is qualified, or the override would call itself without end. Declaring this
  // override also hides the base's template overloads, so those calls need the class name in front
  // as well.
  void MenuSwap(eIndex idx) override {
    GUIMenuWindow::MenuSwap(idx);
    if (idx == eIndex::First) GUIMenuWindow::MenuSwap<SubA>(false);
    if (idx == eIndex::Second) GUIMenuWindow::MenuSwap<SubB>(false);
    strip->LateBtnUpdate(idx);
  }
};

TEST_F(GUIPagingTest, MenuWindowsOpenTheEntryOfTheirShowParameter) {
  auto shown = [&](ObjectArray p) {
    Menu* m = mgr->ShowUI<Menu>(std::move(p));
    // ShowUI returns while the show may still be pending, so frames run until it is done; the
    // checks after it need the sub-window in place.
    StepUntil([&] { return !mgr->IsShowPending(m); }, 5);
    return m;
  };
  // The parameter counts entries from 0, so 1 means the second entry: SubB opens and button 1 is
  // lit.
  Menu* menu = shown({1});
  EXPECT_EQ(menu->ShowIndex(), GUIMenuWindow::eIndex::Second);
  ASSERT_NE(dynamic_cast<SubB*>(menu->m_CurWindow.Get()), nullptr);
  EXPECT_TRUE(menu->strip->m_UIDatas[1]->Active());
  EXPECT_FALSE(menu->strip->m_UIDatas[0]->Active());

  menu->strip->On_ClickFirst();
  auto* a = dynamic_cast<SubA*>(menu->m_CurWindow.Get());
  ASSERT_NE(a, nullptr);
  // Swapping to another entry closes the sub-window of the previous one.
  EXPECT_TRUE(mgr->IsClosed(mgr->GetUI<SubB>()));

  menu->CloseWindow(false);  // closes the sub-window too
  Step();
  EXPECT_TRUE(mgr->IsClosed(a));
  EXPECT_EQ(menu->m_CurWindow.Get(), nullptr);

  // With 12 no entry is clicked and no sub-window opens; without a
  // parameter the first entry opens.
  menu = shown({12});
  // The number is kept as it came, not limited to the three entries, so it is compared as an int.
  EXPECT_EQ(static_cast<int>(menu->strip->m_ClickIdx), 12);
  EXPECT_EQ(menu->m_CurWindow.Get(), nullptr);
  menu->CloseWindow(false);
  Step();
  menu = shown({});
  EXPECT_NE(dynamic_cast<SubA*>(menu->m_CurWindow.Get()), nullptr);

  // A strip outside a menu window warns and swaps nothing; its highlight is set.
  EnableLog();
  GameObject* loose = GameObject::Create("Loose");
  auto* strip = loose->AddComponent<Strip>();
  strip->On_ClickFirst();
  EXPECT_TRUE(m_console->Contains("Owner is null!!"));
}

class TabStrips : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql"}, R"(
      INSERT INTO "Lang_UIString_Kor" VALUES (9901, '{0} / {1}');
      INSERT INTO "Type_UIGameString" VALUES (6001, 'Pageinfo_PageCount', '', 9901, '', 'FFFFFF', 0);)");
  }
  // The strip gets `slots` slots, each with a "Cover" child as its m_DeActive object. The selected
  // slot is the one whose cover is inactive. With 0 slots the strip stays bare, which the tests
  // use as an edge case.
  template <class M>
  M* MakeStrip(int slots) {
    GameObject* go = GameObject::Create("Strip");
    auto* m = go->AddComponent<M>();
    for (int i = 0; i < slots; ++i) {
      GameObject* s = Child(go, "Slot" + std::to_string(i));
      auto* slot = s->AddComponent<GUIMenuTap_Base>();
      slot->m_DeActive.Reset(Child(s, "Cover"));
      m->m_UISlots.emplace_back(slot);
    }
    return m;
  }
  // Each item's value equals its index, so a slot's data tells directly which item it shows.
  static std::shared_ptr<ObjectArray> Items(int n) {
    auto list = std::make_shared<ObjectArray>();
    for (int i = 0; i < n; ++i) list->emplace_back(i);
    return list;
  }
  // Item values start at 0, so -1 can stand for a slot without data. The slot index is not checked
  // and must exist.
  static int DataOf(GUIMenuTap_Manager* m, int slot) {
    const std::any& d = m->m_UISlots[slot]->GetData();
    return d.has_value() ? std::any_cast<int>(d) : -1;
  }
  GUIPageChanger* MakePages() {
    GameObject* go = GameObject::Create("Pages");
    auto* p = go->AddComponent<GUIPageChanger>();
    // Each arrow sits on an object of its own, so the on and off variants can be read separately.
    for (auto* arrow : {&p->m_LeftOn, &p->m_LeftOff, &p->m_RightOn, &p->m_RightOff})
      arrow->Reset(Child(go, "Arrow")->AddComponent<engine::Sprite>());
    GameObject* label = Child(go, "Count");
    label->AddComponent<engine::Label>();
    p->m_PageCount.Reset(label->AddComponent<GUIKavraFont>());
    return p;
  }
  std::vector<int> clicks;
  // The callback holds a pointer to the fixture. It records slot numbers, which differ from item
  // indexes once a strip is past its first page.
  GUIMenuTap_Manager::OnClick Record() {
    return [this](int i) { clicks.push_back(i); };
  }
};

TEST_F(TabStrips, SlotsFollowTheItemsAndTheSelectionWrapsBySlotCount) {
  auto* five = MakeStrip<GUIMenuTap_Manager>(5);
  five->Initialize(Record(), Items(3), 1);
  std::vector<bool> active;
  for (auto& s : five->m_UISlots) active.push_back(s->gameObject()->activeSelf());
  // Three items on five slots leave the last two slots inactive.
  EXPECT_EQ(active, (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(clicks, (std::vector<int>{1}));
  EXPECT_FALSE(five->m_UISlots[1]->m_DeActive->activeSelf());  // the selected look
  EXPECT_TRUE(five->m_UISlots[0]->m_DeActive->activeSelf());

  auto* three = MakeStrip<GUIMenuTap_Manager>(3);
  three->Initialize(Record(), Items(5), 0);
  EXPECT_EQ(DataOf(three, 2), 2);

  auto* four = MakeStrip<GUIMenuTap_Manager>(4);
  four->Initialize(Record(), Items(4), 0);
  // Index 7 on four slots ends at slot 3, which is 7 modulo 4, and that slot is also what gets
  // reported.
  four->UpdateData(7);
  EXPECT_EQ(four->CurIndex(), 3);
  EXPECT_EQ(clicks.back(), 3);

  // Without slots nothing is selected or reported.
  clicks.clear();
  auto* none = MakeStrip<GUIMenuTap_Manager>(0);
  none->Initialize(Record(), Items(3), 2);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(TabStrips, PagesWrapAroundBothEnds) {
  struct Case {
    int items, maxPage;
  } cases[] = {{4, 0}, {5, 1}, {8, 1}, {9, 2}, {0, 0}};
  // A page holds four items and MaxPage is the index of the last page, not a count: 8 items end at
  // page 1, 9 at page 2. An empty list gives 0, not -1.
  for (const Case& c : cases) {
    GUIPageChanger* p = MakePages();
    p->SetBaseData(c.items, 0, -1, nullptr);
    p->PageUpdate(*Items(c.items));
    EXPECT_EQ(p->MaxPage, c.maxPage) << c.items;
  }

  GUIPageChanger* p = MakePages();
  int moves = 0;
  // The callback is expected to receive -1 on each move, the same value passed here as the third
  // argument.
  p->SetBaseData(9, 0, -1, [&](int i) {
    EXPECT_EQ(i, -1);
    ++moves;
  });
  const ObjectArray items = *Items(9);
  EXPECT_EQ(p->PageUpdate(items).size(), 4u);
  // CurPage counts from 0 but the counter shows from 1, so page 0 with MaxPage 2 reads "1 / 3".
  EXPECT_EQ(p->m_PageCount->GetText(), "1 / 3");
  EXPECT_TRUE(p->m_LeftOn->gameObject()->activeSelf());
  p->MoveLeft();  // from the first page to the last
  EXPECT_EQ(p->CurPage, 2);
  // Page 2 starts at item 2 x 4 = 8, the last of nine, so the update below returns a single item.
  EXPECT_EQ(p->FirstIdx, 8);
  EXPECT_EQ(p->PageUpdate(items).size(), 1u);
  p->MoveRight();  // from the last page to the first
  EXPECT_EQ(p->CurPage, 0);
  // Two moves give two callbacks; the page updates in between add none.
  EXPECT_EQ(moves, 2);

  // One page: arrows off, the counter 1 / 1, and a move still calls back.
  p->PageUpdate(*Items(4));
  // The shorter list alone brings the page count down, although SetBaseData was given nine items.
  EXPECT_FALSE(p->m_RightOn->gameObject()->activeSelf());
  EXPECT_TRUE(p->m_RightOff->gameObject()->activeSelf());
  EXPECT_EQ(p->m_PageCount->GetText(), "1 / 1");
  p->MoveRight();
  EXPECT_EQ(p->CurPage, 0);
  EXPECT_EQ(moves, 3);

  // No items: the moves set page 0 and call nothing.
  EXPECT_TRUE(p->PageUpdate(ObjectArray()).empty());
  EXPECT_FALSE(p->m_LeftOn->gameObject()->activeSelf());
  p->MoveRight();
  p->MoveLeft();
  EXPECT_EQ(p->CurPage, 0);
  EXPECT_EQ(moves, 3);
}

TEST_F(TabStrips, APagedStripShowsOnePageAndSelectsAPagesFirstItemAfterAMove) {
  auto* strip = MakeStrip<GUIMenuTapChange_Manager>(4);
  GUIPageChanger* pages = MakePages();
  strip->m_PageChanger.Reset(pages);
  // Item 2 lies on page 0, so RealIndex, which counts through the whole list, and the reported
  // slot are both 2.
  strip->Initialize(Record(), Items(9), 2);
  EXPECT_EQ(strip->RealIndex, 2);
  EXPECT_EQ(clicks.back(), 2);
  pages->MoveRight();  // page 1: items 4 to 7, the first selected
  EXPECT_EQ(strip->RealIndex, 4);
  EXPECT_EQ(DataOf(strip, 0), 4);
  // The report is slot 0 while RealIndex is 4: the callback gets the place on the page, not in the
  // list.
  EXPECT_EQ(clicks.back(), 0);
  pages->MoveRight();  // page 2: item 8 alone
  EXPECT_EQ(DataOf(strip, 0), 8);
  EXPECT_FALSE(strip->m_UISlots[1]->gameObject()->activeSelf());

  // After an empty list: page 0, nothing selected, no report.
  strip->Initialize(Record(), Items(0), 0);
  clicks.clear();
  strip->Initialize(Record(), Items(6), 5);
  // Although item 5 was asked for, the first list after an empty one selects and reports nothing.
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(pages->CurPage, 0);
  // The next list pages normally again.
  strip->Initialize(Record(), Items(6), 5);
  // Item 5 is on page 5 / 4 = 1 in slot 5 % 4 = 1, so the single report is 1.
  EXPECT_EQ(clicks, (std::vector<int>{1}));
  EXPECT_EQ(pages->CurPage, 1);
  EXPECT_EQ(DataOf(strip, 1), 5);

  // No slots at all: nothing selected or reported, page 0.
  clicks.clear();
  auto* bare = MakeStrip<GUIMenuTapChange_Manager>(0);
  bare->m_PageChanger.Reset(MakePages());
  bare->Initialize(Record(), Items(6), 3);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(bare->m_PageChanger->CurPage, 0);
}

}  // namespace
