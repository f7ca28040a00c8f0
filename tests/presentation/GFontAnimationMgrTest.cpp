#include "presentation/effects/GFontAnimationMgr.h"

#include <gtest/gtest.h>

#include <map>

#include "PresentationWorldTest.h"
#include "core/GSeams.h"
#include "engine/GameObject.h"
#include "ui/framework/GUIFontAnimation.h"
#include "ui/widgets/GUIAnimation.h"

namespace {

// The floating-text window as the head-up display would answer: each text
// carries its floating-text component (which the manager reads the text's
// owner from) and its close animation.
struct FloatingTexts : GHudWindowSeam {
  struct Text {
    uint64_t unit;
    int32_t kind;
    std::string value;
  };
  engine::GameObject* ShowFontAnimation(int32_t type, GObject* unit, engine::GameObject* socket,
                                        const std::string& value) override {
    auto* go = engine::GameObject::Create("Text" + std::to_string(texts.size()));
    go->AddComponent<GUIFontAnimation>()->SetInfo(static_cast<Type_FontAnimation>(type), unit, socket, value);
    go->AddComponent<GUIAnimation>()->Obj.Reset(go);
    texts[go] = {unit->GetObjectID(), type, value};
    return go;
  }
  void ShowFontAnimationWindow() override { ++shown; }
  std::map<engine::GameObject*, Text> texts;
  int shown = 0;
};

class GFontAnimationMgrTest : public presentationtest::PresentationWorldTest {
 protected:
  void SetUp() override {
    PresentationWorldTest::SetUp();
    GSeams::Bind(GSeams::Borrow<GHudWindowSeam>(ui));
    mgr = GFontAnimationMgr::Get();
  }
  engine::GameObject* Kept(GObject* unit, Type_FontAnimation kind) {
    auto& texts = mgr->m_mapDamageFontContainer[unit->GetObjectID()];
    auto it = texts.find(kind);
    return it == texts.end() ? nullptr : it->second.Get();
  }
  FloatingTexts ui;
  GFontAnimationMgr* mgr = nullptr;
};

TEST_F(GFontAnimationMgrTest, ANewTextOfAKindClosesTheUnitsLastOneOfThatKindOnly) {
  GMonster* a = SpawnMonster(2011);
  GMonster* b = SpawnMonster(2011);
  mgr->Show(Type_FontAnimation::Damage, a, nullptr, "120");
  engine::GameObject* first = Kept(a, Type_FontAnimation::Damage);
  mgr->Show(Type_FontAnimation::Heal, a, nullptr, "30");
  mgr->Show(Type_FontAnimation::Damage, b, nullptr, "99");
  mgr->Show(Type_FontAnimation::Damage, a, nullptr, "85");
  engine::GameObject* second = Kept(a, Type_FontAnimation::Damage);
  ASSERT_NE(second, first);
  EXPECT_EQ(ui.texts[second].value, "85");
  EXPECT_EQ(ui.texts[Kept(a, Type_FontAnimation::Heal)].value, "30");  // other kinds and units stay
  EXPECT_EQ(ui.texts[Kept(b, Type_FontAnimation::Damage)].value, "99");

  // A late close of the old text leaves the newer one of its kind alone.
  mgr->RemoveDamageFont(first);
  EXPECT_EQ(Kept(a, Type_FontAnimation::Damage), second);
  mgr->RemoveDamageFont(second);
  EXPECT_EQ(Kept(a, Type_FontAnimation::Damage), nullptr);

  mgr->Show(Type_FontAnimation::Avoid, nullptr, nullptr, "x");
  EXPECT_EQ(ui.texts.size(), 4u);
  mgr->ModeStart();
  EXPECT_EQ(ui.shown, 1);
}

}  // namespace
