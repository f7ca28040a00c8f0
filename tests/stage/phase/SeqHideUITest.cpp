// The command step: its arguments' text form (written in the fixed culture,
// also under a comma locale), the read back from a template, and the call of
// the command when its state begins.

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "account/DPLocale.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "stage/phase/PhaseFSM.h"
#include "stage/phase/Seq_HideUI.h"
#include "support/EngineTest.h"
#include "core/GCommandHandlers.h"

namespace {

using GCommandHandlerSystem::Verb;
using Phase::Seq_HideUI;
using Phase::__stMethodsInfo;

// Copy of what one run of Typed received, in the handler's parameter order, so a test can compare
// each argument after its conversion from text. Vector2 has no place here; only the round-trip
// test covers that kind.
struct Call {
  int32_t i;
  float f;
  bool b;
  std::string s;
  engine::Vector3 v;
  DPLocale l;
};

// Command receiver that records instead of acting, so a test can tell a command that ran from one
// that was skipped.
class TestCommands : public engine::Behaviour {
 public:
  // The table is built on first use and shared by every instance. It holds member pointers, so the
  // object to call comes from the registration. "Typed" and "NoArgs" are the names a step's
  // command is matched against, ignoring case: "typed" and "NOARGS" find them too.
  static const GCommandHandlerSystem::GCommandTable<TestCommands>& CommandTable() {
    static const GCommandHandlerSystem::GCommandTable<TestCommands> table = {
        Verb("Typed", "every kind", &TestCommands::Typed), Verb("NoArgs", "none", &TestCommands::NoArgs)};
    return table;
  }
  void Typed(int32_t i, float f, bool b, std::string s, engine::Vector3 v, DPLocale l) {
    calls.push_back(Call{i, f, b, s, v, l});
  }
  void NoArgs() { ++noArgs; }
  std::vector<Call> calls;
  int noArgs = 0;
};

// Numbers written with "," for decimals and "." for thousands.
struct CommaDecimals : std::numpunct<char> {
  // With these three overrides a stream using the global locale would write 1234.5 as "1.234,5"
  // and 2.5 as "2,5". A conversion that forgot to fix its culture would therefore fail the text
  // comparisons.
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

class SeqHideUITest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
    GLog::Get()->AddType(eGLog::UIWarnning);
    // The new locale owns the facet and deletes it, so nothing here frees it. This changes the C++
    // side; the C library's number format is switched separately below, because printf and strtof
    // style conversions follow that one.
    m_previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const char* c = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because the buffer setlocale returns may be overwritten by the next
    // call, and the loop below calls it again.
    m_previousC = c ? c : "C";
    // A name the system lacks returns null and changes nothing, so the first installed one wins.
    // With none installed the tests still run, but only under the C++ comma locale.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
      if (std::setlocale(LC_NUMERIC, name)) break;
  }
  // Both locales are process-wide, so leaving them set would change number formatting in later
  // tests of the same run.
  void TearDown() override {
    std::setlocale(LC_NUMERIC, m_previousC.c_str());
    std::locale::global(m_previous);
    EngineTest::TearDown();
  }
  // Builds an argument in its in-memory form, descriptor and value together. T is deduced from the
  // value, which is why callers spell out int32_t{7} and std::string(...): a bare literal would
  // deduce a character pointer.
  template <class T>
  static __stMethodsInfo Arg(const char* name, T value) {
    __stMethodsInfo info(name, &GType::Of<T>());
    info.SetValue(value);
    return info;
  }
  // Builds an argument as a template stores it, with the two texts only. The typed value has to
  // come from OnAfterDeserialize.
  static __stMethodsInfo Stored(const char* type, const char* value) {
    __stMethodsInfo info;
    info._mType = type;
    info._mValue = value;
    return info;
  }
  // Until this is called, a step finds neither of the two commands, so the point at which a test
  // calls it matters.
  TestCommands* Commands() {
    auto* owner = engine::GameObject::Create("Commands")->AddComponent<TestCommands>();
    GCommandHandlers::RegisterCommandHandlers(owner);
    return owner;
  }

  std::locale m_previous;
  std::string m_previousC;
};

TEST_F(SeqHideUITest, ArgumentsRoundTripThroughTheirTextInTheFixedCulture) {
  auto* step = engine::GameObject::Create("Graph")->AddComponent<Seq_HideUI>();
  step->m_listMethodsInfo = {Arg("i", int32_t{7}),
                             Arg("f", 2.5f),
                             Arg("b", true),
                             Arg("s", std::string("a|b, c")),
                             Arg("v", engine::Vector3(1.0f, 2.5f, -3.0f)),
                             Arg("l", DPLocale::KO_KR),
                             Arg("w", engine::Vector2(0.125f, -1e-5f))};
  step->OnBeforeSerialize();
  // Vector parts are joined with "|", yet a string containing "|" or "," is written as it is,
  // without escaping. Type names are compared in full, including the trailing comma and space of
  // "DPLocale, ".
  const std::vector<std::pair<std::string, std::string>> text = {
      {"System.Int32", "7"},     {"System.Single", "2.5"},           {"System.Boolean", "True"},
      {"System.String", "a|b, c"}, {"engine.Vector3, engine", "1|2.5|-3"}, {"DPLocale, ", "KO_KR"},
      {"engine.Vector2, engine", "0.125|-1e-05"}};
  ASSERT_EQ(step->m_listMethodsInfo.size(), text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(step->m_listMethodsInfo[i]._mType, text[i].first);
    EXPECT_EQ(step->m_listMethodsInfo[i]._mValue, text[i].second);
    EXPECT_EQ(step->m_listMethodsInfo[i].mName.size(), 1u);
  }

  // Drops the typed half so that the values checked below can only come from the text; otherwise
  // the originals would still be there and pass.
  for (__stMethodsInfo& info : step->m_listMethodsInfo) {
    info.mType = nullptr;
    info.mValue.reset();
  }
  step->OnAfterDeserialize();
  const auto& read = step->m_listMethodsInfo;
  EXPECT_EQ(std::any_cast<int32_t>(read[0].mValue), 7);
  EXPECT_EQ(std::any_cast<float>(read[1].mValue), 2.5f);
  EXPECT_TRUE(std::any_cast<bool>(read[2].mValue));
  EXPECT_EQ(std::any_cast<std::string>(read[3].mValue), "a|b, c");
  EXPECT_EQ(std::any_cast<engine::Vector3>(read[4].mValue), engine::Vector3(1.0f, 2.5f, -3.0f));
  EXPECT_EQ(std::any_cast<DPLocale>(read[5].mValue), DPLocale::KO_KR);
  // Compared exactly, so the written digits must be enough to give back the same float, even for
  // -1e-5f.
  EXPECT_EQ(std::any_cast<engine::Vector2>(read[6].mValue), engine::Vector2(0.125f, -1e-5f));
  EXPECT_EQ(read[4].mType, &GType::Of<engine::Vector3>());
  EXPECT_FALSE(m_console->Contains("Seq_HideUI Parse Error"));
}

TEST_F(SeqHideUITest, TextThatDoesNotReadTakesZeroOrNoValueWithAWarning) {
  auto* step = engine::GameObject::Create("Graph")->AddComponent<Seq_HideUI>();
  // The good "-12" stands last to show that the failures before it do not stop the rest of the
  // list from being read.
  step->m_listMethodsInfo = {Stored("System.Int32", "x7"),        Stored("System.Single", "2,5"),
                             Stored("System.Boolean", "yes"),     Stored("engine.Vector3, engine", "1|2"),
                             Stored("DPLocale, ", "NO_SUCH"),     Stored("System.Decimal", "1"),
                             Stored("System.Int32", "-12")};
  step->OnAfterDeserialize();
  const auto& read = step->m_listMethodsInfo;
  EXPECT_EQ(std::any_cast<int32_t>(read[0].mValue), 0);
  EXPECT_EQ(std::any_cast<float>(read[1].mValue), 25.0f);  // "," groups thousands in the fixed culture
  EXPECT_FALSE(std::any_cast<bool>(read[2].mValue));
  EXPECT_FALSE(read[3].mValue.has_value());
  EXPECT_FALSE(read[4].mValue.has_value());
  EXPECT_EQ(read[5].mType, nullptr);  // outside the closed list: untyped
  EXPECT_FALSE(read[5].mValue.has_value());
  EXPECT_EQ(std::any_cast<int32_t>(read[6].mValue), -12);
  // Counted rather than searched for, so a missing warning and a repeated one both fail.
  size_t warnings = 0;
  for (const auto& line : m_console->lines())
    if (line.text.find("Seq_HideUI Parse Error") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 4u);
}

// A loaded step resolves its command when its state begins (case-blind), and
// calls it only with arguments that fit its parameters.
TEST_F(SeqHideUITest, ALoadedStepRunsItsCommandWithTheStoredArguments) {
  std::string error;
  // Three states with one step each: state 1 calls the six-argument command, state 2 the one
  // without arguments, and state 3 the same one with an argument too many. The "$ref" numbers are
  // the component ids, tying each step to its machine and state.
  auto t = engine::ObjectTemplate::Parse(R"({"root": {"name": "G", "components": [
      {"type": "PhaseFSM", "id": 2, "fields": {"_StartStateID": 1, "_States": [
        {"_StateMachine": {"$ref": 2}, "_StateID": 1, "_Behaviours": [{"$ref": 3}]},
        {"_StateMachine": {"$ref": 2}, "_StateID": 2, "_Behaviours": [{"$ref": 4}]},
        {"_StateMachine": {"$ref": 2}, "_StateID": 3, "_Behaviours": [{"$ref": 5}]}]}},
      {"type": "Seq_HideUI", "id": 3, "fields": {"_StateMachine": {"$ref": 2}, "_StateID": 1, "m_strCommand": "typed",
        "m_listMethodsInfo": [
          {"mName": "i", "_mType": "System.Int32", "_mValue": "7"},
          {"mName": "f", "_mType": "System.Single", "_mValue": "2.5"},
          {"mName": "b", "_mType": "System.Boolean", "_mValue": "False"},
          {"mName": "s", "_mType": "System.String", "_mValue": "x|y"},
          {"mName": "v", "_mType": "engine.Vector3, engine", "_mValue": "1|2.5|-3"},
          {"mName": "l", "_mType": "DPLocale, ", "_mValue": "EN_AU"}]}},
      {"type": "Seq_HideUI", "id": 4, "fields": {"_StateMachine": {"$ref": 2}, "_StateID": 2, "m_strCommand": "NOARGS"}},
      {"type": "Seq_HideUI", "id": 5, "fields": {"_StateMachine": {"$ref": 2}, "_StateID": 3, "m_strCommand": "NoArgs",
        "m_listMethodsInfo": [{"mName": "extra", "_mType": "System.Int32", "_mValue": "1"}]}}]}})",
                                         "PhaseFSM/HideUI", &error);
  ASSERT_TRUE(t) << error;
  auto* machine = t->Instantiate()->GetComponent<Phase::PhaseFSM>();
  // The first frame starts the graph in state 1 while no command is registered, so the single call
  // counted below comes from the later transition back to it.
  Step();
  machine->Transition(2, true);  // no command registered yet: nothing runs
  // Registered only after states have already begun. The same steps run their commands when
  // entered again, so an earlier failed lookup is not final.
  TestCommands* commands = Commands();
  machine->Transition(1, true);
  ASSERT_EQ(commands->calls.size(), 1u);
  const Call& c = commands->calls[0];
  EXPECT_EQ(c.i, 7);
  EXPECT_EQ(c.f, 2.5f);
  EXPECT_FALSE(c.b);
  EXPECT_EQ(c.s, "x|y");
  EXPECT_EQ(c.v, engine::Vector3(1.0f, 2.5f, -3.0f));
  EXPECT_EQ(c.l, DPLocale::EN_AU);
  machine->Transition(2, true);
  EXPECT_EQ(commands->noArgs, 1);
  machine->Transition(3, true);  // one argument too many: a warning, no call
  EXPECT_EQ(commands->noArgs, 1);
  EXPECT_TRUE(m_console->Contains("Seq_HideUI: the arguments do not fit the command NoArgs"));
}

// An unknown name costs the step its stored arguments, while a known one keeps them. Init does not
// compare them with the parameters: one integer survives for Typed, which takes six.
TEST_F(SeqHideUITest, InitResolvesTheCommandOrEmptiesTheArguments) {
  Commands();
  auto* step = engine::GameObject::Create("Graph")->AddComponent<Seq_HideUI>();
  step->m_listMethodsInfo = {Arg("i", int32_t{1})};
  step->m_strCommand = "Missing";
  step->Init();
  EXPECT_TRUE(step->m_listMethodsInfo.empty());
  step->m_listMethodsInfo = {Arg("i", int32_t{1})};
  step->m_strCommand = "typed";
  step->Init();
  EXPECT_EQ(step->m_listMethodsInfo.size(), 1u);
}

}  // namespace
