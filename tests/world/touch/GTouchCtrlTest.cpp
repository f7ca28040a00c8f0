// Touch picking over the sample field: the pick order of overlapping objects
// of several kinds, the open field's tap by layer (ground, NPC, portal,
// buttons placed in the field), the battle field's target choice sent to the
// stand-in game server, the touch types' life and the inactive state.

#include "engine/physics/Collider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/WidgetCollider.h"
#include "net/protocol/records/StageMessages.h"
#include "startup/GPrefabTool.h"
#include "support/InstantModes.h"
#include "world/GFieldLayers.h"
#include "world/movement/FieldFixture.h"
#include "world/objects/GObjectRes.h"
#include "world/objects/GUnit.h"
#include "world/touch/GTouchCtrl.h"

namespace {

// A unit whose model is a box collider on a layer; it counts its arrivals.
class TouchUnit : public GUnit {
 public:
  void OnArrivedEvent() override { ++arrivals; }
  bool IsAlive() const override { return alive; }
  int arrivals = 0;
  bool alive = true;
};

class GTouchCtrlTest : public movetest::FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
    ConnectEngine(m_game);
    m_avatar = MakeAvatar(engine::Vector3(5, 0, 5));
    // The avatar's own body, which taps pass through in the open field.
    m_avatar->gameObject()->SetLayer(GFieldLayers::Player);
    AddBox(m_avatar->gameObject(), engine::Vector3(0, 1, 0), engine::Vector3(1, 2, 1));
  }
  static engine::BoxCollider* AddBox(engine::GameObject* go, const engine::Vector3& center,
                                     const engine::Vector3& size) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->center = center;
    box->size = size;
    return box;
  }
  // A unit at `pos` whose model collider (a 1 x 2 x 1 box) is on `layer`.
  TouchUnit* MakeUnit(const engine::Vector3& pos, int layer, int32_t faction) {
    auto data = std::make_shared<GUnitData>();
    data->ObjectId = ObjectGuid::GetMonsterId(static_cast<uint32_t>(++m_serial), 2002).Full;
    data->Faction = faction;
    auto* unit = GPrefabTool::CreateInstance<TouchUnit>(nullptr, "Unit");
    unit->Create(data);
    unit->SetPos(pos);
    engine::GameObject* model = engine::GameObject::Create("Model");
    model->transform()->SetParent(unit->transform(), false);
    model->SetLayer(layer);
    model->AddComponent<GObjectRes>()->SetOwner(unit);
    AddBox(model, engine::Vector3(0, 1, 0), engine::Vector3(1, 2, 1));
    return unit;
  }
  // A tap straight down onto (x, z) from above.
  static engine::Ray Down(float x, float z) { return engine::Ray({x, 30, z}, engine::Vector3::down()); }
  // A tap along the ground from the south toward the north, at 1 high.
  static engine::Ray North(float x, float z) { return engine::Ray({x, 1, z}, engine::Vector3::forward()); }
  GTouchType* Touch() { return GTouchCtrl::Get()->GetState(); }
  std::vector<int> PickedLayers() const {
    std::vector<int> layers;
    for (const engine::RaycastHit& h : GTouchType::PickedObjects()) layers.push_back(h.collider.Get()->gameObject()->layer());
    return layers;
  }

  GAvatar* m_avatar = nullptr;
  int m_serial = 0;
};

TEST_F(GTouchCtrlTest, HitsSortNearestFirstThenByTheLowerLayer) {
  GTouchCtrl::Get()->Init(true);
  // An NPC and a monster overlapping at the same depth, a player behind them,
  // the ground under everything.
  MakeUnit({10, 0, 10}, GFieldLayers::Monster, 2);
  MakeUnit({10, 0, 10}, GFieldLayers::Npc, 2);
  MakeUnit({10, 0, 12}, GFieldLayers::Player, 2);
  ASSERT_TRUE(Touch()->PickRay(North(10, 2), 100));
  // Equal distances: the NPC's layer (10) before the monster's (11).
  EXPECT_EQ(PickedLayers(), (std::vector<int>{GFieldLayers::Npc, GFieldLayers::Monster, GFieldLayers::Player}));
  ASSERT_TRUE(Touch()->PickRay(Down(10, 10), 100));
  EXPECT_EQ(PickedLayers().back(), GFieldLayers::BG_Collision_Land);

  engine::RaycastHit a, b;
  a.distance = b.distance = 3;
  engine::GameObject* g = engine::GameObject::Create("Twice");
  a.collider = b.collider = engine::Ref<engine::Collider>(AddBox(g, {}, engine::Vector3::one()));
  EXPECT_FALSE(GTouchType::PickOrder(a, b));
  EXPECT_FALSE(GTouchType::PickOrder(b, a));
}

TEST_F(GTouchCtrlTest, TheOpenFieldTapActsOnTheNearestObjectButTheAvatar) {
  GTouchCtrl::Get()->Init(true);
  EXPECT_EQ(GTouchCtrl::Get()->GetStateType(), eTouchType::OpenField);
  TouchUnit* npc = MakeUnit({5, 0, 7.5f}, GFieldLayers::Npc, 1);
  // Behind the avatar's own body: the NPC within 3 units acts at once.
  ASSERT_TRUE(Touch()->PickRay(North(5, 3), 100));
  ASSERT_EQ(PickedLayers().front(), GFieldLayers::Player);
  Touch()->_OnClick();
  EXPECT_EQ(npc->arrivals, 1);
  EXPECT_EQ(SentCount(OperationCode::MOVE_TO_LOCATION), 0u);

  // The ground: a click move.
  ASSERT_TRUE(Touch()->PickRay(Down(12, 12), 100));
  Touch()->_OnClick();
  EXPECT_EQ(m_avatar->GetMoveCtrl()->GetCurrentStateType(), eMoveType::MoveWait);
  EXPECT_EQ(m_avatar->GetServerDest(), engine::Vector3(12, 0, 12));

  // A portal far away: a move-to whose arrival opens its entry window.
  ASSERT_TRUE(Touch()->PickRay(Down(36, 36), 100));
  Touch()->_OnClick();
  ASSERT_TRUE(StepUntil([&] { return SentCount(OperationCode::MOVE_TO_LOCATION) >= 2; }));
  EXPECT_TRUE(m_avatar->GetArrivalCtrl().HasCallback());
  EXPECT_LT(engine::Vector3::Distance(m_avatar->GetArrivalCtrl().GetDestination(), {36, 0, 36}), 3.5f);

  // Only the avatar hit: nothing.
  ASSERT_TRUE(Touch()->PickRay(North(5, 2), 3));
  m_avatar->ResetArrivaled();
  Touch()->_OnClick();
  EXPECT_FALSE(m_avatar->GetArrivalCtrl().HasCallback());

  // A button placed in the field is clicked; a "3dUI" object without one is not.
  int clicks = 0;
  engine::GameObject* sign = engine::GameObject::Create("Sign");
  sign->transform()->SetPosition({30, 0, 20});
  sign->SetLayer(GFieldLayers::UI3d);
  AddBox(sign, {0, 1, 0}, {1, 2, 1});
  ASSERT_TRUE(Touch()->PickRay(Down(30, 20), 100));
  Touch()->_OnClick();
  sign->AddComponent<engine::WidgetCollider>();
  auto* button = sign->AddComponent<engine::Button>();
  engine::EventDelegate onClick;
  onClick.callback = [&] { ++clicks; };
  button->onClick.push_back(onClick);
  Touch()->_OnClick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(GTouchCtrlTest, TheBattleTapTargetsTheFirstSelectableEnemyOrWalksToTheNearestPoint) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::BattleField));
  m_avatar->SetPhaseStart(true);
  GTouchCtrl::Get()->Init(false);
  EXPECT_EQ(GTouchCtrl::Get()->GetStateType(), eTouchType::BattleField);
  TouchUnit* dead = MakeUnit({10, 0, 10}, GFieldLayers::Monster, 2);
  dead->alive = false;
  TouchUnit* alive = MakeUnit({10, 0, 12}, GFieldLayers::Monster, 2);
  ASSERT_TRUE(Touch()->PickRay(North(10, 2), 100));
  Touch()->_OnClick();
  ASSERT_TRUE(StepUntil([&] { return SentCount(OperationCode::GAME_SELECT_TARGET) == 1; }));
  EXPECT_EQ(Sent(OperationCode::GAME_SELECT_TARGET)[0].at("ObjectId").to_number<uint64_t>(), alive->GetObjectID());

  // A friend in front of the ground: the walk goes to the friend's hit point.
  MakeUnit({14, 0, 14}, GFieldLayers::Monster, 0);
  ASSERT_TRUE(Touch()->PickRay(Down(14, 14), 100));
  Touch()->_OnClick();
  EXPECT_EQ(m_avatar->GetMoveCtrl()->GetCurrentStateType(), eMoveType::MoveWait);
  EXPECT_NEAR(m_avatar->GetServerDest().y, 2, 1e-4f);  // the top of its box, not the ground
  EXPECT_EQ(SentCount(OperationCode::GAME_SELECT_TARGET), 1u);
}

TEST_F(GTouchCtrlTest, TypesChangeWithTheirCallbacksAndTapsWaitWhileInactive) {
  GTouchCtrl* ctrl = GTouchCtrl::Get();
  ctrl->Init(false);
  std::vector<engine::Vector3> taps;
  ctrl->Change(eTouchType::BGCollision, {}, {}, {}, [&](engine::GameObject*, const engine::Vector3& p) { taps.push_back(p); });
  EXPECT_EQ(ctrl->GetPreviousStateType(), eTouchType::BattleField);
  ASSERT_TRUE(Touch()->PickRay(Down(12, 12), 100));
  Touch()->_OnClick();
  EXPECT_EQ(taps, std::vector<engine::Vector3>{engine::Vector3(12, 0, 12)});
  // Only the ground is pickable now.
  MakeUnit({12, 0, 12}, GFieldLayers::Monster, 2);
  ASSERT_TRUE(Touch()->PickRay(Down(12, 12), 100));
  EXPECT_EQ(PickedLayers(), std::vector<int>{GFieldLayers::BG_Collision_Land});

  ctrl->SetActive(false);
  EXPECT_FALSE(ctrl->GetActive());
  EXPECT_FALSE(Touch()->PickProcess());  // inactive: dropped
  ctrl->SetActive(true);
  EXPECT_FALSE(Touch()->PickProcess());  // no current touch: dropped

  ctrl->Change(eTouchType::None);  // not a type Init added
  EXPECT_EQ(ctrl->GetStateType(), eTouchType::BGCollision);
  ctrl->End();
  EXPECT_EQ(ctrl->GetStateType(), eTouchType::BattleField);
  Touch()->_OnClick();  // no callbacks bound, the ground walks (no phase: nothing)
  EXPECT_EQ(taps.size(), 1u);
}

}  // namespace
