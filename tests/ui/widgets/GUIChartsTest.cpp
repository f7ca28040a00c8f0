/*
 * Checks two chart widgets by what they produce: GUIPolygons by its vertices, GUIGraphCtrl by the
 * positions of its bars' markers. A polygon is given its corners, marked as changed and then
 * rebuilt, by UpdateGeometry or by engine steps when it animates, before its geometry is read. The
 * graph takes a value for each bar, starts on OnGraph and hides its own object once the bars have
 * arrived.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Panel.h"
#include "support/EngineTest.h"
#include "ui/widgets/graph/GUIGraphCtrl.h"
#include "ui/widgets/GUIPolygons.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class GUIChartsTest : public testsupport::EngineTest {
 protected:
  // Without a texture the atlas still has its sprite, which isolates the case where a polygon has
  // nothing to draw with.
  GUIPolygons* MakePolygon(int w, int h, bool withTexture = true) {
    auto* atlas = GameObject::Create("Atlas")->AddComponent<engine::Atlas>();
    atlas->textureWidth = atlas->textureHeight = 100;
    if (withTexture) {
      atlas->texture = std::make_shared<engine::Texture>();
      atlas->texture->width = atlas->texture->height = 100;
    }
    atlas->sprites.push_back({"chart", engine::Rect{0, 0, 40, 40}, 4, 4, 4, 4});
    auto* p = GameObject::Create("Chart")->AddComponent<GUIPolygons>();
    // The atlas comes first, because the sprite name refers to an entry in it.
    p->atlas = atlas;
    p->SetSpriteName("chart");
    p->SetDimensions(w, h);
    return p;
  }
  static void ExpectNear(const Vector3& v, float x, float y) {
    EXPECT_NEAR(v.x, x, 0.01f);
    EXPECT_NEAR(v.y, y, 0.01f);
  }
};

TEST_F(GUIChartsTest, APentagonOfWeightsHasEightVerticesPerCornerAtItsWeightedRadii) {
  GUIPolygons* p = MakePolygon(200, 200);
  const std::vector<float> weights{1, 0.5f, 1, 0.5f, 1};
  p->SetPolygonCount(5, false, &weights);
  p->MarkAsChanged();
  p->UpdateGeometry();
  const auto& g = p->geometry();
  // Eight vertices for each of five corners: four for the sector from the centre, four for the
  // rim.
  ASSERT_EQ(g.size(), 40u);
  // Corner 0's sector starts at the centre; corner 0's rim ends with outer 1,
  // outer 0 and inner 0 (after inner 1).
  ExpectNear(g.verts[0], 0, 0);
  ExpectNear(g.verts[1], 0, 97);        // inner corner 0
  // The inner radius is the weight times the half size less 3. Corner 1 with weight 0.5 gets 0.5 *
  // 97 = 48.5, and at 72 degrees clockwise from the top that is (46.13, 14.99). The outer point
  // uses 0.5 * 100 and gives (47.55, 15.45).
  ExpectNear(g.verts[2], 46.13f, 14.99f);  // inner corner 1
  ExpectNear(g.verts[5], 47.55f, 15.45f);  // outer corner 1
  ExpectNear(g.verts[6], 0, 100);       // outer corner 0
  EXPECT_EQ(g.verts[3], g.verts[2]);    // the sector's fourth vertex repeats the third
  // The rim fades to alpha 5 at the outline.
  EXPECT_NEAR(g.cols[5].a, 5.0f / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(g.cols[4].a, 1.0f);
  // Inner and outer points of a corner share their texture coordinate.
  EXPECT_EQ(g.uvs[5], g.uvs[4]);

  // Fewer than three weights, a weight list of the wrong length, or no texture.
  const std::vector<float> two{1, 1};
  // Two corners enclose no area, so the rebuild leaves the geometry empty.
  p->SetPolygonCount(2, false, &two);
  p->MarkAsChanged();
  p->UpdateGeometry();
  EXPECT_TRUE(p->geometry().empty());
  p->SetPolygonCount(5, false, &two);
  EXPECT_EQ(p->m_listWeight.size(), 2u);
  GUIPolygons* bare = MakePolygon(200, 200, false);
  bare->SetPolygonCount(5, false, nullptr);
  bare->MarkAsChanged();
  bare->UpdateGeometry();
  EXPECT_TRUE(bare->geometry().empty());
}

TEST_F(GUIChartsTest, ARegularPolygonTouchesTheEdgeAndASmallOneIsAllGradient) {
  GUIPolygons* p = MakePolygon(200, 100);
  // Without a weight list every corner has weight 1. Width and height are scaled apart, so the
  // corners lie 100 from the centre sideways and 50 up or down.
  p->SetPolygonCount(4, false, nullptr);
  p->MarkAsChanged();
  p->UpdateGeometry();
  const auto& g = p->geometry();
  ASSERT_EQ(g.size(), 32u);
  ExpectNear(g.verts[6], 0, 50);      // outer corner 0: straight up
  ExpectNear(g.verts[5], 100, 0);     // outer corner 1: to the right
  // Index 13 is 8 + 5, the outer far corner in the second group of eight.
  ExpectNear(g.verts[13], 0, -50);    // outer corner 2

  GUIPolygons* small = MakePolygon(6, 6);
  small->SetPolygonCount(3, false, nullptr);
  small->MarkAsChanged();
  small->UpdateGeometry();
  // Half of 6 less the rim of 3 leaves an inner radius of 0, so the inner corners fall on the
  // centre and only the fading rim remains.
  for (size_t i = 0; i < small->geometry().size(); i += 8) ExpectNear(small->geometry().verts[i + 1], 0, 0);
}

TEST_F(GUIChartsTest, AnimatedPolygonsGrowFromTheCentreInAThirdOfASecond) {
  GUIPolygons* p = MakePolygon(200, 200);
  GameObject* panel = GameObject::Create("Panel");
  panel->AddComponent<engine::Panel>();
  p->transform()->SetParent(panel->transform(), false);
  // Looked up after the parenting, so the polygon finds this panel; the steps below then update
  // it.
  p->FindPanel();
  p->SetPolygonCount(3, true, nullptr);
  p->MarkAsChanged();
  Step(1, 0.1f);
  // The weight grows by 3 per second, so 0.1 s gives 0.3. Four steps would make 1.2, but it stops
  // at 1 and the animation ends.
  EXPECT_NEAR(p->m_fWeightForAni, 0.3f, 1e-4);
  EXPECT_TRUE(p->m_bStartAni);
  Step(3, 0.1f);
  EXPECT_FLOAT_EQ(p->m_fWeightForAni, 1.0f);
  EXPECT_FALSE(p->m_bStartAni);
  p->UpdateGeometry();
  ExpectNear(p->geometry().verts[6], 0, 100);
}

TEST_F(GUIChartsTest, BarsGrowToTheirShareAndTheGraphHidesWhenAllArrive) {
  GameObject* root = GameObject::Create("Graph");
  auto* graph = root->AddComponent<GUIGraphCtrl>();
  std::vector<GUIGraphItem*> bars;
  for (Graph_Type t : {Graph_Type::LEFT, Graph_Type::MID}) {
    GameObject* go = GameObject::Create("Bar");
    go->transform()->SetParent(root->transform(), false);
    auto* bar = go->AddComponent<GUIGraphItem>();
    bar->m_GraphType = t;
    bar->MaxHeight = 300;
    // Each bar needs its own bottom and top marker; the top one's height is what shows the bar's
    // progress.
    for (auto* marker : {&bar->m_Bottom, &bar->m_Top}) {
      GameObject* m = GameObject::Create("Marker");
      m->transform()->SetParent(go->transform(), false);
      marker->Reset(m);
    }
    graph->m_ListGraph.emplace_back(bar);
    bars.push_back(bar);
  }
  graph->SetValue(Graph_Type::LEFT, 0, 1);
  // This holds before OnGraph has run, so an empty bar does not keep the graph from finishing.
  EXPECT_TRUE(bars[0]->IsEndAnimation());  // 0 %: done at once
  graph->SetValue(Graph_Type::MID, 100, 1);
  graph->OnGraph();
  Step(15, 1.0f / 30);
  EXPECT_TRUE(root->activeSelf());
  // After 0.5 s of the 1 s rise the top is at half of 300. A frame moves it by 10, so the
  // tolerance is one and a half frames.
  EXPECT_NEAR(bars[1]->m_Top->transform()->localPosition().y, 150, 15);
  // 35 frames are about 1.17 s, past the end of the rise.
  Step(20, 1.0f / 30);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FLOAT_EQ(bars[1]->m_Top->transform()->localPosition().y, 300);
  EXPECT_EQ(bars[0]->m_Top->transform()->localPosition(), Vector3(0, 0, 0));
}

}  // namespace
