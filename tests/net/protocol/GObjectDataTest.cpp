// The data models: which model a bag fills, change handlers by field name, and
// how models travel in bodies.

#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "net/protocol/Extensions.h"
#include "net/protocol/GCardDeck.h"
#include "net/protocol/GGuildData.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/GMinionData.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GNpcData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GPropertyNotifier.h"
#include "core/codec/ProtoValue.h"

namespace {

TEST(GObjectDataTest, TheObjectTypeOfTheKeyChoosesTheModel) {
  // dynamic_cast gives null for a model of another class, so each line checks the class created
  // and not just that something was.
  EXPECT_TRUE(dynamic_cast<GItemData*>(GObjectData::CreateForType(ObjectGuid::GetItemId(5).ObjectType()).get()));
  EXPECT_TRUE(dynamic_cast<GPlayerData*>(GObjectData::CreateForType(ObjectGuid(7u, HighId::Player).ObjectType()).get()));
  EXPECT_TRUE(dynamic_cast<GMonsterData*>(GObjectData::CreateForType(ObjectGuid::GetMonsterId(1, 2).ObjectType()).get()));
  EXPECT_TRUE(dynamic_cast<GNpcData*>(GObjectData::CreateForType(ObjectGuid::GetNpcId(1, 2).ObjectType()).get()));
  EXPECT_TRUE(dynamic_cast<GMinionData*>(GObjectData::CreateForType(ObjectTypeId::Minion).get()));
  // Pets, game objects and plain units have no model. CreateForType returns null for them, so a
  // caller must check before use.
  EXPECT_FALSE(GObjectData::CreateForType(ObjectGuid::GetPetId(1, 2).ObjectType()));
  EXPECT_FALSE(GObjectData::CreateForType(ObjectGuid::GetGameObjectId(1, 2).ObjectType()));
  EXPECT_FALSE(GObjectData::CreateForType(ObjectTypeId::Unit));
}

TEST(GObjectDataTest, ACreationBagFillsTheModelThroughItsOwnClass) {
  const ObjectGuid id = ObjectGuid::GetMonsterId(1, 1001);
  std::shared_ptr<GObjectData> model = GObjectData::CreateForType(id.ObjectType());
  GPropertyBag bag{{"ObjectId", uint64_t{id.Full}}, {"Hp", int64_t{80}},   {"HpMax", int64_t{100}},
                   {"Level", int64_t{3}},           {"Unknown", int64_t{1}}, {"X", 1.5}};
  // The model is passed as its base class, yet GMonsterData's properties are found. "Unknown" is
  // ignored and does not make the call fail.
  ASSERT_TRUE(Extensions::CopyToObject(bag, *model));
  auto& monster = static_cast<GMonsterData&>(*model);
  EXPECT_EQ(monster.ObjectId, id.Full);
  EXPECT_EQ(monster.Hp, 80);
  EXPECT_EQ(monster.HpMax, 100);
  EXPECT_EQ(monster.Level, 3);
  // 1.5 has an exact float form, so plain equality works here.
  EXPECT_EQ(monster.X, 1.5f);
  EXPECT_EQ(monster.Mp, 0);
}

TEST(GObjectDataTest, ChangeHandlersGetTheOldValueAndTheBagsValueAsItCame) {
  GMonsterData monster;
  monster.Hp = 120;
  GPropertyNotifier notifier;
  std::vector<std::string> calls;
  // Builds a handler that writes "name old -> new" into calls. The name is captured by value
  // because the returned handler outlives this call; calls is captured by reference and must
  // outlive the notifier's use of it.
  auto record = [&](const char* name) {
    return [&calls, name](const GBagValue& o, const GBagValue& n) {
      calls.push_back(std::string(name) + " " + protojson::BagValueText(o) + " -> " + protojson::BagValueText(n));
    };
  };
  EXPECT_TRUE(notifier.Register<GUnitData>("Hp", record("Hp")));
  EXPECT_FALSE(notifier.Register<GUnitData>("Hp", record("second")));  // the first stays
  EXPECT_FALSE(notifier.Register<GMonsterData>("Gold", record("Gold")));  // not a monster's property
  EXPECT_TRUE(notifier.Register<GUnitData>("RunSpeed", record("RunSpeed")));
  EXPECT_TRUE(notifier.HasHandler("Hp"));
  EXPECT_FALSE(notifier.HasHandler("Power"));

  // A whole number for a float: stored as the float, the handler sees the bag's integer.
  EXPECT_EQ(notifier.NotifyChangeProperty(monster, GPropertyBag{{"Hp", 50.0}, {"Power", int64_t{7}}, {"RunSpeed", int64_t{4}}}), 0u);
  // Power has no handler, so it is stored without leaving a line. The calls follow the order of
  // the bag.
  EXPECT_EQ(calls, (std::vector<std::string>{"Hp 120 -> 50", "RunSpeed 0 -> 4"}));
  EXPECT_EQ(monster.Hp, 50);
  EXPECT_EQ(monster.Power, 7);
  EXPECT_EQ(monster.RunSpeed, 4.0f);

  // Handlers are by name, for a model of any class.
  GPlayerData player;
  calls.clear();
  // The handler was registered through GUnitData and first used with a monster; the same notifier
  // serves a player. The return value counts skipped values, here none.
  EXPECT_EQ(notifier.NotifyChangeProperty(player, GPropertyBag{{"Hp", int64_t{1}}}), 0u);
  EXPECT_EQ(player.Hp, 1);
  EXPECT_EQ(calls, std::vector<std::string>{"Hp 0 -> 1"});
}

TEST(GObjectDataTest, ABadValueIsSkippedAndTheRestOfTheBagApplies) {
  // Written and skipped values go into one list, so their order relative to each other is checked
  // too.
  struct Log : GPropertyNotifier::Observer {
    std::vector<std::string> lines;
    void OnWritten(std::string_view p, const GBagValue& o, const GBagValue& n) override {
      lines.push_back("wrote " + std::string(p) + " " + protojson::BagValueText(o) + " -> " + protojson::BagValueText(n));
    }
    void OnSkipped(std::string_view p, const GBagValue& v, const std::string&) override {
      lines.push_back("skipped " + std::string(p) + " " + protojson::BagValueText(v));
    }
  } log;
  GMonsterData monster;
  monster.Level = 3;
  monster.Mp = 9;
  GPropertyNotifier notifier;
  int levelCalls = 0;
  notifier.Register<GUnitData>("Level", [&](const GBagValue&, const GBagValue&) { ++levelCalls; });
  // Each entry takes a different way: a plain number, unreadable text, an unknown name, a null, a
  // number beyond 32 bits (2^40 = 1099511627776), numeric text and an enumeration value.
  GPropertyBag bag{{"Hp", int64_t{1}},        {"Level", std::string("x")}, {"Unknown", int64_t{5}},
                   {"Mp", GBagValue{}},        {"HpMax", int64_t{1} << 40}, {"MpMax", std::string("12")},
                   {"Flags", int64_t{4096}}};
  // The three are Level, Mp and HpMax. The unknown name is neither counted nor reported to the
  // observer.
  EXPECT_EQ(notifier.NotifyChangeProperty(monster, bag, &log), 3u);
  EXPECT_EQ(monster.Hp, 1);
  EXPECT_EQ(monster.Level, 3);
  EXPECT_EQ(monster.Mp, 9);  // a null for a number is no value
  EXPECT_EQ(monster.HpMax, 0);  // out of range
  EXPECT_EQ(monster.MpMax, 12);  // text that is a number converts
  EXPECT_EQ(monster.Flags, UnitFlags::SystemBot);
  // A skipped value changes nothing, so the handler for Level must not run.
  EXPECT_EQ(levelCalls, 0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"wrote Hp 0 -> 1", "skipped Level x", "skipped Mp null",
                                                 "skipped HpMax 1099511627776", "wrote MpMax 0 -> 12",
                                                 "wrote Flags 0 -> 4096"}));
}

TEST(GObjectDataTest, ModelsTravelWithOwnMembersBeforeInheritedOnes) {
  GItemData item;
  item.ObjectId = 0x4000000005000001;
  item.TableId = 5;
  // The two flags together give the 513 in the text below; enumerations travel as numbers.
  item.Flags = ItemFlags::Equipped | ItemFlags::Equip2;
  // GItemData's own members run from TableId to ExpireTime, followed by the inherited ObjectId,
  // position and Head. An absent date is written as null and a whole float keeps its ".0". The
  // text is compared exactly, so adding or moving a member means changing it here.
  const char* body =
      R"({"TableId":5,"Level":0,"Exp":0,"School":0,"StackCount":0,"Flags":513,"Slot":0,"Socket01":0,"SocketLv01":0,)"
      R"("SocketExp01":0,"Socket02":0,"SocketLv02":0,"SocketExp02":0,"Socket03":0,"SocketLv03":0,"SocketExp03":0,)"
      R"("ExpireTime":null,"ObjectId":4611686018511273985,"X":0.0,"Y":0.0,"Z":0.0,"Head":0.0})";
  EXPECT_EQ(protojson::Write(item), body);
  auto back = protojson::Parse<GItemData>(body);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Flags, item.Flags);
  EXPECT_EQ(back->ObjectId, item.ObjectId);
}

TEST(GObjectDataTest, AGuildListsItsPlainFieldsFirst) {
  GGuildData g;
  g.GuildId = 9;
  g.Name = "길드";
  GGuildMemberInfo m;
  m.PlayerId = 3;
  m.Name = "a";
  m.Grade = 1;
  g.Members.push_back(m);
  g.Spells = {11};
  const char* body =
      R"({"Members":[{"Grade":1,"PlayerId":3,"Level":0,"Name":"a","GuildName":"","Avatar":0,"FieldId":0,)"
      R"("ChannelId":0,"Job":0,"LogoutTime":0}],"Spells":[11],"GuildId":9,"Name":"길드","Emblem":0,"Level":0,)"
      R"("Score":0,"MaxScore":0,"KavraId":0,"Ranking":0,"IsFreeJoin":false,"Comment":"","PrevCheckInCount":0,)"
      R"("CheckInCount":0,"MemberCountCur":0,"MemberCountMax":0,"IsCanAttendance":false,"IsCanReward":false})";
  EXPECT_EQ(protojson::Write(g), body);
  auto back = protojson::Parse<GGuildData>(body);
  ASSERT_TRUE(back);
  // Asserted because the next lines read Members[0].
  ASSERT_EQ(back->Members.size(), 1u);
  EXPECT_EQ(back->Members[0].Grade, 1);
  EXPECT_EQ(back->Members[0].Name, "a");

  // 4294967295 is the largest uint32_t; reading card values as signed 32-bit numbers would lose
  // it.
  auto deck = protojson::Parse<GCardDeck>(R"({"Id":"d1","Cards":[4294967295,1],"Index":2})");
  ASSERT_TRUE(deck);
  EXPECT_EQ(deck->Cards, (std::vector<uint32_t>{4294967295u, 1}));
}

TEST(GObjectDataTest, APlayerModelReadsItsOptionalDate) {
  // The device clock is shared by the whole process. It gets a fixed time and a nine-hour offset,
  // the same as the +0900 in the text, so that the result does not depend on the machine.
  engine::DeviceClock::SetSource([] { return engine::DateTime(2015, 1, 1); }, engine::TimeSpan(9, 0, 0));
  auto p = protojson::Parse<GPlayerData>(R"({"Name":"전사","RaidExpire":"\/Date(1420070400000+0900)\/","Gold":10})");
  // Reset before the first ASSERT, which would leave the test on failure and keep the fixed clock
  // in place for later tests.
  engine::DeviceClock::Reset();
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->RaidExpire);
  // The offset in the text marks the date as local but does not shift it: the milliseconds remain
  // the UTC instant, 2015-01-01T00:00:00Z.
  EXPECT_TRUE(p->RaidExpire->IsLocal());
  EXPECT_EQ(p->RaidExpire->UnixMs(), 1420070400000);
  EXPECT_EQ(p->Gold, 10);
  EXPECT_EQ(p->Name, "전사");
}

}  // namespace
