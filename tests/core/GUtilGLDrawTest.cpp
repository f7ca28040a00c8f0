/*
 * Checks the shapes drawn by GUtil_GLDraw by reading back what was recorded instead of looking at
 * pixels. Immediate-mode calls end up as batches in GL and gizmo calls as lines in Gizmos, and
 * both are compared by vertex count, position and order. Later parts of a test index into the same
 * recordings, so adding or reordering a draw call shifts the indices that follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "core/GUtil_GLDraw.h"
#include "engine/GL.h"
#include "support/EngineTest.h"

using engine::Color;
using engine::GL;
using engine::GLBatch;
using engine::Vector3;

namespace {
using Key = std::tuple<float, float, float>;
// Rounds to four decimals so that points differing only by float noise give the same key and can
// be compared exactly in a set.
Key K(const Vector3& v) { return {std::round(v.x * 1e4f) / 1e4f, std::round(v.y * 1e4f) / 1e4f, std::round(v.z * 1e4f) / 1e4f}; }
// An undirected edge as a sorted pair of rounded points.
std::pair<Key, Key> Edge(const Vector3& a, const Vector3& b) {
  // Putting the smaller point first makes a to b and b to a the same edge, so an edge drawn twice
  // in opposite directions is still found as a duplicate.
  Key ka = K(a), kb = K(b);
  return ka < kb ? std::make_pair(ka, kb) : std::make_pair(kb, ka);
}
}  // namespace

class GUtilGLDrawTest : public testsupport::EngineTest {};

TEST_F(GUtilGLDrawTest, BoxLinesAreTheTwelveEdgesEachOnce) {
  GUtil_GLDraw::DrawBoxLine(0, 0, 0, 1, 1, 1, Color::red());
  ASSERT_EQ(GL::batches().size(), 1u);
  const GLBatch& b = GL::batches()[0];
  EXPECT_EQ(b.mode, GL::LINES);
  ASSERT_EQ(b.vertices.size(), 24u);
  // 24 vertices make 12 pairs, so a set of 12 means that no edge was repeated.
  std::set<std::pair<Key, Key>> edges;
  for (size_t i = 0; i < 24; i += 2) {
    Vector3 d = b.vertices[i + 1].position - b.vertices[i].position;
    // Length 1 rules out diagonals, which would measure about 1.41 across a face and 1.73 through
    // the box.
    EXPECT_FLOAT_EQ(d.magnitude(), 1.0f);  // along one axis of the unit box
    edges.insert(Edge(b.vertices[i].position, b.vertices[i + 1].position));
    EXPECT_EQ(b.vertices[i].color, Color::red());
  }
  EXPECT_EQ(edges.size(), 12u);
}

TEST_F(GUtilGLDrawTest, BoxesAreSixQuadsAndAPlacedBoxUsesTheShapeMaterial) {
  GUtil_GLDraw::DrawBox(-1, -1, -1, 1, 1, 1, Color::blue());
  ASSERT_EQ(GL::batches().size(), 1u);
  EXPECT_EQ(GL::batches()[0].mode, GL::QUADS);
  EXPECT_EQ(GL::batches()[0].vertices.size(), 24u);
  EXPECT_EQ(GL::batches()[0].pass, -1);  // the caller's material: none set

  // Corner 1 is (2, 0, 0) in the box's own space. The quarter turn takes it to (0, 0, -2), and the
  // placement adds 10 on x.
  GUtil_GLDraw::DrawBox({10, 0, 0}, engine::Quaternion::Euler(0, 90, 0), 0, 0, 0, 2, 1, 1, Color::white());
  ASSERT_EQ(GL::batches().size(), 2u);
  const GLBatch& placed = GL::batches()[1];
  EXPECT_EQ(placed.shaderName, "Particles/Alpha Blended");
  EXPECT_EQ(placed.pass, 0);
  EXPECT_EQ(placed.WorldPosition(1), Vector3(10, 0, -2));  // (2, 0, 0) turned a quarter to the right
  EXPECT_EQ(GL::matrixDepth(), 0);                          // pushed and popped
  EXPECT_EQ(GL::modelview()(0, 3), 0.0f);

  auto mat = GUtil_GLDraw::DefaultShapeMat();
  // A second call must return the same material, not a new one.
  EXPECT_EQ(mat, GUtil_GLDraw::DefaultShapeMat());
  EXPECT_EQ(mat->hideFlags, engine::HideFlags::HideAndDontSave);
  EXPECT_EQ(mat->shader()->hideFlags, engine::HideFlags::HideAndDontSave);
}

TEST_F(GUtilGLDrawTest, CirclesRunFromAngleZeroInStepsOfAFifthAndCloseBack) {
  GUtil_GLDraw::DrawCircle({0, 5, 0}, Color::green(), 2.0f);
  ASSERT_EQ(GL::batches().size(), 1u);
  const GLBatch& b = GL::batches()[0];
  // The angles run from 0 to 31 * 0.2 = 6.2, as the next step, 6.4, would pass a full turn of
  // about 6.283. The last segment, from 6.2 back to 0, is therefore shorter than the others.
  ASSERT_EQ(b.vertices.size(), 64u);  // 32 points (0 ... 6.2), 32 segments
  for (size_t s = 0; s < 32; ++s) {
    float a0 = 0.2f * static_cast<float>(s);
    Vector3 from = b.WorldPosition(2 * s), to = b.WorldPosition(2 * s + 1);
    EXPECT_NEAR(from.x, 2 * std::cos(a0), 1e-3f);
    EXPECT_NEAR(from.z, 2 * std::sin(a0), 1e-3f);
    EXPECT_NEAR(from.y, 5.0f, 1e-5f);
    // The last segment has no successor, so its end is compared with the first point after the
    // loop.
    if (s + 1 < 32) {
      EXPECT_EQ(to, b.WorldPosition(2 * s + 2));
    }
  }
  EXPECT_EQ(b.WorldPosition(63), b.WorldPosition(0));  // closed

  GUtil_GLDraw::GizmoDrawCircle({1, 0, 1}, Color::yellow(), 1.0f);
  ASSERT_EQ(engine::Gizmos::lines().size(), 32u);
  // Angle zero lies on the positive x side: centre x 1 plus radius 1 gives 2.
  EXPECT_EQ(engine::Gizmos::lines()[0].from, Vector3(2, 0, 1));
  EXPECT_EQ(engine::Gizmos::lines().back().to, Vector3(2, 0, 1));
}

TEST_F(GUtilGLDrawTest, CylindersAndArrows) {
  GUtil_GLDraw::DrawCylinder({0, 0, 0}, Color::white(), 1.0f, 3.0f);
  const GLBatch& b = GL::batches().at(0);
  EXPECT_EQ(b.mode, GL::TRIANGLE_STRIP);
  // 42 vertices are 21 pairs of a bottom and a top point. Pair 20 starts at index 40 and repeats
  // pair 0.
  ASSERT_EQ(b.vertices.size(), 42u);
  EXPECT_EQ(b.vertices[0].position, Vector3(1, 0, 0));
  EXPECT_EQ(b.vertices[1].position, Vector3(1, 3, 0));
  EXPECT_EQ(b.vertices[40].position, b.vertices[0].position);  // the strip closes

  GUtil_GLDraw::ForGizmo({0, 0, 0}, {0, 0, 2}, Color::red(), 0.5f, 30.0f);
  const auto& lines = engine::Gizmos::lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].to, Vector3(0, 0, 2));
  for (int i : {1, 2}) {
    EXPECT_EQ(lines[i].from, Vector3(0, 0, 2));
    Vector3 head = lines[i].to - lines[i].from;
    EXPECT_NEAR(head.magnitude(), 0.5f, 1e-5f);
    EXPECT_NEAR(engine::Vector3::Angle(head, {0, 0, -1}), 30.0f, 1e-2f);  // pointing back at 30 degrees
  }
  EXPECT_NEAR(lines[1].to.x, -lines[2].to.x, 1e-5f);  // one to each side
}
