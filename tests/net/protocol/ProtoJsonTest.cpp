// The body rules of message records, shown on small records made for the test.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include <boost/json.hpp>

#include "engine/DateTime.h"
#include "net/protocol/CardGuid.h"
#include "net/protocol/GPosition.h"
#include "net/protocol/ObjectGuid.h"
#include "core/codec/ProtoJson.h"
#include "core/codec/ProtoJsonImpl.h"
#include "net/protocol/RequestBase.h"

namespace {

// The values are single bits, so a combination such as 2049, which is C plus A, has no enumerator
// of its own and must travel as a plain number.
enum class TestFlags : int32_t { A = 1, B = 2, C = 2048 };

// Gathers the different wire forms in one record: signed and unsigned integers, both
// floating-point widths, texts, dates, optionals, a list, a nested record and a map of property
// bags.
struct TRGolden {
  int32_t Level = 0;
  uint64_t ObjectId = 0;
  int64_t CardId = 0;
  float Speed = 0;
  float Ratio = 0;
  float Tiny = 0;
  double Exact = 0;
  bool Alive = false;
  std::string Name;
  std::optional<std::string> Memo;
  TestFlags Flags{};
  GDateTime When;
  std::optional<GDateTime> Expire;
  std::vector<uint64_t> Targets;
  GPosition Pos;
  GOrderedMap<uint64_t, GPropertyBag> Objects;

  // The round-trip test compares whole records with this, so a new member is covered by the
  // comparison without further work.
  bool operator==(const TRGolden&) const = default;
};
// Members are written in the order listed here, and kGoldenBody depends on that order.
BOOST_DESCRIBE_STRUCT(TRGolden, (),
                      (Level, ObjectId, CardId, Speed, Ratio, Tiny, Exact, Alive, Name, Memo, Flags, When, Expire,
                       Targets, Pos, Objects))

struct TRBase {
  int32_t BaseProp = 0;
  std::vector<int32_t> BaseField;
};
// BaseField is marked as a plain field, which moves it ahead of the unmarked members in the body.
BOOST_DESCRIBE_STRUCT(TRBase, (), (BaseProp, BaseField))
PROTO_PLAIN_FIELDS(TRBase, BaseField)

struct TRDerived : TRBase {
  int32_t OwnProp = 0;
  std::vector<int32_t> OwnField;
};
BOOST_DESCRIBE_STRUCT(TRDerived, (TRBase), (OwnProp, OwnField))
PROTO_PLAIN_FIELDS(TRDerived, OwnField)

struct TRAuth {
  // An absent value shows the difference between the two writers: Write gives null, while
  // WriteWebLogin leaves the member out.
  std::optional<std::string> HHSD;
  std::string LoginId;
  int32_t Os = 0;
  std::vector<int32_t> List;
  std::vector<int32_t> Empty;
  GPosition Pos;
};
BOOST_DESCRIBE_STRUCT(TRAuth, (), (HHSD, LoginId, Os, List, Empty, Pos))

struct TRIds {
  ObjectGuid Owner;
  CardGuid Card;
  std::map<int32_t, std::string> Names;
  uint32_t Count = 0;
  // Two names that differ only in case show that an exact match is preferred to one that ignores
  // case.
  int32_t Hp = 0;
  int32_t hp = 0;
  std::optional<int32_t> Maybe;
  std::vector<GPosition> Path;
};
BOOST_DESCRIBE_STRUCT(TRIds, (), (Owner, Card, Names, Count, Hp, hp, Maybe, Path))

struct TRInit {
  // The initializers differ from the types' empty values, so a test can tell a member that kept
  // its initial value from one that was emptied by a null.
  int32_t Level = 5;
  bool On = true;
  TestFlags Flags = TestFlags::B;
  std::string Name = "init";
  std::optional<int32_t> Opt = 3;
  std::vector<int32_t> List{1, 2};
  GPosition Pos{1, 2, 3};
  float F = 1;
};
BOOST_DESCRIBE_STRUCT(TRInit, (), (Level, On, Flags, Name, Opt, List, Pos, F))

}  // namespace

// TRBase is not registered, because its members reach the body through TRDerived, which names it
// as a described base.
PROTO_JSON_RECORD(TRGolden)
PROTO_JSON_RECORD(TRDerived)
PROTO_JSON_RECORD(TRAuth)
PROTO_JSON_RECORD(TRIds)
PROTO_JSON_RECORD(TRInit)

namespace {

class ProtoJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed offset of nine hours makes the local date texts, such as "+0900", independent of the
    // machine that runs the test.
    engine::DeviceClock::SetSource([] { return engine::DateTime(2015, 1, 1); }, engine::TimeSpan(9, 0, 0));
  }
  // The clock source is static and outlives the fixture object, so it has to be put back for later
  // tests.
  void TearDown() override { engine::DeviceClock::Reset(); }

  static TRGolden Golden() {
    TRGolden g;
    g.Level = 7;
    // This value is above the signed 64-bit maximum, so it comes out right only when written as
    // unsigned.
    g.ObjectId = 0xF160000000000001;
    CardGuid card(0x80000000u, 1234u);
    // The flag occupies the low bits below the number: 1234 times 256 is 315904, and Protected
    // adds 1. With the top bit set, the signed result is -9223372036854775808 + 315905 =
    // -9223372036854459903.
    card.SetFlag(CardFlag::Protected);
    g.CardId = card;
    g.Speed = 3;
    g.Ratio = 0.1f;
    g.Tiny = 1e-5f;
    g.Exact = 0.1;
    g.Alive = true;
    // Quotes, a line break and Korean letters together check that the first two are escaped while
    // the letters stay as UTF-8.
    g.Name = "용사 \"A\"\n";
    g.Flags = static_cast<TestFlags>(2049);
    // The instant is 2015-01-01 00:00:00 UTC, and the default kind writes it without an offset.
    g.When = GDateTime::FromUnixMs(1420070400000);
    // The second target is the largest unsigned 64-bit value.
    g.Targets = {1, 18446744073709551615ull};
    g.Pos = GPosition(1.5f, 2, -3.25f, 90);
    g.Objects[0xF160000000000001].insert_or_assign("Hp", int64_t{120});
    g.Objects[0xF160000000000001].insert_or_assign("Name", std::string("고블린"));
    return g;
  }
};

// This is the exact expected text, without spaces. Whole floats keep ".0", absent optionals are
// null, slashes in dates are escaped and the object ids become quoted keys. The mangling test also
// starts from it.
constexpr const char* kGoldenBody =
    R"({"Level":7,"ObjectId":17392901760904855553,"CardId":-9223372036854459903,"Speed":3.0,"Ratio":0.1,)"
    R"("Tiny":1E-05,"Exact":0.1,"Alive":true,"Name":"용사 \"A\"\n","Memo":null,"Flags":2049,)"
    R"("When":"\/Date(1420070400000)\/","Expire":null,"Targets":[1,18446744073709551615],)"
    R"("Pos":{"X":1.5,"Y":2.0,"Z":-3.25,"Heading":90.0},)"
    R"("Objects":{"17392901760904855553":{"Hp":120,"Name":"고블린"}}})";

TEST_F(ProtoJsonTest, WritesEveryMemberCompactlyInItsWireFormAndReadsItBack) {
  TRGolden g = Golden();
  // Writing and reading are each checked against the fixed text, so a mistake made the same way in
  // both directions cannot cancel out.
  EXPECT_EQ(protojson::Write(g), kGoldenBody);

  TRGolden back;
  std::string error;
  ASSERT_EQ(protojson::Read(kGoldenBody, back, &error), protojson::ReadStatus::Record) << error;
  EXPECT_EQ(back, g);
}

TEST_F(ProtoJsonTest, WritesLocalDatesWithTheDeviceOffsetAndReadsThemAsTheSameInstant) {
  TRGolden g;
  // The same instant is stored once as local and once as the default kind. Only the local one gets
  // "+0900", and its milliseconds still count from the UTC epoch, so the offset is not added to
  // them.
  g.When = GDateTime::FromUnixMs(1420070400000, GDateTime::Kind::Local);
  g.Expire = GDateTime::FromUnixMs(1420070400000);
  std::string body = protojson::Write(g);
  EXPECT_NE(body.find(R"("When":"\/Date(1420070400000+0900)\/","Expire":"\/Date(1420070400000)\/")"),
            std::string::npos)
      << body;

  auto back = protojson::Parse<TRGolden>(body);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->When.UnixMs(), 1420070400000);
  EXPECT_TRUE(back->When.IsLocal());
  // Midnight UTC plus the nine-hour device offset gives 9 o'clock for the local date.
  EXPECT_EQ(back->When.ToDateTime().Hour(), 9);
  EXPECT_FALSE(back->Expire->IsLocal());
  EXPECT_EQ(engine::ToString(back->Expire->ToDateTime()), "2015-01-01 00:00:00");

  // ISO 8601 is read too.
  auto iso = protojson::Parse<TRGolden>(R"({"When":"2015-01-01T09:00:00+09:00","Expire":"2015-01-01T00:00:00Z"})");
  ASSERT_TRUE(iso);
  // 09:00 at +09:00 and 00:00Z name the same instant, so both members must give equal
  // milliseconds.
  EXPECT_EQ(iso->When.UnixMs(), 1420070400000);
  EXPECT_TRUE(iso->When.IsLocal());
  EXPECT_EQ(iso->Expire->UnixMs(), 1420070400000);
}

TEST_F(ProtoJsonTest, WritesNumbersInTheirRoundTripForm) {
  struct Case {
    float f;
    const char* text;
  };
  // The cases fit a rule of seven significant digits when they read back as the same float, and
  // nine otherwise: 0.1 stays short, while a third needs 0.333333343. 1e7 takes the exponent form,
  // yet 16777216 needs more than seven digits and stays plain. Whole numbers without an exponent
  // get ".0".
  const Case cases[] = {{3, "3.0"},           {0.1f, "0.1"},         {1e-5f, "1E-05"},       {0.0001f, "0.0001"},
                        {-2.5f, "-2.5"},      {1e7f, "1E+07"},       {123456.7f, "123456.7"}, {16777216.0f, "16777216.0"},
                        {0.3f, "0.3"},        {3.4028235e38f, "3.40282347E+38"},              {0, "0.0"},
                        {1.0f / 3, "0.333333343"}};
  for (const Case& c : cases) {
    TRInit r;
    r.F = c.f;
    std::string body = protojson::Write(r);
    // F is the last member, so the closing brace pins the end of the number; without it, "0.3"
    // would also be found in "0.333333343".
    std::string expected = std::string("\"F\":") + c.text + "}";
    EXPECT_NE(body.find(expected), std::string::npos) << body << " for " << c.text;
    auto back = protojson::Parse<TRInit>(body);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->F, c.f) << c.text;
  }
  // The values JSON numbers cannot hold travel as texts.
  for (float special : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
    TRInit r;
    r.F = special;
    auto back = protojson::Parse<TRInit>(protojson::Write(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->F, special);
  }
  EXPECT_EQ(protojson::Parse<TRGolden>(R"({"Exact":"-Infinity"})")->Exact, -std::numeric_limits<double>::infinity());
  EXPECT_EQ(protojson::Parse<TRGolden>(R"({"Exact":"Infinity"})")->Exact, std::numeric_limits<double>::infinity());
  // NaN is not equal to itself, so only isnan can check it.
  EXPECT_TRUE(std::isnan(protojson::Parse<TRGolden>(R"({"Exact":"NaN"})")->Exact));
  TRGolden d;
  d.Exact = 1.0 / 3;
  // A double that does not survive the short form is written with 17 significant digits. The comma
  // again pins the end of the number.
  EXPECT_NE(protojson::Write(d).find("\"Exact\":0.33333333333333331,"), std::string::npos);
  d.Exact = 1e20;
  EXPECT_NE(protojson::Write(d).find("\"Exact\":1E+20,"), std::string::npos);
}

TEST_F(ProtoJsonTest, WritesPlainFieldsFirstAndOwnMembersBeforeInheritedOnes) {
  TRDerived d;
  d.BaseProp = 1;
  d.BaseField = {2};
  d.OwnProp = 3;
  d.OwnField = {4};
  // The marked fields of both classes come first, then the others, and within each group the
  // derived class precedes its base.
  const char* body = R"({"OwnField":[4],"BaseField":[2],"OwnProp":3,"BaseProp":1})";
  EXPECT_EQ(protojson::Write(d), body);
  auto back = protojson::Parse<TRDerived>(body);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->BaseProp, 1);
  EXPECT_EQ(back->BaseField, std::vector<int32_t>{2});
  EXPECT_EQ(back->OwnProp, 3);
  EXPECT_EQ(back->OwnField, std::vector<int32_t>{4});
}

TEST_F(ProtoJsonTest, TheWebLoginFormIsIndentedAndLeavesOutNullMembers) {
  TRAuth a;
  a.LoginId = "dev01";
  a.Os = 1;
  a.List = {1, 2};
  EXPECT_EQ(protojson::Write(a),
            R"({"HHSD":null,"LoginId":"dev01","Os":1,"List":[1,2],"Empty":[],)"
            R"("Pos":{"X":0.0,"Y":0.0,"Z":0.0,"Heading":0.0}})");
  // An absent optional disappears, but an empty list stays as "[]" on one line, and zero numbers
  // are kept. Nesting adds two spaces per level.
  EXPECT_EQ(protojson::WriteWebLogin(a),
            "{\n"
            "  \"LoginId\": \"dev01\",\n"
            "  \"Os\": 1,\n"
            "  \"List\": [\n"
            "    1,\n"
            "    2\n"
            "  ],\n"
            "  \"Empty\": [],\n"
            "  \"Pos\": {\n"
            "    \"X\": 0.0,\n"
            "    \"Y\": 0.0,\n"
            "    \"Z\": 0.0,\n"
            "    \"Heading\": 0.0\n"
            "  }\n"
            "}");
  EXPECT_EQ(protojson::Write(RequestBase{}), R"({"HHSD":null})");
  // When its only member is left out, the object closes on the same line, without a line break
  // inside.
  EXPECT_EQ(protojson::WriteWebLogin(RequestBase{}), "{}");
  auto back = protojson::Parse<TRAuth>(protojson::WriteWebLogin(a));
  ASSERT_TRUE(back);
  // The member left out by the writer reads back as absent, so nothing is lost by omitting it.
  EXPECT_FALSE(back->HHSD);
  EXPECT_EQ(back->List, (std::vector<int32_t>{1, 2}));
}

TEST_F(ProtoJsonTest, IdsTravelAsTheirRawNumbersAndMapKeysAsDecimalText) {
  TRIds r;
  // The expected number is 0xF160 in the top 16 bits, 1001 shifted left by 24 bits and 7 at the
  // bottom: 17392901760904855552 + 16793993216 + 7 = 17392901777698848775.
  r.Owner = ObjectGuid::GetMonsterId(7, 1001);
  r.Card = CardGuid(0x80000000u, 1234u);
  r.Names = {{-3, "a"}, {10, "b"}};
  std::string body = protojson::Write(r);
  // Searching backwards from position 0 can match only at the start, so this is a prefix check and
  // ignores the members that follow.
  EXPECT_EQ(body.rfind(R"({"Owner":17392901777698848775,"Card":-9223372036854459904,"Names":{"-3":"a","10":"b"},)", 0),
            0u)
      << body;
  auto back = protojson::Parse<TRIds>(body);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Owner, r.Owner);
  EXPECT_EQ(back->Card.Full, r.Card.Full);
  EXPECT_EQ(back->Names, r.Names);
}

TEST_F(ProtoJsonTest, ReadsMembersByExactNameThenIgnoringCaseAndSkipsUnknownOnes) {
  auto r = protojson::Parse<TRIds>(
      R"({"count":5,"Unknown":[1,{"a":[2,3]}],"HP":1,"hp":2,"Other":{"x":null},"PATH":[{"x":1,"z":2}]})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Count, 5u);
  EXPECT_EQ(r->Hp, 1);  // no member is called HP: the first that matches without case
  EXPECT_EQ(r->hp, 2);  // an exact match wins
  ASSERT_EQ(r->Path.size(), 1u);
  // The nested record's names ignore case as well, and the missing Y keeps its zero.
  EXPECT_EQ(r->Path[0], GPosition(1, 0, 2));
}

TEST_F(ProtoJsonTest, AKeyMatchesAMemberOnlyWhenItIsTheWholeNameInAnyCase) {
  struct Case {
    const char* body;
    uint32_t count;
    int32_t hp;
  };
  const Case cases[] = {
      {R"({"coun":5})", 0, 0},    // a prefix of "Count"
      {R"({"COUNTS":5})", 0, 0},  // "Count" is a prefix of the key
      {R"({"h":5})", 0, 0},
      {R"({"COUNT":5,"hP":6})", 5, 6},
  };
  for (const Case& c : cases) {
    auto r = protojson::Parse<TRIds>(c.body);
    ASSERT_TRUE(r) << c.body;
    EXPECT_EQ(r->Count, c.count) << c.body;
    // The sum is compared because a key such as "hP" may go to either of the two members; which
    // one takes it is not the point here.
    EXPECT_EQ(r->Hp + r->hp, c.hp) << c.body;
  }
}

TEST_F(ProtoJsonTest, ToleratesWhitespaceAndComments) {
  // Block comments are accepted before, inside and after the object, and line comments up to the
  // line break.
  auto r = protojson::Parse<TRIds>(" /* head */ {\n \"Count\" : 3 , // line\n \"Hp\":4 }\n /* tail */ \n");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Count, 3u);
  EXPECT_EQ(r->Hp, 4);
}

// A null leaves numbers, booleans and enumerations at their initial values, but it clears the
// text, the list, the optional and the nested record.
TEST_F(ProtoJsonTest, NullMakesOptionalsAbsentAndEmptiesContainersButKeepsScalars) {
  auto r = protojson::Parse<TRInit>(
      R"({"Level":null,"On":null,"Flags":null,"F":null,"Name":null,"Opt":null,"List":null,"Pos":null})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Level, 5);
  EXPECT_TRUE(r->On);
  EXPECT_EQ(r->Flags, TestFlags::B);
  EXPECT_EQ(r->F, 1);
  EXPECT_EQ(r->Name, "");
  EXPECT_FALSE(r->Opt);
  EXPECT_TRUE(r->List.empty());
  EXPECT_EQ(r->Pos, GPosition());

  // A member missing from the body is different from a null one: it keeps its initializer, even
  // for texts and lists.
  auto empty = protojson::Parse<TRInit>("{}");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->Name, "init");
  EXPECT_EQ(empty->List, (std::vector<int32_t>{1, 2}));
}

TEST_F(ProtoJsonTest, ConvertsNumbersToTheMemberType) {
  auto r = protojson::Parse<TRInit>(R"({"Level":2.5,"F":7,"Flags":6})");
  ASSERT_TRUE(r);
  // Rounding 2.5 gives 2 and the 3.5 below gives 4. Truncation would turn 3.5 into 3, and rounding
  // halves up would turn 2.5 into 3.
  EXPECT_EQ(r->Level, 2);  // halves round to even
  EXPECT_EQ(r->F, 7.0f);
  EXPECT_EQ(static_cast<int32_t>(r->Flags), 6);  // a value without a name stays the number
  EXPECT_EQ(protojson::Parse<TRInit>(R"({"Level":3.5})")->Level, 4);
}

// An empty body, blank space and null all mean that there is no record, a result kept apart from
// Error so that callers can tell an absent body from a broken one.
TEST_F(ProtoJsonTest, GivesNoRecordForAnEmptyBodyOrNull) {
  TRInit r;
  EXPECT_EQ(protojson::Read("", r), protojson::ReadStatus::NoRecord);
  EXPECT_EQ(protojson::Read(" \n", r), protojson::ReadStatus::NoRecord);
  EXPECT_EQ(protojson::Read("null", r), protojson::ReadStatus::NoRecord);
  EXPECT_FALSE(protojson::Parse<TRInit>("null"));
}

TEST_F(ProtoJsonTest, OnlyANullBodyIsNoRecordANullMemberIsPartOfARecord) {
  struct Case {
    const char* body;
    protojson::ReadStatus status;
    int32_t level;  // of the target afterwards: 1 when left untouched, 5 a fresh record's
  };
  const Case cases[] = {
      {"null", protojson::ReadStatus::NoRecord, 1},
      {" /* none */ null \n", protojson::ReadStatus::NoRecord, 1},
      {R"({"Name":null})", protojson::ReadStatus::Record, 5},
      {R"({"Pos":null,"Level":7})", protojson::ReadStatus::Record, 7},
      {R"({"Unknown":{"a":null}})", protojson::ReadStatus::Record, 5},
      {"[null]", protojson::ReadStatus::Error, 1},
      {"null null", protojson::ReadStatus::Error, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    TRInit r;
    // The value 1 differs from the initializer 5, so the outcome shows whether Read replaced the
    // target. A successful read starts from a fresh record instead of merging: {"Name":null}
    // leaves Level at 5, not 1.
    r.Level = 1;
    EXPECT_EQ(protojson::Read(c.body, r), c.status);
    EXPECT_EQ(r.Level, c.level);
  }
}

TEST_F(ProtoJsonTest, ReadsTheMembersThatFollowASkippedUnknownValueHoweverDeepItIs) {
  // The known members stand behind the unknown values, so a skip that ends one bracket too early
  // or too late would lose Count or Hp.
  const char* bodies[] = {
      R"({"Unknown":{"a":{"b":1}},"Count":5,"Hp":3})",
      R"({"Unknown":{"a":{"b":{"c":[1,{"d":{"e":2}}]}},"f":3},"Count":5,"Hp":3})",
      R"({"Unknown":[[1],[2,[{"x":{}}]]],"Count":5,"Hp":3})",
      R"({"Unknown":{},"Count":5,"Unknown2":[],"Hp":3})",
      R"({"Path":[{"X":1,"Unknown":{"q":{"r":1}},"Z":2}],"Count":5,"Hp":3})",
  };
  for (const char* body : bodies) {
    SCOPED_TRACE(body);
    auto r = protojson::Parse<TRIds>(body);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Count, 5u);
    EXPECT_EQ(r->Hp, 3);
  }
  // The last body puts the unknown value inside a list element, where the skip must return to the
  // nested record and not to the outer one.
  auto r = protojson::Parse<TRIds>(bodies[4]);
  ASSERT_EQ(r->Path.size(), 1u);
  EXPECT_EQ(r->Path[0], GPosition(1, 0, 2));  // the nested record's member after the skipped one
}

TEST_F(ProtoJsonTest, FailsTheWholeRecordOnBadInputAndLeavesTheTargetUntouched) {
  // The brackets sit under an unknown member, which shows that the depth limit also holds for
  // values that are only skipped.
  std::string deep = R"({"Unknown":)" + std::string(200, '[') + std::string(200, ']') + "}";
  const char* cases[] = {
      R"({"Level":1} x)",                      // trailing text
      R"({"Level":1}{})",                      // a second value
      R"({"Level":"5"})",                      // text into a number
      R"({"Level":2147483648})",               // out of the member's range
      R"({"Level":true})",                     // a boolean into a number
      R"({"List":{}})",                        // an object where a list is expected
      R"({"Pos":[1]})",                        // an array where a record is expected
      R"({"Name":5})",                         // a number into a text
      R"({"Level":1,)",                        // cut short
      R"({"Level":18446744073709551616})",     // beyond the unsigned 64-bit range
      R"([1,2])",                              // not an object
      "{\"Name\":\"\xff\"}",                   // not UTF-8
      R"({"Flags":1.5})",                      // a fraction into an enumeration
      deep.c_str(),                            // nested too deep
  };
  // Several bodies assign a valid Level before the fault appears, as in {"Level":1} followed by x.
  // The value 42 must survive, so the target may change only after the whole body has been
  // accepted.
  for (const char* body : cases) {
    TRInit r;
    r.Level = 42;
    std::string error;
    EXPECT_EQ(protojson::Read(body, r, &error), protojson::ReadStatus::Error) << body;
    EXPECT_FALSE(error.empty()) << body;
    EXPECT_EQ(r.Level, 42) << body;
    EXPECT_EQ(r.List, (std::vector<int32_t>{1, 2})) << body;
  }
  // A map key must be a complete number within the member's key type; 2147483648 is one more than
  // int32_t can hold.
  for (const char* key : {"12x", "", "1.5", "2147483648"})
    EXPECT_FALSE(protojson::Parse<TRIds>(std::string(R"({"Names":{")") + key + R"(":"a"}})")) << '"' << key << '"';
  std::string error;
  EXPECT_FALSE(protojson::Parse<TRIds>(R"({"Names":{"x":"a"}})", &error));
  // The message has to quote the offending key so that it can be found in a large body.
  EXPECT_NE(error.find("\"x\""), std::string::npos) << error;
  // Negative numbers are refused for unsigned members instead of wrapping round to large values.
  EXPECT_FALSE(protojson::Parse<TRIds>(R"({"Count":-1})"));
  EXPECT_FALSE(protojson::Parse<TRIds>(R"({"Owner":-1})"));
}

TEST_F(ProtoJsonTest, MangledBodiesGiveARecordOrAnErrorNeverACrash) {
  const std::string golden = kGoldenBody;
  // The fixed seed makes the 3000 bodies the same on each run, so a failure can be repeated.
  uint32_t seed = 12345;
  // The comma expression advances the seed and then returns its upper 24 bits, because the low
  // bits of such a generator repeat after short periods.
  auto next = [&] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
  const char alphabet[] = "{}[]\":,0123456789-.eE nulltruefalse\\/x\xff";
  for (int i = 0; i < 3000; ++i) {
    std::string body = golden;
    int edits = 1 + static_cast<int>(next() % 4);
    // An earlier edit may have erased the whole body, and the remainder by its size would then
    // divide by zero.
    for (int e = 0; e < edits && !body.empty(); ++e) {
      size_t at = next() % body.size();
      // An edit replaces one character, removes up to eight, or inserts one. Taking one off the
      // size of the alphabet excludes its terminating zero.
      switch (next() % 3) {
        case 0: body[at] = alphabet[next() % (sizeof alphabet - 1)]; break;
        case 1: body.erase(at, 1 + next() % 8); break;
        default: body.insert(at, 1, alphabet[next() % (sizeof alphabet - 1)]); break;
      }
    }
    TRGolden r;
    std::string error;
    auto status = protojson::Read(body, r, &error);
    // Other results need no check, since some edits leave a valid body; what matters is that the
    // call returns, and that an error explains itself.
    if (status == protojson::ReadStatus::Error) {
      EXPECT_FALSE(error.empty()) << body;
    }
  }
}

TEST_F(ProtoJsonTest, TypesBagValuesByTheirJsonForm) {
  auto r = protojson::Parse<TRGolden>(
      R"({"Objects":{"5":{"i":-5,"max":9223372036854775807,"big":9223372036854775808,"d":1.5,"e":1e2,)"
      R"("s":"x","t":"\/Date(0)\/","b":true,"n":null,"o":{"k":[1,2.5]}}}})");
  ASSERT_TRUE(r);
  const GPropertyBag& bag = r->Objects.find(5u)->second;
  // Bag values have no declared type, so the text decides. Whole numbers become int64_t, or
  // uint64_t from 9223372036854775808 upwards; a fraction or an exponent gives a double; a text in
  // the date form becomes a date; an object is kept as a JSON node.
  ASSERT_EQ(bag.size(), 10u);
  EXPECT_EQ(std::get<int64_t>(bag.find("i")->second), -5);
  EXPECT_EQ(std::get<int64_t>(bag.find("max")->second), 9223372036854775807);
  EXPECT_EQ(std::get<uint64_t>(bag.find("big")->second), 9223372036854775808ull);
  EXPECT_EQ(std::get<double>(bag.find("d")->second), 1.5);
  EXPECT_EQ(std::get<double>(bag.find("e")->second), 100.0);
  EXPECT_EQ(std::get<std::string>(bag.find("s")->second), "x");
  EXPECT_EQ(std::get<GDateTime>(bag.find("t")->second).UnixMs(), 0);
  EXPECT_TRUE(std::get<bool>(bag.find("b")->second));
  EXPECT_TRUE(IsNull(bag.find("n")->second));
  const GJsonNode& node = std::get<GJsonNode>(bag.find("o")->second);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->at("k").at(1).as_double(), 2.5);

  // Writing must keep those types for the next reader: the double read from 1e2 comes back as
  // 100.0, since a bare 100 would be read as an integer.
  std::string body = protojson::Write(*r);
  EXPECT_NE(body.find(R"({"5":{"i":-5,"max":9223372036854775807,"big":9223372036854775808,"d":1.5,"e":100.0,)"
                      R"("s":"x","t":"\/Date(0)\/","b":true,"n":null,"o":{"k":[1,2.5]}}})"),
            std::string::npos)
      << body;
}

TEST_F(ProtoJsonTest, ReadsTheCorrectlyRoundedValueOfLongNumbers) {
  // The list includes the smallest normal double, the largest finite one and the smallest
  // subnormal, where a small rounding error would change the value or turn it into zero or
  // infinity.
  const double values[] = {0.1, 1.0 / 3, 2.2250738585072014e-308, 1.7976931348623157e308, 5e-324, 123456789.123456789};
  for (double v : values) {
    TRGolden g;
    g.Exact = v;
    auto back = protojson::Parse<TRGolden>(protojson::Write(g));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Exact, v);
  }
}

// Short plain decimals take a quicker way than long ones; both must give the
// correctly rounded value, for double and float members alike.
TEST_F(ProtoJsonTest, ReadsDecimalsOfEveryLengthCorrectlyRounded) {
  // The lengths surround the limits of exact arithmetic: float holds whole numbers exactly up to
  // 16777216, double up to 9007199254740992, and 10 to the power 22 is the largest power of ten
  // that a double represents exactly.
  const char* texts[] = {"0.5", "-37.125", "102.25", "-0.0", "0.1", "0.3", "2.675", "1.0000001",
                         "16777215.5", "16777217.5", "0.1234567891",           // around float's exact digits and powers
                         "9007199254740991.5", "9007199254740.993",            // around double's exact digits
                         "0.0000000000000000000001", "0.00000000000000000000001",  // 22 and 23 decimals
                         "123456789012345.6", "1.5e3", "-2.5E-3"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    auto r = protojson::Parse<TRGolden>(std::string(R"({"Exact":)") + text + R"(,"Speed":)" + text + "}");
    ASSERT_TRUE(r);
    double d = 0;
    float f = 0;
    std::from_chars(text, text + std::strlen(text), d);
    // The float is parsed from the text directly and not narrowed from the double, because
    // rounding twice can give a different last bit.
    std::from_chars(text, text + std::strlen(text), f);
    EXPECT_EQ(r->Exact, d);
    EXPECT_EQ(r->Speed, f);
    // The sign is compared separately because -0.0 equals 0.0, so EXPECT_EQ would not notice a
    // lost minus.
    EXPECT_EQ(std::signbit(r->Exact), std::signbit(d));
    EXPECT_EQ(std::signbit(r->Speed), std::signbit(f));
  }
}

// A bag keeps its keys in the body's order; a key given again keeps its place
// and takes the later value; escaped keys read as their text.
TEST_F(ProtoJsonTest, BagKeysKeepTheirOrderAndTheLastValue) {
  auto r = protojson::Parse<TRGolden>(R"({"Objects":{"5":{"a":1,"b\u0041":2,"a":3,"\u00e9":4}}})");
  ASSERT_TRUE(r);
  const GPropertyBag& bag = r->Objects.find(5u)->second;
  std::vector<std::string> keys;
  for (const auto& [k, v] : bag) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "bA", "\xC3\xA9"}));
  EXPECT_EQ(std::get<int64_t>(bag.find("a")->second), 3);
  EXPECT_EQ(std::get<int64_t>(bag.find("bA")->second), 2);
}

}  // namespace
