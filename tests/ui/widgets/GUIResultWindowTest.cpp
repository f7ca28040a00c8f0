#include "ui/widgets/GUIResult_Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GSeams.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Sprite.h"
#include "support/UITest.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/GUIWindowGUIEffect.h"
#include "ui/widgets/GUIWindowGUIEffectTop.h"

using engine::GameObject;

namespace {

// A result screen: a window holding the result part.
class ResultScreen : public GUIWindow {
 public:
  GUIResult_Window* result = nullptr;
  void onCreate() override {
    m_bDontWaitInitialize = true;
    GUIWindow::onCreate();
    GameObject* body = GameObject::Create("Body", gameObject()->transform());
    result = body->AddComponent<GUIResult_Window>();
    result->SetOwner(this);
    m_listChild.emplace_back(result);
    result->m_BGWidget.Reset(GameObject::Create("BG", body->transform())->AddComponent<engine::Sprite>());
    result->m_FrontWidget.Reset(GameObject::Create("Front", body->transform())->AddComponent<engine::Sprite>());
    GameObject* popup = GameObject::Create("PopUp", body->transform());
    popup->AddComponent<engine::Sprite>();
    result->m_ResPopUp.Reset(popup);
  }
};

class GUIResultWindowTest : public testsupport::UITest, public GUIFxSeam {
 protected:
  void SetUp() override {
    UITest::SetUp();
    GSeams::Bind(GSeams::Borrow<GUIFxSeam>(*this));
  }
  GUIFx* AddFx(engine::Component*, const std::string& name, bool renderBack, bool, int) override {
    effects.push_back(name + (renderBack ? " back" : " front"));
    return reinterpret_cast<GUIFx*>(effects.size());
  }
  void Remove(GUIFx*) override { ++removed; }
  template <class T>
  T* Shown(ObjectArray p = {}) {
    T* w = mgr->ShowUI<T>(std::move(p));
    for (int i = 0; i < 5 && mgr->IsShowPending(w); ++i) Step();
    return w;
  }
  std::vector<std::string> effects;
  int removed = 0;
};

TEST_F(GUIResultWindowTest, AShowFlashesFadesThePopUpInAndAllowsLeavingAfterThreeAndAHalfSeconds) {
  ResultScreen* screen = Shown<ResultScreen>();
  GUIResult_Window* r = screen->result;
  EXPECT_EQ(effects, (std::vector<std::string>{"EF_UI_Flash_BG front"}));
  EXPECT_NE(mgr->GetUI<GUIWindowGUIEffectTop>(), nullptr);
  GameObject* popup = r->m_ResPopUp.Get();
  EXPECT_FALSE(popup->activeSelf());
  Step(6, 0.1f);  // 0.6 s: the pop-up fades in
  EXPECT_TRUE(popup->activeSelf());
  Step(15, 0.1f);  // 2.1 s: the front flash
  EXPECT_EQ(effects.back(), "EF_UI_Flash back");
  EXPECT_FALSE(r->CanBack());
  Step(15, 0.1f);  // 3.6 s
  EXPECT_TRUE(r->CanBack());

  // A recycled screen waits again.
  mgr->CloseUI(screen, false);
  Step();
  screen = Shown<ResultScreen>();
  EXPECT_FALSE(screen->result->CanBack());
  Step(36, 0.1f);
  EXPECT_TRUE(screen->result->CanBack());
}

TEST_F(GUIResultWindowTest, ClosingAfterOneSecondEndsEverythingAndNeverAddsTheFrontFlash) {
  ResultScreen* screen = Shown<ResultScreen>();
  Step(10, 0.1f);
  mgr->CloseUI(screen, false);
  Step(40, 0.1f);
  EXPECT_EQ(effects, (std::vector<std::string>{"EF_UI_Flash_BG front"}));
  EXPECT_EQ(removed, 1);
  EXPECT_FALSE(screen->result->m_ResPopUp->activeSelf());
  EXPECT_FALSE(screen->result->CanBack());
  EXPECT_TRUE(mgr->IsClosed(mgr->GetUI<GUIWindowGUIEffectTop>()));
}

TEST_F(GUIResultWindowTest, TheShellsPassTheBackKeyUnlessTheirFlagSaysClose) {
  auto* plain = Shown<GUIWindowGUIEffect>();
  EXPECT_FALSE(plain->onBack());
  auto* front = Shown<GUIWindowGUIEffectTop>(ObjectArray{1, 0, true});
  EXPECT_TRUE(front->onBack());
  Step();
  EXPECT_TRUE(mgr->IsClosed(front));
  front = Shown<GUIWindowGUIEffectTop>(ObjectArray{1, 0});  // two values: the flag stays
  EXPECT_TRUE(front->m_Back);
  front = Shown<GUIWindowGUIEffectTop>(ObjectArray{1, 0, false});
  EXPECT_FALSE(front->onBack());
  EXPECT_FALSE(mgr->IsClosed(front));
}

TEST_F(GUIResultWindowTest, TheActiveManagerShowsTheFirstNOrExactlyOne) {
  GameObject* root = GameObject::Create("Root");
  auto* active = root->AddComponent<GUIActiveMgr>();
  for (int i = 0; i < 4; ++i) active->m_Data.emplace_back(GameObject::Create("Item", root->transform()));
  auto states = [&] {
    std::vector<bool> s;
    for (auto& g : active->m_Data) s.push_back(g->activeSelf());
    return s;
  };
  active->UnderIdxOn(0);
  EXPECT_EQ(states(), std::vector<bool>(4, false));
  active->UnderIdxOn(3);
  EXPECT_EQ(states(), (std::vector<bool>{true, true, true, false}));
  active->UnderIdxOn(9);
  EXPECT_EQ(states(), std::vector<bool>(4, true));
  active->PeekIdxOn(2);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, true, false}));
  active->PeekIdxOn(-1);
  EXPECT_EQ(states(), std::vector<bool>(4, false));
}

}  // namespace
