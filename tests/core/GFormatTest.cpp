#include "core/GFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

struct FormatCase {
  const char* format;
  std::vector<GFormatArg> args;
  const char* expected;
};

std::string Formatted(const FormatCase& c, std::string* error = nullptr) {
  std::string out;
  EXPECT_TRUE(GFormat::TryFormat(c.format, c.args, out, error)) << c.format << ": " << (error ? *error : "");
  return out;
}

TEST(GFormat, CompositeItemsTakeArgumentsByIndexWithAlignmentAndBraces) {
  const FormatCase cases[] = {
      {"{0}", {5}, "5"},
      {"{1}{0}", {"a", "b"}, "ba"},
      {"{0} and {0}", {7}, "7 and 7"},
      {"{0,5}|", {5}, "    5|"},
      {"{0,-5}|", {5}, "5    |"},
      {"{0, 3 }|", {"ab"}, " ab|"},
      {"{0,4}|", {"가나"}, "  가나|"},  // widths count UTF-16 units, not bytes
      {"{{{0}}}", {5}, "{5}"},
      {"{{0}}", {5}, "{0}"},
      {"[{0}]{1}[-]", {"FF0000", "전사"}, "[FF0000]전사[-]"},
      {"{0}", {true}, "True"},
      {"{0}", {nullptr}, ""},
      {"{0:D2}", {"text"}, "text"},  // texts ignore format texts
      {"no items", {}, "no items"},
  };
  for (const auto& c : cases) EXPECT_EQ(Formatted(c), c.expected) << c.format;
}

TEST(GFormat, NumbersFollowTheFixedCultureFormats) {
  const FormatCase cases[] = {
      {"{0:#,##0}", {1234567}, "1,234,567"},
      {"{0:#,##0}", {0}, "0"},
      {"{0:#,##0}", {-1234}, "-1,234"},
      {"{0:#,##0}", {999}, "999"},
      {"{0:#,##0}", {2.5}, "3"},  // halves away from zero
      {"{0:#,##0}", {-2.5}, "-3"},
      {"{0:#,##0}", {std::numeric_limits<int64_t>::min()}, "-9,223,372,036,854,775,808"},
      {"{0:#,##0}", {std::numeric_limits<uint64_t>::max()}, "18,446,744,073,709,551,615"},
      {"{0:#,###}", {1234}, "1,234"},
      {"{0:#,###}", {0}, ""},
      {"{0:D2}", {5}, "05"},
      {"{0:D2}", {-5}, "-05"},
      {"{0:D2}", {123}, "123"},
      {"{0:D}", {uint8_t{7}}, "7"},
      {"{0:F1}", {2.25}, "2.3"},
      {"{0:F2}", {1.005}, "1.01"},  // on 15 significant digits, as the platform did
      {"{0:F2}", {3}, "3.00"},
      {"{0:F}", {1.5f}, "1.50"},
      {"{0:F1}", {-0.04}, "0.0"},  // no "-0"
      {"{0:0}", {-0.4}, "0"},
      {"{0:N0}", {1234.5}, "1,235"},
      {"{0:N2}", {1234.5}, "1,234.50"},
      {"{0:N1}", {-1234567}, "-1,234,567.0"},
      {"{0:#.0}", {0.5}, ".5"},
      {"{0:#.0}", {12.34}, "12.3"},
      {"{0:0.00}", {3}, "3.00"},
      {"{0:0.##}", {2.5f}, "2.5"},
      {"{0:00}", {7}, "07"},
      {"{0:0%}", {0.25}, "25%"},
      {"{0:#,##0,}", {1234567}, "1,235"},  // a comma before the point divides by 1000
      {"{0:#,##0;(#,##0)}", {-5}, "(5)"},
      {"{0:#,##0;(#,##0);zero}", {0}, "zero"},
      {"{0:'x'#}", {5}, "x5"},
      {"{0:+0}", {5}, "+5"},
      {"{0}", {1.5f}, "1.5"},
      {"{0}", {0.1f + 0.2f}, "0.3"},  // 7 significant digits for a float
      {"{0}", {0.1 + 0.2}, "0.3"},    // 15 for a double
      {"{0}", {1e21}, "1E+21"},
      {"{0}", {0.0001}, "0.0001"},
      {"{0}", {0.00001}, "1E-05"},
      {"{0}", {-3}, "-3"},
      {"{0:G3}", {1234.5}, "1.23E+03"},
  };
  for (const auto& c : cases) EXPECT_EQ(Formatted(c), c.expected) << c.format;
}

TEST(GFormat, RoundingGroupingSectionsAndExponentsAtTheirEdges) {
  const FormatCase cases[] = {
      // Rounding that carries out of all nines adds a digit.
      {"{0:F2}", {9.995}, "10.00"},
      {"{0:N0}", {999.5}, "1,000"},
      {"{0:0.0}", {-99.96}, "-100.0"},
      {"{0:G2}", {9.96}, "10"},
      // Groups of exactly 3, 6 and 9 digits have no separator in front.
      {"{0:N0}", {123}, "123"},
      {"{0:N1}", {123456.7}, "123,456.7"},
      {"{0:N0}", {-123456789}, "-123,456,789"},
      {"{0:#,##0}", {123456}, "123,456"},
      {"{0:#,##0}", {-123456789}, "-123,456,789"},
      // Zeros left behind by rounding down are dropped where digits are optional.
      {"{0:G3}", {1.2001}, "1.2"},
      {"{0:#.##}", {1.201}, "1.2"},
      {"{0:0.##}", {2.001}, "2"},
      // Required decimals stay, optional ones go.
      {"{0:0.0#}", {2}, "2.0"},
      {"{0:0.0#}", {2.256}, "2.26"},
      // An empty section stands for the first one; the negative keeps its sign.
      {"{0:#;;zero}", {-5}, "-5"},
      {"{0:#;;zero}", {0}, "zero"},
      // Exponents have at least two digits; three when they need them.
      {"{0:G1}", {100000}, "1E+05"},
      {"{0:G2}", {123456.0}, "1.2E+05"},
      {"{0:g2}", {-0.000012345}, "-1.2e-05"},
      {"{0:G1}", {9.5e9}, "1E+10"},
      {"{0}", {1e100}, "1E+100"},
      {"{0:G3}", {-1.5e-100}, "-1.5E-100"},
      // G0 is G.
      {"{0:G0}", {1234.5}, "1234.5"},
      {"{0:G0}", {123456789}, "123456789"},
      // A letter followed by anything but one or two digits is a custom format.
      {"{0:F2x}", {5}, "F2x"},
      {"{0:F0.0}", {5}, "F5.0"},
      {"{0:N0 pts}", {7}, "N7 pts"},
  };
  for (const auto& c : cases) EXPECT_EQ(Formatted(c), c.expected) << c.format;
}

TEST(GFormat, ItemFormatTextIsHandedToAFormatterCallback) {
  std::vector<std::string> seen;
  GFormatArg tag = GFormatArg::WithFormatter([&](std::string_view formatText) {
    seen.emplace_back(formatText);
    std::string text(1, '<');
    text.append(formatText).append(1, '>');
    return text;
  });
  std::string out;
  ASSERT_TRUE(GFormat::TryFormat("Deals {0:Spell.Damage.0} and {0:Spell.Heal}{0}", std::vector<GFormatArg>{tag}, out));
  EXPECT_EQ(out, "Deals <Spell.Damage.0> and <Spell.Heal><>");
  EXPECT_EQ(seen, (std::vector<std::string>{"Spell.Damage.0", "Spell.Heal", ""}));
}

TEST(GFormat, MalformedItemsAndBadIndexesFailWithAMessage) {
  struct Bad {
    const char* format;
    std::vector<GFormatArg> args;
    const char* message;
  };
  const Bad cases[] = {
      {"{1}", {5}, GFormat::kBadIndex},
      {"{0}", {}, GFormat::kBadIndex},
      {"{0", {5}, GFormat::kBadFormat},
      {"}", {5}, GFormat::kBadFormat},
      {"{a}", {5}, GFormat::kBadFormat},
      {"{}", {5}, GFormat::kBadFormat},
      {"{-1}", {5}, GFormat::kBadFormat},
      {"{0,}", {5}, GFormat::kBadFormat},
      {"{0:a{b}", {5}, GFormat::kBadFormat},
      {"{99999999}", {5}, GFormat::kBadFormat},
      {"{0:D2}", {1.5}, GFormat::kBadSpecifier},
      {"{0:Q}", {5}, GFormat::kBadSpecifier},
  };
  for (const auto& c : cases) {
    std::string out, error;
    EXPECT_FALSE(GFormat::TryFormat(c.format, c.args, out, &error)) << c.format;
    EXPECT_EQ(error, c.message) << c.format;
  }
  // The lenient form used by the log gives the text back unchanged.
  EXPECT_EQ(GFormat::Format("{1} of {0}", 3), "{1} of {0}");
  EXPECT_EQ(GFormat::Format("{0} of {1}", 3, "x"), "3 of x");
}

}  // namespace
