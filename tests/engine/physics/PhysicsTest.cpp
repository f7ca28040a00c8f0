/*
 * Checks the engine's physics through its public surface: ray queries against boxes, spheres and
 * meshes, cached world bounds, trigger contacts, and the division of frame time into fixed steps.
 * The tests build a small scene with helpers such as Box and Floor, then either query it directly
 * or advance it with Step and compare what happened. Trigger tests attach recorder behaviours that
 * write into a log held by the test, so one list shows the order of callbacks across several
 * objects. That log must be connected before a contact can be reported, and is cleared once the
 * scene has settled, so that it holds just the events under test. The last test compares the
 * engine's contacts with a plain search over pairs while a random scene keeps changing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// An absolute tolerance. The lengths compared with it stay below 32, where neighbouring floats are
// about 2e-6 apart, so it leaves room for some rounding in the geometry.
constexpr float kTol = 1e-4f;

// Compares axis by axis without stopping the test, so a failure names the axis that is off. The
// failure is reported from inside this helper, which is why the loops that call it set a
// SCOPED_TRACE.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = kTol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// A 10 × 10 floor at y = 0 facing up, with texture coordinates 0..1 over it.
std::shared_ptr<Mesh> Floor() {
  auto m = std::make_shared<Mesh>();
  m->SetVertices({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}});
  m->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // The corner order decides which side is the front. For 0, 1, 2 the edges are (0,0,10) and
  // (10,0,10), whose cross product is (0,100,0), pointing up; 0, 2, 3 gives the same. Swapping two
  // indices would turn a triangle's face down, and rays from above would miss it.
  m->SetTriangles({0, 1, 2, 0, 2, 3});
  return m;
}

// The triangle (0,0,0), (0,0,1), (1,0,0) facing up: its long edge runs from
// (0,0,1) to (1,0,0).
void OneTriangle() {
  auto m = std::make_shared<Mesh>();
  m->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
  // The long edge is the line x + z = 1, so the probes at 0.499 and 0.501 on both axes sum to
  // 0.998 and 1.002 and fall just either side of it.
  m->SetTriangles({0, 1, 2});
  GameObject::Create("tri")->AddComponent<MeshCollider>()->sharedMesh = m;
}

// The size is local to the object, so a scale set later multiplies it: size 1 under scale 4 is 4
// units tall. Returning the object lets callers chain a transform change or a further component.
GameObject* Box(const std::string& name, const Vector3& at, const Vector3& size, int layer = 0) {
  auto* go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  go->SetLayer(layer);
  go->AddComponent<BoxCollider>()->size = size;
  return go;
}

// Records the trigger callbacks its object receives.
struct Recorder : Behaviour {
  // Must be set before the first callback, since Add uses it without a null check. The vector
  // belongs to the test, and several recorders may share it.
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter(Collider* o) override { Add("enter", o); }
  void OnTriggerStay(Collider* o) override { Add("stay", o); }
  void OnTriggerExit(Collider* o) override { Add("exit", o); }
  void Add(const char* what, Collider* o) {
    // A null collider stands for one whose object has been destroyed by the time the exit is
    // reported; the tests that call Object::Destroy expect "<gone>" there.
    log->push_back(GetName() + " " + what + " " + (o ? o->GetName() : std::string("<gone>")));
  }
};

}  // namespace

class PhysicsTest : public testsupport::EngineTest {};

TEST_F(PhysicsTest, RaysHitEachKindOfColliderWhereTheGeometrySays) {
  struct Case {
    const char* what;
    // A function rather than a finished object, because the scene has to be built after the engine
    // restarts for its case.
    std::function<void()> build;
    // The direction need not have unit length. The turned box cases use (-1, 0, 1), yet the
    // distance expected is in world units: 2.4 / sqrt 2 - 1, about 0.697.
    Ray ray;
    bool hits;
    // Distance and normal are read only when hits is true; the cases that miss fill them with
    // zeros.
    float distance;
    Vector3 normal;
  };
  // Some numbers behind the table: a unit box scaled by 4 in y reaches y = 2, so a ray at 1.5 hits
  // it, and its scale of 2 in z puts the front face at 9. The box 4 wide in x, turned 90 degrees,
  // lies along z with half length 2, so its face is at 8. The box beside the ray spans y from 1 to
  // 5 and is passed underneath. A ray that starts inside a box reports no hit.
  const std::vector<Case> cases = {
      {"box ahead", [] { Box("b", {0, 0, 10}, {2, 2, 2}); }, Ray({0, 0, 0}, {0, 0, 1}), true, 9, {0, 0, -1}},
      {"box scaled by its object",
       [] { Box("b", {0, 0, 10}, {1, 1, 1})->transform()->SetLocalScale({2, 4, 2}); },
       Ray({0, 1.5f, 0}, {0, 0, 1}), true, 9, {0, 0, -1}},
      {"box turned 90 degrees", [] { Box("b", {0, 0, 10}, {4, 1, 1})->transform()->SetEulerAngles({0, 90, 0}); },
       Ray({0, 0, 0}, {0, 0, 1}), true, 8, {0, 0, -1}},
      {"box beside the ray", [] { Box("b", {0, 3, 10}, {1, 1, 1})->transform()->SetLocalScale({2, 4, 2}); },
       Ray({0, 0, 0}, {0, 0, 1}), false, 0, {}},
      {"from inside a box", [] { Box("b", {0, 0, 0}, {2, 2, 2}); }, Ray({0, 0, 0}, {0, 0, 1}), false, 0, {}},
      {"sphere off centre",
       [] {
         // The ray passes 2 units beside the centre of a sphere of world radius 3, so it enters
         // sqrt(9 - 4) = sqrt 5 before the centre's depth of 10. The normal is the offset (2, 0,
         // -sqrt 5) from the centre, divided by the radius.
         auto* go = GameObject::Create("s");
         go->transform()->SetPosition({0, 0, 10});
         go->transform()->SetLocalScale({3, 1, 1});  // radius 1 × the largest scale
         go->AddComponent<SphereCollider>()->radius = 1;
       },
       Ray({2, 0, 0}, {0, 0, 1}), true, 10 - std::sqrt(5.0f), Vector3(2, 0, -std::sqrt(5.0f)) / 3},
      {"mesh from above",
       [] {
         auto* go = GameObject::Create("m");
         // Raising the object shows that the mesh is tested in its object's pose: from y = 12 down
         // to y = 2 is 10, where untransformed vertices would give 12.
         go->transform()->SetPosition({0, 2, 0});
         go->AddComponent<MeshCollider>()->sharedMesh = Floor();
       },
       Ray({1, 12, 2}, {0, -1, 0}), true, 10, {0, 1, 0}},
      {"mesh from below (its back)",
       [] { GameObject::Create("m")->AddComponent<MeshCollider>()->sharedMesh = Floor(); }, Ray({1, -5, 2}, {0, 1, 0}),
       false, 0, {}},
      // (1.2, 0, 8.8) is inside the bounds of the box turned 45 degrees but
      // outside the box itself, 2.4 / sqrt 2 from its centre along a face normal.
      {"towards a box turned 45 degrees, from inside its bounds",
       [] { Box("b", {0, 0, 10}, {2, 2, 2})->transform()->SetEulerAngles({0, 45, 0}); },
       Ray({1.2f, 0, 8.8f}, {-1, 0, 1}), true, 2.4f / std::sqrt(2.0f) - 1, Vector3(1, 0, -1) / std::sqrt(2.0f)},
      {"away from a box turned 45 degrees, from inside its bounds",
       [] { Box("b", {0, 0, 10}, {2, 2, 2})->transform()->SetEulerAngles({0, 45, 0}); },
       Ray({1.2f, 0, 8.8f}, {1, 0, -1}), false, 0, {}},
      {"mesh triangle, just inside its long edge", [] { OneTriangle(); }, Ray({0.499f, 5, 0.499f}, {0, -1, 0}), true, 5,
       {0, 1, 0}},
      {"mesh triangle, just past its long edge", [] { OneTriangle(); }, Ray({0.501f, 5, 0.501f}, {0, -1, 0}), false, 0,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases use overlapping places, so a collider left from the one before could take the hit.
    RestartEngine();
    c.build();
    RaycastHit hit;
    // Fatal on purpose: after a wrong answer the fields of hit mean nothing. It ends the whole
    // test, so the cases after it do not run.
    ASSERT_EQ(Physics::Raycast(c.ray, hit), c.hits);
    if (!c.hits) continue;
    EXPECT_NEAR(hit.distance, c.distance, kTol);
    // The point must agree with the distance along the same ray, which ties the two results
    // together.
    ExpectNear(hit.point, c.ray.GetPoint(c.distance));
    ExpectNear(hit.normal, c.normal);
    ASSERT_NE(hit.transform(), nullptr);
    // The limit is inclusive: a ray just short of the surface misses.
    EXPECT_FALSE(Physics::Raycast(c.ray, hit, c.distance - 0.01f));
  }
}

TEST_F(PhysicsTest, AMeshHitGivesTheTriangleAndItsTextureCoordinates) {
  auto* go = GameObject::Create("floor");
  go->AddComponent<MeshCollider>()->sharedMesh = Floor();
  RaycastHit hit;
  // (2.5, 0, -2.5): in the second triangle (0, 2, 3), three quarters across in u.
  ASSERT_TRUE(Physics::Raycast({2.5f, 3, -2.5f}, {0, -1, 0}, hit));
  // Counts triangles, not indices: triangle 1 is the second group of three in Floor.
  EXPECT_EQ(hit.triangleIndex, 1);
  // The hit weighs corners 0, 2 and 3 by 0.25, 0.25 and 0.5. Their coordinates (0,0), (1,1) and
  // (1,0) then blend to u = 0.25 + 0.5 = 0.75 and v = 0.25.
  EXPECT_NEAR(hit.textureCoord.x, 0.75f, kTol);
  EXPECT_NEAR(hit.textureCoord.y, 0.25f, kTol);
  EXPECT_NEAR(hit.barycentricCoordinate.x + hit.barycentricCoordinate.y + hit.barycentricCoordinate.z, 1.0f, kTol);
  // Changing the mesh rebuilds the collider's tree.
  auto mesh = go->GetComponent<MeshCollider>()->sharedMesh;
  // This is a copy, so editing it leaves the mesh alone until SetVertices hands it back.
  auto v = mesh->vertices();
  for (auto& p : v) p.y = -1;
  mesh->SetVertices(v);
  ASSERT_TRUE(Physics::Raycast({2.5f, 3, -2.5f}, {0, -1, 0}, hit));
  // From y = 3 down to the new height of -1. A tree still holding the old corners would answer 3.
  EXPECT_NEAR(hit.distance, 4.0f, kTol);
}

TEST_F(PhysicsTest, LayerMasksTriggersAndInactiveObjectsDecideWhatARaySees) {
  Box("near", {0, 0, 5}, {1, 1, 1}, 8);
  Box("far", {0, 0, 10}, {1, 1, 1}, 9);
  auto* trigger = Box("trigger", {0, 0, 2}, {1, 1, 1}, 9);
  // The trigger is the nearest of the three boxes, so it wins wherever its layer is in the mask
  // and triggers count.
  trigger->GetComponent<BoxCollider>()->isTrigger = true;
  const Ray ray({0, 0, 0}, {0, 0, 1});
  RaycastHit hit;
  // The mask has one bit per layer. With bit 8 alone, the nearer trigger on layer 9 is passed
  // over.
  ASSERT_TRUE(Physics::Raycast(ray, hit, 100, 1 << 8));
  EXPECT_EQ(hit.collider->GetName(), "near");
  ASSERT_TRUE(Physics::Raycast(ray, hit, 100, 1 << 9));
  EXPECT_EQ(hit.collider->GetName(), "trigger");
  ASSERT_TRUE(Physics::Raycast(ray, hit, 100, 1 << 9, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->GetName(), "far");
  // Changes what a query does when it names no interaction: the same call that found the trigger
  // above now goes through to "far".
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast(ray, hit, 100, 1 << 9));
  EXPECT_EQ(hit.collider->GetName(), "far");
  EXPECT_FALSE(Physics::Raycast(ray, hit, 100, 1 << 10));
  // Objects switched off, or their colliders, are not there for rays.
  GameObject::Find("near")->SetActive(false);
  // One box is switched off through its object and the other through its collider. With triggers
  // ignored as well, nothing is left to hit, even with the mask of all layers.
  GameObject::Find("far")->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(ray, hit, 100, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
  // "Ignore Raycast" is out of the default mask.
  Box("ignored", {0, 0, 3}, {1, 1, 1}, 2);
  // "near" and "far" are still off, so the new box on layer 2 is the one thing this ray could hit,
  // and the mask alone keeps it out.
  EXPECT_FALSE(Physics::Raycast(ray, hit, 100, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero(), hit));
}

TEST_F(PhysicsTest, RaycastAllGivesOneHitPerColliderNearestFirst) {
  // Made out of order, so returning hits in creation order would fail the check on names.
  Box("third", {0, 0, 30}, {2, 2, 2});
  Box("first", {0, 0, 10}, {2, 2, 2});
  auto* s = GameObject::Create("second");
  s->transform()->SetPosition({0, 0, 20});
  s->AddComponent<SphereCollider>()->radius = 1;
  Box("behind", {0, 0, -10}, {2, 2, 2});
  auto hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 100);
  ASSERT_EQ(hits.size(), 3u);
  std::vector<std::string> names;
  for (auto& h : hits) names.push_back(h.collider->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_NEAR(hits[0].distance, 9, kTol);
  EXPECT_NEAR(hits[1].distance, 19, kTol);
  EXPECT_NEAR(hits[2].distance, 29, kTol);
  // The limit of 25 keeps the hits at 9 and 19 and cuts the one at 29.
  EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 25).size(), 2u);
}

TEST_F(PhysicsTest, WorldBoundsFollowTheShapeTheMeshAndEveryAncestorsPose) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", parent->transform());
  auto* box = child->AddComponent<BoxCollider>();
  auto* ball = child->AddComponent<SphereCollider>();
  auto* mesh = child->AddComponent<MeshCollider>();
  mesh->sharedMesh = Floor();
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The changes add up: the objects are not rebuilt between cases, so a later case starts from the
  // pose and shapes left by those before it. Reordering them changes what is tested.
  const std::vector<Case> cases = {
      {"as made", [] {}},
      {"the box grows", [&] { box->size = {2, 3, 4}; }},
      {"the box's centre moves", [&] { box->center = {1, 0, 0}; }},
      {"the sphere's radius", [&] { ball->radius = 2; }},
      {"the parent moves", [&] { parent->transform()->SetPosition({5, 0, 0}); }},
      {"the parent turns", [&] { parent->transform()->Rotate({0, 30, 0}); }},
      {"the parent grows", [&] { parent->transform()->SetLocalScale({2, 2, 2}); }},
      {"the mesh's corners move", [&] {
         // The mesh is edited in place while sharedMesh stays the same pointer, so a collider that
         // watched just for a new pointer would miss the change.
         mesh->sharedMesh->SetVertices({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}});
       }},
      {"the mesh's bounds are recalculated", [&] { mesh->sharedMesh->RecalculateBounds(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    // The expected values are worked out anew from the current matrix after the change, so bounds
    // kept from an earlier pose show up as a difference. The child's own transform is never
    // touched here; its matrix moves through the parent.
    const Matrix4x4 m = child->transform()->localToWorldMatrix();
    const Bounds boxNow = Bounds(box->center, box->size).Transformed(m);
    ExpectNear(box->bounds().center, boxNow.center);
    ExpectNear(box->bounds().extents, boxNow.extents);
    // A sphere reaches equally far along the three axes however it is turned. With radius 2 under
    // a parent scaled by 2, the extents are 4.
    ExpectNear(ball->bounds().extents, Vector3::one() * ball->worldRadius());
    ExpectNear(ball->bounds().center, ball->worldCenter());
    // The mesh's own bounds are taken as they stand, so the check holds whether or not SetVertices
    // recalculates them.
    const Bounds meshNow = mesh->sharedMesh->bounds().Transformed(m);
    ExpectNear(mesh->bounds().center, meshNow.center);
    ExpectNear(mesh->bounds().extents, meshNow.extents);
  }
}

TEST_F(PhysicsTest, ClosestPointOnBoundsClampsToTheWorldBox) {
  auto* b = Box("b", {10, 0, 0}, {2, 2, 2});
  // Stretches the half height from 1 to 3, so the box spans x from 9 to 11 and y from -3 to 3. The
  // point (0, 10, 0) is then clamped to (9, 3, 0), while a point already inside comes back
  // unchanged.
  b->transform()->SetLocalScale({1, 3, 1});
  auto* c = b->GetComponent<BoxCollider>();
  ExpectNear(c->ClosestPointOnBounds({0, 10, 0}), {9, 3, 0});
  ExpectNear(c->ClosestPointOnBounds({10, 1, 0.5f}), {10, 1, 0.5f});
  auto* s = GameObject::Create("s");
  s->transform()->SetPosition({0, 0, 5});
  s->AddComponent<SphereCollider>()->radius = 2;
  ExpectNear(s->GetComponent<SphereCollider>()->ClosestPointOnBounds({0, 0, 0}), {0, 0, 3});
}

TEST_F(PhysicsTest, TriggersReportEnterStayAndExitAsAnObjectMovesThrough) {
  Time::SetFixedDeltaTime(1.0f / 30.0f);  // one physics step per frame below
  std::vector<std::string> log;
  auto* zone = GameObject::Create("zone");
  auto* sphere = zone->AddComponent<SphereCollider>();
  sphere->radius = 1;
  sphere->isTrigger = true;
  zone->AddComponent<Recorder>()->log = &log;
  auto* mover = Box("mover", {-3, 0, 0}, {1, 1, 1});
  mover->AddComponent<Recorder>()->log = &log;
  Step();  // Start of the recorders
  log.clear();
  // Touching counts: the box (half size 0.5) meets the sphere while |x| <= 1.5.
  std::vector<std::pair<float, std::vector<std::string>>> expected = {
      {-2.0f, {}},
      {-1.5f, {"zone enter mover", "mover enter zone"}},
      {0.0f, {"zone stay mover", "mover stay zone"}},
      {1.5f, {"zone stay mover", "mover stay zone"}},
      {2.0f, {"zone exit mover", "mover exit zone"}},
      {3.0f, {}},
  };
  for (const auto& [x, events] : expected) {
    SCOPED_TRACE(x);
    // Cleared for each position, so an event that comes a frame early or late fails under its own
    // trace.
    log.clear();
    mover->transform()->SetPosition({x, 0, 0});
    Step();
    EXPECT_EQ(log, events);
  }
}

TEST_F(PhysicsTest, AContactEndsWhenAColliderIsDisabledOrItsObjectDestroyed) {
  Time::SetFixedDeltaTime(1.0f / 30.0f);
  std::vector<std::string> log;
  auto* zone = Box("zone", {0, 0, 0}, {4, 4, 4});
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  zone->AddComponent<Recorder>()->log = &log;
  auto* a = Box("a", {1, 0, 0}, {1, 1, 1});
  auto* b = GameObject::Create("b");
  b->transform()->SetPosition({0, 1, 0});
  b->AddComponent<SphereCollider>()->radius = 0.5f;
  // Lets the first reports of both contacts go by before the log is cleared.
  Step(2);
  log.clear();
  a->GetComponent<BoxCollider>()->SetEnabled(false);
  // Destroying takes effect at the end of the frame, unlike disabling a's collider on the line
  // above. The next step therefore reports "exit a" but still "stay b", and the step after it
  // reports b's exit with a null collider. Neither a nor b has a recorder, so the log holds the
  // zone's side alone.
  Object::Destroy(b);
  Step();  // b goes at the end of this frame
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"zone exit a", "zone stay b", "zone exit <gone>"}));
}

// However a contact begins, the next step reports it once (then it lasts);
// however it ends, the next step reports its end. A contact need not begin by
// a walk into the zone: an object made, turned on or put down in it has
// entered it as much.
TEST_F(PhysicsTest, AContactBeginsAndEndsHoweverTheOverlapComesAndGoes) {
  Time::SetFixedDeltaTime(1.0f / 30.0f);
  // A trigger sphere of radius 2 at the origin, a box of half size 0.5
  // visiting it; `begin` makes them overlap from `before`, `end` parts them.
  struct World {
    // A member stays null when its case does not make that object, and play skips it when clearing
    // up.
    GameObject* zone = nullptr;
    GameObject* visitor = nullptr;
    GameObject* holder = nullptr;  // a parent far away
  };
  using Change = std::function<void(World&)>;
  struct Case {
    const char* what;
    Change before, change;
  };
  std::vector<std::string> log;
  auto zoneAt = [&](World& w, const Vector3& at) {
    w.zone = GameObject::Create("zone");
    w.zone->transform()->SetPosition(at);
    auto* s = w.zone->AddComponent<SphereCollider>();
    s->radius = 2;
    s->isTrigger = true;
    w.zone->AddComponent<Recorder>()->log = &log;
  };
  auto visitorAt = [&](World& w, const Vector3& at, Transform* parent = nullptr) {
    w.visitor = GameObject::Create("visitor", parent);
    // Sets the world position after parenting, so the local one follows from the parent: at far +
    // (1, 0, 0) under a holder at far it is (1, 0, 0). Moving the holder to the origin then brings
    // the visitor to (1, 0, 0), inside the zone, without touching the visitor's own transform.
    w.visitor->transform()->SetPosition(at);
    w.visitor->AddComponent<BoxCollider>();
    w.visitor->AddComponent<Recorder>()->log = &log;
  };
  auto both = [&](World& w) {
    zoneAt(w, {0, 0, 0});
    // The box spans x from 0.5 to 1.5, well within the zone's radius of 2.
    visitorAt(w, {1, 0, 0});
  };
  const Vector3 far(50, 0, 0);
  const std::vector<Case> begins = {
      {"the visitor made in the zone", [&](World& w) { zoneAt(w, {0, 0, 0}); },
       [&](World& w) { visitorAt(w, {1, 0, 0}); }},
      {"the zone made around the visitor", [&](World& w) { visitorAt(w, {1, 0, 0}); },
       [&](World& w) { zoneAt(w, {0, 0, 0}); }},
      {"the visitor's object activated in the zone",
       [&](World& w) {
         both(w);
         // Switched off before the first step, so no contact has been reported when the change
         // turns it on. The enabling and trigger cases below work the same way.
         w.visitor->SetActive(false);
       },
       [](World& w) { w.visitor->SetActive(true); }},
      {"the zone's collider enabled around the visitor",
       [&](World& w) {
         both(w);
         w.zone->GetComponent<SphereCollider>()->SetEnabled(false);
       },
       [](World& w) { w.zone->GetComponent<SphereCollider>()->SetEnabled(true); }},
      {"the visitor put down in the zone from far away", [&](World& w) { zoneAt(w, {0, 0, 0}), visitorAt(w, far); },
       [](World& w) { w.visitor->transform()->SetPosition({1, 0, 0}); }},
      {"the visitor's parent put down at the zone",
       [&](World& w) {
         zoneAt(w, {0, 0, 0});
         w.holder = GameObject::Create("holder");
         w.holder->transform()->SetPosition(far);
         visitorAt(w, far + Vector3(1, 0, 0), w.holder->transform());
       },
       [](World& w) { w.holder->transform()->SetPosition({0, 0, 0}); }},
      {"the visitor moved under a parent at the zone, its local place kept",
       [&](World& w) {
         zoneAt(w, {0, 0, 0});
         w.holder = GameObject::Create("holder");
         w.holder->transform()->SetPosition(far);
         visitorAt(w, far + Vector3(1, 0, 0), w.holder->transform());
         // Gives the zone a parent that the visitor can join. The change passes false to
         // SetParent, which keeps the visitor's local (1, 0, 0) and so carries it from far away to
         // beside the zone.
         w.zone->transform()->SetParent(GameObject::Create("near")->transform());
       },
       [](World& w) { w.visitor->transform()->SetParent(w.zone->transform()->parent(), false); }},
      {"the zone grown to reach the visitor",
       [&](World& w) {
         zoneAt(w, {0, 0, 0});
         // The near face of the box is at x = 3.5, outside radius 2 but inside the radius of 4
         // that the change sets.
         visitorAt(w, {4, 0, 0});
       },
       [](World& w) { w.zone->GetComponent<SphereCollider>()->radius = 4; }},
      {"the zone made a trigger around the visitor",
       [&](World& w) {
         both(w);
         w.zone->GetComponent<SphereCollider>()->isTrigger = false;
       },
       [](World& w) { w.zone->GetComponent<SphereCollider>()->isTrigger = true; }},
  };
  // These start from an overlap already reported. Shrinking the zone to 0.1 leaves a gap of 0.4 to
  // the visitor's face at x = 0.5.
  const std::vector<Case> ends = {
      {"the visitor's object deactivated", both, [](World& w) { w.visitor->SetActive(false); }},
      {"the zone's object deactivated", both, [](World& w) { w.zone->SetActive(false); }},
      {"the visitor's collider disabled", both,
       [](World& w) { w.visitor->GetComponent<BoxCollider>()->SetEnabled(false); }},
      {"the visitor put down far away", both, [&](World& w) { w.visitor->transform()->SetPosition(far); }},
      {"the zone shrunk", both, [](World& w) { w.zone->GetComponent<SphereCollider>()->radius = 0.1f; }},
      {"the zone made solid", both, [](World& w) { w.zone->GetComponent<SphereCollider>()->isTrigger = false; }},
  };
  // Plays one case: build the scene, let it settle for two steps, clear the log, make the change,
  // and run exactly one step. A contact reported a step late, or twice in that step, therefore
  // fails.
  auto play = [&](const Case& c, const std::vector<std::string>& expected) {
    SCOPED_TRACE(c.what);
    World w;
    c.before(w);
    Step(2);
    log.clear();
    c.change(w);
    Step();
    EXPECT_EQ(log, expected);
    // The contacts a collider is in, for whoever listens only from now on.
    Collider* zone = w.zone->GetComponent<Collider>();
    Collider* visitor = w.visitor->GetComponent<Collider>();
    // Read from the expected log: two lines starting with an enter mean the contact now exists.
    // The ending cases hold exits, so both contact lists must be empty.
    const bool begun = expected.size() == 2 && expected[0].find(" enter ") != std::string::npos;
    // Asked from both sides, because each collider has to list the other, or neither may.
    EXPECT_EQ(PhysicsWorld::Current().ContactsOf(*visitor), begun ? std::vector<Collider*>{zone} : std::vector<Collider*>{});
    EXPECT_EQ(PhysicsWorld::Current().ContactsOf(*zone), begun ? std::vector<Collider*>{visitor} : std::vector<Collider*>{});
    if (w.zone) Object::Destroy(w.zone);
    if (w.visitor) Object::Destroy(w.visitor);
    if (w.holder) Object::Destroy(w.holder);
    // Destroyed objects go at the end of a frame, so without this step they would still stand at
    // the origin when the next case is built there.
    Step();
  };
  for (const Case& c : begins) {
    // The zone is told first even in the case where the visitor was made before it.
    play(c, {"zone enter visitor", "visitor enter zone"});
  }
  for (const Case& c : ends) {
    // A recorder on a deactivated object hears nothing.
    const std::string what = c.what;
    std::vector<std::string> expected;
    // The expected log is chosen by the wording of the case: a name containing "zone's object"
    // drops the zone's line, and "visitor's object" the visitor's. Rewording those names changes
    // what is expected.
    if (what.find("zone's object") == std::string::npos) expected.push_back("zone exit visitor");
    if (what.find("visitor's object") == std::string::npos) expected.push_back("visitor exit zone");
    play(c, expected);
  }
  // The visitor destroyed: the zone hears of it once the object has gone, at
  // the end of the frame.
  World w;
  both(w);
  Step(2);
  log.clear();
  // The visitor is still there for the first step, which reports two stays. In the second its
  // recorder has gone with it, so the zone's exit comes alone.
  Object::Destroy(w.visitor);
  Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"zone stay visitor", "visitor stay zone", "zone exit <gone>"}));
}

TEST_F(PhysicsTest, TriggersAgainstMeshesTestTheTriangles) {
  Time::SetFixedDeltaTime(1.0f / 30.0f);
  std::vector<std::string> log;
  auto* floor = GameObject::Create("floor");
  floor->AddComponent<MeshCollider>()->sharedMesh = Floor();
  auto* ball = GameObject::Create("ball");
  auto* s = ball->AddComponent<SphereCollider>();
  s->radius = 0.5f;
  s->isTrigger = true;
  ball->AddComponent<Recorder>()->log = &log;
  // Above the floor's plane but inside its bounds' reach: no touch until 0.5.
  ball->transform()->SetPosition({0, 0.6f, 0});
  Step(2);
  EXPECT_TRUE(log.empty());
  // Now 0.4 above the plane, less than the radius of 0.5, so the ball reaches the triangles. Only
  // the ball has a recorder, hence a single line.
  ball->transform()->SetPosition({0, 0.4f, 0});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"ball enter floor"}));
}

TEST_F(PhysicsTest, FixedStepsFollowTheScaledFrameTime) {
  struct Counter : Behaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto* c = GameObject::Create("c")->AddComponent<Counter>();
  // The physics phase comes before Start: the first frame's step (1/30 s covers
  // one of 0.02 s) finds the behaviour not yet started.
  Step();
  EXPECT_EQ(c->steps, 0);
  // Time left over is carried to the next frame: the first frame leaves about 0.0133 s, the second
  // has 0.0467 s for two steps, and the third 0.04 s for two more.
  Step(2);  // 3/30 s in all: 5 steps, the last 4 of them after Start
  EXPECT_EQ(c->steps, 4);
  // With the scale at zero, frames add no time for physics, however many of them run.
  Time::SetTimeScale(0);
  Step(5);
  EXPECT_EQ(c->steps, 4);
}

TEST_F(PhysicsTest, ACallbackThatThrowsLeavesTheOthersTheirCallbacks) {
  struct Thrower : Behaviour {
    void OnTriggerEnter(Collider*) override { throw std::runtime_error("broken receiver"); }
  };
  Time::SetFixedDeltaTime(1.0f / 30.0f);
  std::vector<std::string> log;
  auto* zone = Box("zone", {0, 0, 0}, {2, 2, 2});
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  // Added before the Recorder on the same object, so the test covers a second receiver on that
  // object as well as the one on the visitor.
  zone->AddComponent<Thrower>();
  zone->AddComponent<Recorder>()->log = &log;
  Box("visitor", {0, 0, 0}, {1, 1, 1})->AddComponent<Recorder>()->log = &log;
  // The enter callbacks are expected in the very first frame, so unlike FixedUpdate they do not
  // wait for Start.
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"zone enter visitor", "visitor enter zone"}));
  // The exception must not escape Step; it ends up as an error in the console, with its own
  // message after the phase it came from.
  EXPECT_TRUE(m_console->Contains(LogLevel::Error, "trigger contact: broken receiver"));
}

TEST_F(PhysicsTest, ASphereOverlapsABoxOnlyWhereTheirShapesMeet) {
  // A box of half size 1 turned 90 degrees about y, and a sphere of radius 1
  // placed around it. Near a corner the bounds meet but the shapes do not.
  struct Case {
    const char* what;
    Vector3 at;
    bool overlaps;
  };
  // Touching counts as overlap, hence the cases at exactly 2. At (1.8, 1.8, 1.8) the corner is 0.8
  // * sqrt 3, about 1.39, away, and at the mixed corner 0.8 * sqrt 2, about 1.13, both beyond
  // radius 1. At (-1.5, -1.5, 0) the edge is about 0.71 away, within reach.
  const std::vector<Case> cases = {
      {"inside", {0.2f, 0.2f, 0.2f}, true},
      {"touching the negative x face", {-2, 0, 0}, true},
      {"touching the positive y face", {0, 2, 0}, true},
      {"beyond the negative x face", {-2.01f, 0, 0}, false},
      {"beyond the negative corner", {-1.8f, -1.8f, -1.8f}, false},
      {"beyond the positive corner", {1.8f, 1.8f, 1.8f}, false},
      {"beyond a mixed corner", {-1.8f, 1.8f, 0}, false},
      {"near the negative corner, within reach", {-1.5f, -1.5f, 0}, true},
  };
  auto* box = Box("box", {0, 0, 0}, {2, 2, 2})->GetComponent<BoxCollider>();
  // A quarter turn maps the cube onto itself, so the expected answers stay simple while the test
  // still goes through a rotated box.
  box->transform()->SetEulerAngles({0, 90, 0});
  auto* go = GameObject::Create("ball");
  auto* ball = go->AddComponent<SphereCollider>();
  ball->radius = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    go->transform()->SetPosition(c.at);
    EXPECT_EQ(ball->Overlaps(*box), c.overlaps);
    // Asked the other way round too, since the answer must not depend on which shape is asked.
    EXPECT_EQ(box->Overlaps(*ball), c.overlaps);
  }
}

TEST_F(PhysicsTest, ContactsNeedATriggerAndTwoDifferentObjects) {
  Time::SetFixedDeltaTime(1.0f / 30.0f);
  std::vector<std::string> log;
  // Two solid boxes in one another.
  Box("solid1", {0, 0, 0}, {2, 2, 2})->AddComponent<Recorder>()->log = &log;
  Box("solid2", {0.5f, 0, 0}, {2, 2, 2})->AddComponent<Recorder>()->log = &log;
  // One object with a trigger and a solid collider in one another.
  auto* both = Box("both", {20, 0, 0}, {2, 2, 2});
  both->GetComponent<BoxCollider>()->isTrigger = true;
  both->AddComponent<SphereCollider>()->radius = 1;
  both->AddComponent<Recorder>()->log = &log;
  // A trigger and a solid box: the one pair that reports.
  auto* zone = Box("zone", {40, 0, 0}, {2, 2, 2});
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  zone->AddComponent<Recorder>()->log = &log;
  Box("visitor", {40.5f, 0, 0}, {2, 2, 2})->AddComponent<Recorder>()->log = &log;
  // Two steps, so the reporting pair gives an enter and then a stay on both sides. The solid pair
  // and the single object must add nothing in either.
  Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"zone enter visitor", "visitor enter zone", "zone stay visitor",
                                           "visitor stay zone"}));
}

TEST_F(PhysicsTest, AFrameTooLongForSixteenStepsDropsTheRest) {
  struct Counter : Behaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  Time::SetFixedDeltaTime(0.02f);
  auto* c = GameObject::Create("c")->AddComponent<Counter>();
  Step(1, 0.02f);  // Start
  // Drops any steps counted during the starting frame, so the checks below count from zero.
  c->steps = 0;
  Step(1, 1.0f);  // fifty steps' worth: sixteen run, the rest is dropped
  EXPECT_EQ(c->steps, 16);
  // A frame of one step's length adds just one. Had the 34 steps left over been kept, this frame
  // would have run more.
  Step(1, 0.02f);
  EXPECT_EQ(c->steps, 17);
}

namespace {

// Records the trigger contacts its object's collider is in, as pairs.
struct PairRecorder : Behaviour {
  using Pair = std::pair<const Collider*, const Collider*>;
  // Shared by the recorders of the whole scene and changed only by enter and exit, so a missed
  // callback leaves it wrong in later steps too.
  std::set<Pair>* contacts = nullptr;
  std::vector<Pair>* entered = nullptr;
  // Orders the two addresses, so both sides of a contact produce the same key.
  static Pair Key(const Collider* a, const Collider* b) { return a < b ? Pair(a, b) : Pair(b, a); }
  void OnTriggerEnter(Collider* o) override {
    const Pair key = Key(GetComponent<Collider>(), o);
    // Both objects report the same contact, and only the first report gets through the insert, so
    // a new pair is listed once, at its first callback.
    if (contacts->insert(key).second) entered->push_back(key);
  }
  // The second side's erase finds nothing and does no harm. The key needs a live collider: a null
  // one would match no stored pair, so objects may not be destroyed while this records. Each
  // object should also have one collider, since GetComponent is what identifies this side.
  void OnTriggerExit(Collider* o) override { contacts->erase(Key(GetComponent<Collider>(), o)); }
};

// Every pair of colliders taking part of which one is a trigger, on two
// objects, whose shapes meet, tried one by one in the order the colliders were
// enabled.
std::vector<PairRecorder::Pair> EveryPairTried() {
  std::vector<PairRecorder::Pair> out;
  const std::vector<Collider*>& all = PhysicsWorld::Current().colliders();
  // Mirrors who may be in a contact: a collider that is disabled, on an inactive object or being
  // destroyed takes no part.
  auto takesPart = [](const Collider* c) { return c->isActiveAndEnabled() && !c->IsDestroying(); };
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) {
      const Collider *a = all[i], *b = all[j];
      if (!takesPart(a) || !takesPart(b) || (!a->isTrigger && !b->isTrigger)) continue;
      // Colliders on one object do not pair with each other. The bounds are compared first, so the
      // exact shape test runs just for pairs that are close.
      if (a->gameObject() != b->gameObject() && a->bounds().Intersects(b->bounds()) && a->Overlaps(*b))
        out.push_back(PairRecorder::Key(a, b));
    }
  return out;
}

}  // namespace

TEST_F(PhysicsTest, TriggerContactsAreThePairsThatEveryPairTriedWouldFindAsThingsMoveChangeAndComeAndGo) {
  Time::SetFixedDeltaTime(1.0f / 30.0f);
  std::set<PairRecorder::Pair> contacts;
  std::vector<PairRecorder::Pair> entered;
  // A fixed seed, so a failing step can be repeated. The generator's output is set by the C++
  // standard but that of the distributions is not, so another standard library may play a
  // different scene.
  std::mt19937 rng(2024);
  std::uniform_real_distribution<float> unit(0, 1), spot(-6, 6);
  // Thirty boxes and spheres, a third triggers, ten of them under one parent
  // that moves, turns and grows.
  auto* group = GameObject::Create("group");
  std::vector<Collider*> colliders;
  for (int i = 0; i < 30; ++i) {
    std::string name = "o";
    name += std::to_string(i);
    auto* go = GameObject::Create(name, i < 10 ? group->transform() : nullptr);
    // Heights stay within 1.2 of zero, which keeps the objects near one plane and makes overlaps
    // frequent.
    go->transform()->SetLocalPosition({spot(rng), spot(rng) * 0.2f, spot(rng)});
    go->transform()->SetLocalRotation(Quaternion::Euler(0, 360 * unit(rng), 0));
    Collider* c = nullptr;
    if (i % 2) {
      auto* box = go->AddComponent<BoxCollider>();
      box->size = {0.5f + 2 * unit(rng), 1, 0.5f + 2 * unit(rng)};
      c = box;
    } else {
      auto* ball = go->AddComponent<SphereCollider>();
      ball->radius = 0.3f + unit(rng);
      c = ball;
    }
    // Odd numbers are boxes and even ones spheres, so taking multiples of three as triggers gives
    // five of each shape.
    c->isTrigger = i % 3 == 0;
    auto* r = go->AddComponent<PairRecorder>();
    r->contacts = &contacts;
    r->entered = &entered;
    colliders.push_back(c);
  }
  for (int step = 0; step < 80; ++step) {
    SCOPED_TRACE(step);
    for (Collider* c : colliders) {
      Transform* t = c->transform();
      // One draw picks at most one action, and the limits below are cumulative: 30% nudge the
      // object, five bands of 3% each do something rarer, and the remaining 55% do nothing.
      // Changing one limit also changes the share of the next branch.
      const float roll = unit(rng);
      if (roll < 0.3f) t->SetLocalPosition(t->localPosition() + Vector3(spot(rng), 0, spot(rng)) * 0.1f);
      else if (roll < 0.33f) t->SetLocalPosition({spot(rng) * 10, 0, spot(rng) * 10});  // far away
      else if (roll < 0.36f) t->SetLocalPosition({spot(rng), 0, spot(rng)});  // back again
      else if (roll < 0.39f) c->isTrigger = !c->isTrigger;
      else if (roll < 0.42f) c->SetEnabled(!c->enabled());
      else if (roll < 0.45f) {
        // Shrinking by 0.7 and growing by 1.4 nearly cancel, 0.7 * 1.4 = 0.98, so sizes do not
        // drift quickly towards nothing or towards covering the scene.
        if (auto* box = dynamic_cast<BoxCollider*>(c)) box->size = box->size * (unit(rng) < 0.5f ? 0.7f : 1.4f);
        if (auto* ball = dynamic_cast<SphereCollider*>(c)) ball->radius *= unit(rng) < 0.5f ? 0.7f : 1.4f;
      }
    }
    // Moves the first ten objects through their parent alone, so their contacts must follow
    // changes their own transforms did not make. The scale alternates between 1.2 and 1.0.
    if (step % 7 == 0) {
      group->transform()->Rotate({0, 25, 0});
      group->transform()->SetLocalScale(Vector3::one() * (step % 14 == 0 ? 1.2f : 1.0f));
      group->transform()->SetLocalPosition({spot(rng) * 0.3f, 0, spot(rng) * 0.3f});
    }
    // Only the list of new pairs starts afresh; contacts carries over from step to step, as the
    // engine's own contacts do.
    entered.clear();
    Step();
    // Searched after the step, with nothing moved since, so it sees the same poses and shapes the
    // step worked on.
    const std::vector<PairRecorder::Pair> expected = EveryPairTried();
    EXPECT_EQ(contacts, std::set<PairRecorder::Pair>(expected.begin(), expected.end()));
    // New contacts report in the order a loop over every pair meets them.
    std::vector<PairRecorder::Pair> expectedNew;
    // Filtering the searched pairs by those entered keeps the search's order, so the comparison
    // below checks order as well as content. An entered pair that the search did not find makes
    // the lists differ.
    for (const auto& p : expected)
      if (std::find(entered.begin(), entered.end(), p) != entered.end()) expectedNew.push_back(p);
    EXPECT_EQ(entered, expectedNew);
  }
}
