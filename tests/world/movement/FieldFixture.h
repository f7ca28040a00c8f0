#pragma once
// Fixture of the movement tests: the sample field loaded into a test engine
// with the world's component types and unit master data, the game camera
// looking north over the field (its flattened forward is +z, its right +x),
// the stand-in game server for what the client sends, and the local avatar.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/GSeams.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "net/KavraEngineTest.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/OperationCode.h"
#include "presentation/camera/GGameCameraManager.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GComponentTypes.h"
#include "support/GameCamera.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/SampleField.h"
#include "support/WireWaits.h"
#include "world/WorldComponentTypes.h"
#include "world/avatar/GAvatar.h"
#include "world/movement/GMoveCtrl.h"
#include "world/objects/GObjectMgr.h"

namespace movetest {

class FieldTest : public nettest::KavraEngineTest {
 protected:
  void SetUp() override {
    KavraEngineTest::SetUp();
    ObjectGuid::ResetCounters();
    RegisterStartupComponentTypes();
    RegisterWorldComponentTypes();
    AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"});
    ASSERT_TRUE(testsupport::LoadSampleField());
    // The game camera held still (its manager does not place it), looking north.
    GGameCameraManager* cameras = testsupport::MakeGameCamera();
    ASSERT_NE(cameras, nullptr);
    ASSERT_NE(cameras->GetCamera(), nullptr);
    cameras->SetEnabled(false);
    engine::Transform* cam = cameras->GetCamera()->transform();
    cam->SetParent(nullptr);
    cam->SetPosition(engine::Vector3(20, 15, -10));
    cam->SetRotation(engine::Quaternion::Euler(45, 0, 0));
  }

  static uint64_t OwnId() { return ObjectGuid(77u, 0, HighId::Player).Full; }

  // The avatar standing at `pos` with run speed `speed`.
  GAvatar* MakeAvatar(const engine::Vector3& pos, float speed = 5) {
    auto data = std::make_shared<GPlayerData>();
    data->Job = 1;
    data->X = pos.x;
    data->Y = pos.y;
    data->Z = pos.z;
    data->RunSpeed = speed;
    GAvatar* avatar = testsupport::MakeAvatar(data, OwnId());
    EXPECT_NE(avatar, nullptr);
    if (!avatar) return nullptr;
    avatar->Spawn();
    avatar->ChangeMoveSpeed(speed);
    return avatar;
  }

  // The bodies of the messages of one op code the server received, parsed,
  // read once it holds all the client wrote: a message the client sent by
  // then is among them.
  std::vector<boost::json::object> Sent(OperationCode op) const {
    EXPECT_TRUE(testsupport::ServerHoldsAllWritten(m_game)) << "the server never read all the client wrote";
    std::vector<boost::json::object> out;
    for (const testsupport::ServerFrame& f : m_game.Messages())
      if (f.opCode == static_cast<int16_t>(op)) out.push_back(boost::json::parse(f.body).as_object());
    return out;
  }
  size_t SentCount(OperationCode op) const { return Sent(op).size(); }
  // Waits until the server holds `count` messages of the op code.
  bool WaitSent(OperationCode op, size_t count) {
    return m_game.WaitForMessages(static_cast<int16_t>(op), count);
  }
  static float Num(const boost::json::value& v) { return static_cast<float>(v.to_number<double>()); }
  static engine::Vector3 Pos(const boost::json::value& v) {
    const auto& o = v.as_object();
    return engine::Vector3(Num(o.at("X")), Num(o.at("Y")), Num(o.at("Z")));
  }

  testsupport::StandInGameServer m_game;
};

}  // namespace movetest
