#include "ui/widgets/scroll/GUIScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/TemplateFields.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WrapContent.h"
#include "support/UITest.h"
#include "ui/framework/GUIPoolMgr.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"
#include "ui/widgets/scroll/GUI_Scroller.h"

using engine::GameObject;

namespace {

std::vector<std::string> g_poolEvents;

// A row item that remembers the data index it was given.
class TestListItem : public GUIScrollViewItemBase {
 public:
  void SetValue(const ObjectArray& Param) override { value = Param.empty() ? -1 : std::any_cast<int>(Param[0]); }
  void OnAlloc() override { g_poolEvents.push_back("OnAlloc"); }
  void OnFree() override { g_poolEvents.push_back("OnFree"); }
  int value = -1;
};

class ListWindow : public GUIWindow {
 public:
  void onCreate() override {
    m_listPrefabPath = {"UI/Test_List"};
    GUIWindow::onCreate();
  }
};

// An item as the panel shows it: its data index and where its edges lie.
struct Shown {
  int index;
  float x, y;  // centre, in the panel's space
};

class GUIScrollViewTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    engine::RegisterComponent<TestListItem>("TestListItem").Base("GUIScrollViewItemBase");
    g_poolEvents.clear();
  }

  // The list on a clip region of w x h, items of 100 x 100; `listFields` are
  // extra fields of the list part. With a `place` ("[x, y, z]") the list lies
  // there under a frame.
  void MakeList(float w, float h, const std::string& listFields = "", const std::string& movement = "Vertical",
                const std::string& itemPath = "UI/Test_ListItem", bool startsInactive = false,
                const std::string& place = "") {
    vertical = movement == "Vertical";
    Put("UI/Test_ListItem.prefab", R"({"root": {"name": "Item", "components": [
        {"type": "TestListItem"}, {"type": "Sprite", "fields": {"width": 100, "height": 100}},
        {"type": "WidgetCollider", "fields": {"size": [100, 100, 0]}}]}})");
    const std::string opening = place.empty() ? R"({"root": {"name": "List", )"
                                              : R"({"root": {"name": "Frame", "children": [{"name": "List", "position": )" +
                                                    place + ", ";
    Put("UI/Test_List.prefab", opening + (startsInactive ? R"("active": false, )" : "") +
                                   R"("components": [
        {"type": "Panel", "fields": {"clipping": "SoftClip", "baseClipRegion": [0, 0, )" +
                                   std::to_string(w) + ", " + std::to_string(h) + R"(]}},
        {"type": "ScrollView", "fields": {"movement": ")" + movement + R"(", "dragEffect": "None"}},
        {"type": "GUIScrollView", "fields": {"m_Wrap": {"$ref": 2},
           "m_ScrollViewItem": {"m_strPrefabPath": ")" + itemPath + "\"}" + listFields + R"(}}],
        "children": [{"name": "Wrap", "components": [{"type": "WrapContent", "id": 2}]}]})" +
                                   (place.empty() ? "}" : "]}}"));
  }

  void Open() {
    wnd = mgr->ShowUI<ListWindow>();
    StepUntil([&] { return wnd->IsVisible(); }, 5);
    ASSERT_TRUE(wnd->IsVisible());
    list = wnd->GetChildWnd<GUIScrollView>();
    ASSERT_NE(list, nullptr);
    panel = list->GetComponent<engine::Panel>();
  }

  void Fill(int count, TypeScollReset reset, int index = 0) {
    list->SetScrollItem(
        count, [](GameObject* go, int, int real) { go->GetComponent<TestListItem>()->SetValue({real}); }, reset,
        index);
  }

  // The filled items the clip region shows (at least partly), top row first,
  // left to right.
  std::vector<Shown> Visible() const {
    const engine::Vector4 clip = panel->finalClipRegion();
    std::vector<Shown> out;
    for (TestListItem* item : Items()) {
      const engine::Vector3 p = panel->transform()->InverseTransformPoint(item->transform()->position());
      const bool inside = vertical ? (p.y + 50 > clip.y - clip.w / 2 && p.y - 50 < clip.y + clip.w / 2)
                                            : (p.x + 50 > clip.x - clip.z / 2 && p.x - 50 < clip.x + clip.z / 2);
      if (inside) out.push_back({item->value, p.x, p.y});
    }
    std::sort(out.begin(), out.end(), [](const Shown& a, const Shown& b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
    return out;
  }
  // Items that are active in a row that binds data.
  std::vector<TestListItem*> Items() const {
    std::vector<TestListItem*> out;
    for (TestListItem* item : list->gameObject()->GetComponentsInChildren<TestListItem>(false)) {
      auto* row = item->transform()->parent()->gameObject()->GetComponent<engine::Widget>();
      if (row && row->enabled()) out.push_back(item);
    }
    return out;
  }
  float ClipTop() const { return panel->finalClipRegion().y + panel->finalClipRegion().w / 2; }
  float ClipBottom() const { return panel->finalClipRegion().y - panel->finalClipRegion().w / 2; }
  int RowObjects() const { return list->m_Wrap->transform()->childCount(); }

  bool vertical = true;
  ListWindow* wnd = nullptr;
  GUIScrollView* list = nullptr;
  engine::Panel* panel = nullptr;
};

TEST_F(GUIScrollViewTest, ResetKindsPlaceTheRightItemAtTheEdgeOfAPanelFiveAndAHalfItemsHigh) {
  MakeList(100, 550);
  Open();
  struct Case {
    TypeScollReset reset;
    int index;
    int edgeItem;  // the item at the edge
    bool top;      // at the top edge (else the bottom)
  } cases[] = {
      {TypeScollReset::Top, 0, 0, true},      {TypeScollReset::Bottom, 0, 99, false},
      {TypeScollReset::Index, 97, 99, false},  // too close to the end: Bottom
      {TypeScollReset::Index, 50, 50, true},   {TypeScollReset::Index, 94, 94, true},
      {TypeScollReset::Index, 0, 0, true},     {TypeScollReset::Index, 1000, 99, false},
      {TypeScollReset::Index, -3, 99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "reset " << static_cast<int>(c.reset) << " index " << c.index);
    Fill(100, c.reset, c.index);
    EXPECT_EQ(RowObjects(), 7);  // ceil(5.5 + 1)
    const std::vector<Shown> shown = Visible();
    ASSERT_FALSE(shown.empty());
    const Shown& edge = c.top ? shown.front() : shown.back();
    EXPECT_EQ(edge.index, c.edgeItem);
    EXPECT_FLOAT_EQ(c.top ? edge.y + 50 : edge.y - 50, c.top ? ClipTop() : ClipBottom());
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i].index, shown[i - 1].index + 1);
  }
}

TEST_F(GUIScrollViewTest, ScrollingBothWaysOverAThousandRowsBindsEveryRowToItsPlace) {
  MakeList(100, 550);
  Open();
  Fill(1000, TypeScollReset::Top);
  auto* scroll = list->GetComponent<engine::ScrollView>();
  auto check = [&](const char* where) {
    SCOPED_TRACE(where);
    // Data item d sits (999 - d) rows above the origin; the shown items cover the region without a gap.
    for (TestListItem* item : Items()) {
      const float y = panel->transform()->InverseTransformPoint(item->transform()->position()).y;
      ASSERT_FLOAT_EQ(y, static_cast<float>(999 - item->value) * 100) << "item " << item->value;
    }
    const std::vector<Shown> shown = Visible();
    ASSERT_FALSE(shown.empty());
    EXPECT_GE(shown.front().y + 50, ClipTop());
    EXPECT_LE(shown.back().y - 50, ClipBottom());
    for (size_t i = 1; i < shown.size(); ++i) ASSERT_EQ(shown[i].index, shown[i - 1].index + 1);
  };
  int lastTop = 0;
  while (Visible().back().index < 999) {
    scroll->MoveRelative({0, 37, 0});
    check("down");
    ASSERT_GE(Visible().front().index, lastTop);
    lastTop = Visible().front().index;
  }
  EXPECT_EQ(RowObjects(), 7);
  while (ClipTop() < 999 * 100 + 50) {
    scroll->MoveRelative({0, -std::min(41.0f, 999 * 100 + 50 - ClipTop()), 0});
    check("up");
  }
  EXPECT_EQ(Visible().front().index, 0);
  EXPECT_EQ(RowObjects(), 7);
}

TEST_F(GUIScrollViewTest, SeveralColumnsFillRowsAndALastShortRowHidesItsSpareItems) {
  MakeList(340, 550);  // 3.4 items wide
  Open();
  Fill(7, TypeScollReset::Top);
  EXPECT_EQ(list->m_nColumnCount, 3);
  const std::vector<Shown> shown = Visible();
  std::vector<int> order;
  for (const Shown& s : shown) order.push_back(s.index);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(shown[0].y, shown[2].y);
  EXPECT_LT(shown[0].x, shown[1].x);
  // The third row holds item 6 and two inactive item objects.
  GameObject* lastRow = list->GetItem(6)->transform()->parent()->gameObject();
  int inactive = 0;
  for (engine::Transform* c : lastRow->transform()->children()) inactive += c->gameObject()->activeSelf() ? 0 : 1;
  EXPECT_EQ(inactive, 2);
}

TEST_F(GUIScrollViewTest, StayKeepsTheSameRowsInViewWithoutScrollingPastTheEnd) {
  MakeList(100, 550);
  Open();
  Fill(100, TypeScollReset::Stay);  // the first fill: Top
  EXPECT_EQ(Visible().front().index, 0);
  EXPECT_FLOAT_EQ(Visible().front().y + 50, ClipTop());

  Fill(100, TypeScollReset::Index, 50);
  Fill(90, TypeScollReset::Stay);  // ten fewer: the same rows stay in view
  EXPECT_EQ(Visible().front().index, 50);
  EXPECT_FLOAT_EQ(Visible().front().y + 50, ClipTop());
  EXPECT_EQ(Visible().back().index, 55);

  Fill(90, TypeScollReset::Bottom);
  Fill(80, TypeScollReset::Stay);  // at the end: the end stays at the bottom edge
  EXPECT_EQ(Visible().back().index, 79);
  EXPECT_FLOAT_EQ(Visible().back().y - 50, ClipBottom());

  Fill(3, TypeScollReset::Stay);  // now fits the panel: shown from its start
  std::vector<int> order;
  for (const Shown& s : Visible()) order.push_back(s.index);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_FLOAT_EQ(Visible().front().y + 50, ClipTop());

  // More items: the panel stays and the rows in view show their new data
  // indices, counted from the end as before (seven more: 0 becomes 7).
  const engine::Vector2 before = panel->clipOffset();
  Fill(10, TypeScollReset::Stay);
  EXPECT_EQ(panel->clipOffset(), before);
  EXPECT_EQ(Visible().front().index, 7);
  EXPECT_FLOAT_EQ(Visible().front().y + 50, ClipTop());
}

TEST_F(GUIScrollViewTest, EveryFillKeepsTheListWhereItsTemplatePutIt) {
  MakeList(100, 550, "", "Vertical", "UI/Test_ListItem", false, "[-300, 40, 0]");
  Open();
  struct Case {
    int count;
    TypeScollReset reset;
    int index;
    int topItem;
  };
  const Case cases[] = {
      {100, TypeScollReset::Top, 0, 0},   {100, TypeScollReset::Index, 50, 50}, {90, TypeScollReset::Stay, 0, 50},
      {90, TypeScollReset::Bottom, 0, 84}, {3, TypeScollReset::Stay, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " reset " << static_cast<int>(c.reset));
    Fill(c.count, c.reset, c.index);
    // The panel and its clip offset move against each other around the list's place.
    const engine::Vector3 at = panel->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x + panel->clipOffset().x, -300.0f);
    EXPECT_FLOAT_EQ(at.y + panel->clipOffset().y, 40.0f);
    ASSERT_FALSE(Visible().empty());
    EXPECT_EQ(Visible().front().index, c.topItem);
    if (c.reset != TypeScollReset::Bottom) { EXPECT_FLOAT_EQ(Visible().front().y + 50, ClipTop()); }
  }
}

TEST_F(GUIScrollViewTest, AListFilledOnTheFrameItIsFirstShownFillsOnceItHasStarted) {
  MakeList(100, 550, "", "Vertical", "UI/Test_ListItem", true);
  Open();
  list->gameObject()->SetActive(true);  // a popup opened and filled at once
  Fill(3, TypeScollReset::Top);
  Fill(3, TypeScollReset::Stay);  // and refreshed before it started: still from the top
  Step(2);
  std::vector<int> order;
  for (const Shown& s : Visible()) order.push_back(s.index);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

// A list filled while it is still hidden, never started (a page's list under
// a group shown later), fills once it is shown and has started.
TEST_F(GUIScrollViewTest, AListFilledWhileHiddenBeforeItsStartFillsOnceShown) {
  MakeList(100, 550, "", "Vertical", "UI/Test_ListItem", true, "[0, 0, 0]");
  Open();
  Fill(3, TypeScollReset::Top);
  EXPECT_FALSE(m_console->Contains("is not initialised"));
  list->gameObject()->SetActive(true);
  Step(2);
  std::vector<int> order;
  for (const Shown& s : Visible()) order.push_back(s.index);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(GUIScrollViewTest, EmptyOneItemAndReversedLists) {
  MakeList(100, 550);
  Open();
  Fill(0, TypeScollReset::Top);
  EXPECT_TRUE(Visible().empty());
  // A single data row stays in place (equal index bounds do not unlimit the wrap).
  Fill(1, TypeScollReset::Top);
  ASSERT_EQ(Visible().size(), 1u);
  EXPECT_EQ(Visible()[0].index, 0);
  EXPECT_FLOAT_EQ(Visible()[0].y + 50, ClipTop());

  list->SetAscendingOrder(false);
  Fill(4, TypeScollReset::Top);
  std::vector<int> order;
  for (const Shown& s : Visible()) order.push_back(s.index);
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 0}));
}

TEST_F(GUIScrollViewTest, AHorizontalListShowsItemZeroAtTheLeftEdge) {
  MakeList(550, 100, "", "Horizontal");
  Open();
  Fill(20, TypeScollReset::Top);
  std::vector<Shown> shown = Visible();
  ASSERT_FALSE(shown.empty());
  std::sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.x < b.x; });
  EXPECT_EQ(shown.front().index, 0);
  EXPECT_FLOAT_EQ(shown.front().x - 50, panel->finalClipRegion().x - 275);
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i].index, shown[i - 1].index + 1);
}

TEST_F(GUIScrollViewTest, AClickOnAHalfHiddenItemSpringsThePanelByTheHiddenPart) {
  MakeList(100, 550);
  Open();
  Fill(100, TypeScollReset::Top);
  const std::vector<Shown> shown = Visible();
  ASSERT_EQ(shown.back().index, 5);  // half below the bottom edge
  EXPECT_FLOAT_EQ(shown.back().y - 50, ClipBottom() - 50);
  GameObject* half = list->GetItem(5);
  ASSERT_EQ(half->GetComponent<TestListItem>()->value, 5);

  GameObject* whole = list->GetItem(2);
  EXPECT_FALSE(list->onClick(whole));
  auto* spring = list->GetComponent<engine::SpringPanel>();
  EXPECT_TRUE(!spring || !spring->enabled());

  const float y = panel->transform()->localPosition().y;
  EXPECT_FALSE(list->onClick(half));  // not consumed either
  spring = list->GetComponent<engine::SpringPanel>();
  ASSERT_NE(spring, nullptr);
  EXPECT_FLOAT_EQ(spring->target.y, y + 50);
  Step(120);
  EXPECT_FALSE(spring->enabled());
  EXPECT_FLOAT_EQ(Visible().back().y - 50, ClipBottom());
}

TEST_F(GUIScrollViewTest, ClosingReturnsEveryItemToThePoolAndTheNextFillTakesThemAgain) {
  MakeList(100, 550);
  Open();
  Fill(100, TypeScollReset::Top);
  const auto* entry = GUIPoolMgr::Get()->FindPoolInfo("UI/Test_ListItem");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->setInstanceID.size(), 7u);
  g_poolEvents.clear();
  mgr->CloseUI(wnd, false);
  EXPECT_EQ(entry->setInstanceID.size(), 0u);
  EXPECT_EQ(std::count(g_poolEvents.begin(), g_poolEvents.end(), "OnFree"), 7);
  EXPECT_EQ(RowObjects(), 7);  // rows stay

  mgr->ShowUI(wnd);
  Step(2);
  Fill(100, TypeScollReset::Top);
  EXPECT_EQ(entry->setInstanceID.size(), 7u);
  EXPECT_EQ(std::count(g_poolEvents.begin(), g_poolEvents.end(), "OnAlloc"), 7);
  EXPECT_EQ(RowObjects(), 7);
  EXPECT_EQ(Visible().front().index, 0);
}

TEST_F(GUIScrollViewTest, SettingErrorsAreWarnedAndChangeNothing) {
  MakeList(100, 550, "", "Vertical", "");
  Open();
  Fill(10, TypeScollReset::Top);
  EXPECT_TRUE(m_console->Contains("GUIScrollView setting error!!"));
  EXPECT_EQ(RowObjects(), 0);
}

// The list frame fills its scroll view from an adapter.
class NumberUpdater : public GUIScroll_Updater {
 public:
  void SetData(const std::any& data) override {
    m_Datas = ObjectArray{};
    for (int i = 0; i < std::any_cast<int>(data); ++i) m_Datas->push_back(i * 10);
  }
  void ChangeScroll(GameObject* obj, int, int realIndex) override {
    if (!m_Datas || realIndex >= GetDataCount()) return;
    obj->GetComponent<TestListItem>()->SetValue({(*m_Datas)[static_cast<size_t>(realIndex)]});
  }
};

TEST_F(GUIScrollViewTest, TheListFrameFillsFromItsAdapterAndEmptiesItOnClose) {
  MakeList(100, 550);
  Open();
  // A frame that drives the window's list.
  auto* frame = wnd->gameObject()->AddComponent<GUI_Scroller>();
  frame->m_Scroll.Reset(list);
  auto updater = std::make_shared<NumberUpdater>();
  frame->SetUpdater(updater);
  frame->onShow({4});
  std::vector<int> values;
  for (const Shown& s : Visible()) values.push_back(s.index);
  EXPECT_EQ(values, (std::vector<int>{0, 10, 20, 30}));
  EXPECT_EQ(frame->ScrollType(), TypeScollReset::Top);
  frame->onClose();
  EXPECT_EQ(updater->GetDataCount(), 0);
}

}  // namespace
