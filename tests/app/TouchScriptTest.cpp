// The touch script's reading: what it takes and how it says where a script is wrong.

#include <gtest/gtest.h>

#include "app/TouchScript.h"

namespace {

TEST(TouchScriptTest, ReadsStepsAndConditionsAndSkipsCommentsAndBlankLines) {
  std::string error;
  auto script = TouchScript::Parse(
      "# a road\n\nwait window Login|Title 60   # either\ntap TouchPlay\n"
      "when window Lobby_CharacterCreate: type NameInput 용사 Hero\nwait arrive 12 10 1.5 30\npress cancel\n"
      "wait mode TutorialField|CharacterSelect 60\nwhen mode TutorialField: wait tutorial Wake up in 60\n",
      error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->StepCount(), 7u);
  EXPECT_EQ(script->Current(), "wait window Login|Title 60");
}

TEST(TouchScriptTest, NamesTheLineAndTheReasonOfAStepItCannotRead) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"wait window Login\njump TouchPlay\n", "line 2: unknown step \"jump\""},
      {"wait\n", "line 1: \"wait\" is not a step"},
      {"wait weather sunny\n", "line 1: \"wait weather sunny\" is not a step"},
      {"wait arrive 12\n", "line 1: \"wait arrive 12\" is not a step"},
      {"wait seconds soon\n", "line 1: \"wait seconds soon\" is not a step"},
      {"tap-at 10 ten\n", "line 1: \"tap-at 10 ten\" is not a step"},
      {"tap\n", "line 1: \"tap\" is not a step"},
      {"press maybe\n", "line 1: \"press maybe\" is not a step"},
      {"\n\nwhen window Login tap TouchPlay\n", "line 3: write \"when window NAME: STEP\""},
      {"when Login: tap TouchPlay\n", "line 1: write \"when window NAME: STEP\""},
      {"when mode: tap TouchPlay\n", "line 1: write \"when window NAME: STEP\" or \"when mode MODE: STEP\""},
      {"wait tutorial\n", "line 1: \"wait tutorial\" is not a step"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(TouchScript::Parse(c.text, error));
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error);
  }
  std::string error;
  EXPECT_FALSE(TouchScript::Load("/nonexistent/road.touch", error));
  EXPECT_EQ(error, "/nonexistent/road.touch cannot be read");
}

}  // namespace
