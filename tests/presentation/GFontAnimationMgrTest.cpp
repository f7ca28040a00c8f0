/*
 * Shows floating texts over units and checks which one the manager keeps for a unit and kind. Show
 * opens a text, stores it under the unit's object id and the kind, and closes the one stored there
 * before. When a text closes, it reports back through RemoveDamageFont so that the manager forgets
 * it. The test window has to be opened before the manager is used.
 */
#include "presentation/effects/GFontAnimationMgr.h"

#include <gtest/gtest.h>

#include "PresentationWorldTest.h"
#include "engine/GameObject.h"
#include "support/FloatingTexts.h"
#include "ui/framework/GUIFontAnimation.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIWndFontAnimation.h"

namespace {

class GFontAnimationMgrTest : public presentationtest::PresentationWorldTest {
 protected:
  void SetUp() override {
    PresentationWorldTest::SetUp();
    ASSERT_TRUE(testsupport::FloatingTexts::Open());
    mgr = GFontAnimationMgr::Get();
  }
  engine::GameObject* Kept(GObject* unit, Type_FontAnimation kind) {
    // Indexing the outer map adds an empty entry for a unit that has no texts yet, which does no
    // harm to the checks. The inner lookup uses find, so that a missing kind stays missing.
    auto& texts = mgr->m_mapDamageFontContainer[unit->GetObjectID()];
    auto it = texts.find(kind);
    return it == texts.end() ? nullptr : it->second.Get();
  }
  // What the kept text of that kind reads over the unit ("" without one).
  std::string Reads(GObject* unit, Type_FontAnimation kind) {
    engine::GameObject* text = Kept(unit, kind);
    const GUIFontAnimation* font = text ? text->GetComponent<GUIFontAnimation>() : nullptr;
    // An empty answer covers a missing text, a missing font component and a missing label alike.
    return font && font->Label ? font->Label->text() : "";
  }
  GFontAnimationMgr* mgr = nullptr;
};

TEST_F(GFontAnimationMgrTest, ANewTextOfAKindClosesTheUnitsLastOneOfThatKindOnly) {
  GMonster* a = SpawnMonster(2011);
  GMonster* b = SpawnMonster(2011);
  mgr->Show(Type_FontAnimation::Damage, a, nullptr, "120");
  ASSERT_NE(Kept(a, Type_FontAnimation::Damage), nullptr);
  mgr->Show(Type_FontAnimation::Heal, a, nullptr, "30");
  mgr->Show(Type_FontAnimation::Damage, b, nullptr, "99");
  EXPECT_EQ(testsupport::FloatingTexts::Lines(), (std::vector<std::string>{"Damage 120", "Heal 30", "Damage 99"}));
  mgr->Show(Type_FontAnimation::Damage, a, nullptr, "85");
  EXPECT_EQ(Reads(a, Type_FontAnimation::Damage), "85");
  EXPECT_EQ(Reads(a, Type_FontAnimation::Heal), "30");  // other kinds and units stay
  EXPECT_EQ(Reads(b, Type_FontAnimation::Damage), "99");
  // The three are a's heal, a's new damage text and b's damage text. Without the closing of a's
  // first one there would be four.
  EXPECT_EQ(testsupport::FloatingTexts::Up().size(), 3u);  // the first damage text went back to the pool

  // A late close of an older damage text of the unit leaves the kept one alone.
  auto* stale = engine::GameObject::Create("Stale")->AddComponent<GUIFontAnimation>();
  stale->SetInfo(Type_FontAnimation::Damage, a, nullptr, "120");
  // The call names the unit, the kind and the object that closes. The manager must compare the
  // object with the one it keeps: the unit and kind match here, and going by them alone would drop
  // the text that reads 85.
  mgr->RemoveDamageFont(a->GetObjectID(), Type_FontAnimation::Damage, stale->gameObject());
  EXPECT_EQ(Reads(a, Type_FontAnimation::Damage), "85");

  // Each text's own close forgets it.
  testsupport::FloatingTexts::CloseAll();
  // Closing a text has to clear its entry as well, because the object goes back to a pool and may
  // be handed out for another unit.
  EXPECT_EQ(Kept(a, Type_FontAnimation::Damage), nullptr);
  EXPECT_EQ(Kept(b, Type_FontAnimation::Damage), nullptr);
  EXPECT_TRUE(testsupport::FloatingTexts::Up().empty());

  mgr->Show(Type_FontAnimation::Avoid, nullptr, nullptr, "x");  // no unit: nothing
  EXPECT_TRUE(testsupport::FloatingTexts::Up().empty());
}

TEST_F(GFontAnimationMgrTest, EachModesStartShowsTheWindowAgain) {
  auto* window = static_cast<GUIWndFontAnimation*>(mgr->m_Font.Get());
  ASSERT_NE(window, nullptr);
  // Closing hides the window without destroying it, so the pointer taken above stays usable and
  // the same window can be shown again.
  GUIMgr::Get()->CloseUI<GUIWndFontAnimation>(false);
  Step(2);
  ASSERT_FALSE(window->IsVisible());
  mgr->ModeStart();
  Step(2);
  EXPECT_TRUE(window->IsVisible());
  // ModeStart must bring back the kept window and not open a second one.
  EXPECT_EQ(mgr->m_Font.Get(), window);
}

}  // namespace
