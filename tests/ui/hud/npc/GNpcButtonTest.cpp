// The floating buttons of shop NPCs: one per NPC table id while the avatar is
// in a trigger sphere, showing the row's icon and text over the NPC's head on
// the screen, opening the window its shortcut names.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/ObjectArray.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "ui/quest/GUIMissionMenuWindow.h"
#include "support/WorldFixture.h"
#include "presentation/effects/GHeadupOffsetCtrl.h"
#include "ui/framework/GUIFx.h"
#include "ui/framework/GUIFxMgr.h"
#include "world/WorldComponentTypes.h"
#include "world/npcs/GNpc.h"
#include "ui/hud/npc/GNpcPopupButtonEvent.h"
#include "world/npcs/GNpcTriggerMenu.h"
#include "ui/hud/npc/GNpcTriggerMgr.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GCharacterRes.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/GOtherPlayer.h"

namespace {

class GNpcButtonTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    RegisterWorldComponentTypes();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql"},
                                   R"(INSERT INTO "Npc_Button" VALUES (9, 50004, 6, 4, 'btn_adam', 0, 999);)");
    Put(std::string("UI3dRes/") + GNpcPopupButtonEvent::kBackFx + ".prefab", R"({"root": {"name": "Glow"}})");
  }
  static const std::vector<std::shared_ptr<GUIFx>>& Effects() { return GUIFxMgr::Get()->List(); }
  static GNpc* MakeNpc(int32_t tableId) {
    auto data = GNpc::IndexToNpcData(tableId);
    return GObjectMgr::Get()->CreateNpc(data->ObjectId, data);
  }
  // The windows the window manager shows or is about to show, in every layer.
  std::vector<GUIWindowBase*> ShownWindows() const {
    std::vector<GUIWindowBase*> out;
    for (int layer = 0; layer < static_cast<int>(GUIWindowBase::eZLayer::eMax); ++layer)
      for (GUIWindowBase* w : mgr->LayerWindows(static_cast<GUIWindowBase::eZLayer>(layer))) out.push_back(w);
    return out;
  }
};

TEST_F(GNpcButtonTest, OneButtonPerTableIdShowsTheRowAndRunsItsWindow) {
  GNpc* relic = MakeNpc(50002);
  GNpc* twin = MakeNpc(50002);
  ASSERT_TRUE(relic && twin && relic->GetTriggerMenu() && twin->GetTriggerMenu());

  relic->OnEventNpcTriggerEnter();
  GNpcPopupButtonEvent* button = GNpcTriggerMgr::Get()->GetPopup(50002);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Icon.Get()->spriteName(), "btn_relic");  // the NPC's first row
  // The glow behind the icon, on the top layer's effect panel.
  ASSERT_EQ(Effects().size(), 1u);
  EXPECT_EQ(Effects().front()->GetObj()->GetName(), "Glow");
  EXPECT_EQ(Effects().front()->m_TargetObject.Get(), button->Icon->gameObject());
  EXPECT_EQ(Effects().front()->Panel(), GUIFxMgr::Get()->LayerPanel(GUIWindowBase::eZLayer::eTop));
  twin->OnEventNpcTriggerEnter();  // the same table id: no second button
  EXPECT_EQ(GNpcTriggerMgr::Get()->GetPopup(50002), button);

  // Mission_Period opens the mission menu, once.
  const auto menuShown = [&] {
    return StepUntil([&] { return mgr->IsVisible<GUIMissionMenuWindow>(); }, 30, 0.1f);
  };
  relic->EventAction();
  EXPECT_TRUE(menuShown());
  mgr->CloseUI<GUIMissionMenuWindow>(false);
  Step(2);
  twin->EventAction();  // its menu holds no button
  EXPECT_FALSE(menuShown());

  twin->OnEventNpcTriggerExit();  // leaving either sphere takes it away
  EXPECT_EQ(GNpcTriggerMgr::Get()->GetPopup(50002), nullptr);
  EXPECT_TRUE(Effects().empty());
  const auto before = ShownWindows();
  relic->EventAction();
  Step(2);
  EXPECT_FALSE(menuShown());
  EXPECT_EQ(ShownWindows(), before);
}

// The button stands where the screen shows the NPC's head mark (or the NPC),
// its lowest widget (the text, 56 below its icon's centre) on it, and keeps
// there as the NPC moves; a touch at its centre runs its window.
TEST_F(GNpcButtonTest, TheButtonStandsOnTheHeadMarkOnTheScreenFollowsItAndTakesATouch) {
  Step(3);  // the game camera takes its place
  engine::Camera* world = engine::Camera::main();
  ASSERT_NE(world, nullptr);
  // Two points on the ground in front of the camera.
  const engine::Transform* eye = world->transform();
  engine::Vector3 ahead = eye->position() + eye->forward() * 10;
  ahead.y = 0;
  const engine::Vector3 aside = ahead + eye->right() * 2;
  // The screen point of the button's lowest widget and that of a world point.
  auto bottom = [&](const GNpcPopupButtonEvent* b) {
    const float scale = b->transform()->lossyScale().y;
    const engine::Vector3 p = b->transform()->position() - engine::Vector3(0, 56 * scale, 0);
    const engine::Vector2 s = ScreenOf({p.x, p.y});
    return engine::Vector2{s.x, s.y};
  };
  auto onScreen = [&](engine::Vector3 p) {
    const engine::Vector3 s = world->WorldToScreenPoint(p);
    return engine::Vector2{s.x, s.y};
  };
  auto near = [](engine::Vector2 a, engine::Vector2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; };

  // Without a model (no head mark): on the NPC itself.
  GNpc* bare = MakeNpc(50002);
  ASSERT_NE(bare, nullptr);
  bare->transform()->SetPosition(ahead);
  bare->OnEventNpcTriggerEnter();
  GNpcPopupButtonEvent* button = GNpcTriggerMgr::Get()->GetPopup(50002);
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(near(bottom(button), onScreen(ahead)));
  bare->transform()->SetPosition(aside);  // it walks on
  Step();
  EXPECT_TRUE(near(bottom(button), onScreen(aside)));
  // A touch at its centre runs its window.
  Tap({button->transform()->position().x, button->transform()->position().y});
  EXPECT_TRUE(StepUntil([&] { return mgr->IsVisible<GUIMissionMenuWindow>(); }, 30, 0.1f));
  mgr->CloseUI<GUIMissionMenuWindow>(false);
  Step(2);
  button->transform()->parent()->SetLocalScale({0.5f, 0.5f, 0.5f});  // the buttons' parent, shrunk
  bare->OnEventNpcTriggerExit();

  // A model with a head mark: the anchor of the popup layer (4) is raised by
  // the button's height (icon and text: 88 high) in world units, and the
  // button stands on the head mark.
  Put("Monster/Npc_Relic.prefab", R"({"version": 1, "root": {"name": "Npc_Relic", "id": 1,
      "components": [{"type": "GCharacterRes", "id": 2, "fields": {"m_SocketCtrl": {"$ref": 3}}},
                     {"type": "GSocketCtrl", "id": 3, "fields": {"m_SocketInfos": [
                       {"m_SocketType": 7, "m_TargetBone": {"$ref": 10}, "m_Offset": [0, 0, 0]}]}}],
      "children": [{"name": "HeadMark", "id": 10, "position": [0, 2.5, 0]}]}})");
  GNpc* relic = MakeNpc(50002);
  ASSERT_NE(relic, nullptr);
  StepUntil([&] { return relic->IsSafeRes(); }, 20);
  ASSERT_TRUE(relic->IsSafeRes());
  relic->OnEventNpcTriggerEnter();
  button = GNpcTriggerMgr::Get()->GetPopup(50002);
  ASSERT_NE(button, nullptr);
  engine::GameObject* socket = relic->GetSocketObj(Type_Socket::HeadMarkPosition);
  ASSERT_NE(socket, nullptr);
  EXPECT_EQ(socket->GetName(), "HeadMark");
  const GHeadupOffsetCtrl* stack = socket->GetComponent<GHeadupOffsetCtrl>();
  ASSERT_NE(stack, nullptr);
  const engine::Transform* t = button->transform();
  const engine::Vector3 raise = stack->m_listTrans[4]->localPosition();
  EXPECT_FLOAT_EQ(raise.x, 0);
  ASSERT_NE(t->lossyScale().y, t->localScale().y);
  EXPECT_FLOAT_EQ(raise.y, 88 / t->localScale().y * t->lossyScale().y);
  EXPECT_FLOAT_EQ(raise.z, 0);
  EXPECT_TRUE(near(bottom(button), onScreen(socket->transform()->position())));
}

TEST_F(GNpcButtonTest, AShortcutWithoutWindowOnlyWarns) {
  GNpc* adam = MakeNpc(50004);
  ASSERT_TRUE(adam && adam->GetTriggerMenu());
  adam->OnEventNpcTriggerEnter();
  m_console->Clear();
  const auto before = ShownWindows();
  adam->OnArrivedEvent();
  Step(2);
  EXPECT_EQ(ShownWindows(), before);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Type_UIWindow does not contain Id :999 NpcHeadUpPopup"));
}

TEST_F(GNpcButtonTest, OnlyTheAvatarsOwnModelOpensAndClosesTheButtonInASphere) {
  testsupport::UseSampleResources({"Player"});
  auto player = [](uint64_t id) {
    auto data = std::make_shared<GPlayerData>();
    data->ObjectId = id;
    data->Job = 1;
    data->Hp = 100;
    return data;
  };
  GAvatar* me = GObjectMgr::Get()->CreateAvatar(77, player(77));
  GOtherPlayer* other = GObjectMgr::Get()->CreateOtherPlayer(78, player(78));
  GNpc* relic = MakeNpc(50002);
  ASSERT_TRUE(me && other && relic);
  StepUntil([&] { return me->IsSafeRes() && other->IsSafeRes(); }, 20);
  auto* mine = dynamic_cast<GCharacterRes*>(me->GetObjectRes()->GetRes());
  auto* theirs = dynamic_cast<GCharacterRes*>(other->GetObjectRes()->GetRes());
  ASSERT_TRUE(mine && theirs);
  engine::SphereCollider* sphere = relic->GetTriggerMenu()->GetCollider();
  ASSERT_NE(sphere, nullptr);

  theirs->OnTriggerEnter(sphere);
  EXPECT_EQ(GNpcTriggerMgr::Get()->GetPopup(50002), nullptr);
  mine->OnTriggerEnter(sphere);
  EXPECT_NE(GNpcTriggerMgr::Get()->GetPopup(50002), nullptr);
  theirs->OnTriggerExit(sphere);
  EXPECT_NE(GNpcTriggerMgr::Get()->GetPopup(50002), nullptr);
  mine->OnTriggerExit(sphere);
  EXPECT_EQ(GNpcTriggerMgr::Get()->GetPopup(50002), nullptr);
}

// The avatar need not walk into a sphere to stand in it: one that logs in
// beside a keeper (its model arriving there), or one the keeper appears
// around, has the keeper's button too, and the keeper's action opens its
// window; walking out takes the button away.
TEST_F(GNpcButtonTest, AnAvatarThatBeginsInASphereHasTheButtonAndItsWindow) {
  testsupport::UseSampleResources({"Player"});
  const engine::Vector3 beside(3, 0, 7);  // within the relic sphere's 5 of the keeper at (3, 0, 9)
  const engine::Vector3 keeperAt(3, 0, 9);
  auto avatar = [&] {
    auto data = std::make_shared<GPlayerData>();
    data->ObjectId = 77;
    data->Job = 1;
    data->Hp = 100;
    data->X = beside.x, data->Y = beside.y, data->Z = beside.z;
    GAvatar* me = GObjectMgr::Get()->CreateAvatar(77, data);
    if (me) me->transform()->SetPosition(beside);
    return me;
  };
  auto keeper = [&] {
    GNpc* relic = MakeNpc(50002);
    if (relic) relic->transform()->SetPosition(keeperAt);
    return relic;
  };
  const auto menuShown = [&] { return StepUntil([&] { return mgr->IsVisible<GUIMissionMenuWindow>(); }, 30, 0.1f); };
  // The second case's model comes from the template the first one loaded: it
  // arrives with the avatar, in the frame's posted work, so the frame's
  // physics finds it in the sphere before the model has its owner.
  for (const bool keeperFirst : {false, true}) {
    SCOPED_TRACE(keeperFirst ? "the avatar's model arrives in the sphere" : "the keeper appears around the avatar");
    GNpc* relic = keeperFirst ? keeper() : nullptr;
    Step(3);
    // Made as the connection's messages make it, at the start of a frame.
    GAvatar* me = nullptr;
    m_engine->Post([&] { me = avatar(); });
    Step();
    ASSERT_NE(me, nullptr);
    ASSERT_TRUE(StepUntil([&] { return me->IsSafeRes(); }, 20));
    if (!keeperFirst) relic = keeper();
    ASSERT_NE(relic, nullptr);
    Step(3);
    EXPECT_NE(GNpcTriggerMgr::Get()->GetPopup(50002), nullptr);
    relic->EventAction();
    EXPECT_TRUE(menuShown());
    mgr->CloseUI<GUIMissionMenuWindow>(false);
    Step(2);
    me->transform()->SetPosition(keeperAt + engine::Vector3(20, 0, 0));
    Step(2);
    EXPECT_EQ(GNpcTriggerMgr::Get()->GetPopup(50002), nullptr);
    GObjectMgr::Get()->Clear(true);
    Step(3);
  }
}

// Only the avatar's own model enters the volumes it arrives in: another
// player's, a monster's or another keeper's model made in the relic's sphere
// (in the frame's posted work, as the avatar's above) opens no button; the
// avatar's, made at the same place last, does.
TEST_F(GNpcButtonTest, OnlyTheAvatarsModelEntersTheSphereItArrivesIn) {
  testsupport::UseSampleResources({"Player", "Monster"});
  const engine::Vector3 beside(3, 0, 7);
  GNpc* relic = MakeNpc(50002);
  ASSERT_NE(relic, nullptr);
  relic->transform()->SetPosition(engine::Vector3(3, 0, 9));
  Step(3);
  engine::SphereCollider* sphere = relic->GetTriggerMenu()->GetCollider();
  ASSERT_NE(sphere, nullptr);
  auto player = [&](uint64_t id) {
    auto data = testsupport::PlacedUnit<GPlayerData>(id, beside);
    data->Job = 1;
    return data;
  };
  struct Case {
    const char* name;
    std::function<GObject*()> make;
    bool opens;
  };
  const Case cases[] = {
      {"another player's", [&] { return GObjectMgr::Get()->CreateOtherPlayer(78, player(78)); }, false},
      {"a monster's",
       [&] {
         auto data = testsupport::PlacedUnit<GMonsterData>(ObjectGuid::GetMonsterId(1, 2002).Full, beside);
         return GObjectMgr::Get()->CreateMonster(data->ObjectId, data);
       },
       false},
      {"another keeper's", [&] { return MakeNpc(50003); }, false},
      {"the avatar's", [&] { return GObjectMgr::Get()->CreateAvatar(77, player(77)); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GObject* made = nullptr;
    m_engine->Post([&] {
      made = c.make();
      if (made) made->transform()->SetPosition(beside);
    });
    Step();
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(StepUntil([&] { return made->IsSafeRes(); }, 20));
    Step(3);
    // The model stands in the sphere ...
    engine::GameObject* model = made->GetObjectRes()->GetGameObj();
    ASSERT_NE(model, nullptr);
    auto* own = model->GetComponent<engine::Collider>();
    ASSERT_NE(own, nullptr);
    const std::vector<engine::Collider*> contacts = engine::PhysicsWorld::Current().ContactsOf(*own);
    EXPECT_NE(std::find(contacts.begin(), contacts.end(), sphere), contacts.end());
    // ... and has entered it only when it is the avatar's.
    EXPECT_EQ(GNpcTriggerMgr::Get()->GetPopup(50002) != nullptr, c.opens);
  }
}

}  // namespace

#include "world/GWorldWindows.h"

namespace {

// A press reaches the NPC's button only when it is the button shown for that
// NPC: another component, or the button under another NPC's id, does nothing.
TEST_F(GNpcButtonTest, APressRunsOnlyTheButtonShownForThatNpc) {
  GNpc* relic = MakeNpc(50002);
  ASSERT_TRUE(relic && relic->GetTriggerMenu());
  relic->OnEventNpcTriggerEnter();
  GNpcPopupButtonEvent* button = GNpcTriggerMgr::Get()->GetPopup(50002);
  ASSERT_NE(button, nullptr);
  const auto menuShown = [&] { return StepUntil([&] { return mgr->IsVisible<GUIMissionMenuWindow>(); }, 30, 0.1f); };
  struct Case {
    const char* name;
    int32_t npcId;
    engine::Component* pressed;
    bool opens;
  };
  const Case cases[] = {
      {"another component", 50002, relic, false},
      {"another NPC's id", 50001, button, false},
      {"the shown button", 50002, button, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GWorldWindows::Get().PressNpcButton(c.npcId, *c.pressed);
    EXPECT_EQ(menuShown(), c.opens);
    mgr->CloseUI<GUIMissionMenuWindow>(false);
    Step(2);
  }
}

// A button no longer current does nothing when pressed: here the relic's old
// button, taken back and handed out again as the secret shop's, pressed under
// the relic's id while the relic has a new button of its own.
TEST_F(GNpcButtonTest, APressOfAButtonNoLongerCurrentDoesNothing) {
  GNpc* relic = MakeNpc(50002);
  GNpc* secret = MakeNpc(50003);
  ASSERT_TRUE(relic && relic->GetTriggerMenu() && secret && secret->GetTriggerMenu());
  relic->OnEventNpcTriggerEnter();
  engine::Ref<GNpcPopupButtonEvent> old(GNpcTriggerMgr::Get()->GetPopup(50002));
  ASSERT_TRUE(old);
  relic->OnEventNpcTriggerExit();
  secret->OnEventNpcTriggerEnter();
  ASSERT_EQ(GNpcTriggerMgr::Get()->GetPopup(50003), old.Get());  // the same object, the secret shop's now
  relic->OnEventNpcTriggerEnter();
  GNpcPopupButtonEvent* current = GNpcTriggerMgr::Get()->GetPopup(50002);
  ASSERT_NE(current, nullptr);
  ASSERT_NE(current, old.Get());
  Step(2);
  const auto before = ShownWindows();
  GWorldWindows::Get().PressNpcButton(50002, *old);
  Step(2);
  EXPECT_EQ(ShownWindows(), before);
  EXPECT_FALSE(StepUntil([&] { return mgr->IsVisible<GUIMissionMenuWindow>(); }, 10, 0.1f));
}

}  // namespace
