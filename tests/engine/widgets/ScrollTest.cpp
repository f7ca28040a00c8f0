/*
 * Drives scroll views by touches and by direct calls, then checks where the content ends up. A
 * list is a clipping panel whose transform moves one way while its clip offset moves the other, so
 * its window stays fixed on the screen. Later tests add a spring and a ring of wrapping rows to
 * such a list; the last lays out a grid and a table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterfaceTest.h"
#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/WrapContent.h"

using namespace engine;

namespace {

class ScrollTest : public testsupport::InterfaceTest {
 protected:
  // A clipping panel of w x h at the origin with a scroll view.
  ScrollView* MakeList(ScrollMovement movement, float w, float h) {
    auto* go = GameObject::Create("List", root->transform());
    auto* p = go->AddComponent<Panel>();
    p->SetDepth(1);
    p->SetClipping(PanelClipping::SoftClip);
    p->SetBaseClipRegion({0, 0, w, h});
    auto* sv = go->AddComponent<ScrollView>();
    sv->movement = movement;
    return sv;
  }
  // The item names no scroll view, so the parent must be the list it is to drag or something
  // inside it.
  GameObject* Item(const std::string& name, Transform* parent, Vector2 pos, int w, int h) {
    GameObject* go = Box(name, parent, pos, w, h, 2);
    go->AddComponent<DragScrollView>();
    return go;
  }
};

TEST_F(ScrollTest, DraggingMovesTheContentAndKeepsItOverTheClipRegion) {
  ScrollView* sv = MakeList(ScrollMovement::Horizontal, 200, 200);
  sv->dragEffect = DragEffect::None;
  // Five items cover x -100..400. The region shows 200 of those 500 units, which leaves 300 units
  // of travel to the left.
  for (int i = 0; i < 5; ++i) Item(std::string("Item") + std::to_string(i), sv->transform(), {-50.0f + 100.0f * i, 0}, 100, 100);
  Panel* panel = sv->panel();
  int started = 0, finished = 0;
  sv->onDragStarted += [&] { ++started; };
  sv->onDragFinished += [&] { ++finished; };
  Down({-10, 0});
  MoveTo({-210, 30});  // vertical movement is not allowed
  EXPECT_EQ(sv->transform()->localPosition(), Vector3(-200, 0, 0));
  EXPECT_EQ(panel->clipOffset(), Vector2(200, 0));
  MoveTo({-410, 30});  // past the end: held at the last item
  EXPECT_EQ(sv->transform()->localPosition(), Vector3(-300, 0, 0));
  Up({-410, 30});
  EXPECT_EQ(started, 1);
  EXPECT_EQ(finished, 1);
  // The clip region stays where it was on the screen.
  EXPECT_EQ(panel->worldCorners()[0], Vector3(-100, -100, 0));

  struct Case {
    float amount;
    float x;
  };
  // The amount is a share of the 300 units of travel, not a step from the current position: 0.5
  // gives -150.
  for (const Case& c : {Case{0.5f, -150}, Case{0, 0}, Case{1, -300}}) {
    sv->SetDragAmount(c.amount, 0, false);
    EXPECT_EQ(sv->transform()->localPosition().x, c.x) << c.amount;
  }
}

TEST_F(ScrollTest, ContentThatFitsDoesNotDragWhenAskedTo) {
  // A list 400 wide (x -200..200) and 400 high, items of 100 x h in a row.
  struct Case {
    bool disableDragIfFits;
    int items;
    int itemHeight;
    float expectedX;
  };
  // Two items cover x -200..0 and fit; five cover -200..300 and do not. Items 600 high overflow
  // the region, but the view moves only horizontally, so they still count as fitting.
  for (const Case& c : {Case{false, 2, 100, -100}, Case{true, 2, 100, 0}, Case{true, 2, 600, 0},
                        Case{true, 5, 100, -100}}) {
    SCOPED_TRACE(std::to_string(c.items) + " items of height " + std::to_string(c.itemHeight) +
                 (c.disableDragIfFits ? ", drag disabled if it fits" : ""));
    ScrollView* sv = MakeList(ScrollMovement::Horizontal, 400, 400);
    sv->dragEffect = DragEffect::None;
    // With the restriction on, it could hold the content too, and the result would not tell which
    // of the two settings did it.
    sv->restrictWithinPanel = false;
    sv->disableDragIfFits = c.disableDragIfFits;
    for (int i = 0; i < c.items; ++i)
      Item("Item" + std::to_string(i), sv->transform(), {-150.0f + 100.0f * i, 0}, 100, c.itemHeight);
    int started = 0;
    sv->onDragStarted += [&] { ++started; };
    Down({-150, 0});
    MoveTo({-250, 0});
    EXPECT_EQ(sv->transform()->localPosition().x, c.expectedX);
    EXPECT_EQ(started, c.expectedX != 0 ? 1 : 0);
    Up({-250, 0});
    // Removed at once, or this case's items would still lie under the next case's touch.
    Object::DestroyImmediate(sv->gameObject());
  }
}

TEST_F(ScrollTest, ASpringReachesItsTargetAndTheClipOffsetFollows) {
  ScrollView* sv = MakeList(ScrollMovement::Horizontal, 200, 200);
  for (int i = 0; i < 5; ++i) Item(std::string("Item") + std::to_string(i), sv->transform(), {-50.0f + 100.0f * i, 0}, 100, 100);
  sv->MoveRelative({80, 0});  // dragged past the first item
  // The content now covers x -20..480 and leaves 80 units empty at the left. The call starts a
  // spring back to 0 instead of jumping there.
  EXPECT_TRUE(sv->RestrictWithinBounds(false));
  auto* spring = sv->GetComponent<SpringPanel>();
  ASSERT_NE(spring, nullptr);
  EXPECT_EQ(spring->target, Vector3(0, 0, 0));
  int frames = 0;
  while (spring->enabled() && frames < 200) {
    Step();
    ++frames;
  }
  EXPECT_GT(frames, 5);
  EXPECT_LT(frames, 60);
  EXPECT_EQ(sv->transform()->localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(sv->panel()->clipOffset(), Vector2(0, 0));
  // Begin redirects it; a press on the content stops it.
  int done = 0;
  // Begin reuses the spring already on the list, so the pointer from above still shows its state.
  SpringPanel::Begin(sv->gameObject(), {-100, 0, 0}, 6)->onFinished = [&] { ++done; };
  Step(3);
  float part = sv->transform()->localPosition().x;
  EXPECT_LT(part, 0);
  EXPECT_GT(part, -100);
  sv->Press(true);
  EXPECT_FALSE(spring->enabled());
  sv->Press(false);  // springs back within the content
  Step(100);
  // The press cut the run short of -100, and an interrupted run does not report that it finished.
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(spring->enabled());
}

TEST_F(ScrollTest, WrapContentMovesRowsAcrossAndBindsThemToTheirIndexBothWays) {
  ScrollView* sv = MakeList(ScrollMovement::Vertical, 300, 500);
  auto* wrapGo = GameObject::Create("Wrap", sv->transform());
  wrapGo->transform()->SetLocalPosition({0, 200, 0});  // the first row at the top of the region
  auto* wrap = wrapGo->AddComponent<WrapContent>();
  // Seven rows of 100 make a ring of 700 for a region 500 high, so a row that wraps moves by 700.
  wrap->itemSize = 100;
  wrap->cullContent = false;
  wrap->minIndex = -99;
  wrap->maxIndex = 0;
  std::vector<std::string> reports;
  wrap->onInitializeItem = [&](GameObject* go, int wrapIndex, int realIndex) {
    reports.push_back(go->GetName() + ":" + std::to_string(wrapIndex) + ":" + std::to_string(realIndex));
  };
  int moves = 0;
  wrap->onMoved = [&](WrapContent* w) {
    EXPECT_EQ(w, wrap);
    ++moves;
  };
  // Made from the bottom up, so the order of the reports shows a sort by position, not by
  // creation.
  for (int i = 6; i >= 0; --i) Item(std::string("Row") + std::to_string(i), wrapGo->transform(), {0, -100.0f * i}, 300, 100);
  Step();  // starts: sorted top to bottom, reported, wrapped once
  EXPECT_EQ(reports, (std::vector<std::string>{"Row0:0:0", "Row1:1:-1", "Row2:2:-2", "Row3:3:-3", "Row4:4:-4",
                                               "Row5:5:-5", "Row6:6:-6"}));
  EXPECT_EQ(moves, 0);
  EXPECT_TRUE(sv->restrictWithinPanel);  // nothing could move above the first row
  reports.clear();

  sv->MoveRelative({0, 300, 0});  // scrolled down three rows
  // Row0 goes from 0 to -700 and Row1 from -100 to -800, which over the item size gives -7 and -8.
  // The two rows together count as one move.
  EXPECT_EQ(reports, (std::vector<std::string>{"Row0:0:-7", "Row1:1:-8"}));
  EXPECT_EQ(moves, 1);
  reports.clear();
  sv->MoveRelative({0, -300, 0});  // and back up
  EXPECT_EQ(reports, (std::vector<std::string>{"Row0:0:0", "Row1:1:-1"}));
  EXPECT_EQ(moves, 2);
  reports.clear();

  // Scrolling up past the first row moves nothing and keeps the restriction.
  sv->MoveRelative({0, -300, 0});
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(sv->restrictWithinPanel);

  // Refresh reports every active row again, in order along the axis.
  wrapGo->transform()->Find("Row3")->gameObject()->SetActive(false);
  wrap->Refresh();
  EXPECT_EQ(reports.size(), 6u);
  EXPECT_EQ(reports.front(), "Row0:0:0");
  // The first number counts active rows, so Row4 gets 3 once Row3 is skipped; the second follows
  // the position and stays -4.
  EXPECT_EQ(reports[3], "Row4:3:-4");
}

TEST_F(ScrollTest, GridsAndTablesLayOutTheirChildren) {
  auto* gridGo = GameObject::Create("Grid", root->transform());
  auto* grid = gridGo->AddComponent<Grid>();
  grid->cellWidth = 100;
  grid->cellHeight = 50;
  grid->maxPerLine = 2;
  grid->hideInactive = true;
  for (int i = 0; i < 5; ++i) GameObject::Create(std::string("c") + std::to_string(i), gridGo->transform());
  gridGo->transform()->Find("c1")->gameObject()->SetActive(false);
  // c1 takes no cell, so c2 moves up to the second one; if c1 were counted, c2 would stand at (0,
  // -50).
  grid->Reposition();
  auto at = [&](const char* name) { return gridGo->transform()->Find(name)->localPosition(); };
  EXPECT_EQ(at("c0"), Vector3(0, 0, 0));
  EXPECT_EQ(at("c2"), Vector3(100, 0, 0));
  EXPECT_EQ(at("c3"), Vector3(0, -50, 0));
  EXPECT_EQ(at("c4"), Vector3(100, -50, 0));
  grid->pivot = Pivot::Center;
  grid->arrangement = GridArrangement::Vertical;
  // Zero sets no limit: the four active children form one column, 150 units from first to last,
  // centred on the pivot.
  grid->maxPerLine = 0;
  grid->Reposition();
  EXPECT_EQ(at("c0"), Vector3(0, 75, 0));
  EXPECT_EQ(at("c4"), Vector3(0, -75, 0));

  auto* tableGo = GameObject::Create("Table", root->transform());
  auto* table = tableGo->AddComponent<Table>();
  table->columns = 2;
  const int sizes[][2] = {{100, 40}, {60, 80}, {120, 20}};
  for (int i = 0; i < 3; ++i) {
    auto* w = GameObject::Create(std::string("t") + std::to_string(i), tableGo->transform())->AddComponent<Widget>();
    w->SetDimensions(sizes[i][0], sizes[i][1]);
  }
  table->Reposition();
  auto tat = [&](const char* name) { return tableGo->transform()->Find(name)->localPosition(); };
  // Columns 120 and 60 wide, rows 80 and 20 high; each child's top left at its cell's.
  EXPECT_EQ(tat("t0"), Vector3(50, -20, 0));
  // Half of t1 beyond the first column: 120 + 30 = 150. Half of t2 below the row 80 high: -80 - 10
  // = -90.
  EXPECT_EQ(tat("t1"), Vector3(150, -40, 0));
  EXPECT_EQ(tat("t2"), Vector3(60, -90, 0));
}

}  // namespace
