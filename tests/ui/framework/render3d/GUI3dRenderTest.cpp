// 3D pictures in windows: one render per texture part at a free offset, the
// models of a render and their release, failed adds, the socket-following
// camera, the fade, drag turning and the turn back, motions, and equipment
// updates reaching every player model.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ui/framework/TestWindows.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/widgets/TextureWidget.h"
#include "net/protocol/GNpcData.h"
#include "net/protocol/GPlayerData.h"
#include "startup/GPathUtil.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/bind/GUIWorldWindows.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dObjectList.h"
#include "ui/framework/render3d/GUI3dPlayer.h"
#include "ui/framework/render3d/GUI3dRender.h"
#include "ui/framework/render3d/GUI3dRenderCamera.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "world/avatar/GAvatarItemInfo.h"
#include "world/npcs/GNpc.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/GPlayer.h"

using engine::Vector3;
using uitest::Win;

namespace {

// Index from which the tests build their NPC records through IndexToNpcData.
constexpr int kNpc = 60002;
// Renders stand at whole multiples of this vector: offset zero puts a render at y -1000, and an
// offset of one anchor puts it at y -2000.
const Vector3 kAnchor(0, -1000, 0);  // the anchor of the manager's template

class GUI3dRenderTest : public testsupport::UITest {
 protected:
  // The files have to be written before the window is shown, since the window's prefab and, later,
  // the player's model are loaded from them. Every test starts with the window visible and the
  // render manager present.
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"});
    // The warrior's model with camera sockets: the node 2 behind and 1.5 up,
    // looking forward; the target 1 up.
    const std::string file = engine::Application::dataPath() + "/Resources/Player/Warrior/Warrior.prefab";
    // The references tie the parts together by id: the model points at socket control 3, whose
    // socket type 4 follows CamNode (10) and type 5 follows CamTarget (11). The camera test
    // computes its expected place from these positions.
    std::ofstream(file) << R"({"version": 1, "root": {"name": "Warrior", "id": 1, "components": [
        {"type": "RecordingRes", "id": 2, "fields": {"m_SocketCtrl": {"$ref": 3}}},
        {"type": "GSocketCtrl", "id": 3, "fields": {"m_SocketInfos": [
          {"m_SocketType": 4, "m_TargetBone": {"$ref": 10}, "m_Offset": [0, 0, 0]},
          {"m_SocketType": 5, "m_TargetBone": {"$ref": 11}, "m_Offset": [0, 0, 0]}]}}],
      "children": [{"name": "CamNode", "id": 10, "position": [0, 1.5, -2]},
                   {"name": "CamTarget", "id": 11, "position": [0, 1, 0]}]}})";
    // PicA differs from the others in size, camera distance and camera offset so that each value
    // can be recognised in a result. Bare has no Texture on purpose: adding a model to it has to
    // fail.
    Put("UI/Test_3dPictures.prefab", R"({"version": 1, "root": {"name": "Pictures", "children": [
        {"name": "PicA", "components": [{"type": "Texture", "fields": {"width": 256, "height": 128}},
                                        {"type": "GUI3dUITexture", "fields": {"m_CameraDistance": 1,
                                                                              "m_CameraOffset": [0, 0.5, 0]}}]},
        {"name": "PicB", "components": [{"type": "Texture", "fields": {"width": 64, "height": 64}},
                                        {"type": "GUI3dUITexture"}]},
        {"name": "PicC", "components": [{"type": "Texture", "fields": {"width": 64, "height": 64}},
                                        {"type": "GUI3dUITexture"}]},
        {"name": "Bare", "components": [{"type": "GUI3dUITexture"}]}]}})");
    // The config gives Win<30> the prefab written above, so it must be set before ShowUI.
    Win<30>::config = [](GUIWindowBase& w) { w.m_listPrefabPath = {GPathUtil::Get()->BuildUIPath("Test_3dPictures")}; };
    wnd = mgr->ShowUI<Win<30>>();
    // The window becomes visible only some frames after the request; the wait is bounded, and the
    // assertion below stops the test if it never does.
    StepUntil([&] { return wnd->IsVisible(); }, 5);
    ASSERT_TRUE(wnd->IsVisible());
    renders = GUI3dRenderMgr::Get();
    ASSERT_NE(renders, nullptr);
  }
  void TearDown() override {
    // The config is static and would otherwise give the pictures prefab to the next user of
    // Win<30>.
    Win<30>::config = nullptr;
    UITest::TearDown();
  }
  GUI3dUITexture* Pic(const char* name) {
    return wnd->FindComponentInChildrenByName<GUI3dUITexture>(name);
  }
  static std::shared_ptr<GPlayerData> Player(uint32_t id, int job, int weapon = 0) {
    auto p = std::make_shared<GPlayerData>();
    // Adding the small id to the player base makes a full object id of the player kind, so
    // different ids mean different players and the same id means the same one.
    p->ObjectId = ObjectGuid::GetPlayerId().Full + id;
    p->Name = "P";
    p->Name += std::to_string(id);
    p->Job = job;
    p->AvatarWeapon = weapon;
    p->X = 50;  // the window's record: the model never takes its place
    return p;
  }

  Win<30>* wnd = nullptr;
  GUI3dRenderMgr* renders = nullptr;
};

TEST_F(GUI3dRenderTest, EachTextureGetsItsOwnRenderAtAFreeMultipleOfTheAnchor) {
  GUI3dUITexture* a = Pic("PicA");
  GUI3dUITexture* b = Pic("PicB");
  GUI3dUITexture* c = Pic("PicC");
  GUI3dRender* ra = renders->GetRender(a);
  GUI3dRender* rb = renders->GetRender(b);
  ASSERT_NE(ra, nullptr);
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(renders->GetRender(a), ra);  // one render per texture
  EXPECT_EQ(ra->GetOffSet(), Vector3::zero());
  EXPECT_EQ(rb->GetOffSet(), kAnchor);
  // The render texture has the widget's size, is shown by it and drawn into by the camera.
  ASSERT_NE(ra->GetRenderTexture(), nullptr);
  EXPECT_EQ(ra->GetRenderTexture()->width, 256);
  EXPECT_EQ(ra->GetRenderTexture()->height, 128);
  EXPECT_EQ(a->GetUITexture()->mainTexture(), ra->GetRenderTexture());
  engine::Camera* cam = ra->GetRenderCamera()->GetTargetCamera();
  EXPECT_EQ(cam->targetTexture, ra->GetRenderTexture());
  EXPECT_EQ(cam->pixelWidth(), 256);
  // Two, although GetRender was called three times: the repeated call for PicA took no second
  // texture, and PicC has no render yet.
  EXPECT_EQ(engine::RenderTexture::temporaryInUse(), 2);

  // Removal has to undo the whole set-up: the widget lets go of the texture, the temporary texture
  // is returned, and the offset becomes free.
  renders->RemoveRender(a);
  EXPECT_EQ(a->GetUITexture()->mainTexture(), nullptr);
  EXPECT_EQ(engine::RenderTexture::temporaryInUse(), 1);
  GUI3dRender* rc = renders->GetRender(c);
  ASSERT_NE(rc, nullptr);
  EXPECT_EQ(rc->GetOffSet(), Vector3::zero());  // the released offset is free again
  // Place is anchor plus offset. PicC took over multiple 0 at y -1000, while PicB keeps multiple 1
  // at y -2000 and is not moved up.
  EXPECT_EQ(rc->transform()->position(), kAnchor);
  EXPECT_EQ(rb->transform()->position(), kAnchor * 2.0f);
  renders->RemoveRender(a);  // no render: nothing happens
  EXPECT_EQ(renders->RenderCount(), 2u);
}

TEST_F(GUI3dRenderTest, ModelsOfOneTextureShareItsRenderUntilItIsRemoved) {
  GUI3dUITexture* a = Pic("PicA");
  auto first = GNpc::IndexToNpcData(kNpc);
  // Built from the same index but accepted beside the first, so the records carry different ids;
  // only adding the first record again is refused.
  auto second = GNpc::IndexToNpcData(kNpc);
  // Gives the caller's record a place of its own. Had the model used it, GetPos() would not match
  // the render's position below.
  first->X = 7;
  GUI3dNpc* n1 = renders->AddNpc(first, a, true);
  GUI3dNpc* n2 = renders->AddNpc(second, a, true);
  ASSERT_NE(n1, nullptr);
  ASSERT_NE(n2, nullptr);
  EXPECT_EQ(renders->RenderCount(), 1u);
  GUI3dRender* r = renders->FindRender(a);
  EXPECT_EQ(n1->transform()->parent(), r->transform());
  // Both models stay in the render, but the texture's target is the one added last.
  EXPECT_EQ(a->TargetObject(), n2->gameObject());
  // The model takes a copy at the render's place, not the caller's record.
  EXPECT_NE(n1->GetNpcData(), first);
  EXPECT_EQ(n1->GetPos(), r->transform()->position());
  EXPECT_TRUE(n1->IsUI3dCharacter());
  EXPECT_EQ(renders->AddNpc(first, a, true), nullptr);  // one model per id

  // The Refs are taken while the models are alive. After the removal n1 and n2 may no longer be
  // dereferenced, whereas a Ref to a destroyed object reads as empty.
  engine::Ref<GUI3dNpc> ref1(n1), ref2(n2);
  renders->RemoveRender(a);
  Step();
  EXPECT_FALSE(ref1.Get());
  EXPECT_FALSE(ref2.Get());
  EXPECT_EQ(renders->RenderCount(), 0u);
  EXPECT_EQ(engine::RenderTexture::temporaryInUse(), 0);
}

TEST_F(GUI3dRenderTest, FailedAddsLeaveNoEmptyRenderBehind) {
  GUI3dUITexture* a = Pic("PicA");
  // A job without a player row: null, and the render it made is gone again.
  EXPECT_EQ(renders->AddPlayer(Player(1, 99), a, true), nullptr);
  EXPECT_EQ(renders->RenderCount(), 0u);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Player not find"));
  // The same player twice: the second is refused, the first stays shown.
  auto twice = Player(2, 1);
  GUI3dPlayer* p = renders->AddPlayer(twice, a, true);
  ASSERT_NE(p, nullptr);
  // Clearing up after a failed add must tell a render made for that add from one that already
  // holds a model. Here the render has to survive with the first model still as its target.
  EXPECT_EQ(renders->AddPlayer(twice, a, true), nullptr);
  // The model's copy carries only job and equipment: no name.
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "AddPlayer already add. -Warrior "));
  EXPECT_EQ(renders->RenderCount(), 1u);
  EXPECT_EQ(a->TargetObject(), p->gameObject());
  // No texture, a texture part without a widget, a portal of id 0.
  EXPECT_EQ(renders->AddNpc(GNpc::IndexToNpcData(kNpc), nullptr, true), nullptr);
  // Without a widget there is no size for a render texture and nothing to show it in.
  EXPECT_EQ(renders->AddNpc(GNpc::IndexToNpcData(kNpc), Pic("Bare"), true), nullptr);
  EXPECT_EQ(renders->AddPortal(0, Pic("PicB"), true), nullptr);
  EXPECT_EQ(renders->AddNpc(nullptr, Pic("PicB"), true), nullptr);
  // The remaining render is PicA's; none of the refused adds left one behind for PicB or Bare.
  EXPECT_EQ(renders->RenderCount(), 1u);
}

TEST_F(GUI3dRenderTest, TheSocketCameraWaitsForTheVisualThenKeepsItsPlaceWhileTheModelTurns) {
  GUI3dUITexture* a = Pic("PicA");
  GUI3dPlayer* p = renders->AddPlayer(Player(3, 1), a, true);
  ASSERT_NE(p, nullptr);
  engine::Transform* cam = renders->FindRender(a)->GetRenderCamera()->transform();
  // The camera's place before the sockets can be read. The model exists as soon as it is added,
  // but its visual loads over later frames.
  const Vector3 before = cam->position();
  EXPECT_FALSE(p->IsSafeRes());
  Step();
  // The visual may already be there after this one frame, and then the camera is allowed to have
  // moved, so the check applies only while it is still loading.
  if (!p->IsSafeRes()) {
    EXPECT_EQ(cam->position(), before);
  }
  ASSERT_TRUE(StepUntil([&] { return p->IsSafeRes(); }, 30));
  // One more frame after the visual is ready lets the camera take its place from the sockets.
  Step();
  // Node (0, 1.5, -2) + forward x distance 1 + offset (0, 0.5, 0), around the render's place.
  const Vector3 origin = p->transform()->position();
  // Forward is +z here, so y is 1.5 + 0.5 = 2 and z is -2 + 1 = -1.
  const Vector3 placed = origin + Vector3(0, 2, -1);
  EXPECT_EQ(cam->position(), placed);
  // The sockets are children of the model and swing round with it. A camera that read them anew
  // each frame would circle along, and the picture would never show the model turning.
  p->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  Step();
  EXPECT_EQ(cam->position(), placed);
}

TEST_F(GUI3dRenderTest, ThePictureFadesInAndDragsTurnTheModelThatTurnsBackLater) {
  GUI3dUITexture* a = Pic("PicA");
  GUI3dPlayer* p = renders->AddPlayer(Player(4, 1), a, true);
  ASSERT_NE(p, nullptr);
  a->InitState();
  EXPECT_FLOAT_EQ(a->GetUITexture()->alpha(), 0);
  Step(1, 0.25f);
  // 0.25 s gives half the alpha, so the whole fade takes 0.5 s; the next step reaches 0.55 s and
  // must stop at exactly 1.
  EXPECT_NEAR(a->GetUITexture()->alpha(), 0.5f, 1e-4);
  Step(1, 0.3f);
  EXPECT_EQ(a->GetFadeState(), GUI3dUITexture::FadeState::Finish);
  EXPECT_FLOAT_EQ(a->GetUITexture()->alpha(), 1);
  a->SetTargetObject(p->gameObject());  // the same model again fades anew
  EXPECT_EQ(a->GetFadeState(), GUI3dUITexture::FadeState::Blend);
  EXPECT_FLOAT_EQ(a->GetUITexture()->alpha(), 0);

  engine::GameObject* other = Pic("PicB")->gameObject();
  // Drag events carry the object they started on. Those for another object, or for null at the end
  // of a drag, are refused and leave the drag state as it was.
  EXPECT_FALSE(a->onDrag(other, {100, 0}));
  ASSERT_TRUE(a->onDragStart(a->gameObject()));
  ASSERT_TRUE(a->onDrag(a->gameObject(), {100, 0}));
  // A drag of 100 to the right turns the model by -20 degrees, 0.2 for each unit, which reads as
  // 360 - 20 = 340.
  EXPECT_NEAR(p->transform()->eulerAngles().y, 340, 1e-3);
  EXPECT_FALSE(a->onDragEnd(nullptr));
  ASSERT_TRUE(a->onDragEnd(a->gameObject()));
  for (int i = 0; i < 19; ++i) Step(1, 0.1f);  // 1.9 s: not yet
  EXPECT_NEAR(p->transform()->eulerAngles().y, 340, 1e-3);
  Step(1, 0.2f);  // past 2 s: the turn back starts, about 0.11 s long
  Step(1, 0.12f);
  // The 20 degrees are covered at 180 degrees a second, hence about 0.11 s. The angle is expected
  // just below 360 and not at 0: the same direction, but far apart as numbers.
  EXPECT_NEAR(p->transform()->eulerAngles().y, 359.99f, 0.02f);

  p->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  // Called directly, the turn back starts without the 2 s wait. At 180 degrees a second, 0.25 s
  // takes 90 down to 45, and 0.51 s takes it to 0.
  a->DelayRotate();
  Step(1, 0.25f);
  EXPECT_NEAR(p->transform()->eulerAngles().y, 45, 0.5f);
  Step(1, 0.26f);
  EXPECT_NEAR(p->transform()->eulerAngles().y, 0, 0.5f);
}

TEST_F(GUI3dRenderTest, AOneShotMotionReturnsToTheLoopUnlessSkipped) {
  GUI3dNpc* n = renders->AddNpc(GNpc::IndexToNpcData(kNpc), Pic("PicA"), true);
  ASSERT_NE(n, nullptr);
  Step();
  // The test's own resource records the last clip played and lets the test end a clip by hand
  // through EndClip.
  auto* res = dynamic_cast<testsupport::RecordingRes*>(n->GetObjectRes()->GetRes());
  ASSERT_NE(res, nullptr);
  ASSERT_TRUE(n->ChangeMotion("Idle", true));
  EXPECT_FLOAT_EQ(res->m_LastPlay.m_FadeTime, 0.3f);
  ASSERT_TRUE(n->ChangeMotion("Wave", false));
  // False means that the clip ran to its end, so the model goes back to the last looping motion,
  // Idle.
  res->EndClip(false);
  EXPECT_EQ(res->m_LastPlay.m_AnimationName, "Idle");
  ASSERT_TRUE(n->ChangeMotion("Wave", false));
  res->EndClip(true);  // replaced before its end: no return
  EXPECT_EQ(res->m_LastPlay.m_AnimationName, "Wave");
  bool called = false;
  // With a callback of its own the motion has no automatic return: the last clip played stays Bow
  // until the caller starts another.
  ASSERT_TRUE(n->ChangeMotion("Bow", false, [&](bool) { called = true; }));
  res->EndClip(false);  // the caller's callback takes over the return
  EXPECT_TRUE(called);
  EXPECT_EQ(res->m_LastPlay.m_AnimationName, "Bow");
}

TEST_F(GUI3dRenderTest, AnEquipmentChangeReachesThePlayersModelsInEveryRenderInBothHands) {
  auto avatar = Player(5, 1, 0);
  GUI3dPlayer* inA = renders->AddPlayer(avatar, Pic("PicA"), true);
  // The same player may have a model in each of several renders; the refusal of a second one holds
  // only within a render.
  GUI3dPlayer* inB = renders->AddPlayer(avatar, Pic("PicB"), true);
  GUI3dPlayer* otherPlayer = renders->AddPlayer(Player(6, 1, 0), Pic("PicC"), true);
  ASSERT_TRUE(inA && inB && otherPlayer);
  // The models took copies when they were added, so changing this record reaches them only through
  // UpdateAvatarData.
  avatar->AvatarWeapon = 1101;
  renders->UpdateAvatarData(*avatar);
  for (GUI3dPlayer* model : {inA, inB}) {
    // The record has a single weapon id, and the update puts it into both hands.
    for (auto pos : {Type_AvatarEquipPosition::AvatarWeaponLeft, Type_AvatarEquipPosition::AvatarWeaponRight}) {
      GAvatarItemInfo* info = model->GetAvatarItemCtrl().GetItemInfo(pos);
      ASSERT_NE(info, nullptr);
      EXPECT_EQ(info->GetItemId(), 1101);
    }
  }
  GAvatarItemInfo* untouched = otherPlayer->GetAvatarItemCtrl().GetItemInfo(Type_AvatarEquipPosition::AvatarWeaponLeft);
  // A hand that was never dressed may have no info at all or one with id 0; both count as
  // untouched.
  EXPECT_TRUE(!untouched || untouched->GetItemId() == 0);
}

}  // namespace

namespace {

// The world's request for the avatar's preview reaches the player's models.
TEST_F(GUI3dRenderTest, TheWorldsPreviewRequestDressesThePlayersModels) {
  auto avatar = Player(5, 1, 0);
  GUI3dPlayer* model = renders->AddPlayer(avatar, Pic("PicA"), true);
  ASSERT_NE(model, nullptr);
  avatar->AvatarWeapon = 1101;
  // The request is given only the avatar's record, with neither a render nor a texture, so the
  // models have to be found by the player's id.
  GUIWorldWindows().RefreshAvatarPreview(*avatar);
  GAvatarItemInfo* info = model->GetAvatarItemCtrl().GetItemInfo(Type_AvatarEquipPosition::AvatarWeaponRight);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->GetItemId(), 1101);
}

}  // namespace
