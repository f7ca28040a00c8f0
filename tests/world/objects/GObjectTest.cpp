// The object base: type and identity tests, facing, move requests, signal
// events and the shadow switch near the avatar.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "startup/GPrefabTool.h"
#include "support/WorldFixture.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonster.h"
#include "world/movement/GMoveCtrl.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/GOtherPlayer.h"

namespace {

// Makes bare objects from an id and checks the base's own answers and where it passes its
// requests. Facing and movement go to the move controller, whose state can be read right after the
// call. Visibility and shadows go to the model, so those tests first take the object and step the
// world until the model is applied. The shadow test creates its monster and avatar through
// GObjectMgr instead, because the distance is measured from the avatar.
class GObjectTest : public testsupport::WorldTest {
 protected:
  template <class T = GObject>
  T* Make(ObjectGuid id, const engine::Vector3& pos = {}) {
    auto data = std::make_shared<GPlayerData>();
    data->ObjectId = id.Full;
    data->Job = 1;
    T* o = GPrefabTool::CreateInstance<T>(nullptr, "Obj");
    // The object is created but not taken, so it has no model until a test calls OnAllocItem
    // itself.
    o->Create(data);
    o->SetPos(pos);
    return o;
  }
};

TEST_F(GObjectTest, EnemiesAreOfAnotherObjectTypeAndOnlyTheObjectItselfIsEqual) {
  GObject* p1 = Make(ObjectGuid(1u, HighId::Player));
  GObject* p2 = Make(ObjectGuid(2u, HighId::Player));
  GObject* mob = Make(ObjectGuid::GetMonsterId(3, 2002));
  // Null counts as an enemy, yet it is not equal to the object, as the IsEqual check below shows.
  // Callers that need a real target must test for null themselves.
  EXPECT_TRUE(p1->IsEnemy(nullptr));
  // The type decides, not the id: 1 and 2 are both players and therefore no enemies.
  EXPECT_FALSE(p1->IsEnemy(p2));
  EXPECT_TRUE(p1->IsEnemy(mob));
  EXPECT_TRUE(p1->IsEqual(p1));
  EXPECT_FALSE(p1->IsEqual(p2));
  EXPECT_FALSE(p1->IsEqual(nullptr));
  // Neutral answers of the base.
  EXPECT_FALSE(p1->IsUnit() || p1->IsPlayer() || p1->IsAvatar() || p1->IsMonster());
  EXPECT_TRUE(p1->IsAlive() && p1->CanMove() && p1->CanAnimationPause());
  EXPECT_EQ(p1->GetScale(), 1.0f);
  EXPECT_EQ(p1->GetActiveSpellScale(), engine::Vector3::one());
  EXPECT_EQ(p1->GetDefaultMoveSpeed(), 0.0f);
  // The speed of 0 comes with a log line, so a type that is meant to move has to supply its own
  // value.
  EXPECT_TRUE(m_console->Contains("GetDefaultMoveSpeed not implement!!"));
}

TEST_F(GObjectTest, LookAtTargetAsksForTheHeadingOfTheDirection) {
  // The yaw is compared only in rows where turns is true. Headings run from 0 at +Z through 90 at
  // +X up to 360, so -X gives 270 and not -90.
  struct Case {
    engine::Vector3 target;
    bool turns;
    float yaw;
  };
  const Case cases[] = {
      {{1, 0, 0}, true, 90},    {{0, 0, -1}, true, 180}, {{-1, 0, 0}, true, 270},
      {{0, 5, 1}, true, 0},     // height does not change the heading
      {{0, 0, 0}, false, 0},    // the object's own position
      {{0.000001f, 0, 0}, false, 0},  // closer than 1e-5
      {{0, 5, 0}, false, 0},    // straight above: no heading
  };
  for (const Case& c : cases) {
    // A new object for each row keeps an earlier turn request from leaking into the next. It
    // stands at the origin, so the target position is also the direction.
    GObject* o = Make(ObjectGuid(1u, HighId::Player));
    // 45 is none of the expected headings, so a rotation that jumped to its goal at once would be
    // noticed.
    o->SetRotate(45);
    o->LookAtTarget(c.target);
    EXPECT_EQ(o->GetMoveCtrl()->IsUpdateRotation(), c.turns) << c.target.x << "," << c.target.y << "," << c.target.z;
    if (c.turns) {
      EXPECT_NEAR(o->GetServerYaw(), c.yaw, 1e-3f);
    }
    EXPECT_NEAR(o->GetRotate(), 45, 1e-3f);  // turned over the following steps, not at once
  }
  GObject* o = Make(ObjectGuid(1u, HighId::Player));
  // From the origin this target lies along -X, the same direction as the third row above, so 270
  // is expected again.
  GObject* target = Make(ObjectGuid(2u, HighId::Player), engine::Vector3(-3, 0, 0));
  o->LookAtTarget(target);
  EXPECT_NEAR(o->GetServerYaw(), 270, 1e-3f);
  // The cast selects the overload that takes an object. A null target is ignored and the earlier
  // 270 stays.
  o->LookAtTarget(static_cast<const GObject*>(nullptr));
  EXPECT_NEAR(o->GetServerYaw(), 270, 1e-3f);
}

TEST_F(GObjectTest, MoveRequestsChooseTheirMoveStates) {
  GObject* o = Make(ObjectGuid::GetMonsterId(1, 2002), engine::Vector3(1, 0, 1));
  GMoveCtrl* move = o->GetMoveCtrl();
  using Request = void (*)(GObject*);
  // The lambdas capture nothing, so they convert to plain function pointers and get the object as
  // their argument.
  const std::pair<Request, eMoveType> cases[] = {
      // Stops end at once.
      {[](GObject* g) { g->MoveStop(engine::Vector3(), true); }, eMoveType::None},
      {[](GObject* g) { g->MoveStop(engine::Vector3(), false); }, eMoveType::None},
      // A slide ends on its destination, also when the next request replaces it:
      // each request aims further away.
      {[](GObject* g) { g->KnockBack(engine::Vector3(), engine::Vector3(0, 0, 3), 5); }, eMoveType::MoveDirection},
      {[](GObject* g) { g->KnockDown(engine::Vector3(), engine::Vector3(0, 0, 6), 5); }, eMoveType::MoveDirection},
      {[](GObject* g) { g->Pull(engine::Vector3(), engine::Vector3(0, 0, 9), 5); }, eMoveType::MoveDirection},
      {[](GObject* g) { g->Move(engine::Vector3(), engine::Vector3(0, 0, 12)); }, eMoveType::Move},
      {[](GObject* g) { g->MoveStrafe(engine::Vector3(), engine::Vector3(0, 0, 15), MoveFlags::StrafeLeft, 2); },
       eMoveType::MoveStrafe},
      // No navigation mesh: no path.
      {[](GObject* g) { g->MoveNode(engine::Vector3(0, 0, 3)); }, eMoveType::None},
      {[](GObject* g) { g->Spawn(); }, eMoveType::None},
  };
  for (const auto& [request, expected] : cases) {
    // All rows run on the same object without a step between them, so their order matters.
    // KnockBack aims at z = 3; when KnockDown replaces it the object is put there, and the goal of
    // 6 still leaves 3 units to slide.
    request(o);
    EXPECT_EQ(move->GetCurrentStateType(), expected) << ToString(expected);
  }
  o->Move(engine::Vector3(), engine::Vector3(0, 0, 3));
  EXPECT_TRUE(o->IsMove());
  o->ChangeMoveSpeed(4.5f);
  // The new speed reaches the controller while the move is running, with no new move request.
  EXPECT_EQ(move->GetMoveSpeed(), 4.5f);
}

TEST_F(GObjectTest, SpawningPutsTheObjectOnTheGroundLayer) {
  // The ground is recognised by its layer's name, so the name is given to layer 9 and the box is
  // put on that layer.
  engine::LayerMask::SetLayerName(9, "BG_Collision_Land");
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  ground->SetLayer(9);
  auto* box = ground->AddComponent<engine::BoxCollider>();
  // The box is 1 high around -0.5, so its top lies at exactly 0.
  box->center = engine::Vector3(0, -0.5f, 0);
  box->size = engine::Vector3(20, 1, 20);
  engine::GameObject* wall = engine::GameObject::Create("Roof");  // another layer: not ground
  wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(20, 0.1f, 20);
  // The roof spans y 0.95 to 1.05, between the object at 1.5 and the ground at 0. If the layer
  // were ignored, the object would stop on the roof.
  wall->transform()->SetPosition(engine::Vector3(0, 1, 0));
  Step();
  GObject* o = Make(ObjectGuid::GetMonsterId(1, 2002), engine::Vector3(2, 1.5f, 3));
  o->Spawn();
  // The ground's top at 0 plus a clearance of 0.2.
  EXPECT_NEAR(o->GetPos().y, 0.2f, 1e-4f);
  // The ground reaches 10 units from the origin along x, so nothing lies below x = 50.
  GObject* away = Make(ObjectGuid::GetMonsterId(2, 2002), engine::Vector3(50, 1.5f, 3));
  away->Spawn();  // no ground below: it stays
  EXPECT_NEAR(away->GetPos().y, 1.5f, 1e-4f);
}

TEST_F(GObjectTest, ShowHideSignalsHideAndShowTheModelAndOtherSignalsChangeNothing) {
  GObject* mob = Make(ObjectGuid::GetMonsterId(1, 2002));
  mob->OnAllocItem();
  Step();
  auto* model = dynamic_cast<testsupport::RecordingRes*>(mob->GetObjectRes()->GetRes());
  ASSERT_NE(model, nullptr);
  // Comparing the number of calls also catches a signal that touches the model without changing
  // its visibility.
  const size_t before = model->Calls().size();
  for (eEventType quiet : {eEventType::Hand_Down, eEventType::Hand_Up, eEventType::Camera_Shake, eEventType::Lookat})
    mob->OnSignalEvent(quiet, nullptr);
  EXPECT_EQ(model->Calls().size(), before);
  mob->OnSignalEvent(eEventType::ShowHide_Start, nullptr);
  EXPECT_FALSE(model->IsVisible());
  mob->OnSignalEvent(eEventType::ShowHide_End, nullptr);
  EXPECT_TRUE(model->IsVisible());
  // Given back, the object is inactive without a model; taken again, it loads anew.
  mob->OnFreeItem();
  EXPECT_FALSE(mob->gameObject()->activeSelf());
  EXPECT_EQ(mob->GetObjectRes()->GetRes(), nullptr);
  mob->OnAllocItem();
  EXPECT_TRUE(mob->gameObject()->activeSelf());
  // The model just given back can be used again, so the load completes inside the request without
  // an asynchronous wait.
  EXPECT_EQ(mob->GetObjectRes()->GetLoadState(), ResLoadState::LoadComplete);
  // A destroyed scene object answers the zero position.
  mob->SetPos(engine::Vector3(2, 0, 2));
  mob->Destroy();
  // The position was (2, 0, 2) just before, so zero cannot be a left-over value.
  EXPECT_EQ(mob->GetPos(), engine::Vector3::zero());
}

TEST_F(GObjectTest, ANewShakeReplacesTheRunningOneAndFreeingStopsIt) {
  GObject* mob = Make(ObjectGuid::GetMonsterId(1, 2002), engine::Vector3(2, 0, 0));
  mob->OnAllocItem();
  mob->Shake(1.0f, engine::Vector3(0.3f, 0.3f, 0), 10, 90);
  Step(3);
  EXPECT_TRUE(mob->IsShaking());
  // Asked while the first shake is still running; the object counts as shaking straight through
  // the change.
  mob->Shake(0.5f, engine::Vector3(0.1f, 0, 0), 10, 90);
  EXPECT_TRUE(mob->IsShaking());
  Step(30);  // the second one ran its 0.5 s and put the object back
  EXPECT_FALSE(mob->IsShaking());
  mob->Shake(1.0f, engine::Vector3(0.3f, 0.3f, 0), 10, 90);
  Step(2);
  mob->OnFreeItem();
  // Checked without another step: freeing itself ends the shake, so it cannot go on moving an
  // object that has been given back.
  EXPECT_FALSE(mob->IsShaking());
}

TEST_F(GObjectTest, ShadowsShowWithinTenUnitsOfTheAvatarOnly) {
  const uint64_t mobId = ObjectGuid::GetMonsterId(1, 2002).Full;
  auto mobData = std::make_shared<GMonsterData>();
  mobData->ObjectId = mobId;
  // 9.9 is just inside the limit and the 10 set later is just outside, so a distance of exactly
  // ten shows no shadow.
  mobData->X = 9.9f;
  mobData->Hp = 100;
  GMonster* mob = GObjectMgr::Get()->CreateMonster(mobId, mobData);
  auto* model = dynamic_cast<testsupport::RecordingRes*>(mob->GetObjectRes()->GetRes());
  ASSERT_NE(model, nullptr);
  Step();
  // Has to follow the step above, because the spawn's stored shadow request is replayed when the
  // model is applied and would switch the shadow on again.
  model->ShowShadow(false);  // the spawn showed it
  // Longer than the 20 steps that are enough once the avatar exists, so the unchanged shadow is
  // not just a check that was not yet due.
  Step(30);  // no avatar yet: nothing switches
  EXPECT_FALSE(model->IsShowShadow());

  auto me = std::make_shared<GPlayerData>();
  me->ObjectId = 5;
  me->Job = 1;
  GAvatar* avatar = GObjectMgr::Get()->CreateAvatar(5, me);
  ASSERT_NE(avatar, nullptr);
  Step(20);  // within 0.5 s
  EXPECT_TRUE(model->IsShowShadow());
  mob->SetPos(engine::Vector3(10, 0, 0));
  Step(20);
  EXPECT_FALSE(model->IsShowShadow());
  auto* own = dynamic_cast<testsupport::RecordingRes*>(avatar->GetObjectRes()->GetRes());
  ASSERT_NE(own, nullptr);
  // The shadow control leaves the avatar's own shadow alone: its only shadow
  // request is its spawn's.
  std::vector<std::string> shadowCalls;
  // The call record is searched because IsShowShadow could not tell one request from a repeated
  // one.
  for (const std::string& call : own->Calls())
    if (call.find("ShowShadow") != std::string::npos) shadowCalls.push_back(call);
  EXPECT_EQ(shadowCalls, std::vector<std::string>{"ShowShadow true"});
}

}  // namespace
