// The account store: characters and field, currencies and the stamina
// countdown, stage records and reward ladders.

#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkInfo_MonsterBook.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "masterdata/tables/DBC_Field.h"
#include "net/protocol/GOpenFieldAreaReward.h"
#include "net/protocol/GOpenFieldRewardInfo.h"
#include "net/protocol/GStageClearInfo.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/PlayerTest.h"

namespace {

using playertest::PlayerTest;

// Exercises the account store behind GUserDataMgr. Tests feed it through its Add, Update and Set
// methods, then read the getters, subscriber calls, badge marks or log warnings. Character, Record
// and Reward build server records with just the members a test needs. Several expected numbers
// rest on the tables PlayerTest installs: field 60101 has a row there, for example, and 99999 has
// none. The stamina countdown runs on engine time, which Step advances.
class GUserDataMgrTest : public PlayerTest {
 protected:
  GUserDataMgr& Store() { return *GUserDataMgr::Get(); }

  // Name and level follow from the id, so id 2 gives "c2" at level 2 and entries can be told
  // apart.
  static std::shared_ptr<PlayerDispData> Character(uint32_t id, std::optional<GDateTime> lastLogout = std::nullopt) {
    auto d = std::make_shared<PlayerDispData>();
    d->PlayerId = id;
    d->Name = "c";
    d->Name += std::to_string(id);
    d->Level = static_cast<int32_t>(id);
    d->LastLogout = lastLogout;
    return d;
  }
  static std::shared_ptr<GStageClearInfo> Record(int32_t field, int32_t score) {
    auto r = std::make_shared<GStageClearInfo>();
    r->FieldId = field;
    r->Score = score;
    return r;
  }
  static std::shared_ptr<GOpenFieldRewardInfo> Reward(RewardCategoryType type, int32_t scenario, int32_t enterCount,
                                                      int32_t enterIndex, int32_t rewardIndex) {
    auto r = std::make_shared<GOpenFieldRewardInfo>();
    r->RewardType = type;
    r->ScenarioType = scenario;
    r->EnterCount = enterCount;
    r->EnterIndex = enterIndex;
    r->RewardIndex = rewardIndex;
    return r;
  }
};

TEST_F(GUserDataMgrTest, CharacterListSelectionAndCloseKeepWhatOutlivesTheLogin) {
  EnableLog();
  GUserDataMgr& s = Store();
  auto a = Character(1, GDateTime::FromUnixMs(1'000'000));
  auto b = Character(2, GDateTime::FromUnixMs(5'000'000));
  auto c = Character(3);
  for (auto& e : {a, b, c}) s.AddPlayerData(e);
  // The latest logout wins: 5,000,000 ms beats 1,000,000, and character 3, added last without a
  // logout, does not reset it.
  EXPECT_EQ(s.GetLastLoginTime(), GDateTime::FromUnixMs(5'000'000));

  s.SetPlayerSelect(2);
  EXPECT_EQ(s.GetPlayerDispData(), b);
  // The list holds the same object as the test, not a copy, so the date shows up in b.
  s.SetPlayerDeleteDate(2, GDateTime::FromUnixMs(42));
  EXPECT_EQ(b->DeletedTime, GDateTime::FromUnixMs(42));
  s.SetPlayerSelect(9);  // not listed: id kept, entry none, warned
  EXPECT_EQ(s.GetPlayerSelect(), 9u);
  EXPECT_EQ(s.GetPlayerDispData(), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Find Fail Player Data Info. [9]"));

  s.SetNewCharacter(7);
  // Reading the id also clears it: 7 the first time, 0 the second.
  EXPECT_EQ(s.GetNewCharacterId(), 7u);
  EXPECT_EQ(s.GetNewCharacterId(), 0u);

  auto shown = s.ConvertPlayerData(*b);
  EXPECT_EQ(shown->Name, "c2");
  EXPECT_EQ(shown->Level, 2);
  EXPECT_EQ(ObjectGuid(shown->ObjectId).HighRaw(), 0u);
  // Each conversion hands out a new object id, so converting one character twice gives two
  // distinct objects.
  EXPECT_NE(s.ConvertPlayerData(*b)->ObjectId, shown->ObjectId);

  s.UpdateStageClearInfo(Record(60201, 2));
  s.UpdateCrystal(50);
  s.m_OldLevel = 4;
  m_console->Clear();
  s.Close();  // the current field is already 0: refused with its warning, the rest goes on
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "SetCurrentField fail. field id is equal. 0"));
  // Close drops the character list, stage records, old level and login times. The selected id 9
  // and the 50 crystals stay.
  EXPECT_TRUE(s.GetPlayerList().empty());
  EXPECT_TRUE(s.GetStageClearInfos().empty());
  EXPECT_EQ(s.m_OldLevel, 0);
  EXPECT_EQ(s.GetPlayerSelect(), 9u);
  EXPECT_EQ(s.Crystal, 50);
  EXPECT_FALSE(s.GetLastLoginTime().has_value());
  EXPECT_EQ(s.GetLastSpanTime(), engine::TimeSpan::Zero());
}

TEST_F(GUserDataMgrTest, SetCurrentFieldMovesTheFieldsEvenWhenTheRowIsMissing) {
  EnableLog();
  GUserDataMgr& s = Store();
  EXPECT_TRUE(s.SetCurrentField(60101, 77));
  EXPECT_EQ(s.GetFieldTable(), DBC_Field::GetById(60101));
  EXPECT_EQ(s.CurFieldInstanceId(), 77u);

  EXPECT_FALSE(s.SetCurrentField(60101, 5));  // the same field: nothing changes
  EXPECT_EQ(s.GetOldField(), 0);
  EXPECT_EQ(s.CurFieldInstanceId(), 77u);

  // False does not mean that nothing changed. For an equal field all stays as it was, but for a
  // missing row the current and old ids have already moved and the table is gone.
  EXPECT_FALSE(s.SetCurrentField(99999, 6));  // no row: ids move, table none, instance kept
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "SetCurrentField DBC_Field find fail. 99999"));
  EXPECT_EQ(s.GetCurrentField(), 99999);
  EXPECT_EQ(s.GetOldField(), 60101);
  EXPECT_EQ(s.GetFieldTable(), nullptr);
  EXPECT_EQ(s.CurFieldInstanceId(), 77u);
}

TEST_F(GUserDataMgrTest, RevivalsAreCountedUpToThree) {
  GUserDataMgr& s = Store();
  // Four calls against a limit of three: the last must leave the value at 3, where reviving is
  // refused.
  for (int i = 0; i < 4; ++i) s.IncreaseReviveOrderValue();
  EXPECT_EQ(s.ReviveOrderValue, 3);
  EXPECT_FALSE(s.IsCanRevive());
  s.InitReviveOrderValue();
  EXPECT_TRUE(s.IsCanRevive());
}

// --- Currencies and stamina -----------------------------------------------------

TEST_F(GUserDataMgrTest, CurrencySubscribersSeeEachNewValueAndLeaveByTheirLastEntry) {
  GUserDataMgr& s = Store();
  std::vector<std::string> seen;
  struct Listener {
    std::vector<std::string>* seen;
    void OnGold(int32_t v) { seen->push_back("gold " + std::to_string(v)); }
  } listener{&seen};
  // Built from an object and a method, so a second Bind of the same pair compares equal. The
  // removal further down relies on that.
  auto gold = GUserDataMgr::ValueCallback::Bind(&listener, &Listener::OnGold);
  s.UpdateGold(5);  // nobody listens: only stored
  EXPECT_EQ(s.Gold, 5);
  s.AddGoldSubcriber(gold);
  // Duplicates are kept, so one UpdateGold(10) is heard twice.
  s.AddGoldSubcriber(gold);
  s.AddCrystalSubcriber([&](int32_t v) { seen.push_back("crystal " + std::to_string(v)); });
  s.UpdateGold(10);
  s.UpdateCrystal(3);
  s.Dena = 99;  // a plain setter notifies nobody
  EXPECT_EQ(seen, (std::vector<std::string>{"gold 10", "gold 10", "crystal 3"}));

  seen.clear();
  // One call removes one entry. Of the two, one is left to hear 11, and the next removal silences
  // 12.
  s.RemoveGoldSubcriber(GUserDataMgr::ValueCallback::Bind(&listener, &Listener::OnGold));  // an equal callback
  s.RemoveMedalSubcriber(gold);  // never added there: nothing
  s.UpdateGold(11);
  s.RemoveGoldSubcriber(gold);
  s.UpdateGold(12);
  EXPECT_EQ(seen, (std::vector<std::string>{"gold 11"}));

  // A subscriber that unsubscribes during a notification still gets this one;
  // one it adds waits for the next.
  seen.clear();
  // Declared before it is assigned because the lambda captures it by reference to remove itself,
  // so it must also stay alive while it is subscribed.
  GUserDataMgr::ValueCallback self;
  self = [&](int32_t v) {
    seen.push_back("self " + std::to_string(v));
    s.RemoveMedalSubcriber(self);
    s.AddMedalSubcriber([&](int32_t w) { seen.push_back("late " + std::to_string(w)); });
  };
  s.AddMedalSubcriber(self);
  // The subscriber list changes while this value is being sent: self leaves and the late one
  // joins. Value 2 then finds only the late one.
  s.UpdateMedal(1);
  s.UpdateMedal(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"self 1", "late 2"}));
}

TEST_F(GUserDataMgrTest, TheStaminaCountdownStepsOncePerUnscaledSecondAndNeverRaisesVP) {
  GUserDataMgr& s = Store();
  std::vector<std::pair<int, int>> seen;
  s.AddVPTimeSubcriber([&](int32_t vp, int32_t sec) { seen.emplace_back(vp, sec); });
  engine::Time::SetTimeScale(0.0f);  // a paused game: the countdown goes on
  s.UpdateVP(40, 3);
  // Less than a full second, so the only entry is the one UpdateVP itself sent.
  Step(3, 0.3f);  // 0.9 s
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{40, 3}}));
  // 0.9 + 0.3 = 1.2 s passes the first full second, and the countdown goes from 3 to 2.
  Step(1, 0.3f);
  EXPECT_EQ(seen.back(), std::make_pair(40, 2));
  // 40 x 0.25 s = 10 s. Two steps reach 0, and the seconds left over send nothing more and leave
  // VP at 40.
  Step(40, 0.25f);  // ten more seconds
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{40, 3}, {40, 2}, {40, 1}, {40, 0}}));
  EXPECT_EQ(s.VP, 40);
  EXPECT_EQ(s.VPRegenTime, 0);
  // The time scale is global and must be put back for later tests. The checks above use EXPECT, so
  // a failed one still reaches this line.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(GUserDataMgrTest, AtTheCapTheCountdownStopsWithOneNotification) {
  GUserDataMgr& s = Store();
  std::vector<std::pair<int, int>> seen;
  // Set directly and before subscribing, so storing the values sends nothing. The single {100, 0}
  // comes from the countdown when it finds VP at the cap.
  s.VP = 100;
  s.VPRegenTime = 30;
  s.AddVPTimeSubcriber([&](int32_t vp, int32_t sec) { seen.emplace_back(vp, sec); });
  Step(1);
  // Another 60 x 0.5 s = 30 s, enough to expose a countdown that still ran through 29, 28 and so
  // on.
  Step(60, 0.5f);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{100, 0}}));
  EXPECT_EQ(s.VPRegenTime, 0);
}

TEST_F(GUserDataMgrTest, GoodsCountsReadTheBalancesAndTheStoneItems) {
  GUserDataMgr& s = Store();
  s.Gold = 1;
  s.Crystal = 2;
  s.Medal = 5;
  s.Dena = 6;
  s.Mileage = 11;
  // Stone counts add up the stacks over several slots, here 4 + 3 = 7.
  Add(1, GUserDataMgr::DARKSTONE_ID, 1, ItemFlags::None, 4);
  Add(2, GUserDataMgr::DARKSTONE_ID, 2, ItemFlags::None, 3);
  Add(3, GUserDataMgr::DARKSTONE_ID, 3, ItemFlags::Store, 50);  // in the warehouse: not counted
  Add(4, GUserDataMgr::ORIHARCON_ID, 4, ItemFlags::None, 8);
  // Types without a balance behind them, such as Won, Dollar or Free, answer 0.
  const std::pair<Type_Price, int32_t> cases[] = {
      {Type_Price::Gold, 1},     {Type_Price::Crystal, 2},       {Type_Price::FriendshipMedal, 5},
      {Type_Price::Dena, 6},     {Type_Price::DarkStone, 7},     {Type_Price::RelicBoxPiece, 0},
      {Type_Price::Oriharcon, 8}, {Type_Price::Mileage, 11},     {Type_Price::Won, 0},
      {Type_Price::Dollar, 0},   {Type_Price::Free, 0},          {Type_Price::None, 0}};
  for (auto [price, expected] : cases) EXPECT_EQ(s.GetGoodsCount(price), expected) << ToString(price);
}

// --- Stage records and rewards -------------------------------------------------------

TEST_F(GUserDataMgrTest, StageRecordsSumStarsAndTrainingScores) {
  GUserDataMgr& s = Store();
  s.UpdateStageClearInfo(Record(60101, 3));
  s.UpdateStageClearInfo(Record(60102, 2));
  s.UpdateStageClearInfo(Record(60201, 1));
  s.UpdateStageClearInfo(Record(60202, 3));
  s.UpdateStageClearInfo(Record(99998, 2));  // no field row
  // A later record replaces the earlier one whole, even with a lower score: field 60101 falls from
  // 3 stars to 1.
  auto replaced = Record(60101, 1);
  s.UpdateStageClearInfo(replaced);
  EXPECT_EQ(s.GetStageClearInfo(60101), replaced);
  EXPECT_EQ(s.GetStageClearInfo(12345), nullptr);

  // Fields 60101 and 60102 make up this sum, and 60201 and 60202 the next one. Field 99998 has no
  // row and counts in neither.
  EXPECT_EQ(s.GetScenarioFieldClearStars(Type_ScenarioField::Underground), 1 + 2);
  EXPECT_EQ(s.GetTrainClearStars(), 1 + 3);
  // Works out as 9 x 5 + 7 + 9 = 61, where the nine stars include the 2 of field 99998.
  EXPECT_EQ(s.GetTrainClearScore(), (1 + 2 + 1 + 3 + 2) * 5 + 7 + 9);  // row-less records add their stars
  EXPECT_EQ(s.GetTrainMaxClearField(), 0);  // the largest id 99998 has no row
  // With 99998 gone, 60202 is the largest id and its row answers 2. The 0 above shows that the
  // search does not fall back from a row-less id to the next lower one.
  s.ClearStageClearInfo();
  s.UpdateStageClearInfo(Record(60202, 1));
  EXPECT_EQ(s.GetTrainMaxClearField(), 2);
}

TEST_F(GUserDataMgrTest, TheMonsterBookBadgeRisesWithTheFirstRecordOfAMonstersStages) {
  Store().UpdateStageClearInfo(Record(60102, 1));  // the hard stage first
  Store().UpdateStageClearInfo(Record(60102, 3));  // a replaced record
  // This stage leads to monster 61901 as well, which 60102 has already raised, so neither a second
  // mark nor a second entry follows.
  Store().UpdateStageClearInfo(Record(60101, 1));  // another stage of the same monster
  Store().UpdateStageClearInfo(Record(60201, 1));  // no monster
  EXPECT_EQ(marks, (std::vector<std::string>{"notify 21", "notify 11"}));  // the left menu counts first
  EXPECT_EQ(GNewMarkMgr::Get()->GetInfoAs<GNewMarkInfo_MonsterBook>(NewMarkType::MonsterBook)->Data(),
            std::vector<int32_t>{61901});
}

TEST_F(GUserDataMgrTest, RewardLaddersAnswerFromTheLatestEntryOfEachCategory) {
  GUserDataMgr& s = Store();
  // Before any entry arrives, the getters answer 0 instead of failing.
  EXPECT_EQ(s.GetTrainRewardIndex(), 0);
  EXPECT_EQ(s.GetArenaEnterCount(), 0);
  EXPECT_EQ(s.GetOpenfieldRewardIndex(RewardCategoryType::StageStar, 60101), 0);

  s.UpdateStageRewardInfo(Reward(RewardCategoryType::Train, 0, 0, 0, 4));
  s.UpdateStageRewardInfo(Reward(RewardCategoryType::StageStar, 2, 6, 7, 1));
  s.UpdateStageRewardInfo(Reward(RewardCategoryType::ArenaEnter, 0, 9, 3, 0));
  s.UpdateStageRewardInfo(Reward(RewardCategoryType::StageStar, 2, 8, 9, 2));  // replaces the first region-2 entry
  s.UpdateStageRewardInfo(Reward(RewardCategoryType::StageStar, 0, 1, 1, 5));
  // Five updates leave four entries: the two StageStar rewards of region 2 share one place, while
  // the one of region 0 has its own.
  EXPECT_EQ(s.GetStageRewards().size(), 4u);
  EXPECT_EQ(s.GetTrainRewardIndex(), 4);
  // The later entry answers with 8 and 9, not the earlier one with 6 and 7.
  EXPECT_EQ(s.GetOpenfieldStageEnterCount(Type_ScenarioField::Underground), 8);
  EXPECT_EQ(s.GetScenarioFieldEnterIndex(Type_ScenarioField::Underground), 9);
  EXPECT_EQ(s.GetArenaEnterCount(), 9);
  // The arena index comes from EnterIndex, 3; RewardIndex is 0 in this entry.
  EXPECT_EQ(s.GetArenaRewardIndex(), 3);
  // A field without a title names region None.
  EXPECT_EQ(s.GetOpenfieldRewardIndex(RewardCategoryType::StageStar, 60101), 5);
  // A field without a row falls back to region None too, so the StageStar entry of region 0
  // answers with 5.
  EXPECT_EQ(s.GetOpenfieldRewardIndex(RewardCategoryType::StageStar, 99999), 5);
}

TEST_F(GUserDataMgrTest, AreaRewardsKeepTheLatestPerArea) {
  GUserDataMgr& s = Store();
  auto reward = [](int32_t area, int32_t diff) {
    auto r = std::make_shared<GOpenFieldAreaReward>();
    r->AreaID = area;
    r->Difficulty = diff;
    return r;
  };
  // Without an entry for the area, the reward is still open.
  EXPECT_TRUE(s.IsCanGetReward(4, 1));
  s.UpdateStageAreaRewardInfo(reward(4, 1));
  EXPECT_FALSE(s.IsCanGetReward(4, 1));
  // An area keeps a single entry, so difficulty 2 pushes out difficulty 1, which counts as open
  // again.
  s.UpdateStageAreaRewardInfo(reward(4, 2));
  EXPECT_TRUE(s.IsCanGetReward(4, 1));
  EXPECT_FALSE(s.IsCanGetReward(4, 2));
  // A null reward is ignored, and area 4 remains the only entry.
  s.UpdateStageAreaRewardInfo(nullptr);
  EXPECT_EQ(s.GetAreaRewards().size(), 1u);
}

}  // namespace
