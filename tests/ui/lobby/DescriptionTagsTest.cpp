// Tagged descriptions: placeholders answered by tag requests, spell tags by
// option (numbers, seconds, percents and the names of the rows a value names),
// and the markers and raw-text fall-backs of every miss.

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/MasterData.h"
#include "ui/lobby/GScriptTagFormat.h"
#include "cards/collection/GSpellTag.h"

namespace {

// Answers "Spell.<field>.<option>" from the spell table as a card request does,
// with a fixed spell and addition; other keys give the undefined-tag text.
struct SpellRequest : IScriptTagRequest {
  // Splits the key at its dots into at most three parts, so "Spell.Dmg02.Float2" gives the table,
  // the field and the option. Parts that are absent stay empty, as the option does in
  // "Spell.Dmg01", and text after a third dot is dropped.
  std::string RequestData(const std::string& tagText) override {
    // Recorded before any branch can return or throw, so a test can also prove that no request was
    // made.
    requests.push_back(tagText);
    std::string parts[3];
    size_t start = 0;
    for (int i = 0; i < 3 && start <= tagText.size(); ++i) {
      size_t dot = tagText.find('.', start);
      parts[i] = tagText.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
      // npos + 1 wraps to 0, so without this break the loop would start again at the first part
      // and "Spell" would become its own field.
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    // Gives the formatter an exception from inside a request, which it has to turn into the
    // unchanged description.
    if (parts[0] == "Throw") throw std::runtime_error("request broke");
    if (parts[0] != "Spell") return "[ Undefined ]";
    return GSpellTag::Format(spellId, parts[1], parts[2], addition);
  }
  // Tests change this to reach other rows: 1003 for the text columns, 77 for a spell that is not
  // found.
  int spellId = 1001;
  float addition = 0;
  std::vector<std::string> requests;
};

// Spell 1001 (fixture): Dmg01 35.5, Dmg02 1.5, AuraTime01 5000, SpellDevName "fireball".
// Spell 1003: a text column that holds a number, one that holds none, and an empty one.
const char* kExtraRows = R"sql(
INSERT INTO "Spell_Aura" ("ID", "AuraDevName", "AuraName_Lang") VALUES (1002, 'a', 1309002), (1004, 'b', 1309004);
INSERT INTO "Lang_ContentString_Kor" VALUES (1309002, '화상'), (1309004, '빙결');
INSERT INTO "Spell" ("ID", "SpellDevName", "ScriptID", "CastingAniStart") VALUES (1003, '2.5', 'abc', '');
)sql";

class DescriptionTagsTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                       "masterdata/quest_spell_reward_store.sql"},
                      kExtraRows);
    EnableLog();
  }
  SpellRequest request;
};

TEST_F(DescriptionTagsTest, PlaceholdersAreAnsweredByTheRequestInTheirPlaceWithAlignment) {
  struct Case {
    const char* format;
    float addition;
    const char* text;
  };
  // Dmg02 is 1.5, so an addition of 0.25 gives 1.75 and Dmg2Percent gives 15, ten times the value.
  // Second divides by a thousand, 5000 to 5.0. A width of 6 puts three spaces before "1.5", and
  // doubled braces come out as single ones. A key without a field still reaches the spell table,
  // so its marker has nothing after the colon.
  const Case cases[] = {
      {"No tags here.", 0, "No tags here."},
      {"Deals {0:Spell.Dmg01} damage", 0, "Deals 35.5 damage"},
      {"Deals {0:Spell.Dmg02.Float2}", 0.25f, "Deals 1.75"},
      {"{0:Spell.Dmg02.Dmg2Percent}%", 0, "15%"},
      {"for {0:Spell.AuraTime01.Second} s", 0, "for 5.0 s"},
      {"[{0,6:Spell.Dmg02.Float1}]", 0, "[   1.5]"},
      {"{0:Spell.Dmg02.float1}", 0, "1.5"},  // another case is no option
      {"{0:Spell.Dmg01.Percent} {{0}}", 0, "35.5 {0}"},
      {"{0}", 0, "Format is Empty"},
      {"{0:Spell}", 0, "[Wrong Field : ]"},
      {"{0:Spell.NoSuchColumn}", 0, "[Wrong Field : NoSuchColumn]"},
      {"{0:Item.Dmg01}", 0, "[ Undefined ]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    // The request is shared by all cases, so each one sets its own addition and the 0.25 does not
    // leak into the next.
    request.addition = c.addition;
    EXPECT_EQ(GScriptTagFormat::Format(c.format, {&request}), c.text);
  }
  // Drops the keys recorded by the table above, so the empty list below speaks for this one call.
  request.requests.clear();
  EXPECT_EQ(GScriptTagFormat::Format("No tags here.", {&request}), "No tags here.");
  EXPECT_TRUE(request.requests.empty());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Property is wrong"));
}

TEST_F(DescriptionTagsTest, ArgumentsThatAreNoRequestAndMissingArguments) {
  // The plain number 3.5 is not formatted: its placeholder yields the tag text "F2" itself, not
  // "3.50", and without a tag the empty-format text.
  EXPECT_EQ(GScriptTagFormat::Format("{0:Spell.Dmg01} {1:F2} {1}", {&request, GFormatArg(3.5)}),
            "35.5 F2 Format is Empty");
  // An empty argument and a null request pointer are treated alike: both give the marker text in
  // place of the value.
  EXPECT_EQ(GScriptTagFormat::Format("{0:Spell.Dmg01}", {std::monostate{}}), "Format arg is null.");
  EXPECT_EQ(GScriptTagFormat::Format("{0:Spell.Dmg01}", {static_cast<IScriptTagRequest*>(nullptr)}),
            "Format arg is null.");
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Format arg is null."));
}

TEST_F(DescriptionTagsTest, AnyFaultReturnsTheDescriptionAsStored) {
  // Three kinds of fault: an index with no argument, a brace that is never closed and an exception
  // from the request. Each has to give back the input unchanged, with no part of it replaced.
  const char* const broken[] = {
      "{1:Spell.Dmg01} past the arguments",
      "{0:Spell.Dmg01 unclosed",
      "{0:Throw.X} fault inside the request",
  };
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    EXPECT_EQ(GScriptTagFormat::Format(text, {&request}), text);
  }
  // A text column: read as a number when it is one, a fault of the whole text when not.
  request.spellId = 1003;
  EXPECT_EQ(GScriptTagFormat::Format("{0:Spell.SpellDevName.Float2}", {&request}), "2.50");
  // ScriptID holds "abc", so the fault costs the whole text: even the harmless "x " comes back
  // with its placeholder unfilled.
  EXPECT_EQ(GScriptTagFormat::Format("x {0:Spell.ScriptID}", {&request}), "x {0:Spell.ScriptID}");
  // An empty column is not a fault. It gets the wrong-field marker, so the rest of a description
  // would still be formatted.
  EXPECT_EQ(GScriptTagFormat::Format("{0:Spell.CastingAniStart}", {&request}), "[Wrong Field : CastingAniStart]");
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "x {0:Spell.ScriptID} - "));
  // With no spell found the answer is the undefined-tag text, not the wrong-field marker that a
  // missing column gives.
  request.spellId = 77;
  EXPECT_EQ(GScriptTagFormat::Format("{0:Spell.Dmg01}", {&request}), "[ Undefined ]");
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "This Spell's TableID :77 is Wrong or MDB spell is Wrong"));
}

TEST_F(DescriptionTagsTest, ValuesAreWrittenByTheirOption) {
  struct Case {
    float value;
    const char* option;
    float addition;
    const char* text;
  };
  // Float1 rounds a half upwards here (1.25 to 1.3), while Dmg2Percent takes the even neighbour.
  // Names round the value to an id in that same even way: 1002.5 finds row 1002 and 1003.5 finds
  // 1004. Were the addition used for names, 1000 plus 2 would find row 1002. Without a known
  // option, seven significant digits are written, and 3e10 is too large for a 32-bit id.
  const Case cases[] = {
      {1.25f, "Float1", 0, "1.3"},
      {1.5f, "Float2", 0.25f, "1.75"},
      {2500, "Second", 0, "2.5"},
      {1.5f, "Dmg2Percent", 0, "15"},
      {0.25f, "Dmg2Percent", 0, "2"},  // 2.5 to the even neighbour
      {0.35f, "Dmg2Percent", 0, "4"},
      {20, "Percent", 0, "20"},
      {12.5f, "Meter", 0.5f, "13.0"},
      {1.0f / 3.0f, "", 0, "0.3333333"},
      {12345678, "Unknown", 0, "1.234568E+07"},
      {0.000001f, "", 0, "1E-06"},
      {1002.5f, "Aura_AuraName", 0, "화상"},
      {1003.5f, "Aura_AuraName", 0, "빙결"},
      {1000, "Aura_AuraName", 2, "<테이블값 없음>"},  // the addition is not added for names
      {3001, "Minion_Name", 0, "불꽃 정령"},
      {2002, "Monster_LocalizationName", 0, "Goblin"},
      {3e10f, "Monster_LocalizationName", 0, "<테이블값 없음>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + std::to_string(c.value));
    EXPECT_EQ(GSpellTag::SetTag(c.value, c.option, c.addition), c.text);
  }
  // Only the presence of a name is checked for school 2, so its wording in the table may change
  // freely.
  EXPECT_NE(GSpellTag::SetTag(2, "Type_School_Name", 0), "<테이블값 없음>");
  EXPECT_EQ(GSpellTag::SetTag(99, "Type_School_Name", 0), "<테이블값 없음>");
  EXPECT_EQ(GSpellTag::SetTag(99, "Minion_Name", 0), "<테이블값 없음>");
  // Every name table reports its own misses. The monster warning comes from the 3e10 case, the
  // only monster miss in this test, so removing that case would break this check.
  for (const char* warning : {"Aura DBC is Wrong or Id is wrong", "Type_School_ID is Wrong or Id is wrong",
                              "MDB_Minion_ID is Wrong or Id is wrong", "MDB_Monster_ID is Wrong or Id is wrong"})
    EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, warning)) << warning;
}

}  // namespace
