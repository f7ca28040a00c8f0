// The head-ups over characters: the layer stack on a head mark, the
// 10-unit rule, the depth and fade by screen depth, the templates by kind,
// the enemy bar's width, the name plates' schools and names, the booster
// raise and the overlay's switch; the chat balloons, the floating texts and
// the target mark's motion.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "stage/entry/GArenaMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/headup/GUIUserHeadup.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"
#include "world/avatar/GLobbyPlayer.h"
#include "world/players/GSimplePlayerCreator.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/ObjectGuid.h"
#include "ui/hud/headup/GHeadupUIMgr.h"
#include "world/avatar/GAvatar.h"
#include "masterdata/types/Type_Socket.h"
#include "masterdata/types/Type_School.h"
#include "support/InstantModes.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "presentation/effects/GHeadupOffsetCtrl.h"
#include "ui/hud/headup/GUIEnemyHeadup.h"
#include "ui/hud/headup/GUIHeadupBase.h"
#include "ui/hud/headup/GUIWndHeadup.h"
#include "core/GSeams.h"
#include "engine/tween/Tweens.h"
#include "ui/framework/GUIFontAnimation.h"
#include "ui/hud/GUIChatBalloon.h"
#include "ui/hud/GUITargetDecalAnimation.h"
#include "ui/hud/GUIWindowChatBalloon.h"
#include "ui/social/chat/GChatBlock_MessageBuilder.h"
#include "ui/hud/GUIWndFontAnimation.h"

namespace {

using L = eHeadupOffsetLayer;

// Exercises the head-ups on two levels. The GHeadupTest cases call the offset stack, the base
// plate and the static rules directly on bare game objects. HeadupPlatesTest prepares a sample
// world in which a test enters a mode, makes the own avatar and then creates units, waiting for
// their plates to arrive. Enter comes before any unit is created there, because what a plate shows
// depends on the mode and whether it shows depends on the distance to the avatar. Results are read
// from the widgets, sprites, transforms and the captured console.
class GHeadupTest : public testsupport::WorldTest {};

TEST_F(GHeadupTest, TheStackLiftsEveryLayerAboveAnOffsetAndNeverItsOwnContent) {
  engine::GameObject* socket = engine::GameObject::Create("HeadMark");
  socket->transform()->SetPosition({0, 2, 0});
  GHeadupOffsetCtrl* stack = GHeadupOffsetCtrl::Of(socket);
  ASSERT_EQ(GHeadupOffsetCtrl::Of(socket), stack);  // one stack per socket
  ASSERT_EQ(stack->m_listTrans.size(), 5u);
  std::vector<std::string> names;
  for (const auto& t : stack->m_listTrans) names.push_back(t->gameObject()->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"HeadMark", "Layer_RideBooster", "Layer_HeadupUI", "Layer_HeadupEffect",
                                             "Layer_HeadupNpcPopup"}));
  // A layer's content hangs on the transform one index below the layer's own. The transform at the
  // layer's own index carries the offset it adds, so that offset moves only what is stacked above
  // it.
  EXPECT_EQ(stack->GetOffsetPos(L::Layer_HeadupUI), stack->m_listTrans[1].Get());  // rides the booster
  EXPECT_EQ(stack->GetOffsetPos(L::Layer_Max), stack->m_listTrans[4].Get());

  stack->SetOffsetPos(L::Layer_RideBooster, {0, 0.5f, 0});  // mounted
  stack->SetOffsetPos(L::Layer_HeadupUI, {0, 0.3f, 0});     // the plate's own height
  stack->SetOffsetPos(L::Layer_Max, {0, 9, 0});             // outside the stack: nothing
  struct Case {
    L layer;
    float y;
  };
  // The socket stands at y 2. The booster's content stays at 2.0, the plate gets 2 + 0.5 = 2.5,
  // and everything above it gets 2.5 + 0.3 = 2.8. The 9 given to Layer_Max must show up in none of
  // them.
  for (const Case& c : std::vector<Case>{{L::Layer_RideBooster, 2.0f},
                                         {L::Layer_HeadupUI, 2.5f},
                                         {L::Layer_HeadupEffect, 2.8f},
                                         {L::Layer_HeadupNpcPopup, 2.8f},
                                         {L::Layer_Max, 2.8f}})
    EXPECT_NEAR(stack->GetOffsetPos(c.layer)->position().y, c.y, 1e-5f) << ToString(c.layer);
  // A value just before the first layer or just past Layer_Max gives null, not the nearest
  // transform.
  EXPECT_EQ(stack->GetOffsetPos(static_cast<L>(0)), nullptr);
  EXPECT_EQ(stack->GetOffsetPos(static_cast<L>(6)), nullptr);
}

TEST_F(GHeadupTest, DepthsAndFadeFollowTheOwnersScreenDepth) {
  engine::GameObject* obj = engine::GameObject::Create("Plate");
  auto* plate = obj->AddComponent<GUIHeadupBase>();
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* w = engine::GameObject::Create("W" + std::to_string(i));
    w->transform()->SetParent(obj->transform(), false);
    plate->m_arrWidget.emplace_back(w->AddComponent<engine::Widget>());
  }
  plate->Arrange(12.5f);
  std::vector<int> depths;
  for (const auto& w : plate->m_arrWidget) depths.push_back(w->depth());
  // A widget's depth is the screen depth times -100 plus its index in m_arrWidget, so 12.5 gives
  // -1250 for the first and one more for each that follows. The index keeps the widgets of one
  // plate in their drawing order.
  EXPECT_EQ(depths, (std::vector<int>{-1250, -1249, -1248}));
  plate->Arrange(3.0f);
  EXPECT_EQ(plate->m_arrWidget[0]->depth(), -300);  // nearer owners draw in front
  struct Case {
    float z, alpha;
  };
  // Alpha climbs in a straight line from 0 at depth 6 to 1 at depth 7.25 and is held at those
  // values outside the range. 6.625 lies 0.625 into a span of 1.25, which gives 0.5.
  for (const Case& c : std::vector<Case>{{0, 0}, {6, 0}, {6.625f, 0.5f}, {7.25f, 1}, {40, 1}}) {
    plate->Arrange(c.z);
    EXPECT_FLOAT_EQ(plate->m_RootWidget->alpha(), c.alpha) << c.z;
  }
}

TEST_F(GHeadupTest, TemplatesByKindAndSubKind) {
  struct Case {
    Type_HeadupUI type;
    int32_t sub;
    const char* name;
  };
  // Among the enemies, sub-kinds 3 and 2 have a bar of their own, while 1, 4 and 5 share the
  // normal one. Max has no template and gives an empty name.
  const std::vector<Case> cases = {
      {Type_HeadupUI::Player, 0, "OF_UserName"},          {Type_HeadupUI::Enemy, 3, "BF_EnemyBossHPGuage"},
      {Type_HeadupUI::Enemy, 2, "BF_EnemyEliteHPGuage"},  {Type_HeadupUI::Enemy, 1, "BF_EnemyNormalHPGuage"},
      {Type_HeadupUI::Enemy, 4, "BF_EnemyNormalHPGuage"}, {Type_HeadupUI::Enemy, 5, "BF_EnemyNormalHPGuage"},
      {Type_HeadupUI::NPC, 2, "OF_NPCMonsterName"},       {Type_HeadupUI::NPC, 1, "OF_NPCNormalName"},
      {Type_HeadupUI::Max, 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GUIWndHeadup::TemplateOf(c.type, c.sub), c.name) << ToString(c.type) << c.sub;
}

TEST_F(GHeadupTest, TheEnemyBarShowsTheShareOfHpLeft) {
  struct Case {
    int32_t hp, max, width;
  };
  // The width is the share of HP times the full width as a whole number, so 333 of 1000 on a width
  // of 100 gives 33. HP above the maximum is held at 100 and negative HP at 0, and a maximum of 0
  // gives an empty bar instead of a division by zero.
  for (const Case& c : std::vector<Case>{{0, 1000, 0}, {1500, 1000, 100}, {333, 1000, 33}, {1000, 1000, 100},
                                         {50, 0, 0}, {-20, 100, 0}})
    EXPECT_EQ(GUIEnemyHeadup::BarWidth(c.hp, c.max, 100), c.width) << c.hp << "/" << c.max;
}

// Players and monsters of the sample world with a head mark over their root,
// the own avatar of the Tree school, in a mode entered by each test.
class HeadupPlatesTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::InstallMasterData(
        {"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql"});
    testsupport::SetUpWorldContent();
    // The ids tie the prefab together: the resource component points to the socket controller with
    // id 3, and its sockets point to bones 10 and 11. An id changed here has to be changed in each
    // $ref to it. Bone 11 lies 2 units above the root.
    for (const char* path : {"Player/Warrior/Warrior", "Monster/Goblin/Goblin_01"})
      Put(std::string(path) + ".prefab", R"({"version": 1, "root": {"name": "Model", "id": 1,
          "components": [{"type": "RecordingRes", "id": 2, "fields": {"m_SocketCtrl": {"$ref": 3}}},
                         {"type": "GSocketCtrl", "id": 3, "fields": {"m_SocketInfos": [
                           {"m_SocketType": 1, "m_TargetBone": {"$ref": 10}, "m_Offset": [0, 0, 0]},
                           {"m_SocketType": 7, "m_TargetBone": {"$ref": 11}, "m_Offset": [0, 0, 0]},
                           {"m_SocketType": 31, "m_TargetBone": {"$ref": 11}, "m_Offset": [0, 0, 0]}]}}],
          "children": [{"name": "Root", "id": 10, "children": [
                         {"name": "HeadMark", "id": 11, "position": [0, 2, 0]}]}]}})");
  }
  // The mode is entered before the avatar is made, so the avatar's plate is built under that
  // mode's rules. The assertions leave only this helper when they fail, and the calling test
  // carries on. Tree is a school that no other player in these tests has, so a plate that showed
  // the avatar's school by mistake would stand out.
  void Enter(eModeType mode) {
    ASSERT_TRUE(testsupport::EnterInstantMode(mode));
    me.data.Job = 1;
    me.data.Name = "Me";
    me.data.School = static_cast<int32_t>(Type_School::Tree);
    ASSERT_NE(me.Make(), nullptr);
  }
  GOtherPlayer* Player(uint64_t id, const std::string& name, Type_School school, const engine::Vector3& at) {
    auto data = std::make_shared<GPlayerData>();
    data->ObjectId = id;
    data->Job = 1;
    data->Hp = 100;
    data->Name = name;
    data->School = static_cast<int32_t>(school);
    data->X = at.x, data->Y = at.y, data->Z = at.z;
    GOtherPlayer* p = GObjectMgr::Get()->CreateOtherPlayer(id, data);
    // The plate can arrive some frames after the player, so the engine is stepped until it is
    // there. A null player ends the wait at once. If no plate comes within the limit the player is
    // still returned, and PlateOf then gives null.
    StepUntil([&] { return !p || p->GetHeadup(); }, 20);
    return p;
  }
  // Null stands for no character, no head-up yet or a head-up of another kind, so callers assert
  // on the result before they read it.
  static GUIUserHeadup* PlateOf(GCharacter* c) { return c ? dynamic_cast<GUIUserHeadup*>(c->GetHeadup()) : nullptr; }
  static engine::Sprite* Mark(GUIUserHeadup* plate) { return plate->m_Propertie->GetComponent<engine::Sprite>(); }
  static std::string Name(GUIUserHeadup* plate) { return plate->m_UserID->GetComponent<GUIKavraFont>()->m_LabelText; }
  testsupport::LocalAvatar me;
};

TEST_F(HeadupPlatesTest, AHeadupHidesTenUnitsOrMoreFromTheAvatar) {
  Enter(eModeType::BattleField);
  engine::GameObject* node = engine::GameObject::Create("Node");
  auto* plate = engine::GameObject::Create("Plate")->AddComponent<GUIHeadupBase>();
  // The plate follows a bare node instead of a character, which lets the test choose the distance
  // exactly.
  plate->m_UIOutputObject.Reset(node->transform());
  struct Case {
    float x;
    bool shown;
  };
  // Near and far alternate, so the plate has to come back after being hidden as well as go away.
  // At exactly 10 units it is already hidden.
  for (const Case& c : std::vector<Case>{{9.99f, true}, {10.0f, false}, {3, true}, {25, false}}) {
    node->transform()->SetPosition(GAvatar::Get()->transform()->position() + engine::Vector3(c.x, 0, 0));
    plate->SetPos();
    EXPECT_EQ(plate->gameObject()->activeSelf(), c.shown) << c.x;
    if (c.shown) { EXPECT_EQ(plate->transform()->position(), node->transform()->position()); }
  }
  EnableLog();
  plate->m_UIOutputObject.Reset();
  plate->SetPos();
  EXPECT_TRUE(m_console->Contains("UIOutputObject is Null"));
}

TEST_F(HeadupPlatesTest, EveryPlayersPlateShowsThatPlayersOwnSchoolBesideTheName) {
  Enter(eModeType::BattleField);
  struct Case {
    uint64_t id;
    const char* name;
    Type_School school;
    const char* icon;
  };
  for (const Case& c : std::vector<Case>{{501, "Ann", Type_School::Fire, "Icon_Fire"},
                                         {502, "Bo", Type_School::Water, "Icon_Water"}}) {
    GUIUserHeadup* plate = PlateOf(Player(c.id, c.name, c.school, {1, 0, 1}));
    ASSERT_NE(plate, nullptr) << c.name;
    EXPECT_EQ(Name(plate), c.name);
    EXPECT_EQ(Mark(plate)->spriteName(), c.icon);  // not the avatar's Tree
    EXPECT_TRUE(plate->m_Propertie->activeSelf());
  }
  // The avatar's plate is read after the two others were made, so a mark shared between plates
  // would show here as Fire or Water.
  GUIUserHeadup* mine = PlateOf(GAvatar::Get());
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(Mark(mine)->spriteName(), "Icon_Tree");
}

// A plate shows no party colour: the party's calls leave it as it was.
TEST_F(HeadupPlatesTest, ThePartysCallsChangeNothingOnAPlate) {
  Enter(eModeType::BattleField);
  GUIUserHeadup* plate = PlateOf(Player(507, "Gil", Type_School::Water, {1, 0, 1}));
  ASSERT_NE(plate, nullptr);
  // Holds all that the party's calls could alter on a plate. The defaulted comparison covers each
  // member, so a property added here is compared without further code.
  struct Look {
    std::string name, mark;
    engine::Color nameColour, markColour;
    engine::Vector3 nameAt, markAt;
    int markWidth;
    bool shown, markShown;
    bool operator==(const Look&) const = default;
  };
  auto look = [&] {
    const auto* label = plate->m_UserID->GetComponent<engine::Widget>();
    return Look{Name(plate), Mark(plate)->spriteName(), label->color(), Mark(plate)->color(),
                plate->m_UserID->transform()->localPosition(), plate->m_Propertie->transform()->localPosition(),
                Mark(plate)->width(), plate->gameObject()->activeSelf(), plate->m_Propertie->activeSelf()};
  };
  const Look before = look();
  plate->CheckParty();
  EXPECT_TRUE(look() == before);
  plate->ChangePartyColor();
  EXPECT_TRUE(look() == before);
}

// A lobby's character has no plate: none is made for it, not even for a
// moment (it has no school to show: the character list sends none).
TEST_F(HeadupPlatesTest, ALobbyCharacterHasNoPlateAtAnyTime) {
  Enter(eModeType::CharacterSelect);
  // Logging starts before the character is made. Its data sets no school, so a plate built even
  // for one frame would leave the message that is looked for at the end, although GetHeadup would
  // already be null again.
  EnableLog();
  auto data = std::make_shared<GPlayerData>();
  data->Job = 1;
  data->Name = "Kai";
  GLobbyPlayer* lobby = GSimplePlayerCreator::Get()->CreateLobbyPlayer(data);
  ASSERT_NE(lobby, nullptr);
  ASSERT_TRUE(StepUntil([&] { return lobby->IsSafeRes(); }, 20));
  // Two more frames after the model is ready give a late plate time to appear.
  Step(2);
  EXPECT_EQ(lobby->GetHeadup(), nullptr);
  EXPECT_FALSE(m_console->Contains("SchoolType is None"));
}

TEST_F(HeadupPlatesTest, InTheOpenFieldTheNameStandsAloneAndCentred) {
  Enter(eModeType::OpenField);
  GUIUserHeadup* plate = PlateOf(Player(503, "Cy", Type_School::Fire, {1, 0, 1}));
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(Name(plate), "Cy");
  EXPECT_FALSE(plate->m_Propertie->activeSelf());
  // With the school mark hidden, the name needs no room beside it and sits at the plate's own
  // origin.
  EXPECT_EQ(plate->m_UserID->transform()->localPosition(), engine::Vector3::zero());
}

TEST_F(HeadupPlatesTest, TheArenaOpponentsPlateShowsTheArenaName) {
  Enter(eModeType::ArenaField);
  GUIUserHeadup* other = PlateOf(Player(504, "Dee", Type_School::Fire, {1, 0, 1}));
  ASSERT_NE(other, nullptr);
  // The opponent's data says Dee, but in this mode the name comes from the arena manager. The
  // avatar's own plate keeps the name from its data.
  EXPECT_EQ(Name(other), GArenaMgr::Get()->GetTargetName());
  EXPECT_EQ(Name(PlateOf(GAvatar::Get())), "Me");
}

TEST_F(HeadupPlatesTest, ABoosterRaisesThePlateAndEverythingAboveItButNotThePlatesOwnHeight) {
  Enter(eModeType::BattleField);
  GOtherPlayer* p = Player(505, "Eve", Type_School::Fire, {1, 0, 1});
  GUIUserHeadup* plate = PlateOf(p);
  ASSERT_NE(plate, nullptr);
  GHeadupOffsetCtrl* stack = plate->m_OffsetCtrl.Get();
  ASSERT_NE(stack, nullptr);
  // The plate has to share the stack on its unit's head mark. With a stack of its own, raising the
  // plate would not lift the effects and popups above it.
  ASSERT_EQ(stack, p->GetSocketObj(Type_Socket::HeadMarkPosition)->GetComponent<GHeadupOffsetCtrl>());
  const float head = p->GetSocketWorldPos(Type_Socket::HeadMarkPosition).y;
  const float height = stack->m_listTrans[2]->localPosition().y;  // the plate's own height (Resize)
  EXPECT_GT(height, 0);
  auto at = [&](L layer) { return stack->GetOffsetPos(layer)->position().y; };
  // On foot the plate sits right at the head mark, and the effect layer starts one plate height
  // above it.
  EXPECT_FLOAT_EQ(at(L::Layer_HeadupUI), head);
  EXPECT_FLOAT_EQ(at(L::Layer_HeadupEffect), head + height);
  plate->RideBooster(true);
  // The booster's 0.5 goes in beneath the plate, so the plate and both layers above it rise by the
  // same amount, while the plate's height is still added only once.
  EXPECT_FLOAT_EQ(at(L::Layer_HeadupUI), head + 0.5f);
  EXPECT_FLOAT_EQ(at(L::Layer_HeadupEffect), head + 0.5f + height);
  EXPECT_FLOAT_EQ(at(L::Layer_HeadupNpcPopup), head + 0.5f + height);
  Step();  // placed after the frame's updates
  EXPECT_FLOAT_EQ(plate->transform()->position().y, head + 0.5f);
  plate->RideBooster(false);
  EXPECT_FLOAT_EQ(at(L::Layer_HeadupEffect), head + height);
}

TEST_F(HeadupPlatesTest, TheOverlaySwitchesEveryHeadupAndHandsOutNothingForAnUnknownKind) {
  Enter(eModeType::BattleField);
  GHeadupUIMgr::Get()->PreLoadUI();  // as a mode does when it preloads its interface
  GUIWndHeadup* overlay = mgr->GetUI<GUIWndHeadup>();
  ASSERT_NE(overlay, nullptr);
  StepUntil([&] { return !mgr->IsShowPending(overlay); }, 5);
  ASSERT_TRUE(mgr->IsVisible<GUIWndHeadup>());
  // Max has no template, so there is nothing to create and the caller gets null.
  EXPECT_EQ(GHeadupUIMgr::Get()->Show(Type_HeadupUI::Max, 0), nullptr);
  // Switched off before the player exists, so the plate is created under an inactive parent and
  // must not appear by itself.
  overlay->HeadupActive(false);
  GUIUserHeadup* plate = PlateOf(Player(506, "Fay", Type_School::Fire, {1, 0, 1}));
  ASSERT_NE(plate, nullptr);
  Step();
  EXPECT_TRUE(plate->gameObject()->activeSelf());  // near the avatar ...
  EXPECT_FALSE(plate->gameObject()->activeInHierarchy());  // ... but under a switched-off parent
  overlay->HeadupActive(true);
  EXPECT_TRUE(plate->gameObject()->activeInHierarchy());
  GHeadupUIMgr::Get()->Hide(nullptr);  // nothing
}

TEST_F(HeadupPlatesTest, AnEnemyBarFollowsHpOnlyWhileShownAndRefusesAnotherOwner) {
  Enter(eModeType::BattleField);
  auto data = testsupport::PlacedUnit<GMonsterData>(ObjectGuid::GetMonsterId(1, 2002).Full, {2, 0, 0});
  GMonster* goblin = GObjectMgr::Get()->CreateMonster(data->ObjectId, data);
  StepUntil([&] { return !goblin || goblin->GetHeadup(); }, 20);
  auto* bar = goblin ? dynamic_cast<GUIEnemyHeadup*>(goblin->GetHeadup()) : nullptr;
  ASSERT_NE(bar, nullptr);
  // The full width comes from the bar itself, so the expected values hold for whatever size the
  // template has. 250 of 1000 HP is then a quarter of it, cut to a whole number.
  const int full = static_cast<int>(bar->m_HPMaxWidth);
  ASSERT_GT(full, 0);
  EXPECT_EQ(bar->m_HealthBarWidget->width(), full);
  bar->UpdateHP(250, 1000);
  EXPECT_EQ(bar->m_HealthBarWidget->width(), full / 4);
  bar->gameObject()->SetActive(false);  // far away
  // Full HP is reported to an inactive bar, and the width stays at the quarter it had before.
  bar->UpdateHP(1000, 1000);
  EXPECT_EQ(bar->m_HealthBarWidget->width(), full / 4);

  EnableLog();
  // Clearing first makes sure that the message found below was written by this Create call.
  m_console->Clear();
  bar->Create(GAvatar::Get());
  EXPECT_TRUE(m_console->Contains("Owner Type is not GMonster"));
}

TEST_F(HeadupPlatesTest, ABalloonIsAsWideAsItsTextAndAMarginAndLivesFiveSeconds) {
  Enter(eModeType::OpenField);
  GOtherPlayer* speaker = Player(601, "Gus", Type_School::Fire, {3, 0, 0});
  ASSERT_NE(speaker, nullptr);
  GUIWindowChatBalloon* window = mgr->ShowUI<GUIWindowChatBalloon>();
  StepUntil([&] { return !mgr->IsShowPending(window); }, 5);
  ASSERT_TRUE(mgr->IsVisible<GUIWindowChatBalloon>());
  EXPECT_EQ(window->transform()->localScale(), engine::Vector3(5, 5, 5));
  GUIChatBalloon* balloon = window->CreateChatBalloon();
  ASSERT_NE(balloon, nullptr);
  // The chat's message builder lays the text out on a label of its natural width.
  std::vector<int> widths;
  // One balloon shows all three texts in turn, and the shortest follows a longer one, so the
  // background has to shrink as well as grow.
  for (const char* text : {"hello there", "hi", "a somewhat longer line"}) {
    balloon->ShowText(text, speaker, false);
    ASSERT_TRUE(balloon->Label && balloon->Label->PresetLabel) << text;
    EXPECT_EQ(balloon->Label->PresetLabel->GetText(), text);
    const int w = balloon->Label->PresetLabel->GetComponent<engine::Label>()->width();
    widths.push_back(w);
    // The margin FontOffset is added on both sides of the text.
    EXPECT_EQ(balloon->m_BG->width(), w + 2 * balloon->FontOffset) << text;
    // The label is moved left by half its width to centre the text. The half is a whole number, so
    // a width of 51 gives -25.
    EXPECT_FLOAT_EQ(balloon->Label->transform()->localPosition().x, static_cast<float>(-(w / 2))) << text;
  }
  EXPECT_LT(widths[1], widths[0]);
  EXPECT_LT(widths[0], widths[2]);

  // Placed on the speaker's balloon socket; hidden 10 units or more away
  // while the timer runs on; a new line starts the 5 seconds again.
  balloon->SetPos();
  EXPECT_TRUE(balloon->gameObject()->activeSelf());
  EXPECT_EQ(balloon->transform()->position(), speaker->GetSocketWorldPos(Type_Socket::BalloonPosition));
  m_engine->StepSeconds(4, 0.1f);
  EXPECT_FALSE(balloon->IsFinish());
  // The second line comes 4 seconds into the first. Without a fresh start the balloon would run
  // out one second later, well before the next check.
  balloon->ShowText("w50", speaker, false);
  // The HeadMark bone lies 2 units above the root, so the drop of 2 puts it level with the
  // avatar's position and exactly 10 units away, the nearest distance that hides.
  speaker->transform()->SetPosition(GAvatar::Get()->GetPos() + engine::Vector3(10, -2, 0));
  balloon->SetPos();
  EXPECT_FALSE(balloon->gameObject()->activeSelf());
  m_engine->StepSeconds(4, 0.1f);
  EXPECT_FALSE(balloon->IsFinish());
  // Together with the 4 seconds before, this makes 5.2 seconds since the last line, just past its
  // life. The balloon is hidden all the while, so the timer cannot depend on its being active.
  m_engine->StepSeconds(1.2f, 0.1f);
  EXPECT_TRUE(balloon->IsFinish());

  // A duel balloon does not run out.
  balloon->ShowText("w10", speaker, true);
  // Thirty seconds is six times the life of an ordinary balloon.
  m_engine->StepSeconds(30, 0.5f);
  EXPECT_FALSE(balloon->IsFinish());

  // No speaker: a warning only.
  EnableLog();
  m_console->Clear();
  balloon->m_Target.Reset();
  balloon->SetPos();
  EXPECT_TRUE(m_console->Contains("[ChatBalloon]m_Target is Null"));

  // Only its own balloons go back.
  engine::GameObject* stranger = engine::GameObject::Create("Chat_Balloon");
  // The stranger carries the same component as a real balloon, so only the window's own list can
  // tell them apart.
  stranger->AddComponent<GUIChatBalloon>();
  window->DisposeChatBalloon(stranger);
  EXPECT_EQ(window->m_Ballons.size(), 1u);
  window->DisposeChatBalloon(balloon->gameObject());
  EXPECT_TRUE(window->m_Ballons.empty());
  EXPECT_FALSE(balloon->Label->PresetLabel);  // the laid-out text went back to the pool
}

TEST_F(HeadupPlatesTest, FloatingTextsTakeTheTemplateOfTheirKindAndSide) {
  Enter(eModeType::BattleField);
  auto data = testsupport::PlacedUnit<GMonsterData>(ObjectGuid::GetMonsterId(2, 2002).Full, {2, 0, 0});
  data->Faction = 1;  // the other side
  GMonster* goblin = GObjectMgr::Get()->CreateMonster(data->ObjectId, data);
  GOtherPlayer* ally = Player(602, "Hal", Type_School::Fire, {1, 0, 1});
  ASSERT_TRUE(goblin && ally);
  // The sides are checked first, so that a wrong faction fails here and not as a wrong template
  // name further down.
  ASSERT_TRUE(GAvatar::Get()->IsEnemy(goblin));
  ASSERT_FALSE(GAvatar::Get()->IsEnemy(ally));
  GUIWndFontAnimation* window = mgr->ShowUI<GUIWndFontAnimation>();
  StepUntil([&] { return !mgr->IsShowPending(window); }, 5);
  struct Case {
    Type_FontAnimation kind;
    GObject* unit;
    const char* value;
    const char* name;
    const char* text;
  };
  // Damage and Heal print the value they are given. Resist, Critical and PrepareDefence print a
  // fixed word and ignore it, so 77 on a resist still reads "resistant".
  const std::vector<Case> cases = {
      {Type_FontAnimation::Resist, ally, "77", "FontAni_ResistantLabel_Ourforce", "resistant"},
      {Type_FontAnimation::Damage, goblin, "1234", "FontAni_Damage_Enemy", "1234"},
      {Type_FontAnimation::Heal, ally, "30", "FontAni_Heal_Ourforce", "30"},
      {Type_FontAnimation::Critical, goblin, "5", "FontAni_CriticalLabel_Enemy", "critical"},
      {Type_FontAnimation::PrepareDefence, ally, "", "FontAni_PrepareDefenceLabel_Ourforce", "PrepareDefence"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GUIWndFontAnimation::TemplateOf(c.kind, c.unit == goblin), c.name);
    engine::GameObject* text = window->Show(c.kind, c.unit, nullptr, c.value);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetName(), c.name);
    const GUIFontAnimation* font = text->GetComponent<GUIFontAnimation>();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->m_OwnerUnitID, c.unit->GetObjectID());
    EXPECT_EQ(font->Label->text(), c.text);
  }
  // Max adds nothing between the two underscores, so the name is still built but matches no
  // template, and Show returns null for it.
  EXPECT_EQ(GUIWndFontAnimation::TemplateOf(Type_FontAnimation::Max, true), "FontAni__Enemy");
  EXPECT_EQ(GUIWndFontAnimation::TemplateOf(Type_FontAnimation::Max, false), "FontAni__Ourforce");
  EXPECT_EQ(window->Show(Type_FontAnimation::Max, goblin, nullptr, "1"), nullptr);  // no such template
}

TEST_F(HeadupPlatesTest, ATargetMarkBobsBetweenItsPlaceAndItsOffsetUntilDisabled) {
  engine::GameObject* mark = engine::GameObject::Create("Mark");
  // The mark stays inactive while its component is added and set up, so the motion begins with
  // these values when the mark is switched on.
  mark->SetActive(false);
  auto* bob = mark->AddComponent<GUITargetDecalAnimation>();
  bob->Offset = 5;
  bob->moveTime = 0.5f;
  mark->SetActive(true);
  auto y = [&] { return mark->transform()->localPosition().y; };
  m_engine->StepSeconds(0.5f, 0.05f);
  // One way takes moveTime and covers Offset. The mark is at 15 after half a second, back at 10
  // after one second and at 15 again after one and a half.
  EXPECT_NEAR(y(), 15, 1e-3f);
  m_engine->StepSeconds(0.5f, 0.05f);
  EXPECT_NEAR(y(), 10, 1e-3f);
  m_engine->StepSeconds(0.5f, 0.05f);
  EXPECT_NEAR(y(), 15, 1e-3f);
  // A quarter second is half of one way, so the mark is stopped on its way down from 15, clear of
  // both ends.
  m_engine->StepSeconds(0.25f, 0.05f);
  mark->SetActive(false);
  const float stopped = y();
  EXPECT_GT(stopped, 10);
  EXPECT_LT(stopped, 15);
  m_engine->StepSeconds(1, 0.05f);
  EXPECT_FLOAT_EQ(y(), stopped);
  // One second is a full cycle, after which a running motion would be back near the same height.
  // This check is what tells a stopped mark from a moving one.
  EXPECT_FALSE(engine::Tweens::IsTweening(mark->transform()));
}

}  // namespace
