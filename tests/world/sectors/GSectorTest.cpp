// Field sectors: the sample field's four sectors switch as the avatar walks
// (a box that only touches a sector keeps it shown), the registry's clear and
// a destroyed sector, and the authoring of a sector's box from its renderers.

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "world/movement/FieldFixture.h"
#include "world/sectors/GSector.h"
#include "world/sectors/GSectorControl.h"
#include "world/sectors/GSectorMgr.h"

namespace {

// Moves an avatar over the sample field and checks which sectors are active, then covers removal
// from the registry and the box computed from a sector's renderers. Sector finds a sector by name
// and Shown turns the four into flags in a fixed order. Visibility follows a box around the avatar
// and is updated by stepping, so a Step comes between each new position and the check. The box
// test builds its own objects and needs no avatar.
class GSectorTest : public movetest::FieldTest {
 protected:
  static engine::GameObject* Sector(const char* name);
  // Which of SW, SE, NW, NE are shown.
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (const char* name : {"Sector_SW", "Sector_SE", "Sector_NW", "Sector_NE"}) {
      engine::GameObject* go = Sector(name);
      // A sector that no longer exists counts as not shown.
      out.push_back(go && go->activeSelf());
    }
    return out;
  }
};

engine::GameObject* GSectorTest::Sector(const char* name) {
  engine::GameObject* go = nullptr;
  // The true includes inactive objects, without which a hidden sector could not be found. No match
  // gives null.
  for (GSector* s : engine::GameObject::FindObjectsOfType<GSector>(true))
    if (s->gameObject()->GetName() == name) go = s->gameObject();
  return go;
}

TEST_F(GSectorTest, SectorsSwitchAsTheAvatarWalksAndATouchingBoxKeepsOneShown) {
  GAvatar* avatar = MakeAvatar(engine::Vector3(5, 0, 5));
  ASSERT_NE(avatar->GetComponent<GSectorControl>(), nullptr);
  EXPECT_EQ(avatar->GetComponent<GSectorControl>()->GetVisibleSize(), engine::Vector3(25, 10, 25));
  Step();
  EXPECT_EQ(GSectorMgr::Get()->SectorCount(), 4u);
  using V = std::vector<bool>;
  // At 5 the box reaches from -7.5 to 17.5 in x and z, short of the east and north sectors, which
  // begin at 20.
  EXPECT_EQ(Shown(), (V{true, false, false, false}));
  // Walking east: the box's edge (12.5 ahead) touches the east sectors at x 7.5.
  avatar->SetPos({7.4f, 0, 5});
  Step();
  EXPECT_EQ(Shown(), (V{true, false, false, false}));
  avatar->SetPos({7.5f, 0, 5});
  Step();
  // 7.4 + 12.5 is 19.9 and misses the east sectors; 7.5 + 12.5 is exactly 20, and touching is
  // enough.
  EXPECT_EQ(Shown(), (V{true, true, false, false}));
  avatar->Move(avatar->GetPos(), {35, 0, 35});
  StepUntil([&] { return !avatar->IsMove(); }, 400);
  ASSERT_FALSE(avatar->IsMove());
  // At 35 the box begins at 22.5 in x and z, past the 20 where the sectors meet, so only the
  // north-east one is left.
  EXPECT_EQ(Shown(), (V{false, false, false, true}));

  // After a clear the sectors stay as they are.
  GSectorMgr::Get()->Clear();
  avatar->SetPos({5, 0, 5});
  Step();
  // The same position showed only the south-west sector at the start, so unchanged flags mean that
  // nothing is switched any more.
  EXPECT_EQ(Shown(), (V{false, false, false, true}));
}

TEST_F(GSectorTest, ADestroyedSectorLeavesTheRegistry) {
  MakeAvatar(engine::Vector3(5, 0, 5));
  Step();
  ASSERT_EQ(GSectorMgr::Get()->SectorCount(), 4u);
  engine::Object::Destroy(Sector("Sector_NE"));
  // The steps give the deferred Destroy time to take effect before the count is read.
  Step(2);
  EXPECT_EQ(GSectorMgr::Get()->SectorCount(), 3u);
}

TEST_F(GSectorTest, TheAuthoredBoxEnclosesTheEnabledRenderersOfActiveObjects) {
  auto cube = std::make_shared<engine::Mesh>();
  // Two opposite corners are enough for bounds that reach 0.5 to each side of the origin.
  cube->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
  auto piece = [&](engine::GameObject* parent, const char* name, const engine::Vector3& pos) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    // Sets the world position, so UnderHidden lies at (-40, 0, -40) although its parent is at (40,
    // 0, 40).
    go->transform()->SetPosition(pos);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(cube);
    go->AddComponent<engine::MeshRenderer>();
    return go;
  };
  engine::GameObject* root = engine::GameObject::Create("Sector_Test");
  auto* sector = root->AddComponent<GSector>();
  piece(root, "Rock", {2, 0, 2});
  engine::GameObject* tree = piece(root, "Tree", {6, 0, 2});
  engine::GameObject* hidden = piece(root, "Hidden", {40, 0, 40});
  piece(hidden, "UnderHidden", {-40, 0, -40});
  // Takes Hidden and its child out together. Either one would stretch the box to about 40 if it
  // were counted.
  hidden->SetActive(false);
  engine::GameObject* fx = engine::GameObject::Create("Smoke");
  fx->transform()->SetParent(root->transform(), false);
  fx->transform()->SetPosition({20, 0, 20});
  // A particle renderer at (20, 0, 20) must not widen the box either.
  fx->AddComponent<engine::ParticleSystemRenderer>();
  sector->CalculationBounds();
  ASSERT_TRUE(sector->hasRenderBounds);
  // Rock covers x 1.5 to 2.5 and Tree x 5.5 to 6.5, which together give 1.5 to 6.5; both cover z
  // 1.5 to 2.5.
  EXPECT_EQ(sector->rendererBounds.min(), engine::Vector3(1.5f, -0.5f, 1.5f));
  EXPECT_EQ(sector->rendererBounds.max(), engine::Vector3(6.5f, 0.5f, 2.5f));
  tree->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
  sector->CalculationBounds();
  // Without Tree the box shrinks back to Rock alone, so each calculation starts afresh instead of
  // growing the old box.
  EXPECT_EQ(sector->rendererBounds.max(), engine::Vector3(2.5f, 0.5f, 2.5f));
  // Bounds takes a centre and a full size: 3.5 with size 2 begins at 2.5, exactly on the box's
  // edge, while 3.6 begins at 2.6 and misses.
  EXPECT_TRUE(sector->IsIntersects(engine::Bounds({3.5f, 0, 2}, {2, 2, 2})));  // touching
  EXPECT_FALSE(sector->IsIntersects(engine::Bounds({3.6f, 0, 2}, {2, 2, 2})));
  sector->ResetBounds();
  EXPECT_FALSE(sector->hasRenderBounds);
}

}  // namespace
