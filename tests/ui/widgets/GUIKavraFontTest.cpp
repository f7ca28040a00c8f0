#include "ui/widgets/GUIKavraFont.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "support/MasterData.h"

using engine::GameObject;

namespace {

constexpr auto kDefault = Type_UIGameString::Possession;         // "보유"
constexpr auto kTwoArgs = Type_UIGameString::Pageinfo_PageCount;  // "{0} / {1}"
constexpr auto kMissing = Type_UIGameString::Ranking_Graph_TotalUser;

class GUIKavraFontTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
    testsupport::InstallMasterData({"masterdata/lang.sql"}, R"(
      INSERT INTO "Lang_UIString_Kor" VALUES (9901, '{0} / {1}');
      INSERT INTO "Type_UIGameString" VALUES (6001, 'Pageinfo_PageCount', '', 9901, '', 'FFFFFF', 0);)");
  }
  // A label object as a template makes it: inactive until `activate`, with the
  // toolkit label's own text and the default id.
  GUIKavraFont* Make(Type_UIGameString defaultId, bool withLabel = true) {
    GameObject* go = GameObject::Create("Label");
    go->SetActive(false);
    if (withLabel) go->AddComponent<engine::Label>()->SetText("Template");
    auto* font = go->AddComponent<GUIKavraFont>();
    font->m_typeUIString = defaultId;
    return font;
  }
  std::string Shown(GUIKavraFont* f) { return f->GetComponent<engine::Label>()->text(); }
};

TEST_F(GUIKavraFontTest, TheDefaultIdShowsAtStartOnlyOnALabelNobodyWroteTo) {
  struct Case {
    const char* name;
    Type_UIGameString defaultId;
    std::function<void(GUIKavraFont*)> beforeStart;  // while the object was never active
    const char* shown;
  } cases[] = {
      {"no default keeps the template text", Type_UIGameString::None, nullptr, "Template"},
      {"a default id", kDefault, nullptr, "보유"},
      {"a text written first", kDefault, [](GUIKavraFont* f) { f->SetText("Mine"); }, "Mine"},
      {"an id written first", kDefault, [](GUIKavraFont* f) { f->SetText(kTwoArgs, 3, 10); }, "3 / 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GUIKavraFont* font = Make(c.defaultId);
    if (c.beforeStart) c.beforeStart(font);
    font->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(Shown(font), c.shown);
    EXPECT_EQ(font->GetText(), c.shown);
  }
}

TEST_F(GUIKavraFontTest, AnIdWrittenBeforeTheFirstActivationBecomesTheDefault) {
  GUIKavraFont* font = Make(kDefault);
  font->SetText(kTwoArgs, 3, 10);
  font->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(font->m_DefaultUIString, kTwoArgs);
  font->SetDefaultUIString();  // the default again, without its arguments
  EXPECT_EQ(Shown(font), "{0} / {1}");
}

TEST_F(GUIKavraFontTest, IdsResolveAtTheCallWithOrWithoutArgumentsAndMissesShowNothing) {
  GUIKavraFont* font = Make(kDefault);
  font->gameObject()->SetActive(true);
  Step();
  font->SetText(kTwoArgs, 3, 10);
  EXPECT_EQ(Shown(font), "3 / 10");
  EXPECT_EQ(font->m_typeUIString, kTwoArgs);
  font->SetText(kTwoArgs);
  EXPECT_EQ(Shown(font), "{0} / {1}");  // no arguments: the table text as it stands

  m_console->Clear();
  font->SetText(kMissing, 1);
  EXPECT_EQ(Shown(font), "");  // not the id's number
  EXPECT_GE(m_console->Count(engine::LogLevel::Warning), 1u);

  // The default comes back without the arguments of the last id.
  font->SetText(kTwoArgs, 1, 2);
  font->SetDefaultUIString();
  EXPECT_EQ(Shown(font), "보유");
  EXPECT_EQ(font->m_typeUIString, kDefault);
  // Other code writing to the toolkit label is what GetText reads.
  font->GetComponent<engine::Label>()->SetText("direct");
  EXPECT_EQ(font->GetText(), "direct");
  EXPECT_EQ(font->m_LabelText, "보유");
}

TEST_F(GUIKavraFontTest, WithoutAToolkitLabelTheTextIsKeptAndColoursAreDropped) {
  GUIKavraFont* bare = Make(kDefault, false);
  bare->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(bare->GetText(), "보유");
  bare->SetText("kept");
  bare->SetTextColor(engine::Color::red());
  EXPECT_EQ(bare->GetText(), "kept");

  // A colour set before the label was found does not last.
  GUIKavraFont* early = Make(Type_UIGameString::None);
  early->SetTextColor(engine::Color::red());
  early->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(early->GetComponent<engine::Label>()->color(), engine::Color::white());
  early->SetTextColor(engine::Color::red());
  EXPECT_EQ(early->GetComponent<engine::Label>()->color(), engine::Color::red());
}

}  // namespace
