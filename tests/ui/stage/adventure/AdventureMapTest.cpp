// The adventure map over a small open field: two map areas as pages, the
// stages' stars and grey icons per difficulty, the marker on the stage after
// the highest cleared one, the stage popup's choice (walk, fight or nothing),
// the area card reward's states and claim, the remembered page, the back key;
// the area card's own window; and the NPC search across two fields that ends
// at the stage entry window.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "net/protocol/GStageClearInfo.h"
#include "net/protocol/OperationCode.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GRewardNotifyMgr.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "stage/phase/Implement_SpawnNpcGroup.h"
#include "stage/phase/PhaseFSM.h"
#include "stage/phase/Seq_SpawnNpcGroup.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MainThreadConnection.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/bind/GUICombatWindows.h"
#include "ui/bind/GUIStageWindows.h"
#include "ui/bind/GUIWorldWindows.h"
#include "ui/stage/adventure/GUIAdventure.h"
#include "ui/stage/adventure/GUIAdventureStageInfo.h"
#include "ui/stage/adventure/GUIAdventureStageSlot.h"
#include "ui/stage/info/GUIInfoMgr.h"
#include "ui/stage/reward/GUIStageAreaReward.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/stage/adventure/GUIAdventureCardInfo.h"
#include "ui/stage/adventure/GUIWindowAdventure.h"
#include "ui/stage/adventure/GUIWindowAdventureCardInfo.h"
#include "ui/stage/StageWindowTest.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"
#include "world/npcs/GNpc.h"
#include "world/objects/GObjectMgr.h"

namespace {

using Diff = Type_DifficultyBattle;

// Open field 7100: area 710 (Normal, Hard) with stages 1-3 of NPCs 71001-71003,
// area 711 (Normal) with one stage whose NPC 72001 stands in open field 7200.
// Each NPC's stages: 81xxx Normal, 82xxx Hard, 83xxx Hell (71003 has no Hell).
constexpr const char* kSql = R"SQL(
  INSERT INTO "Field" ("ID", "StageName", "FieldType", "MinLevel", "ReqPowerPoint") VALUES
    (7100, 'Plains', 1, 1, 0), (7200, 'Hills', 1, 1, 0),
    (81001, 'S1N', 2, 5, 100), (82001, 'S1H', 2, 20, 100), (83001, 'S1X', 2, 30, 100),
    (81002, 'S2N', 2, 5, 100), (82002, 'S2H', 2, 20, 100), (83002, 'S2X', 2, 30, 100),
    (81003, 'S3N', 2, 5, 100), (82003, 'S3H', 2, 20, 100),
    (81004, 'S4N', 2, 5, 100);
  INSERT INTO "Map_Area" VALUES (710, 7100, 0, 1, 1, 0, 'bg_plains'), (711, 7100, 0, 1, 0, 0, 'bg_ford');
  INSERT INTO "Npc" ("ID", "DevName", "Icon", "OpenFiedID", "FieldNormal", "FieldHard", "FieldHell", "PositionGroup")
    VALUES (71001, 'Wolf', 'npc_wolf', 7100, 81001, 82001, 83001, 'Spawn_Wolf'),
           (71002, 'Bear', 'npc_bear', 7100, 81002, 82002, 83002, 'Spawn_Bear'),
           (71003, 'Boar', 'npc_boar', 7100, 81003, 82003, 0, 'Spawn_Boar'),
           (72001, 'Hermit', 'npc_hermit', 7200, 81004, 0, 0, 'Spawn_Hermit');
  INSERT INTO "Map_Stage" VALUES (7101, 7100, 710, 1, 71001, 0), (7102, 7100, 710, 2, 71002, 0),
    (7103, 7100, 710, 3, 71003, 0), (7111, 7100, 711, 1, 72001, 0);
  INSERT INTO "Card" ("ID", "CardRare", "IconName") VALUES (95001, 3, 'card_wolf');
  INSERT INTO "Item" ("ID", "ItemName_Lang") VALUES (96001, 0);
  INSERT INTO "Reward_Area" ("ID", "OpenFieldID", "MapArea", "Difficulty", "Card_Warrior", "Item_Warrior",
    "Card_Magician", "Item_Magician", "Card_Assassin", "Item_Assassin") VALUES (9710, 7100, 710, 1, 95001, 96001, 0, 0, 0, 0);
)SQL";

class AdventureMapTest : public stagetest::StageWindowTest {
 protected:
  void SetUp() override {
    StageWindowTest::SetUp();
    InstallStageData({"masterdata/content_cards.sql"}, kSql);
    // Puts a bare prefab, a root with nothing but its name, at the path of each slot effect. Slots
    // takes a set m_NextFx as the marker, so the effect needs something to load.
    for (const char* fx : {GUIAdventureStageSlot::kNextFx, GUIAdventureStageSlot::kSelectFx})
      Put(std::string("UI3dRes/") + fx + ".prefab", std::string(R"({"root": {"name": ")") + fx + R"("}})");
    // The three window sets are bound before the avatar is made and before a window is shown.
    GCombatWindows::Bind(std::make_shared<GUICombatWindows>());
    GWorldWindows::Bind(std::make_shared<GUIWorldWindows>());
    GStageWindows::Bind(std::make_shared<GUIStageWindows>());
    // Level 10 meets Normal's 5 but neither Hard's 20 nor Hell's 30, and combat power 50 is below
    // the 100 that each stage asks, so the popup shows both a met and an unmet requirement.
    me.data.Level = 10;
    me.data.CombatPoint = 50;
    ASSERT_NE(me.Make(), nullptr);
    user = GUserDataMgr::Get();
    user->SetCurrentField(7100, 1);
    // Comes last, so that traffic from the set-up is not counted by Sent.
    Connect();
  }
  GUIAdventure* Open() {
    // A map still open from the previous case is closed first, so that Show runs a full opening
    // and the new records are read. GetUI may give null when the window was never made. Callers
    // take the returned pointer anew after each opening.
    if (GUIWindowAdventure* old = mgr->GetUI<GUIWindowAdventure>(); old && old->IsVisible()) mgr->CloseUI(old, false);
    GUIWindowAdventure* w = Show<GUIWindowAdventure>();
    return w ? w->Adventure() : nullptr;
  }
  // Per slot: "-" hidden, else stars, "g" when grey, ">" with the next marker.
  static std::vector<std::string> Slots(const GUIAdventure& map) {
    std::vector<std::string> out;
    for (const auto& ref : map.m_Slots) {
      const GUIAdventureStageSlot* s = ref.Get();
      // A hidden slot gives "-" alone; stars, grey icon or marker left on it from an earlier page
      // are not looked at.
      if (!s->gameObject()->activeSelf()) {
        out.push_back("-");
        continue;
      }
      int shown = 0;
      for (const auto& star : s->Star) shown += star.Get()->activeSelf() ? 1 : 0;
      // The parts come in a fixed order: no star, grey and marked reads "0g>", two stars on a
      // coloured icon reads "2".
      out.push_back(std::to_string(shown) + (s->IsGray() ? "g" : "") + (s->m_NextFx ? ">" : ""));
    }
    return out;
  }
  // Needs at least one received message, so call it after Sent has waited for one.
  std::string LastBody() const { return server.Messages().back().body; }

  GUserDataMgr* user = nullptr;
};

TEST_F(AdventureMapTest, StarsGreyIconsAndTheNextStageMarkerFollowTheClearRecordsOfTheShownDifficulty) {
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int>> clears;
    Diff diff;
    std::vector<std::string> slots;
  };
  // The marker follows the highest cleared stage, not the first gap: with only 81002 cleared it
  // sits on the third slot, and the first stays "0g" without it. With no record there is no marker
  // at all. Area 710 has three stages, so the last two of the five slots are hidden in each row.
  const Case cases[] = {
      {"nothing cleared", {}, Diff::Normal, {"0g", "0g", "0g", "-", "-"}},
      {"the first stage, two stars", {{81001, 2}}, Diff::Normal, {"2", "0g>", "0g", "-", "-"}},
      {"the second cleared, not the first", {{81002, 1}}, Diff::Normal, {"0g", "1", "0g>", "-", "-"}},
      {"the last one cleared: no marker", {{81001, 3}, {81002, 3}, {81003, 3}}, Diff::Normal, {"3", "3", "3", "-", "-"}},
      {"hard reads the hard stages", {{81001, 3}, {82001, 1}}, Diff::Hard, {"1", "0g>", "0g", "-", "-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Records of the case before would otherwise add stars: the second case's 81001 would turn the
    // third case's first slot from "0g" into "2".
    user->ClearStageClearInfo();
    for (const auto& [field, score] : c.clears) Clear(field, score);
    GUIAdventure* map = Open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_SelectDiff, Diff::Normal);  // the area's first allowed difficulty
    // One step leads from Normal to Hard. The slots must then read fields 82xxx, so Normal's three
    // stars on 81001 do not show and the single star on 82001 does.
    if (c.diff == Diff::Hard) map->OnNextDiff();
    EXPECT_EQ(map->m_SelectDiff, c.diff);
    EXPECT_EQ(Slots(*map), c.slots);
    EXPECT_EQ(map->m_Slots[0].Get()->StageLabel.Get()->GetText(), "1-1");
  }
}

TEST_F(AdventureMapTest, ThePopupOffersTheWalkBeforeAClearTheFightAfterAndNothingWithoutThreeStarsBelow) {
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int>> clears;
    int slot;
    Diff diff;
    const char* shown;  // "move", "fight", "nothing" or "closed"
  };
  // The stage's own record at the chosen difficulty decides between walk and fight, and the stars
  // one difficulty below decide whether there is a choice at all. Only the level directly below
  // counts: Normal's three stars do not make up for Hard's two, and Hell opens on Hard's three
  // with no Normal record present.
  const Case cases[] = {
      {"not cleared", {}, 0, Diff::Normal, "move"},
      {"cleared", {{81001, 1}}, 0, Diff::Normal, "fight"},
      {"hard with three stars on normal", {{81001, 3}}, 0, Diff::Hard, "move"},
      {"hard with two stars on normal", {{81001, 2}}, 0, Diff::Hard, "nothing"},
      {"hell with hard cleared on two stars", {{81002, 3}, {82002, 2}}, 1, Diff::Hell, "nothing"},
      {"hell with three stars on hard, hell cleared", {{82002, 3}, {83002, 1}}, 1, Diff::Hell, "fight"},
      {"a stage without a hell field", {}, 2, Diff::Hell, "closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    user->ClearStageClearInfo();
    for (const auto& [field, score] : c.clears) Clear(field, score);
    GUIAdventure* map = Open();
    ASSERT_NE(map, nullptr);
    GUIAdventureStageSlot* slot = map->m_Slots[static_cast<size_t>(c.slot)].Get();
    // Area 710 does not offer Hell, so the difficulty is set on the slot itself instead of through
    // the map's buttons. SlotAction then works from the slot's value, whatever the map shows.
    slot->m_Difficulty = c.diff;
    slot->SlotAction();
    GUIAdventureStageInfo* popup = map->m_Popup.Get();
    const bool open = popup->gameObject()->activeSelf();
    // The popup is tested first, because its buttons keep their own active flags while it is
    // closed. "none" matches no case, so an open popup without a button fails the test.
    const std::string shown = !open ? "closed"
                              : popup->ConfirmButton_MovoTo.Get()->activeSelf()  ? "move"
                              : popup->ConfirmButton_FightTo.Get()->activeSelf() ? "fight"
                              : popup->ConfirmButton_Nothing.Get()->activeSelf() ? "nothing"
                                                                                 : "none";
    EXPECT_EQ(shown, c.shown);
    // The box and the popup exclude each other: only the third stage, whose FieldHell is 0, brings
    // up the message and leaves the popup closed.
    EXPECT_EQ(boxes->GetOpenBox() != nullptr, std::string(c.shown) == "closed");
    if (boxes->GetOpenBox()) {
      EXPECT_NE(boxes->GetOpenBox()->Box().message.find("[기획팀에러]"), std::string::npos);
      // Answers the box, or it would still be open in a following case and fail the check above.
      boxes->Press(GMessageBoxButton::OnlyOK);
    }
    if (open) {
      // Normal asks level 5 (met), Hard 20 and Hell 30 (not); the combat power (100) is not met.
      EXPECT_EQ(popup->ReqLevel_Fit.Get()->gameObject()->activeSelf(), c.diff == Diff::Normal);
      EXPECT_EQ(popup->ReqLevel_Hard.Get()->gameObject()->activeSelf(), c.diff != Diff::Normal);
      EXPECT_TRUE(popup->ReqCombat_Hard.Get()->gameObject()->activeSelf());
    }
  }
}

TEST_F(AdventureMapTest, ThePageIsKeptInTheFieldAndTheBackKeyClosesThePopupFirst) {
  GUIAdventure* map = Open();
  ASSERT_NE(map, nullptr);
  // This is the number of pages, not the last index: two areas give 2, and the pages are 0 and 1.
  EXPECT_EQ(map->m_MaxIndex, 2);
  map->OnRightPage();
  map->OnRightPage();  // not past the last page
  // The page lives in the user data rather than in the window, which is why it outlasts the
  // reopening below.
  EXPECT_EQ(user->m_AdventureSelectIndex, 1);
  // Area 711 holds a single stage, so four slots must be hidden again after the three of the first
  // page.
  EXPECT_EQ(Slots(*map), (std::vector<std::string>{"0g", "-", "-", "-", "-"}));
  EXPECT_FALSE(map->DiffButtonGroup.Get()->activeSelf());  // one difficulty only
  // With Hard and Hell switched off for this area, stepping on has to leave Normal selected.
  map->OnNextDiff();
  EXPECT_EQ(map->m_SelectDiff, Diff::Normal);
  map = Open();
  EXPECT_EQ(map->CurrentPage(), 1);  // remembered
  map->m_Slots[0].Get()->SlotAction();
  auto* window = mgr->GetUI<GUIWindowAdventure>();
  EXPECT_TRUE(map->m_Popup.Get()->gameObject()->activeSelf());
  // False means that the window stays: the first press is used up by the popup, and only the
  // second closes the map and returns true.
  EXPECT_FALSE(window->onBack());  // the popup only
  EXPECT_FALSE(map->m_Popup.Get()->gameObject()->activeSelf());
  EXPECT_TRUE(window->onBack());
  EXPECT_FALSE(window->IsVisible());

  user->SetCurrentField(7200, 1);  // another field: page 0 again, and no areas there
  map = Open();
  EXPECT_EQ(user->m_AdventureSelectIndex, 0);
  EXPECT_EQ(map->m_MaxIndex, 0);
  // With no pages at all, the step right must not move the index off 0.
  map->OnRightPage();
  EXPECT_EQ(user->m_AdventureSelectIndex, 0);
}

TEST_F(AdventureMapTest, TheAreaCardRewardIsClaimedOnceEveryStageIsClearedAndTellsOfTheCardPackOnce) {
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int>> clears;
    Diff diff;
    const char* state;  // "on", "off", "taken" or "no card"
  };
  // The claim asks for a clear of each stage, not for stars: one star on all three gives "on", two
  // of three gives "off". The only reward row is for Normal, so on Hard the card icon itself is
  // hidden.
  const Case cases[] = {
      {"two of three cleared", {{81001, 1}, {81002, 1}}, Diff::Normal, "off"},
      {"all cleared", {{81001, 1}, {81002, 1}, {81003, 1}}, Diff::Normal, "on"},
      {"no reward row for hard", {}, Diff::Hard, "no card"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    user->ClearStageClearInfo();
    for (const auto& [field, score] : c.clears) Clear(field, score);
    GUIAdventure* map = Open();
    if (c.diff == Diff::Hard) map->OnHard();
    GUIStageAreaReward* reward = map->m_AreaReward.Get();
    ASSERT_NE(reward, nullptr);
    // The icon is asked first, since without a card the state of the buttons has no meaning here.
    const std::string state = !reward->CardIcon.Get()->gameObject()->activeSelf() ? "no card"
                              : reward->Btn_ConfirmOn.Get()->activeSelf()         ? "on"
                              : reward->CompleteGroup.Get()->activeSelf()         ? "taken"
                                                                                  : "off";
    EXPECT_EQ(state, c.state);
  }
  // The last case wiped the records, so the three clears are written again before the claim.
  for (int32_t field : {81001, 81002, 81003}) Clear(field, 1);
  GUIStageAreaReward* reward = Open()->m_AreaReward.Get();
  ASSERT_TRUE(reward->Btn_ConfirmOn.Get()->activeSelf());
  reward->OnConfirm();
  // Comparing the whole list also proves that the click sent this one request and nothing beside
  // it.
  EXPECT_EQ(Sent(1), (std::vector<int16_t>{static_cast<int16_t>(OperationCode::REWARD_TAKE_ITEM)}));
  GRewardNotifyMgr::Get()->RefreshUI();
  GRewardNotifyMgr::Get()->RefreshUI();  // the message only once
  EXPECT_TRUE(reward->m_RewardItemName.empty());
}

TEST_F(AdventureMapTest, ASearchForAnNpcOfAnotherFieldChangesFieldThenWalksAndOpensItsEntryWindow) {
  user->SetCurrentField(7100, 1);
  GUIAdventure* map = Open();
  // The second page's only stage belongs to NPC 72001, who stands in field 7200 while the avatar
  // is in 7100. That difference turns the walk into a field change first.
  map->OnRightPage();  // area 711: the hermit of field 7200
  map->m_Slots[0].Get()->SlotAction();
  GUIAdventureStageInfo* popup = map->m_Popup.Get();
  // Field 81004 has no clear record, so the popup offers the walk and not the fight.
  ASSERT_TRUE(popup->ConfirmButton_MovoTo.Get()->activeSelf());
  popup->OnMoveToNpc();
  EXPECT_EQ(Sent(1), (std::vector<int16_t>{static_cast<int16_t>(OperationCode::MOVE_OPEN_FIELD)}));
  EXPECT_NE(LastBody().find("7200"), std::string::npos) << LastBody();
  EXPECT_FALSE(mgr->GetUI<GUIWindowAdventure>()->IsVisible());
  GUIInfoMgr* search = GUIInfoMgr::Get();
  // The search has to stay pending with its NPC id over the field change, because AutoMoveExec
  // picks it up from there in the new field.
  EXPECT_TRUE(search->m_AutoSearch);
  EXPECT_EQ(search->m_ID, 72001);

  // The new field: its graph has the hermit's group; the hermit stands beside it.
  user->SetCurrentField(7200, 2);
  // Builds the least graph that can name a spawn place: an open field FSM, one state, one spawn
  // step and the group that step points to. The step must be given its group before the search
  // starts.
  auto* fsm = engine::GameObject::Create("Hills")->AddComponent<Phase::PhaseFSM>();
  fsm->OpenField = true;
  auto* step = fsm->CreateState()->AddBehaviour<Phase::Seq_SpawnNpcGroup>();
  auto* group = engine::GameObject::Create("Group")->AddComponent<Phase::Implement_SpawnNpcGroup>();
  // Must equal PositionGroup in the hermit's Npc row, which ties the group in the graph to the NPC
  // searched for.
  group->m_GroupName = "Spawn_Hermit";
  group->transform()->SetPosition(engine::Vector3(2, 0, 0));  // close enough to arrive at once
  step->m_Implement.Reset(group);
  Step();
  // The object id is built from table id 72001, so the spawned NPC is the one the search holds in
  // m_ID. It stands at x = 4, two units from the group at x = 2.
  const uint64_t hermit = ObjectGuid::GetNpcId(9, 72001).Full;
  ASSERT_NE(GObjectMgr::Get()->CreateNpc(hermit, testsupport::PlacedUnit<GNpcData>(hermit, {4, 0, 0})), nullptr);

  search->AutoMoveExec();  // the open field's start: the group is at hand, the walk arrives at once
  // The pending flag drops within the call, but the entry window needs frames to open and is
  // waited for by name.
  EXPECT_FALSE(search->m_AutoSearch);
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisibleByName("GUIEntryCommonWindow"); }, 10.0));
  EXPECT_EQ(search->Npc(), nullptr);
  // A second start without a pending search walks nowhere.
  search->AutoMoveExec();
  EXPECT_EQ(search->Npc(), nullptr);
}

TEST_F(AdventureMapTest, TheCardWindowShowsItsCardAndClosesOnItsBackgroundTheBackKeyOrATouchElsewhere) {
  // Stands apart from the window's own objects, so a touch on it counts as outside.
  engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
  struct Case {
    const char* what;
    std::function<void(GUIWindowAdventureCardInfo*, GUIAdventureCardInfo*)> act;
    bool closes;
  };
  // Both touch cases expect onSelect to return false, so its result does not tell whether the
  // window closes; only the visibility checked after the steps does.
  const Case cases[] = {
      {"the back key", [](auto* w, auto*) { EXPECT_TRUE(w->onBack()); }, true},
      {"a click on the background", [](auto* w, auto*) { w->onClick(w->gameObject()); }, true},
      {"a click on the card", [](auto* w, auto* part) { w->onClick(part->CardDummyPosition.Get()); }, false},
      {"a touch elsewhere",
       [&](auto* w, auto*) {
         // The selected object is set before onSelect is called, so that the camera's state and
         // the argument name the same object.
         engine::InterfaceCamera::SetSelectedObject(elsewhere);
         EXPECT_FALSE(w->onSelect(elsewhere, true));
       },
       true},
      {"a touch on the window",
       [](auto* w, auto* part) {
         engine::InterfaceCamera::SetSelectedObject(part->gameObject());
         EXPECT_FALSE(w->onSelect(part->gameObject(), true));
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The card id is passed as an explicit int32_t, the parameter the window is opened with; each
    // case shows the window anew.
    auto* window = Show<GUIWindowAdventureCardInfo>({int32_t{95001}});
    ASSERT_TRUE(window->IsVisible());
    auto* part = window->GetChildWnd<GUIAdventureCardInfo>();
    ASSERT_NE(part->CardIcon.Get(), nullptr);
    EXPECT_EQ(part->CardIcon.Get()->GetTableID(), 95001);
    c.act(window, part);
    // The selection is shared by the whole camera class, so it is reset before the next case.
    engine::InterfaceCamera::SetSelectedObject(nullptr);
    Step(2);
    EXPECT_EQ(window->IsVisible(), !c.closes);
    // Reading part after the close works because closing hides the window and leaves its part in
    // place; only the card is gone from it.
    if (c.closes) EXPECT_EQ(part->CardIcon.Get(), nullptr);  // the card given back
    else mgr->CloseUI(window, false);
    Step(2);
  }
  // A card without its row closes the window at once.
  auto* window = Show<GUIWindowAdventureCardInfo>({int32_t{95999}});
  Step(2);
  EXPECT_FALSE(window->IsVisible());
}

}  // namespace
