// The op code to body table: against the protocol's table in
// fixtures/net/opcode_bodies.txt, its own consistency, and every message
// record being carried somewhere.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "net/protocol/NDSessionInfo.h"
#include "net/protocol/OpCodeBodies.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/GuildMessages.h"
#include "net/protocol/records/ItemMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/SocialMessages.h"
#include "net/protocol/records/StageMessages.h"

namespace {

// CHAT_MESSAGE accepts two records as its request, and the second of them is also its reply, so
// the request check has to look at the alternative body as well as the main one. These checks run
// at compile time, so a wrong pairing stops the build.
static_assert(IsRequestBodyOf<OperationCode::CHAT_MESSAGE, NDChat>);
static_assert(IsRequestBodyOf<OperationCode::CHAT_MESSAGE, NDChatReponse>);
static_assert(IsReplyBodyOf<OperationCode::CHAT_MESSAGE, NDChatReponse>);
static_assert(IsReplyBodyOf<OperationCode::PLAYER_CREATE, PlayerDispData>);
// The direction counts: the record that is this op code's reply must be refused as its request.
static_assert(!IsRequestBodyOf<OperationCode::PLAYER_CREATE, PlayerDispData>);
static_assert(IsRequestBodyOf<OperationCode::PLAYER_LIST, NoBody>);
// NoBody, for a message that travels empty, is accepted as a request body, while the NotSent
// marker is refused here, so a sender cannot pass the marker as if it were a body.
static_assert(!IsRequestBodyOf<OperationCode::CURRENCY_LOG, NotSent>);
static_assert(std::is_same_v<OpCodeBody<OperationCode::MSN_CANCEL>::Request, NDMsnDecline>);
static_assert(!OpCodeBody<OperationCode::CARD_DECK_UPDATE>::ReplyRead);

// The words must match the fixture's spelling exactly, since whole rows are compared as text. A
// value outside the four falls out of the switch and gives "?".
const char* FlowText(MessageFlow f) {
  switch (f) {
    case MessageFlow::NotUsed: return "not-used";
    case MessageFlow::ClientToServer: return "client-to-server";
    case MessageFlow::ServerToClient: return "server-to-client";
    case MessageFlow::Both: return "both";
  }
  return "?";
}

// A row that claims a record but has no descriptor gives "<no record>", so the fault appears as a
// text difference instead of a null dereference.
std::string BodyText(OpCodeBodyRow::Form form, const protojson::RecordType* record) {
  switch (form) {
    case OpCodeBodyRow::Form::NotSent: return "-";
    case OpCodeBodyRow::Form::NoBody: return "empty";
    case OpCodeBodyRow::Form::Record: return record ? record->name() : "<no record>";
  }
  return "?";
}

// A row in the fixture's words.
std::string RowText(const OpCodeBodyRow& r) {
  // The fields are code, flow, request and reply, one space apart. A client-to-server message
  // without a body reads "NAME client-to-server empty -". The alternative request record is not
  // part of this text.
  std::string s = ToString(r.Code) + " " + FlowText(r.Flow) + " " + BodyText(r.Request, r.RequestRecord) + " " +
                  BodyText(r.Reply, r.ReplyRecord);
  // The suffix appears only on rows whose reply is not read, so ordinary fixture lines end after
  // the reply.
  if (!r.ReplyRead) s += " unread";
  return s;
}

// Plain fixture lines are compared with the table in order, while lines starting with
// "alternative" are gathered by code and matched separately, because RowText leaves alternatives
// out.
TEST(OpCodeBodies, EveryRowAgreesWithTheProtocolTable) {
  std::ifstream in(std::string(TEST_FIXTURES_DIR) + "/net/opcode_bodies.txt");
  ASSERT_TRUE(in.good());
  std::vector<std::string> expected;
  std::map<std::string, std::string> alternatives;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string first, code, record;
    words >> first;
    // Such a line has the form "alternative CODE RECORD". Any other line is kept whole, so its
    // spacing must be the same as RowText's.
    if (first == "alternative") {
      words >> code >> record;
      alternatives[code] = record;
    } else {
      expected.push_back(line);
    }
  }
  const auto rows = OpCodeBodyRows();
  std::vector<std::string> actual;
  for (const OpCodeBodyRow& r : rows) {
    actual.push_back(RowText(r));
    if (r.RequestAlternativeRecord) {
      auto it = alternatives.find(ToString(r.Code));
      // This has to be an ASSERT, because the next line dereferences the iterator.
      ASSERT_NE(it, alternatives.end()) << ToString(r.Code);
      EXPECT_EQ(r.RequestAlternativeRecord->name(), it->second);
      // Matched entries are removed, so whatever remains after the loop is an alternative that the
      // fixture declares and the table lacks.
      alternatives.erase(it);
    }
  }
  EXPECT_TRUE(alternatives.empty());
  // The sizes must agree before the loop, which indexes both vectors with the same i.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_EQ(actual[i], expected[i]);
}

TEST(OpCodeBodies, OneRowPerNamedOpCodeFoundByItsCode) {
  const auto rows = OpCodeBodyRows();
  const auto names = EnumNameEntries(OperationCode{});
  ASSERT_EQ(rows.size(), names.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    // Rows must stand in the same order as the enum's name entries, so an added op code needs its
    // row at the matching position.
    EXPECT_EQ(static_cast<int64_t>(rows[i].Code), names[i].value);
    // The comparison is by address, so OpCodeBodyRows must give a view of the very storage that
    // FindOpCodeBody points into, not a copy of the rows.
    EXPECT_EQ(FindOpCodeBody(rows[i].Code), &rows[i]);
  }
  // One unnamed value lies just above Test, which is 1, and the other lies above the largest code;
  // both must give null rather than a neighbouring row.
  EXPECT_EQ(FindOpCodeBody(static_cast<OperationCode>(2)), nullptr);
  EXPECT_EQ(FindOpCodeBody(static_cast<OperationCode>(9999)), nullptr);
}

TEST(OpCodeBodies, EachSideTravelsAsTheFlowSays) {
  using F = OpCodeBodyRow::Form;
  for (const OpCodeBodyRow& r : OpCodeBodyRows()) {
    SCOPED_TRACE(RowText(r));
    const bool sends = r.Request != F::NotSent;
    const bool receives = r.Reply != F::NotSent;
    // Flow repeats what the two forms already say, so the two must change together: a row whose
    // Request is NoBody still counts as sending, and only NotSent means that nothing travels.
    EXPECT_EQ(sends, r.Flow == MessageFlow::ClientToServer || r.Flow == MessageFlow::Both);
    EXPECT_EQ(receives, r.Flow == MessageFlow::ServerToClient || r.Flow == MessageFlow::Both);
    // The descriptor pointers are set exactly when the form is Record, which lets other code test
    // the pointer alone.
    EXPECT_EQ(r.RequestRecord != nullptr, r.Request == F::Record);
    EXPECT_EQ(r.ReplyRecord != nullptr, r.Reply == F::Record);
    // Marking a reply as unread makes sense only where a record arrives, so it may not be combined
    // with NoBody or NotSent.
    if (!r.ReplyRead) {
      EXPECT_EQ(r.Reply, F::Record);
    }
  }
}

// The records that a record carries inside it, at any depth.
void CollectNested(const protojson::Type& type, std::set<const protojson::Type*>& seen) {
  // The kind decides which static_cast is valid. Wrappers are followed to their inner type, for a
  // map only to its value, and the scalar kinds end the walk in the default case.
  switch (type.kind()) {
    case protojson::Kind::Optional:
      CollectNested(static_cast<const protojson::OptionalType&>(type).inner(), seen);
      break;
    case protojson::Kind::List:
      CollectNested(static_cast<const protojson::ListType&>(type).element(), seen);
      break;
    case protojson::Kind::Map:
      CollectNested(static_cast<const protojson::MapType&>(type).value(), seen);
      break;
    case protojson::Kind::Record:
      // The set doubles as the visited mark: a record seen before is not entered again, which ends
      // the recursion for records that contain themselves.
      if (!seen.insert(&type).second) break;
      for (const protojson::Member& m : static_cast<const protojson::RecordType&>(type).members())
        CollectNested(*m.type, seen);
      break;
    default:
      break;
  }
}

// The trailing comma lets the expanded record lists follow one another directly inside the
// initializer.
#define OPCODE_TEST_RECORD(T) &protojson::RecordTypeOf<T>(),

TEST(OpCodeBodies, EveryMessageRecordIsCarriedOrDeclaredForNoMessage) {
  const std::vector<const protojson::RecordType*> records = {
      G_COMBAT_MESSAGE_RECORDS(OPCODE_TEST_RECORD) G_CARD_MESSAGE_RECORDS(OPCODE_TEST_RECORD)
          G_LOGIN_MESSAGE_RECORDS(OPCODE_TEST_RECORD) G_STAGE_MESSAGE_RECORDS(OPCODE_TEST_RECORD)
              G_SOCIAL_MESSAGE_RECORDS(OPCODE_TEST_RECORD) G_ITEM_MESSAGE_RECORDS(OPCODE_TEST_RECORD)
                  G_GUILD_MESSAGE_RECORDS(OPCODE_TEST_RECORD) G_QUEST_MESSAGE_RECORDS(OPCODE_TEST_RECORD)
                      OPCODE_TEST_RECORD(NDSessionInfo)};
  // The records the protocol declares that no message of the client carries,
  // not even inside another record, and the two that travel only as the base
  // of other records (their members are written as those records' own).
  const std::set<std::string> carriedByNone = {
      "NDCardList", "NDLoginResult", "NDStoreToStore", "NDPhase", "NDGameDeckShow", "NDGameStart",
      "NDGameFail", "NDStageTimeUpdate", "NDMailId", "NDMsn", "NDMsnCancel", "NDMsnSuggest",
      "NDItemUpgradeLevel3", "NDGuildDisband", "NDGuildEmblemChange", "NDGuildQueryMember", "NDGuildSummary",
      "MissionData",
      "NDRewardData", "NDSessionInfo"};

  std::set<const protojson::Type*> carried;
  for (const OpCodeBodyRow& r : OpCodeBodyRows()) {
    // The alternative request counts as a carrier too; without it, a record sent only that way
    // would seem to be carried by no message.
    for (const protojson::RecordType* t : {r.RequestRecord, r.RequestAlternativeRecord, r.ReplyRecord}) {
      if (t) CollectNested(*t, carried);
    }
  }
  for (const protojson::RecordType* t : records) {
    // Lookup is by descriptor address, so RecordTypeOf must return the same object here as the one
    // the table rows and members point to.
    const bool isCarried = carried.count(t) != 0;
    // With two bools, EXPECT_NE means exactly one holds. A record neither carried nor listed
    // fails, and so does a listed one that some message has begun to carry, which keeps the
    // exception list current.
    EXPECT_NE(isCarried, carriedByNone.count(t->name()) != 0) << t->name();
  }
}

}  // namespace
