/*
 * Prepares a world for projectile tests and gives them short helpers to fill it. SetUp installs
 * the sample resources, the master data and the folder that PutEffect then writes templates into,
 * so it has to run first. Player and Object put things into that world, while IsLive and PosOf
 * read a projectile's state back from the manager and from its resource object.
 */
#include "ProjectileTest.h"

#include <filesystem>

#include "combat/projectiles/GProjectile.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "net/protocol/GPlayerData.h"
#include "support/WorldFixture.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"

namespace projectiletest {

void ProjectileTest::SetUp() {
  MasterDataTest::SetUp();
  EnableLog();
  testsupport::UseSampleResources({"Player", "Manager"});
  InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql"});
  std::filesystem::create_directories(engine::Application::dataPath() + "/Resources/Effects");
}

void ProjectileTest::PutEffect(const std::string& name) {
  // ASSERT_TRUE leaves only this helper, so the calling test carries on after a failed write.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::Application::dataPath() + "/Resources/Effects/" + name + ".prefab",
                                                R"({"root": {"name": ")" + name + R"("}})"));
}

GOtherPlayer* ProjectileTest::Player(Type_Job job, const engine::Vector3& at) {
  auto data = std::make_shared<GPlayerData>();
  data->ObjectId = m_NextPlayerId++;
  data->Job = static_cast<int32_t>(job);
  data->X = at.x;
  data->Y = at.y;
  data->Z = at.z;
  GOtherPlayer* player = GObjectMgr::Get()->CreateOtherPlayer(data->ObjectId, data);
  // EXPECT plus a plain return is used because ASSERT macros need a function that returns void.
  EXPECT_NE(player, nullptr);
  if (!player) return nullptr;
  StepUntil([&] { return player->IsSafeRes(); }, 10);
  EXPECT_TRUE(player->IsSafeRes());
  return player;
}

engine::GameObject* ProjectileTest::Object(const engine::Vector3& at, const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetPosition(at);
  return go;
}

bool ProjectileTest::IsLive(const GProjectile* projectile) {
  // Only addresses are compared, so a pointer to a projectile that is already gone may be passed
  // in.
  for (const auto& live : GProjectileMgr::Get()->GetDatas())
    if (live.projectile.get() == projectile) return true;
  return false;
}

engine::Vector3 ProjectileTest::PosOf(const GProjectile* projectile) {
  // Reads through the pointer, unlike IsLive, so the projectile must still exist.
  return projectile->ResourceGo->transform()->position();
}

}  // namespace projectiletest
