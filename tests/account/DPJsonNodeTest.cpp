/*
 * Pins down the text that a DPJsonNode tree is written as, character for character, because the
 * account plugin gets its arguments in this form and not in the spacing of a usual JSON writer.
 * Nodes are built as arrays, objects or single values, and ToString() writes the whole tree. A
 * table pairs each tree with its expected text, and single values and the array shortcut are
 * checked after it.
 */
#include "account/DPJsonNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(DPJsonNodeTest, ArgumentTextsAreWrittenInThePluginsExactForm) {
  struct Case {
    const char* what;
    DPJsonNode node;
    const char* text;
  };
  // Numbers and booleans are quoted like texts, and arrays have spaces inside their brackets where
  // objects have none. Adding a key again replaces its value but keeps its first place: b, a, b
  // gives b with "3", then a. A double gets just the digits needed to read it back, so 92.0 is 92
  // while 0.1 + 0.2 needs seventeen digits.
  const Case cases[] = {
      {"empty array", DPJsonNode::Array(), "[  ]"},
      {"array", DPJsonNode::Array({"a", "b"}), R"([ "a", "b" ])"},
      {"every scalar is a string", DPJsonNode::Array({int32_t{9999}, true, false, int64_t{-5000000000}}),
       R"([ "9999", "true", "false", "-5000000000" ])"},
      {"doubles in their shortest form", DPJsonNode::Array({2.22, 92.0, 202.3, 0.1 + 0.2, -0.5, 1e21}),
       R"([ "2.22", "92", "202.3", "0.30000000000000004", "-0.5", "1e+21" ])"},
      {"escapes", DPJsonNode::Array({"q\"b\\s/\b\f\n\r\t"}), R"([ "q\"b\\s/\b\f\n\r\t" ])"},
      {"other characters unchanged", DPJsonNode::Array({"한국어 \x01 é"}), "[ \"한국어 \x01 é\" ]"},
      {"nested array", DPJsonNode::Array({DPJsonNode::Array({"x"}), "10"}), R"([ [ "x" ], "10" ])"},
      {"object keeps its order", DPJsonNode::Object().Add("b", "1").Add("a", int32_t{2}).Add("b", "3"),
       R"({"b":"3", "a":"2"})"},
      {"empty object", DPJsonNode::Object(), "{}"},
      {"keys are escaped", DPJsonNode::Object().Add("k\"", "v"), R"({"k\"":"v"})"},
      {"an object inside an array", DPJsonNode::Array({DPJsonNode::Object().Add("t", "v")}), R"([ {"t":"v"} ])"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.node.ToString(), c.text) << c.what;
  EXPECT_EQ(DPJsonNode("plain").ToString(), "\"plain\"");
  // The shortcut has to give the same text as building the array and calling ToString() on it.
  EXPECT_EQ(DPJsonNode::ArrayText({"x", int32_t{1}}), R"([ "x", "1" ])");
}

}  // namespace
