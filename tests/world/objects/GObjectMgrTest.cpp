// The object registry with its pools: the life cycle in order with pooled
// reuse, property bags, nearest searches, Clear and the avatar listeners.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/GGameSetting.h"
#include "engine/GameObject.h"
#include "support/WorldFixture.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonster.h"
#include "world/monsters/GMonsterPool.h"
#include "world/npcs/GNpc.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/GOtherPlayer.h"

namespace {

using testsupport::RecordingRes;

class GObjectMgrTest : public testsupport::WorldTest {
 protected:
  static std::shared_ptr<GMonsterData> Monster(uint64_t id, float x = 0, float z = 0) {
    auto d = std::make_shared<GMonsterData>();
    d->ObjectId = id;
    d->X = x;
    d->Z = z;
    d->Hp = 100;
    return d;
  }
  static std::shared_ptr<GNpcData> Npc(uint64_t id, float x, float z) {
    auto d = std::make_shared<GNpcData>();
    d->ObjectId = id;
    d->X = x;
    d->Z = z;
    d->Hp = 1000;
    d->Faction = 1;  // the monsters' enemies
    return d;
  }
  static std::shared_ptr<GPlayerData> Player(uint64_t id, int32_t job, float x = 0) {
    auto d = std::make_shared<GPlayerData>();
    d->ObjectId = id;
    d->Job = job;
    d->X = x;
    return d;
  }
  GObjectMgr* Mgr() { return GObjectMgr::Get(); }
  static RecordingRes* Model(GObject* o) { return dynamic_cast<RecordingRes*>(o->GetObjectRes()->GetRes()); }
};

TEST_F(GObjectMgrTest, AMonsterGoesThroughItsLifeCycleAndIsReusedFromItsPool) {
  const uint64_t first = ObjectGuid::GetMonsterId(1, 2002).Full;
  GMonster* m = Mgr()->CreateMonster(first, Monster(first, 3, 4));
  ASSERT_NE(m, nullptr);
  // Made (Create), taken (active, model allocated and hidden), registered, placed.
  EXPECT_TRUE(m->gameObject()->activeSelf());
  EXPECT_EQ(m->GetObjectRes()->GetLoadState(), ResLoadState::LoadComplete);
  EXPECT_EQ(Mgr()->Find(first), m);
  EXPECT_EQ(m->GetPos(), engine::Vector3(3, 0, 4));
  EXPECT_EQ(m->GetObjectGuid().Full, first);
  EXPECT_EQ(m->GetTableIndex(), 2002);
  // The creation bag: handlers fire with equal old and new values.
  std::vector<std::string> sp;
  m->AddPropertyChangeEvent<GUnitData>("Sp", [&](const GBagValue& o, const GBagValue& n) {
    sp.push_back(std::to_string(std::get<int64_t>(o)) + "->" + std::to_string(std::get<int64_t>(n)));
  });
  m->GetMonsterData()->Sp = 100;
  m->NotifyChangeProperty(GPropertyBag{{"Sp", int64_t{100}}});
  Step();  // the model is applied in the object's next step
  RecordingRes* model = Model(m);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetOwner(), m);
  EXPECT_TRUE(model->IsVisible());

  Mgr()->Remove(first);
  EXPECT_EQ(Mgr()->Find(first), nullptr);
  EXPECT_FALSE(m->gameObject()->activeSelf());
  EXPECT_EQ(m->GetObjectRes()->GetLoadState(), ResLoadState::None);
  EXPECT_EQ(model->GetOwner(), nullptr);
  // The spawn's requests, stored until the model was applied, replayed in
  // kind order (the shadow plane 0.2 above the object, which has no ground
  // under it); the removal's despawn hides the shadow.
  EXPECT_EQ(model->Calls(),
            (std::vector<std::string>{"Create", "OnAllocItem", "SetVisible false", "SetOwner", "ShowShadow true",
                                      "ChangeAnimation Goblin_Battle_Spawn", "SetPlaneHeight 0.2", "DisableBurnShader",
                                      "OnCreateResource", "SetVisible true", "ShowShadow false", "OnFreeItem",
                                      "Reset"}));

  // Another monster of the same table id takes the same object and the same model.
  const uint64_t second = ObjectGuid::GetMonsterId(2, 2002).Full;
  EXPECT_EQ(Mgr()->CreateMonster(second, Monster(second, 7, 0)), m);
  EXPECT_EQ(m->GetObjectGuid().Full, second);
  EXPECT_EQ(m->GetPos(), engine::Vector3(7, 0, 0));
  EXPECT_EQ(Model(m), model);
  // The handlers survived the reuse; an update fires with the previous value.
  m->GetMonsterData()->Sp = 100;
  m->NotifyChangeProperty(GPropertyBag{{"Sp", int64_t{40}}});
  EXPECT_EQ(sp, (std::vector<std::string>{"100->100", "100->40"}));
}

TEST_F(GObjectMgrTest, CreationFailuresLeaveTheRegistryAsItWas) {
  const uint64_t id = ObjectGuid::GetMonsterId(1, 2002).Full;
  GMonster* m = Mgr()->CreateMonster(id, Monster(id));
  EXPECT_EQ(Mgr()->CreateMonster(id, Monster(id)), nullptr);
  EXPECT_TRUE(m_console->Contains("CreateMonster fail. already create object id"));
  EXPECT_EQ(Mgr()->Find(id), m);
  EXPECT_EQ(Mgr()->CreateMonster(id + 1, nullptr), nullptr);
  EXPECT_TRUE(m_console->Contains("CreateMonster AllocItem fail."));
  Mgr()->Remove(12345);
  EXPECT_TRUE(m_console->Contains("Remove fail. object id"));
  EXPECT_EQ(Mgr()->GetCount(), 1u);
  EXPECT_EQ(Mgr()->Find<GNpc>(id), nullptr);
  EXPECT_TRUE(m_console->Contains("object casting fail."));
}

TEST_F(GObjectMgrTest, TwoMonstersOfOneKindUseTwoObjectsAndComeBackInTheOrderFreed) {
  const uint64_t a = ObjectGuid::GetMonsterId(1, 2002).Full, b = ObjectGuid::GetMonsterId(2, 2002).Full;
  GMonster* ma = Mgr()->CreateMonster(a, Monster(a));
  GMonster* mb = Mgr()->CreateMonster(b, Monster(b));
  ASSERT_NE(ma, mb);
  Mgr()->Remove(b);
  Mgr()->Remove(a);
  const uint64_t c = ObjectGuid::GetMonsterId(3, 2002).Full, d = ObjectGuid::GetMonsterId(4, 2002).Full;
  EXPECT_EQ(Mgr()->CreateMonster(c, Monster(c)), mb);
  EXPECT_EQ(Mgr()->CreateMonster(d, Monster(d)), ma);
}

TEST_F(GObjectMgrTest, PreCreationMakesObjectsAheadWithTheirModelsApplied) {
  Mgr()->PreCreateMonster(2002, 2);
  auto* pool = GMonsterPool::Get()->GetPoolGroup().GetPool(2002);
  ASSERT_NE(pool, nullptr);
  ASSERT_EQ(pool->GetUnuseItemCount(), 2);
  for (const auto& ref : pool->GetUnuseItems()) {
    EXPECT_TRUE(ref->IsSafeRes());
    EXPECT_FALSE(ref->gameObject()->activeSelf());
  }
  // A second pre-creation makes nothing new.
  Mgr()->PreCreateMonster(2002, 5);
  EXPECT_EQ(pool->GetUnuseItemCount(), 2);
  // A spawn then costs no new model.
  auto creations = [] {
    return std::count_if(RecordingRes::Log().begin(), RecordingRes::Log().end(),
                         [](const std::string& line) { return line.ends_with(".Create"); });
  };
  const auto created = creations();
  const uint64_t id = ObjectGuid::GetMonsterId(9, 2002).Full;
  GMonster* m = Mgr()->CreateMonster(id, Monster(id));
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->IsSafeRes());
  EXPECT_EQ(creations(), created);
}

TEST_F(GObjectMgrTest, NearestSearchesKeepTheFirstOfEqualDistancesAndSeeNothingAtTheLimit) {
  // With no target and no avatar there is nothing to measure from.
  EXPECT_EQ(Mgr()->FindNearestObject(ObjectTypeId::Monster, nullptr), nullptr);
  auto id = [](uint32_t low, uint32_t entry) { return ObjectGuid::GetMonsterId(low, entry).Full; };
  GMonster* self = Mgr()->CreateMonster(id(1, 2002), Monster(id(1, 2002), 0, 0));
  GMonster* east = Mgr()->CreateMonster(id(2, 2002), Monster(id(2, 2002), 5, 0));
  GMonster* west = Mgr()->CreateMonster(id(3, 2001), Monster(id(3, 2001), -5, 0));
  GNpc* gate = Mgr()->CreateNpc(ObjectGuid::GetNpcId(4, 60002).Full, Npc(ObjectGuid::GetNpcId(4, 60002).Full, 0, 9));
  GNpc* tower = Mgr()->CreateNpc(ObjectGuid::GetNpcId(5, 60001).Full, Npc(ObjectGuid::GetNpcId(5, 60001).Full, 0, 3));
  ASSERT_TRUE(self && east && west && gate && tower);
  // The registry walks ascending ids (the entry above the serial): west (2001) comes first.
  EXPECT_EQ(Mgr()->FindNearestObject(ObjectTypeId::Monster, self), west);  // met first of the two at 5
  EXPECT_EQ(Mgr()->FindNearestObject(ObjectTypeId::Monster, west), self);
  EXPECT_EQ(Mgr()->FindNearestObject(ObjectTypeId::Player, self), nullptr);
  EXPECT_EQ(Mgr()->FindNearestNpc(60002, self), tower);  // the table id does not filter
  EXPECT_EQ(Mgr()->FindNearestObjectByNpc(60002, self), gate);
  EXPECT_EQ(Mgr()->FindNearestObjectByNpc(60003, self), nullptr);

  // Exactly 10000 away is out of reach; just inside is found.
  east->SetPos(engine::Vector3(10000, 0, 0));
  west->SetPos(engine::Vector3(0, 0, -10000));
  EXPECT_EQ(Mgr()->FindNearestObject(ObjectTypeId::Monster, self), nullptr);
  west->SetPos(engine::Vector3(0, 0, -9999.5f));
  EXPECT_EQ(Mgr()->FindNearestObject(ObjectTypeId::Monster, self), west);

  // Lists, in the registry's order.
  EXPECT_EQ(Mgr()->FindMonster(2002), (std::vector<GMonster*>{self, east}));
  EXPECT_EQ(Mgr()->GetObjects(ObjectTypeId::Npc), (std::vector<GObject*>{tower, gate}));
  EXPECT_EQ(Mgr()->GetAllys<GMonster>(self), (std::vector<GMonster*>{west, self, east}));
  EXPECT_EQ(Mgr()->GetEnemys<GObject>(self), (std::vector<GObject*>{tower, gate}));
  EXPECT_TRUE(Mgr()->GetObjects<GObject>(nullptr, true).empty());
}

TEST_F(GObjectMgrTest, ClearKeepsTheAvatarDespawnedUnlessItIsDestroyedToo) {
  const uint64_t me = 77;
  int created = 0;
  GObjectMgr::Callback onCreate = [&] { ++created; };
  Mgr()->RegAvatarCreateComplete(onCreate);
  Mgr()->RegAvatarCreateComplete(onCreate);
  EXPECT_TRUE(m_console->Contains("RegAvatarCreateComplete add fail."));
  GAvatar* avatar = Mgr()->CreateAvatar(me, Player(me, 1));
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(GAvatar::IsCreated());
  GOtherPlayer* other = Mgr()->CreateOtherPlayer(78, Player(78, 2, 4));
  ASSERT_NE(other, nullptr);
  const uint64_t m = ObjectGuid::GetMonsterId(1, 2002).Full;
  ASSERT_NE(Mgr()->CreateMonster(m, Monster(m, 2)), nullptr);
  ASSERT_TRUE(StepUntil([&] { return avatar->IsSafeRes(); }, 10));
  // Without a target the nearest search measures from the avatar.
  EXPECT_EQ(Mgr()->FindNearestObject(ObjectTypeId::Monster, nullptr), Mgr()->Find(m));
  EXPECT_EQ(Mgr()->FindOtherPlayers(), std::vector<GOtherPlayer*>{other});

  Mgr()->Clear(false);
  EXPECT_EQ(Mgr()->GetCount(), 1u);
  EXPECT_EQ(Mgr()->Find(me), avatar);
  EXPECT_TRUE(avatar->IsSafeRes());  // despawned only: it keeps its model
  EXPECT_FALSE(other->gameObject()->activeSelf());

  Mgr()->Clear(true);
  EXPECT_EQ(Mgr()->GetCount(), 0u);
  EXPECT_FALSE(avatar->IsSafeRes());  // its model went back
  EXPECT_EQ(avatar->GetObjectRes()->GetLoadState(), ResLoadState::None);

  // Created again: Create runs again and the listener hears it once more.
  ASSERT_EQ(Mgr()->CreateAvatar(me, Player(me, 1)), avatar);
  EXPECT_EQ(created, 2);
  Mgr()->UnRegAvatarCreateComplete(onCreate);
  Mgr()->UnRegAvatarCreateComplete(onCreate);
  EXPECT_TRUE(m_console->Contains("UnRegAvatarCreateComplete remove fail."));
}

TEST_F(GObjectMgrTest, TheShadowSettingReachesEveryAppliedModel) {
  const uint64_t a = ObjectGuid::GetMonsterId(1, 2002).Full;
  GMonster* m = Mgr()->CreateMonster(a, Monster(a));
  Step();
  GGameSetting::SetShadow(true, true);
  auto calls = Model(m)->Calls();
  EXPECT_EQ(calls.back(), "ModifyShadowSetting true");
}

TEST_F(GObjectMgrTest, APropertyBagSkipsUnknownNamesAndBadValuesAndAppliesTheRest) {
  GLog::Get()->AddType(eGLog::GameDesign);
  const uint64_t id = ObjectGuid::GetMonsterId(1, 2002).Full;
  GMonster* m = Mgr()->CreateMonster(id, Monster(id));
  m->SetGameObjectName("Goblin");
  m->GetMonsterData()->Sp = 100;
  std::vector<std::string> calls;
  auto record = [&](const char* name) {
    return [&calls, name](const GBagValue&, const GBagValue&) { calls.push_back(name); };
  };
  m->AddPropertyChangeEvent<GUnitData>("Sp", record("Sp"));
  m->AddPropertyChangeEvent<GUnitData>("Sp", record("second Sp"));  // dropped silently
  m->AddPropertyChangeEvent<GUnitData>("Level", record("Level"));
  m->AddPropertyChangeEvent<GUnitData>("Faction", record("Faction"));
  m->AddPropertyChangeEvent<GUnitData>("Gold", record("Gold"));
  EXPECT_TRUE(m_console->Contains("peroperty find fail. GUnitData Gold"));
  m->AddPropertyChangeEvent<GPlayerData>("Gold", record("Gold"));  // a player property: registered, never fires here

  const size_t skipped = m->NotifyChangeProperty(
      GPropertyBag{{"Sp", int64_t{0}}, {"Nickname", std::string("x")}, {"Level", std::string("high")},
                   {"Gold", int64_t{5}}, {"Faction", int64_t{2}}});
  EXPECT_EQ(skipped, 1u);
  EXPECT_EQ(calls, (std::vector<std::string>{"Sp", "Faction"}));
  auto data = m->GetMonsterData();
  EXPECT_EQ(data->Sp, 0);
  EXPECT_EQ(data->Level, 0);
  EXPECT_EQ(data->Faction, 2);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Goblin_Level : high"));
  EXPECT_TRUE(m_console->Contains("Goblin_Sp : 100 -> 0"));

  // Later updates bind the model again and tell the object.
  auto next = Monster(id);
  next->Hp = 55;
  m->UpdateData(next);
  EXPECT_EQ(m->GetMonsterData()->Hp, 55);
  EXPECT_EQ(m->GetData<GPlayerData>(), nullptr);
}

}  // namespace
