/*
 * Checks text conversion, enumeration conversion and flag arithmetic. The main test is a table
 * that runs GUtil::TryParse by runtime type and compares the std::any it fills, including what is
 * left there after a failure. The enumeration tests cover the more lenient StringToEnum, which
 * takes numbers and lists and logs a warning when it fails. The flag tests use raw bit patterns,
 * so that sign extension and 64-bit values are covered too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/EnumerationExtensions.h"
#include "core/GLog.h"
#include "core/GUtil_Parse.h"
#include "masterdata/types/Type_Price.h"
#include "support/EngineTest.h"

namespace {

// A type with its own TryParse, as the commands' custom argument types have.
struct Coordinates {
  int x = 0, y = 0;
  // Splits at the first colon and converts each side as an int, so "3:4" gives 3 and 4 while "3-4"
  // has no separator and fails. The output is written only after both sides have converted.
  static bool TryParse(std::string_view s, Coordinates& out) {
    auto sep = s.find(':');
    if (sep == std::string_view::npos) return false;
    std::any a, b;
    if (!GUtil::TryParse(GType::Of<int>(), s.substr(0, sep), a) || !GUtil::TryParse(GType::Of<int>(), s.substr(sep + 1), b))
      return false;
    out = {std::any_cast<int>(a), std::any_cast<int>(b)};
    return true;
  }
  bool operator==(const Coordinates&) const = default;
};

// Has no TryParse of its own, so it stands for a type that cannot be converted from text.
struct NoParse {};

// The values used in the table are exact in their types, so == compares them.
template <class... Ts>
void ExpectSameValue(const std::any& expected, const std::any& actual) {
  (
      [&] {
        // The pointer form of any_cast gives null for a type that is not held, so of the listed
        // types only the one stored in expected is compared. The cast of actual throws on a
        // different type, so the caller must check that the types match first.
        if (auto* e = std::any_cast<Ts>(&expected)) {
          EXPECT_TRUE(std::any_cast<Ts>(actual) == *e);
        }
      }(),
      ...);
}

}  // namespace

class GUtilParseTest : public testsupport::EngineTest {};

TEST_F(GUtilParseTest, TextConvertsByTypeAsTheCommandsNeedIt) {
  struct Case {
    const GType& type;
    std::string text;
    bool ok;
    std::any expected;  // empty: the value must be none
  };
  // A failed conversion leaves the type's default value, but an enumeration or a type without a
  // parser leaves no value at all. Group commas are accepted for float and refused for int.
  // Overflow fails, as in -0.01e311, which is -1e309, but underflow succeeds with zero, as in
  // 12345e-330. Enumerations need one exact name here: other casing, numbers and lists are
  // refused.
  const Case cases[] = {
      {GType::Of<int>(), "42", true, 42},
      {GType::Of<int>(), "4x", false, 0},
      {GType::Of<int>(), "  -7 ", true, -7},
      {GType::Of<int>(), "+5", true, 5},
      {GType::Of<int>(), "1,000", false, 0},
      {GType::Of<int>(), "2147483648", false, 0},
      {GType::Of<int>(), "", false, 0},
      {GType::Of<uint32_t>(), "-1", false, 0u},
      {GType::Of<uint32_t>(), "4294967295", true, 4294967295u},
      {GType::Of<int64_t>(), "-9223372036854775808", true, INT64_MIN},
      {GType::Of<float>(), "1,234.5", true, 1234.5f},
      {GType::Of<float>(), "-.5", true, -0.5f},
      {GType::Of<float>(), "1e3", true, 1000.0f},
      {GType::Of<float>(), "1.5.2", false, 0.0f},
      {GType::Of<float>(), "1e", false, 0.0f},
      {GType::Of<double>(), " 3.25 ", true, 3.25},
      {GType::Of<double>(), "1e400", false, 0.0},
      {GType::Of<double>(), "-0.01e311", false, 0.0},
      {GType::Of<double>(), "1e-400", true, 0.0},
      {GType::Of<double>(), "12345e-330", true, 0.0},
      {GType::Of<float>(), "1e39", false, 0.0f},
      {GType::Of<bool>(), "TRUE", true, true},
      {GType::Of<bool>(), " false ", true, false},
      {GType::Of<bool>(), "yes", false, false},
      {GType::Of<std::string>(), " any text ", true, std::string(" any text ")},
      {GType::Of<Type_Price>(), "Gold", true, Type_Price::Gold},
      {GType::Of<Type_Price>(), "gold", false, {}},
      {GType::Of<Type_Price>(), "1", false, {}},
      {GType::Of<Type_Price>(), "Gold, Crystal", false, {}},
      {GType::Of<Coordinates>(), "3:4", true, Coordinates{3, 4}},
      {GType::Of<Coordinates>(), "3-4", false, Coordinates{}},
      {GType::Of<NoParse>(), "x", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type.name()) + " <- '" + c.text + "'");
    std::any val = 123;  // must be replaced in every case
    EXPECT_EQ(GUtil::TryParse(c.type, c.text, val), c.ok);
    if (!c.expected.has_value()) {
      EXPECT_FALSE(val.has_value());
      continue;
    }
    // An assertion, because the value comparison below would throw on a type mismatch.
    ASSERT_EQ(val.type(), c.expected.type());
    // A type used in the table must also be listed here; one that is missing would have its value
    // compared with nothing.
    ExpectSameValue<int, uint32_t, int64_t, float, double, bool, std::string, Type_Price, Coordinates>(c.expected, val);
  }
}

TEST_F(GUtilParseTest, TryParseGenericGivesTheDefaultWhenTheTextDoesNotConvert) {
  int v = 9;
  EXPECT_TRUE(GUtil::TryParseGeneric(" 12", v));
  EXPECT_EQ(v, 12);
  EXPECT_FALSE(GUtil::TryParseGeneric("twelve", v));
  // The 12 from the call before must not survive the failure.
  EXPECT_EQ(v, 0);
  Type_Price p = Type_Price::Dena;
  EXPECT_FALSE(GUtil::TryParseGeneric("Nothing", p));
  EXPECT_EQ(p, Type_Price::None);
}

TEST_F(GUtilParseTest, EnumerationsConvertFromNumbersAndNames) {
  EnableLog();
  EXPECT_EQ(GUtil::IndexToEnum<Type_Price>(6), Type_Price::Dena);
  // A number without a name is kept as it is and not turned into None; as text it becomes its
  // digits.
  EXPECT_EQ(static_cast<int>(GUtil::IndexToEnum<Type_Price>(40)), 40);
  EXPECT_EQ(GUtil::EnumToString<Type_Price>(2), "Crystal");
  EXPECT_EQ(GUtil::EnumToString<Type_Price>(40), "40");

  EXPECT_EQ(GUtil::StringToEnum<Type_Price>("Mileage"), Type_Price::Mileage);
  EXPECT_EQ(GUtil::StringToEnum<Type_Price>(" 7 "), Type_Price::DarkStone);
  // Names in a list are combined bit by bit: 1 | 2 = 3.
  EXPECT_EQ(static_cast<int>(GUtil::StringToEnum<Type_Price>("Gold, Crystal")), 3);
  // The conversions up to here succeed, so none of them may have logged.
  EXPECT_TRUE(m_console->lines().empty());

  struct Bad {
    const char* text;
    const char* reason;
  };
  // The three ways to fail are an unknown name, as case matters, blank text, and a number outside
  // the 32-bit range.
  for (const Bad& b : {Bad{"gold", "Requested value 'gold' was not found."},
                       Bad{"  ", "Must specify valid information for parsing in the string."},
                       Bad{"99999999999", "too large or too small"}}) {
    SCOPED_TRACE(b.text);
    // Cleared for each case, so that a warning from the previous one cannot satisfy the checks.
    m_console->Clear();
    EXPECT_EQ(GUtil::StringToEnum<Type_Price>(b.text), Type_Price::None);
    EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "can not enum convert fail. Type_Price."));
    EXPECT_TRUE(m_console->Contains(b.reason));
  }
}

TEST_F(GUtilParseTest, FlagOperationsWorkOnTheBitPatterns) {
  // Has no named members; the values are bit patterns cast through U.
  enum class Unit : int32_t {};
  auto U = [](int v) { return static_cast<Unit>(v); };
  using namespace EnumerationExtensions;
  EXPECT_TRUE(Has(U(0b0110), U(0b0100)));
  // Has needs all the asked bits: 0110 contains only one of the two in 1100. Missing is the
  // opposite answer for the same pair.
  EXPECT_FALSE(Has(U(0b0110), U(0b1100)));
  EXPECT_TRUE(Missing(U(0b0110), U(0b1100)));
  // HasModify holds when the first value has the flag and the second lacks it. MissingModify holds
  // when the first lacks it and the second has it.
  EXPECT_TRUE(HasModify(U(0b0110), U(0b0010), U(0b0100)));
  EXPECT_FALSE(HasModify(U(0b0110), U(0b0110), U(0b0100)));
  EXPECT_TRUE(MissingModify(U(0b0010), U(0b0110), U(0b0100)));
  EXPECT_FALSE(MissingModify(U(0b0110), U(0b0010), U(0b0100)));

  // 31 is the five lowest bits, and 31 + 512 = 543, so Task adds the single bit 512.
  EXPECT_EQ(Add(static_cast<eGLog>(31), eGLog::Task), static_cast<eGLog>(543));
  EXPECT_EQ(Remove(static_cast<eGLog>(543), eGLog::Task), static_cast<eGLog>(31));

  // 64-bit enumerations keep their top bits; smaller ones are sign-extended.
  enum class Wide : uint64_t { Top = 0x8000000000000000ull, Low = 1 };
  EXPECT_EQ(Add(Wide::Top, Wide::Low), static_cast<Wide>(0x8000000000000001ull));
  // The top bit does not fit a signed 64-bit number, so this value is held on the unsigned side.
  EXPECT_TRUE(_Value(Wide::Top).Unsigned.has_value());
  EXPECT_EQ(*_Value(static_cast<eGLog>(-1)).Signed, -1);
  // -1 has all its bits set, so it contains any flag.
  EXPECT_TRUE(Has(static_cast<eGLog>(-1), eGLog::TapJoyLog));
}
