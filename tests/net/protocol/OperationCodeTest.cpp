/*
 * Checks that the operation and error codes keep their numbers and names, and that conversion
 * between code and text works both ways. The code list macros are expanded into plain tables,
 * which loops then compare with the enum values, the name lookup and the parsers. Sets filled in
 * those loops reveal duplicates through their size. Smaller hand-written tables repeat selected
 * codes as literals, so a change in the lists themselves is noticed as well. Values without a name
 * are checked separately, since they must still produce readable text.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/GFormat.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/OperationCode.h"

namespace {

// The code lists as data: one row per code, checked in loops (assertions
// expanded per code would make this file slow to compile).
template <class E>
struct CodeRow {
  E code;
  int32_t value;
  const char* name;
};
// The stringized name ties the text to the enumerator: LOGIN_AUTH with 50 becomes
// {OperationCode::LOGIN_AUTH, 50, "LOGIN_AUTH"}.
#define G_ROW_OP(name, value) {OperationCode::name, value, #name},
#define G_ROW_ERR(name, value) {ErrorCode::name, value, #name},
const CodeRow<OperationCode> kOperationCodes[] = {G_OPERATION_CODES(G_ROW_OP)};
const CodeRow<ErrorCode> kErrorCodes[] = {G_ERROR_CODES(G_ROW_ERR)};
#undef G_ROW_OP
#undef G_ROW_ERR

TEST(OperationCodeTest, HasEveryNamedCodeWithItsValueAndFitsTheFrameField) {
  // Duplicates collapse in these sets, so two codes sharing a value would leave 260 values instead
  // of 261. The totals below must be raised when a code is added.
  std::set<int32_t> values;
  std::set<std::string_view> names;
  for (const auto& row : kOperationCodes) {
    values.insert(row.value);
    names.insert(row.name);
    EXPECT_EQ(static_cast<int32_t>(row.code), row.value) << row.name;
    EXPECT_EQ(EnumName(row.code), row.name);
    EXPECT_EQ(ParseOperationCode(row.name), row.code) << row.name;
    // The upper bound is the largest value that 16 bits can hold, 65535.
    EXPECT_LE(row.value, 0xFFFF) << row.name;
  }
  EXPECT_EQ(values.size(), 261u);
  EXPECT_EQ(names.size(), 261u);
  // The set is ordered, so its last element is the largest code.
  EXPECT_EQ(*values.rbegin(), 6003);
  EXPECT_TRUE(enumnames::IsAscending(EnumNameEntries(OperationCode{})));
}

// Spellings such as SATGE and MEMEBER are deliberate here: the name is what ToString returns and
// what parsing accepts, so correcting one would change the text form of the code.
TEST(OperationCodeTest, KeepsIrregularNamesLetterForLetter) {
  struct Case {
    OperationCode code;
    int32_t value;
    const char* name;
  };
  const Case cases[] = {
      {OperationCode::None, 0, "None"},
      {OperationCode::Test, 1, "Test"},
      {OperationCode::LOGIN_AUTH, 50, "LOGIN_AUTH"},
      {OperationCode::PLAYER_SELECT, 103, "PLAYER_SELECT"},
      {OperationCode::CREATE_OBJECT, 400, "CREATE_OBJECT"},
      {OperationCode::CARD_USE, 504, "CARD_USE"},
      {OperationCode::SATGE_LOG_UPDATE, 618, "SATGE_LOG_UPDATE"},
      {OperationCode::ITEM_UNEQUIPALL, 923, "ITEM_UNEQUIPALL"},
      {OperationCode::MAIL_SEND_GUILDMEMEBER, 956, "MAIL_SEND_GUILDMEMEBER"},
      {OperationCode::MSN_CANCEL, 969, "MSN_CANCEL"},
      {OperationCode::GUILD_SKILL_UP, 1050, "GUILD_SKILL_UP"},
      {OperationCode::MILITARY_GROW, 1163, "MILITARY_GROW"},
      {OperationCode::SYSTEM_NOTICE, 6003, "SYSTEM_NOTICE"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int32_t>(c.code), c.value) << c.name;
    EXPECT_EQ(ToString(c.code), c.name);
  }
}

TEST(OperationCodeTest, AValueWithoutANameStaysItsNumberInEveryText) {
  // 7000 lies above the largest named code, 6003. EnumName answers with an empty text, whereas
  // ToString and Format fall back to the decimal number.
  auto unnamed = static_cast<OperationCode>(7000);
  EXPECT_EQ(ToString(unnamed), "7000");
  EXPECT_EQ(EnumName(unnamed), "");
  EXPECT_EQ(GFormat::Format("op {0}", unnamed), "op 7000");
  EXPECT_EQ(GFormat::Format("op {0}", OperationCode::PLAYER_LIST), "op PLAYER_LIST");
  // Parsing is case-sensitive, so the lower-case form of an existing name is rejected.
  EXPECT_FALSE(ParseOperationCode("player_list"));
}

TEST(ErrorCodeTest, HasEveryNamedCodeWithItsValue) {
  std::set<int32_t> values;
  for (const auto& row : kErrorCodes) {
    values.insert(row.value);
    EXPECT_EQ(static_cast<int32_t>(row.code), row.value) << row.name;
    EXPECT_EQ(EnumName(row.code), row.name);
    EXPECT_EQ(ParseErrorCode(row.name), row.code) << row.name;
  }
  EXPECT_EQ(values.size(), 149u);
  // These numbers are holes in the list and must stay unused; 603, for instance, sits directly
  // below LowClientVersion.
  for (int32_t gap : {603, 855, 1402}) EXPECT_EQ(values.count(gap), 0u) << gap;
  EXPECT_TRUE(enumnames::IsAscending(EnumNameEntries(ErrorCode{})));
}

TEST(ErrorCodeTest, NamesAreTheContractOfErrorHandling) {
  struct Case {
    ErrorCode code;
    int32_t value;
    const char* name;
  };
  // The literals are written out by hand, odd spellings included, so renaming or renumbering one
  // of these errors fails here even if the code list stays consistent with itself.
  const Case cases[] = {
      {ErrorCode::Success, 0, "Success"},
      {ErrorCode::InternalError, 500, "InternalError"},
      {ErrorCode::LowClientVersion, 604, "LowClientVersion"},
      {ErrorCode::NotExitsCardInHands, 800, "NotExitsCardInHands"},
      {ErrorCode::CardRecall_Error, 818, "CardRecall_Error"},
      {ErrorCode::ArleadyInvitedOther, 907, "ArleadyInvitedOther"},
      {ErrorCode::ItemInValidEqupSlot, 1003, "ItemInValidEqupSlot"},
      {ErrorCode::Guild_LeaderChange_RequireLevel, 1418, "Guild_LeaderChange_RequireLevel"},
      {ErrorCode::Chat_NotConnectPlayer, 1701, "Chat_NotConnectPlayer"},
      {ErrorCode::TimedOut, 10035, "TimedOut"},
      {ErrorCode::ConnectionRefused, 10061, "ConnectionRefused"},
      {ErrorCode::UnknownError, 77777, "UnknownError"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int32_t>(c.code), c.value) << c.name;
    EXPECT_EQ(ToString(c.code), c.name);
    EXPECT_EQ(ParseErrorCode(c.name), c.code);
  }
  // A hole in the list has no name and therefore prints as its number.
  EXPECT_EQ(ToString(static_cast<ErrorCode>(603)), "603");
}

}  // namespace
