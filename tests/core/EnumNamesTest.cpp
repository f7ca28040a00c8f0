/*
 * Checks that an enumeration and its name table, both generated from one value list, agree with
 * each other. Two small enumerations cover the list macros themselves: the underlying type, gaps,
 * negative values and the lookup of values without a name. The program's own enumerations are then
 * wrapped by TableOf into Table records of one common type, collected by AllTables, and run
 * through a single loop that goes from value to name and back. An enumeration takes part in that
 * loop only if AllTables lists it.
 */
#include "core/EnumNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "account/DPCountry.h"
#include "account/DPErrorCode.h"
#include "account/DPLocale.h"
#include "account/DPLoginType.h"
#include "account/DPRequestTypeTag.h"
#include "account/eDPClassType.h"
#include "masterdata/store/GLocalSortMgr.h"
#include "masterdata/types/MasterDataTypes.h"
#include "net/protocol/EnumParse.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/OperationCode.h"
#include "startup/eModeType.h"
#include "ui/framework/eNOTIFY_MSG.h"

// The test's enumerations outside the file's unnamed namespace: their name
// functions (EnumName, ToString), defined for every enumeration, need no use here.
namespace enumnames_test {

// A small list with what the form must carry: a narrow unsigned type, a gap, a
// negative value in a signed one, and a value written through an earlier name.
#define G_TEST_SMALL_VALUES(X) \
  X(Zero, 0) \
  X(One, 1) \
  X(Far, 40000) \
  X(Last, Far + 1)
// Far and Last lie above 32767, the largest int16_t, so they come back as 40000 and 40001 only if
// the unsigned type is respected when values are widened to int64_t.
G_ENUM(eTestSmall, uint16_t, G_TEST_SMALL_VALUES)
G_ENUM_TABLE(eTestSmall, G_TEST_SMALL_VALUES)

#define G_TEST_SIGNED_VALUES(X) \
  X(Below, -5) \
  X(Zero, 0)
G_ENUM(eTestSigned, int8_t, G_TEST_SIGNED_VALUES)
G_ENUM_TABLE(eTestSigned, G_TEST_SIGNED_VALUES)

}  // namespace enumnames_test

namespace {

using enumnames_test::eTestSmall;
using enumnames_test::eTestSigned;

TEST(EnumNamesTest, OneListDefinesTheEnumerationAndItsNames) {
  // These checks run at compile time: a wrong underlying type or value stops the build instead of
  // failing a test.
  static_assert(std::is_same_v<std::underlying_type_t<eTestSmall>, uint16_t>);
  static_assert(std::is_same_v<std::underlying_type_t<eTestSigned>, int8_t>);
  static_assert(static_cast<int>(eTestSmall::Last) == 40001);
  static_assert(NamedEnum<eTestSmall>);

  const std::vector<std::pair<int64_t, std::string_view>> small = {{0, "Zero"}, {1, "One"}, {40000, "Far"},
                                                                   {40001, "Last"}};
  std::vector<std::pair<int64_t, std::string_view>> read;
  for (const EnumNameEntry& e : EnumNameEntries(eTestSmall{})) read.emplace_back(e.value, e.name);
  EXPECT_EQ(read, small);

  EXPECT_EQ(EnumName(eTestSigned::Below), "Below");
  // The int8_t value must be widened with its sign: -5 has to stay -5 in the int64_t entry and not
  // turn into 251.
  EXPECT_EQ(EnumNameEntries(eTestSigned{}).front().value, -5);
  // 2 falls in the gap between One and Far. EnumName answers with an empty text, while ToString
  // falls back to the number, so its result can be printed for any value.
  EXPECT_EQ(EnumName(static_cast<eTestSmall>(2)), "");
  EXPECT_EQ(ToString(static_cast<eTestSmall>(2)), "2");
  EXPECT_EQ(ToString(eTestSmall::Far), "Far");
}

// Hides the enumeration type behind int64_t values and std::function, so that tables of different
// enumerations fit in one vector and one loop can check them.
struct Table {
  std::string enumName;
  // Only a view: the entries belong to the enumeration's own table and must outlive this record.
  std::span<const EnumNameEntry> entries;
  std::function<std::string_view(int64_t)> nameOf;
  std::function<std::optional<int64_t>(std::string_view)> valueOf;
};

template <NamedEnum E>
Table TableOf(std::string enumName) {
  return {std::move(enumName), EnumNameEntries(E{}), [](int64_t v) { return EnumName(static_cast<E>(v)); },
          [](std::string_view name) -> std::optional<int64_t> {
            // An unknown name stays an empty optional instead of becoming a number, so it can't be
            // mistaken for a real value such as 0.
            std::optional<E> e = ParseEnumName<E>(name);
            if (!e) return std::nullopt;
            return static_cast<int64_t>(*e);
          }};
}

std::vector<Table> AllTables() {
  std::vector<Table> tables = {
#define G_TABLE_OF(E, LIST) TableOf<E>(#E),
      G_MASTER_DATA_TYPES(G_TABLE_OF)
#undef G_TABLE_OF
      TableOf<OperationCode>("OperationCode"),
      TableOf<ErrorCode>("ErrorCode"),
      TableOf<ObjectTypeId>("ObjectTypeId"),
      TableOf<eModeType>("eModeType"),
      TableOf<eNOTIFY_MSG>("eNOTIFY_MSG"),
      TableOf<GLocalSortType>("GLocalSortType"),
      TableOf<DPRequestTypeTag>("DPRequestTypeTag"),
      TableOf<DPErrorCode>("DPErrorCode"),
      TableOf<DPLoginType>("DPLoginType"),
      TableOf<DPCountry>("DPCountry"),
      TableOf<DPLocale>("DPLocale"),
      TableOf<eDPClassType>("eDPClassType"),
  };
  return tables;
}

TEST(EnumNamesTest, EveryTableIsAscendingAndRoundTripsNamesAndValues) {
  for (const Table& t : AllTables()) {
    SCOPED_TRACE(t.enumName);
    // Has to be an assertion that ends the test: the loop's last check calls back() on the
    // entries, which is undefined for an empty span.
    ASSERT_FALSE(t.entries.empty());
    EXPECT_TRUE(enumnames::IsAscending(t.entries));
    std::set<std::string_view> names;
    for (const EnumNameEntry& e : t.entries) {
      EXPECT_TRUE(names.insert(e.name).second) << e.name;
      EXPECT_EQ(t.nameOf(e.value), e.name) << e.value;
      EXPECT_EQ(t.valueOf(e.name), e.value) << e.name;
    }
    // The value just past the last one has no name.
    EXPECT_EQ(t.nameOf(t.entries.back().value + 1), "");
  }
}

}  // namespace
