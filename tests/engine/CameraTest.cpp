/*
 * Checks a camera's coordinate conversions, viewport rects, culling distances and rays, then how
 * cameras are chosen, ordered and drawn. The geometric cases compare round trips or hand-worked
 * numbers within a tolerance, since the projections run in floats. The drawing cases run a frame
 * with Step() or call the render functions directly, then read what recording effects and
 * listeners noted. Cameras come from MakeCamera, each on a game object of its own, and the order
 * in which they are made matters where the main camera is picked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderTexture.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

Camera* MakeCamera(const std::string& name, const Vector3& at, const Vector3& euler) {
  auto* go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  go->transform()->SetEulerAngles(euler);
  return go->AddComponent<Camera>();
}
}  // namespace

class CameraTest : public testsupport::EngineTest {};

TEST_F(CameraTest, WorldScreenAndViewportPointsRoundTrip) {
  // The points lie in front of both cameras, so each has a positive depth to come back from. The
  // perspective camera is turned on two axes and the orthographic one looks straight down, so a
  // mix-up of axes would show.
  auto* persp = MakeCamera("persp", {1, 2, 3}, {10, 30, 0});
  persp->fieldOfView = 50;
  auto* ortho = MakeCamera("ortho", {-4, 5, 0}, {90, 0, 0});
  ortho->orthographic = true;
  ortho->orthographicSize = 3;
  // An offset, partial rect makes screen and viewport coordinates differ by a shift as well as a
  // scale; with a full rect a forgotten offset would go unnoticed.
  ortho->rect = {0.1f, 0.2f, 0.5f, 0.6f};
  const std::vector<Vector3> points = {{1, 2, 13}, {-7, 4, 20}, {6, -3, 9}, {1.5f, 2.5f, 3.5f}};
  for (Camera* cam : {persp, ortho}) {
    for (const Vector3& p : points) {
      SCOPED_TRACE(cam->GetName() + " " + ToString(p));
      ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p, 1e-3f);
      ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p, 1e-3f);
      const Vector3 v = cam->WorldToViewportPoint(p);
      ExpectNear(cam->ScreenToViewportPoint(cam->ViewportToScreenPoint(v)), v, 1e-5f);
    }
  }
}

TEST_F(CameraTest, ConversionsMatchHandComputedProjections) {
  // 1280 × 720 screen, 90° vertical view: at distance 10 the view is 20 high and
  // 20 × 16/9 wide.
  auto* cam = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
  cam->fieldOfView = 90;
  ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {640, 360, 10}, 1e-3f);
  // Half the view's width at distance 10 is 10 × 16/9 = 17.78, so x = 10 lies at 0.5625 of it,
  // which is viewport x (0.5625 + 1) / 2 = 0.78125. The next check is the same point in pixels:
  // 0.78125 × 1280 = 1000. The z of both results is the distance along the view, not a normalized
  // depth.
  ExpectNear(cam->WorldToViewportPoint({10, 0, 10}), {(10.0f / (10.0f * 16 / 9) + 1) / 2, 0.5f, 10}, 1e-5f);
  ExpectNear(cam->WorldToScreenPoint({10, 0, 10}), {1000, 360, 10}, 1e-2f);
  ExpectNear(cam->ViewportToWorldPoint({1, 1, 5}), {5.0f * 16 / 9, 5, 5}, 1e-4f);
  // A fixed aspect replaces the rect's ratio in the projection.
  cam->SetAspect(1.0f);
  // At distance 5 the half height is 5; the half width was 8.89 at 16:9 and is 5 with the aspect
  // fixed at 1.
  ExpectNear(cam->ViewportToWorldPoint({1, 1, 5}), {5, 5, 5}, 1e-4f);
  cam->ResetAspect();
  EXPECT_NEAR(cam->aspect(), 16.0f / 9, 1e-6f);
}

TEST_F(CameraTest, ViewportRectsGivePixelRectsOfTheScreenOrTheTarget) {
  auto* cam = MakeCamera("cam", {}, {});
  // The rect is in fractions of the screen: 0.25 × 1280 = 320 and 0.5 × 1280 = 640. The aspect
  // follows these pixels, not the whole screen.
  cam->rect = {0.25f, 0, 0.5f, 1};
  EXPECT_EQ(cam->pixelRect(), Rect(320, 0, 640, 720));
  EXPECT_NEAR(cam->aspect(), 640.0f / 720.0f, 1e-6f);
  // The screen point at the rect's left edge is viewport x 0.
  EXPECT_NEAR(cam->ScreenToViewportPoint({320, 0, 1}).x, 0, 1e-6f);
  // Setting pixels writes the fractions back: 360 / 720 = 0.5. Because fractions are what is kept,
  // the same rect then fits the 256 × 128 target as 64 pixels up and 64 high.
  cam->SetPixelRect({0, 360, 1280, 360});
  EXPECT_EQ(cam->rect, Rect(0, 0.5f, 1, 0.5f));
  cam->targetTexture = std::make_shared<RenderTexture>(256, 128, 16);
  EXPECT_EQ(cam->pixelRect(), Rect(0, 64, 256, 64));
  EXPECT_EQ(cam->pixelWidth(), 256);
}

TEST_F(CameraTest, PerLayerCullDistancesFallBackToTheFarPlane) {
  auto* cam = MakeCamera("cam", {}, {});
  cam->farClipPlane = 100;
  // Only layer 8 gets a distance of its own, so it is cut at 25 while layer 9 reaches the far
  // plane at 100. Layer 40 checks that a high layer number also gets the far plane's answer.
  cam->layerCullDistances[8] = 25;
  EXPECT_FALSE(cam->IsCulledAt(8, 24.9f));
  EXPECT_TRUE(cam->IsCulledAt(8, 25.1f));
  EXPECT_FALSE(cam->IsCulledAt(9, 99));
  EXPECT_TRUE(cam->IsCulledAt(9, 101));
  EXPECT_FALSE(cam->IsCulledAt(40, 50));
}

TEST_F(CameraTest, AScreenPointRayFindsTheColliderUnderIt) {
  // From (0, 10, -10), a pitch of 45° looks straight at the origin, where the box of side 2 is
  // centred.
  auto* cam = MakeCamera("cam", {0, 10, -10}, {45, 0, 0});
  auto* target = GameObject::Create("target");
  target->AddComponent<BoxCollider>()->size = {2, 2, 2};
  const Vector3 screen = cam->WorldToScreenPoint({0, 0, 0});
  const Ray ray = cam->ScreenPointToRay(screen);
  // The z handed to ScreenToWorldPoint is a distance from the camera, so the point's own depth is
  // replaced by the near plane's to get the ray's start.
  ExpectNear(ray.origin, cam->ScreenToWorldPoint({screen.x, screen.y, cam->nearClipPlane}), 1e-4f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit, cam->farClipPlane));
  EXPECT_EQ(hit.collider->GetName(), "target");
  // Orthographic rays run along the view from the near plane.
  cam->orthographic = true;
  // A corner of the view is used because a perspective ray there would lean away from forward;
  // only at the centre do the two projections agree.
  ExpectNear(cam->ViewportPointToRay({0, 0, 0}).direction, cam->transform()->forward(), 1e-5f);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
  auto* a = MakeCamera("a", {}, {});
  auto* b = MakeCamera("b", {}, {});
  EXPECT_EQ(Camera::main(), nullptr);
  // The later camera is tagged first, so finding a below shows that the order of tagging does not
  // decide.
  b->gameObject()->SetTag("MainCamera");
  a->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), a);
  EXPECT_EQ(Camera::allCamerasCount(), 2);
  // A disabled component and an inactive object both take a camera out of the choice and out of
  // the count.
  a->SetEnabled(false);
  EXPECT_EQ(Camera::main(), b);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCamerasCount(), 0);
}

namespace {
// Copies its source into its destination, noting both.
struct CopyEffect : Behaviour, ImageEffect {
  // One source and destination pair for each call, in call order. Holding the shared pointers
  // keeps the images alive, so comparing them after the frame cannot be fooled by a reused
  // address.
  std::vector<std::pair<std::shared_ptr<RenderTexture>, std::shared_ptr<RenderTexture>>> seen;
  void OnRenderImage(const std::shared_ptr<RenderTexture>& src, const std::shared_ptr<RenderTexture>& dst) override {
    seen.emplace_back(src, dst);
    Graphics::Blit(src, dst);
  }
};
}  // namespace

TEST_F(CameraTest, ImageEffectsChainFromTheRenderedImageToTheTarget) {
  auto* low = MakeCamera("low", {}, {});
  // The names do not follow the depths: low has depth 1 and high has -1, so high draws first and
  // its copy is the first of the three blits.
  low->depth = 1;
  auto* first = low->gameObject()->AddComponent<CopyEffect>();
  auto* second = low->gameObject()->AddComponent<CopyEffect>();
  auto* high = MakeCamera("high", {}, {});
  high->depth = -1;
  high->targetTexture = std::make_shared<RenderTexture>(64, 64, 0);
  auto* own = high->gameObject()->AddComponent<CopyEffect>();
  Step();
  ASSERT_EQ(first->seen.size(), 1u);
  ASSERT_EQ(second->seen.size(), 1u);
  EXPECT_EQ(first->seen[0].first->width, 1280);
  // The first effect writes into the very image the second one reads, so effects run in the order
  // they were added, and only the last gets the camera's final destination.
  EXPECT_EQ(first->seen[0].second, second->seen[0].first);
  EXPECT_EQ(second->seen[0].second, nullptr);  // the screen
  ASSERT_EQ(own->seen.size(), 1u);
  EXPECT_EQ(own->seen[0].first->width, 64);
  EXPECT_EQ(own->seen[0].second, high->targetTexture);
  // Lower depth renders first; every temporary image went back to the pool.
  ASSERT_EQ(Graphics::blits().size(), 3u);
  EXPECT_EQ(Graphics::blits()[0].destination, high->targetTexture);
  EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
  // With the second effect off, the first becomes the last in the chain and writes to the screen
  // itself.
  second->SetEnabled(false);
  Step();
  EXPECT_EQ(first->seen.back().second, nullptr);
  EXPECT_EQ(second->seen.size(), 1u);
}

TEST_F(CameraTest, AfterRenderNoticesFollowEachDrawAndAListenerMayLeaveWhileCalled) {
  auto* a = MakeCamera("a", {0, 0, 0}, {0, 0, 0});
  auto* off = MakeCamera("off", {0, 0, 0}, {0, 0, 0});
  off->SetEnabled(false);
  std::vector<std::string> seen;
  // The listener captures this variable by reference and reads it only when called, by which time
  // it holds the id that the registration returned.
  int once = 0;
  once = Camera::AddPostRenderListener([&](Camera* c) {
    seen.push_back("once " + c->gameObject()->GetName());
    Camera::RemovePostRenderListener(once);
  });
  const int all = Camera::AddPostRenderListener([&](Camera* c) { seen.push_back("all " + c->gameObject()->GetName()); });
  EXPECT_NE(once, 0);
  EXPECT_NE(once, all);
  Camera::RenderAll();  // the disabled camera does not draw
  off->Render();        // drawn on demand though disabled
  // The first listener removes itself during a's notice, yet the second is still called for that
  // same draw. The later draw of off reaches only the second.
  EXPECT_EQ(seen, (std::vector<std::string>{"once a", "all a", "all off"}));
  // The lambda refers to the local list, so it is removed while that list still exists; the draw
  // after it must leave the count at 3.
  Camera::RemovePostRenderListener(all);
  a->Render();
  EXPECT_EQ(seen.size(), 3u);
}
