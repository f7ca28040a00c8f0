// The effect parts: the timed flash sequences, the front effects one at a
// time, and the floating text that stays where its target was.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "presentation/camera/GCameraUtil.h"
#include "support/UITest.h"
#include "ui/framework/GUIEffect.h"
#include "ui/cards/GUIEffectFront.h"
#include "ui/framework/GUIFontAnimation.h"
#include "ui/framework/GUIFx.h"
#include "ui/framework/GUIFxMgr.h"

using engine::GameObject;

namespace {

// Stands in for the effect templates with empty prefabs and compares the manager's live effects by
// name while time is stepped by hand.
class GUIEffectTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    EnableLog();
    // Each root bears the name of its prefab, which is what lets Live() tell the effects apart by
    // their object names.
    for (const char* name : {"EF_UI_Flash_BG", "EF_UI_Flash", "EF_UI_Result_01", "EF_UI_Flash_Front",
                             "EF_UI_CardCompound_Front", "EF_UI_Attandance_Reward"})
      Put(std::string("UI3dRes/") + name + ".prefab", std::string(R"({"root": {"name": ")") + name + R"("}})");
  }
  template <class T>
  T* Part() {
    // The part sits under the visible root with a widget child, and m_Widget is wired before the
    // part is handed out, so a test can start or show it straight away.
    GameObject* go = GameObject::Create("Effect", mgr->RootVisible()->transform());
    auto* widget = GameObject::Create("Widget", go->transform())->AddComponent<engine::Sprite>();
    T* part = go->AddComponent<T>();
    part->m_Widget.Reset(widget);
    return part;
  }
  // Names come in the order of the manager's list and cover every listed effect, whichever part
  // started it. A test that expects an empty result therefore also proves that nothing was left
  // behind.
  static std::vector<std::string> Live() {
    std::vector<std::string> names;
    for (const auto& fx : GUIFxMgr::Get()->List()) names.push_back(fx->GetObj()->GetName());
    return names;
  }
};

TEST_F(GUIEffectTest, TheFlashSequenceReportsItsMiddleWithTheBackgroundFlash) {
  GUIEffect* effect = Part<GUIEffect>();
  int completed = 0;
  effect->SetComplete([&] { ++completed; });
  effect->EffectStart();
  // The callback and the background flash are both due after 0.3 s and by 0.5 s, so this first
  // stretch must leave no trace.
  m_engine->StepSeconds(0.3f, 0.05f);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(effect->FxList().empty());
  m_engine->StepSeconds(0.2f, 0.05f);  // 0.5 s
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Live(), std::vector<std::string>{"EF_UI_Flash_BG"});
  m_engine->StepSeconds(2.0f, 0.05f);  // 2.5 s: the front flash
  EXPECT_EQ(Live(), (std::vector<std::string>{"EF_UI_Flash_BG", "EF_UI_Flash"}));
  EXPECT_EQ(effect->FxList().size(), 2u);
  // Closing has to clear two lists, the part's own and the manager's. An effect left in the second
  // would stay listed after its part is closed.
  effect->onClose();
  EXPECT_TRUE(Live().empty());
  EXPECT_TRUE(effect->FxList().empty());
}

TEST_F(GUIEffectTest, AClosedSequenceNeverCompletes) {
  GUIEffect* effect = Part<GUIEffect>();
  int completed = 0;
  effect->SetComplete([&] { ++completed; });
  effect->EffectStart();
  m_engine->StepSeconds(0.2f, 0.05f);
  // Closed at 0.2 s, before the middle of the sequence. The 3 s that follow run past both the 0.5
  // s and the 2.5 s marks, so a step that was still pending would show up as a call or a live
  // effect.
  effect->onClose();
  m_engine->StepSeconds(3.0f, 0.05f);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(Live().empty());

  // SetComplete is not called again, so this also shows that the callback outlives onClose. It
  // must be silent at 2.4 s and have run once by 2.6 s.
  effect->RandomBoxEffectStart();  // the result effect at once, the callback after 2.5 s
  EXPECT_EQ(Live(), std::vector<std::string>{"EF_UI_Result_01"});
  m_engine->StepSeconds(2.4f, 0.05f);
  EXPECT_EQ(completed, 0);
  m_engine->StepSeconds(0.2f, 0.05f);
  EXPECT_EQ(completed, 1);
}

TEST_F(GUIEffectTest, FrontEffectsReplaceEachOtherAndTheCloseTidiesUp) {
  GUIEffectFront* front = Part<GUIEffectFront>();
  // The effect to show is handed over before onShow, which takes it from there and not from its
  // own argument.
  auto show = [front](int32_t kind, int32_t card = 0, engine::Vector3 point = {}) {
    front->SetNextEffect(GFrontEffect{kind, card, point});
    front->onShow({});
  };
  show(1);
  EXPECT_EQ(Live(), std::vector<std::string>{"EF_UI_Flash_Front"});
  show(2);  // shown again without a close
  EXPECT_EQ(Live(), std::vector<std::string>{"EF_UI_CardCompound_Front"});
  // This kind uses the point: it moves the widget there. The close must put the widget back at
  // zero, or a later effect would start from the old place.
  show(6, 0, engine::Vector3(10, 20, 0));
  EXPECT_EQ(Live(), std::vector<std::string>{"EF_UI_Attandance_Reward"});
  EXPECT_EQ(front->m_Widget->transform()->localPosition(), engine::Vector3(10, 20, 0));
  front->onClose();
  EXPECT_EQ(front->m_Widget->transform()->localPosition(), engine::Vector3::zero());
  EXPECT_TRUE(Live().empty());
  EXPECT_EQ(front->m_Fx, nullptr);

  // Nothing was handed over since the close, so there is no effect to show and only a warning is
  // logged.
  front->onShow({});
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "No parmams.... don't call me"));
  show(7);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Wrong Value"));
  // The unknown kind 7 and this failed creation each end in a warning, and neither may leave an
  // effect in the manager's list.
  show(5, 1001);  // no card face to fill
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Base Create Failed"));
  EXPECT_TRUE(Live().empty());
}

TEST_F(GUIEffectTest, AFloatingTextStaysWhereItsTargetWas) {
  GameObject* text = GameObject::Create("Text", mgr->RootVisible()->transform());
  auto* label = GameObject::Create("Label", text->transform())->AddComponent<engine::Label>();
  auto* font = text->AddComponent<GUIFontAnimation>();
  font->Label.Reset(label);
  GameObject* socket = GameObject::Create("Socket");
  socket->transform()->SetPosition(engine::Vector3(2, 1, 5));
  // The text is set at once, but the label stays hidden until the next step has placed it, so it
  // is not seen at the wrong spot.
  font->SetInfo(Type_FontAnimation::Heal, nullptr, socket, "30");
  EXPECT_FALSE(label->gameObject()->activeSelf());
  EXPECT_EQ(label->text(), "30");
  EXPECT_EQ(font->m_Type, Type_FontAnimation::Heal);
  Step();
  EXPECT_TRUE(label->gameObject()->activeSelf());
  const engine::Vector3 point = GCameraUtil::WorldToScreenPos(engine::Vector3(2, 1, 5));
  EXPECT_EQ(text->transform()->position(), point);
  EXPECT_EQ(label->depth(), GUIFontAnimation::LabelDepth(point.z));
  // The socket's position no longer counts once the text is placed. If it were read on each step,
  // the number would follow the unit.
  socket->transform()->SetPosition(engine::Vector3(9, 1, 5));  // the unit walks away
  Step();
  EXPECT_EQ(text->transform()->position(), point);
  // Both samples are z times minus 100, so a larger z gives a lower depth.
  EXPECT_EQ(GUIFontAnimation::LabelDepth(0.5f), -50);
  EXPECT_EQ(GUIFontAnimation::LabelDepth(-0.25f), 25);
}

}  // namespace
