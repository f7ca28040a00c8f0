// The HUD's and the head-ups' binding: each request the world makes reaches
// the HUD part as the operation it names, with its values in their places;
// a character's head-up and a player's balloon are the ones handed to it, and
// each request addresses that one.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "masterdata/types/Type_School.h"
#include "masterdata/types/Type_Socket.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GUnitData.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/SocialMessages.h"
#include "presentation/effects/GHeadupOffsetCtrl.h"
#include "support/EngineTest.h"
#include "support/InstantModes.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/RecordingHud.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/bind/GUIHudWindows.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/GHudValue.h"
#include "ui/hud/GUIChatBalloon.h"
#include "ui/hud/GUIWindowChatBalloon.h"
#include "ui/hud/headup/GUIEnemyHeadup.h"
#include "ui/hud/headup/GUIHeadupBase.h"
#include "ui/hud/headup/GUIUserHeadup.h"
#include "ui/social/chat/GChatBalloonMgr.h"
#include "ui/social/chat/GChatBlock_MessageBuilder.h"
#include "ui/widgets/GUIMultiLabel.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"

namespace {

// The recording HUD, writing down also the values it leaves to its frames.
class FullRecordingHud : public testsupport::RecordingHud {
 public:
  // The new maximum stands before the slash and the current value after it, the reverse of the Hp
  // line: ChangeUnitHpMax(9, 120, 50) logs "HpMax 9 120/50", while ChangeUnitHp(9, 50, 100) logs
  // "Hp 9 50/100". The value comes as std::any, so ToText turns it into text.
  void OnChangeHpMax(uint64_t objID, const std::any& v, int32_t hp) override {
    log.push_back("HpMax " + std::to_string(objID) + " " + GHudValue::ToText(v) + "/" + std::to_string(hp));
  }
  void OnChangeMpMax(uint64_t objID, const std::any& v, int32_t mp) override {
    log.push_back("MpMax " + std::to_string(objID) + " " + GHudValue::ToText(v) + "/" + std::to_string(mp));
  }
  void OnChangeSchool(uint64_t objID, const std::any& v) override {
    log.push_back("School " + std::to_string(objID) + " " + GHudValue::ToText(v));
  }
  // A null list and an empty one leave the same line, "Auras 9" with no ids after it; the log
  // cannot tell them apart.
  void OnChangeAuras(uint64_t objID, const GUIHUD_Unit::AuraList* auras) override {
    std::string line = "Auras " + std::to_string(objID);
    for (int32_t id : auras ? *auras : GUIHUD_Unit::AuraList{}) line += " " + std::to_string(id);
    log.push_back(line);
  }
  void OnChangePortrait(uint64_t objID, int32_t costumeID, int32_t job) override {
    log.push_back("Portrait " + std::to_string(objID) + " " + std::to_string(costumeID) + " " + std::to_string(job));
  }
};

// Requests go into m_windows, and the current HUD held by GHUDMgr is the recorder, so a test reads
// the outcome from m_hud->log. No real frames are needed.
class GUIHudWindowsTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_hud = engine::GameObject::Create("Hud")->AddComponent<FullRecordingHud>();
    // The recorder has to be the current HUD before a test makes its first request, or the log
    // would stay empty. The base SetUp runs first because the recorder is a component on a game
    // object.
    GHUDMgr::Get()->CurHUD.Reset(m_hud);
  }
  GUIHudWindows m_windows;
  FullRecordingHud* m_hud = nullptr;
};

TEST_F(GUIHudWindowsTest, EachUnitValueAndBattleRequestReachesTheHudWithItsValuesInPlace) {
  struct Case {
    // Each call takes the GHudWindows interface, so the requests go through its virtual methods as
    // the world's would, not through the binding's own type.
    std::function<void(GHudWindows&)> call;
    std::string logged;
  };
  // The numbers within a case differ from each other, so arguments in the wrong places change the
  // text: hp and maximum swapped would log "Hp 9 100/50".
  const Case cases[] = {
      {[](GHudWindows& w) { w.ChangeUnitName(9, "Mira"); }, "Name 9 Mira"},
      {[](GHudWindows& w) { w.ChangeUnitHp(9, 50, 100); }, "Hp 9 50/100"},
      {[](GHudWindows& w) { w.ChangeUnitHpMax(9, 120, 50); }, "HpMax 9 120/50"},
      {[](GHudWindows& w) { w.ChangeUnitMp(9, 5, 30); }, "Mp 9 5/30"},
      {[](GHudWindows& w) { w.ChangeUnitMpMax(9, 40, 5); }, "MpMax 9 40/5"},
      // Only a rise reaches the frames: old and new swapped would show nothing.
      {[](GHudWindows& w) { w.ChangeUnitLevel(9, 3, 4); }, "Lv 9 4"},
      {[](GHudWindows& w) { w.ChangeUnitSchool(9, 2); }, "School 9 2"},
      {[](GHudWindows& w) { w.ChangeUnitAuras(9, {7, 8}); }, "Auras 9 7 8"},
      {[](GHudWindows& w) { w.ChangeUnitPortrait(9, 300, 2); }, "Portrait 9 300 2"},
      {[](GHudWindows& w) { w.ChangeUnitExp(9, 120); }, "Exp 9 120"},
      {[](GHudWindows& w) { w.ChangeUnitCombatPoint(9, 777); }, "CombatPoint 9 777"},
      {[](GHudWindows& w) { w.ShowBattleFrames(); }, "Command Battle_Show"},
      {[](GHudWindows& w) { w.HideBattleFrames(); }, "Command Battle_Hide"},
      {[](GHudWindows& w) { w.SetMpRegen(6); }, "Command MpRegen 6"},
      {[](GHudWindows& w) { w.SetOppositeName("Rival"); }, "Command ChangeOppositeData Rival"},
  };
  for (const Case& c : cases) {
    // Emptied for each case, since the whole log is then compared with a single line: a request
    // that logs nothing fails, and so does one that logs a second operation.
    m_hud->log.clear();
    c.call(m_windows);
    EXPECT_EQ(m_hud->log, std::vector<std::string>{c.logged}) << c.logged;
  }
}

TEST_F(GUIHudWindowsTest, AUnitsFrameRegistersWithItsKindAndChangeAndLeavesByItsUnit) {
  auto unit = std::make_shared<GUnitData>();
  unit->ObjectId = 9;
  bool registered = false;
  // The flag is read straight after the call with no frame stepped, so the callback has to run
  // before RegisterUnit returns. The true in the arguments is what adds "change" to the logged
  // line.
  EXPECT_TRUE(m_windows.RegisterUnit(HudFrameArgs{unit, UIUnitType::Monster, true}, [&] { registered = true; }));
  EXPECT_TRUE(registered);
  // The same unit registers again under another kind, with no callback to run: a null one must be
  // accepted.
  EXPECT_TRUE(m_windows.RegisterUnit(HudFrameArgs{unit, UIUnitType::Party, false}, nullptr));
  // Leaving takes only the unit, not the kind, and logs one line although the unit was registered
  // twice.
  m_windows.UnregisterUnit(unit);
  EXPECT_EQ(m_hud->log, (std::vector<std::string>{"Register Monster 9 change", "Register Party 9", "UnRegister 9"}));
}

TEST_F(GUIHudWindowsTest, OnlyAUnitInAnAlliedNpcsFrameIsAnAlliedNpcsFrame) {
  auto unitOf = [](uint64_t id) {
    auto unit = std::make_shared<GUnitData>();
    unit->ObjectId = id;
    return unit;
  };
  m_hud->BindFrame(unitOf(5), GUIHUD_Unit::eType::Battle_Alliance_Npc);
  // An ally of another kind, so that a check for the alliance alone, rather than for the NPC's
  // frame, would fail on unit 6.
  m_hud->BindFrame(unitOf(6), GUIHUD_Unit::eType::Battle_Alliance_Minion);
  m_hud->BindFrame(unitOf(7), GUIHUD_Unit::eType::Battle_Monster);
  EXPECT_TRUE(m_windows.IsAllyNpcFrame(5));
  EXPECT_FALSE(m_windows.IsAllyNpcFrame(6));
  EXPECT_FALSE(m_windows.IsAllyNpcFrame(7));
  EXPECT_FALSE(m_windows.IsAllyNpcFrame(8));  // no frame
}

// Players and monsters of the sample world with a head mark and a balloon
// mark over their root, beside the own avatar, in the battle field.
class HudOverlaysBindingTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The tables, the world content and the prefabs below are set up before the mode is entered
    // and the avatar made, because both may draw on them.
    testsupport::InstallMasterData(
        {"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql"});
    testsupport::SetUpWorldContent();
    for (const char* path : {"Player/Warrior/Warrior", "Monster/Goblin/Goblin_01"})
      Put(std::string(path) + ".prefab", R"({"version": 1, "root": {"name": "Model", "id": 1,
          "components": [{"type": "RecordingRes", "id": 2, "fields": {"m_SocketCtrl": {"$ref": 3}}},
                         {"type": "GSocketCtrl", "id": 3, "fields": {"m_SocketInfos": [
                           {"m_SocketType": 1, "m_TargetBone": {"$ref": 10}, "m_Offset": [0, 0, 0]},
                           {"m_SocketType": 7, "m_TargetBone": {"$ref": 11}, "m_Offset": [0, 0, 0]},
                           {"m_SocketType": 31, "m_TargetBone": {"$ref": 11}, "m_Offset": [0, 0, 0]}]}}],
          "children": [{"name": "Root", "id": 10, "children": [
                         {"name": "HeadMark", "id": 11, "position": [0, 2, 0]}]}]}})");
    // A fatal failure here keeps the test body from running, so the tests can rely on the mode and
    // the own avatar being there.
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::BattleField));
    me.data.Job = 1;
    me.data.Name = "Me";
    ASSERT_NE(me.Make(), nullptr);
  }
  // Makes another player and steps frames until its head-up has come, within a limit of 20. A
  // failed creation ends the wait at once and returns null. A head-up that never came is not
  // reported either, so the caller has to check both.
  GOtherPlayer* Player(uint64_t id, const std::string& name) {
    auto data = std::make_shared<GPlayerData>();
    data->ObjectId = id;
    data->Job = 1;
    data->Hp = 100;
    data->Name = name;
    data->School = static_cast<int32_t>(Type_School::Fire);
    data->X = 1, data->Z = 1;
    GOtherPlayer* p = GObjectMgr::Get()->CreateOtherPlayer(id, data);
    StepUntil([&] { return !p || p->GetHeadup(); }, 20);
    return p;
  }
  testsupport::LocalAvatar me;
  GUIHudWindows windows;
};

TEST_F(HudOverlaysBindingTest, ACharactersHeadupIsBoundToItAndFollowsRidesAndGoesBackAsAsked) {
  GOtherPlayer* eve = Player(505, "Eve");
  ASSERT_NE(eve, nullptr);
  // The cast gives null for a head-up of another kind as well as for a missing one, so the next
  // check covers both.
  auto* plate = dynamic_cast<GUIUserHeadup*>(eve->GetHeadup());
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->m_OwnerChar.Get(), eve);

  // Rides: the plate's layer rises over the booster and comes back down.
  GHeadupOffsetCtrl* stack = plate->m_OffsetCtrl.Get();
  ASSERT_NE(stack, nullptr);
  // Taken before the ride, so that both heights are measured from the same mark: half a unit above
  // it while riding, exactly on it afterwards.
  const float head = eve->GetSocketWorldPos(Type_Socket::HeadMarkPosition).y;
  windows.RideHeadupBooster(*eve, true);
  EXPECT_FLOAT_EQ(stack->GetOffsetPos(eHeadupOffsetLayer::Layer_HeadupUI)->position().y, head + 0.5f);
  windows.RideHeadupBooster(*eve, false);
  EXPECT_FLOAT_EQ(stack->GetOffsetPos(eHeadupOffsetLayer::Layer_HeadupUI)->position().y, head);

  // Follows: placed on its owner's head mark when asked.
  eve->transform()->SetPosition({2, 0, 3});
  // No frame is stepped between the move and this check, so the plate's place can come only from
  // this call and not from a regular update.
  windows.FollowHeadup(*eve);
  EXPECT_EQ(plate->transform()->position(), eve->GetSocketWorldPos(Type_Socket::HeadMarkPosition));

  // Goes back to the overlay's pool.
  windows.HideHeadup(*eve);
  EXPECT_FALSE(plate->gameObject()->activeSelf());
}

TEST_F(HudOverlaysBindingTest, AMonstersBarReadsItsOwnersHpWhenRefreshed) {
  auto data = testsupport::PlacedUnit<GMonsterData>(ObjectGuid::GetMonsterId(1, 2002).Full, {2, 0, 0});
  GMonster* goblin = GObjectMgr::Get()->CreateMonster(data->ObjectId, data);
  // The null test ends the wait at once when no monster was made; the cast below then stays null
  // and the assertion reports it.
  StepUntil([&] { return !goblin || goblin->GetHeadup(); }, 20);
  auto* bar = goblin ? dynamic_cast<GUIEnemyHeadup*>(goblin->GetHeadup()) : nullptr;
  ASSERT_NE(bar, nullptr);
  // The bar's full width is read before the hp changes and cut to whole units, as the widget's
  // width is compared as an integer.
  const int full = static_cast<int>(bar->m_HPMaxWidth);
  goblin->GetUnitData()->Hp = 250;
  goblin->GetUnitData()->HpMax = 1000;
  // The request carries no numbers: the values were written straight into the unit's data, and the
  // bar has to fetch them from its owner. 250 of 1000 is a quarter, hence full / 4 with integer
  // division.
  windows.RefreshHeadup(*goblin);
  EXPECT_EQ(bar->m_HealthBarWidget->width(), full / 4);
}

TEST_F(HudOverlaysBindingTest, APlayersBalloonShowsItsTextOverItAndEndsWhenItsTimeIsUp) {
  GChatBalloonMgr::Get()->ModeStart();
  // The balloon window has to be up before a balloon is asked for, as the balloons are counted in
  // it at the end.
  StepUntil([&] { return mgr->IsVisible<GUIWindowChatBalloon>(); }, 5);
  GUIWindowChatBalloon* window = mgr->GetUI<GUIWindowChatBalloon>();
  ASSERT_NE(window, nullptr);
  GOtherPlayer* gus = Player(601, "Gus");
  ASSERT_NE(gus, nullptr);

  // The balloon is asked of the binding directly, so the player does not keep it and its end is
  // not tied to the player's. That is why it is still in the window when the player's own balloon
  // has gone.
  auto* balloon = static_cast<GUIChatBalloon*>(windows.ShowChatBalloon(*gus, ChatBalloonArgs{"hello", false}));
  ASSERT_NE(balloon, nullptr);
  ASSERT_TRUE(balloon->Label && balloon->Label->PresetLabel);
  EXPECT_EQ(balloon->Label->PresetLabel->GetText(), "hello");
  EXPECT_EQ(balloon->m_Target.Get(), gus);

  // Through the player, which keeps it: a second line takes the same balloon.
  NDChatReponse line;
  line.Message = "first";
  gus->CreateHeadUpChatBalloon(line);
  auto* kept = static_cast<GUIChatBalloon*>(gus->GetChatBalloon());
  ASSERT_NE(kept, nullptr);
  line.Message = "second";
  gus->CreateHeadUpChatBalloon(line);
  EXPECT_EQ(gus->GetChatBalloon(), kept);
  EXPECT_EQ(kept->Label->PresetLabel->GetText(), "second");

  // It follows the player, and goes back once its five seconds are up.
  gus->transform()->SetPosition({3, 0, 0});
  // No time has been stepped since the second line, so the balloon is still running and the answer
  // is false. The same call also moves the balloon to the player's new place.
  EXPECT_FALSE(windows.FollowChatBalloon(*gus));
  EXPECT_EQ(kept->transform()->position(), gus->GetSocketWorldPos(Type_Socket::BalloonPosition));
  // Half a second past the balloon's time, in steps of 0.1, so that rounding in the summed steps
  // cannot leave it just short.
  m_engine->StepSeconds(5.5f, 0.1f);
  EXPECT_EQ(gus->GetChatBalloon(), nullptr);
  EXPECT_EQ(window->m_Ballons.size(), 1u);  // only the one shown directly is left

  // The duel balloon does not run out.
  gus->PvpChatPopup(true);
  // Twice the time after which the chat balloon above was gone.
  m_engine->StepSeconds(10, 0.5f);
  EXPECT_NE(gus->GetChatBalloon(), nullptr);
}

}  // namespace

namespace {

// A head-up that counts the party colour changes asked of it.
struct PartyColourHeadup : GUIHeadupBase {
  int colourChanges = 0;
  // Placing is left out: the test only counts colour changes.
  void SetPos() override {}
  void ChangePartyColor() override { ++colourChanges; }
};

// The HUD binding with every head-up it shows the one given.
struct PlantedHeadupHud : GUIHudWindows {
  // Not owned here. It has to be set before a character asks for its head-up, since ShowHeadup
  // hands out whatever it holds, null included.
  engine::Component* planted = nullptr;
  engine::Component* ShowHeadup(GCharacter&, const HeadupArgs&) override { return planted; }
};

TEST_F(HudOverlaysBindingTest, APartyColourChangeReachesTheCharactersOwnHeadup) {
  auto hud = std::make_shared<PlantedHeadupHud>();
  auto* headup = engine::GameObject::Create("Headup")->AddComponent<PartyColourHeadup>();
  hud->planted = headup;
  // Bound before the player is made, because the player asks the bound HUD for its head-up while
  // it is being set up. Bound later, Ida would get a real plate and the count would stay at zero.
  GHudWindows::Bind(hud);
  GOtherPlayer* ida = Player(506, "Ida");
  ASSERT_NE(ida, nullptr);
  ASSERT_EQ(ida->GetHeadup(), headup);
  // Asked of the fixture's plain binding, not of the planted one, so the head-up can be found only
  // through the character.
  windows.ChangeHeadupPartyColor(*ida);
  EXPECT_EQ(headup->colourChanges, 1);
}

}  // namespace
