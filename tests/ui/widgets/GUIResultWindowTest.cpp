/*
 * Plays the result screen through simulated time, in steps of a tenth of a second, and reads the
 * running effects, the pop-up and the leave flag at chosen moments. A show starts the back flash
 * at once, then the pop-up and the front flash follow, and leaving is allowed last. Closing or
 * showing again must stop whatever the previous show had started. The remaining tests cover the
 * back key of the two effect windows and a helper that switches a list of objects on and off.
 */
#include "ui/widgets/GUIResult_Window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Panel.h"
#include "support/UITest.h"
#include "ui/framework/GUIFx.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/effect/GUIWindowGUIEffect.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTop.h"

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
    // The part is tied to its window and added to the child list here, so it is in place when the
    // window is first shown.
    result->SetOwner(this);
    m_listChild.emplace_back(result);
    // The names "BG" and "Front" matter: the effect panels carry them in their own names, which
    // the tests compare.
    result->m_BGWidget.Reset(GameObject::Create("BG", body->transform())->AddComponent<engine::Sprite>());
    result->m_FrontWidget.Reset(GameObject::Create("Front", body->transform())->AddComponent<engine::Sprite>());
    GameObject* popup = GameObject::Create("PopUp", body->transform());
    popup->AddComponent<engine::Sprite>();
    result->m_ResPopUp.Reset(popup);
  }
};

class GUIResultWindowTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Bare templates for the two flashes. The root is named like the file, because the effect list
    // prints the name of the root object.
    for (const char* name : {"EF_UI_Flash_BG", "EF_UI_Flash"})
      Put(std::string("UI3dRes/") + name + ".prefab", std::string(R"({"root": {"name": ")") + name + R"("}})");
  }
  // The running interface effects: "{template} on {effect panel}"; the panel
  // names the widget and the side ("TULVO_PANEL_BG_Front": in front of BG).
  static std::vector<std::string> Effects() {
    std::vector<std::string> out;
    // Keeps the manager's order, so the comparisons also check which flash was added first. A "-"
    // marks an effect without a panel.
    for (const auto& fx : GUIFxMgr::Get()->List())
      out.push_back(fx->GetObj()->GetName() + " on " + (fx->Panel() ? fx->Panel()->gameObject()->GetName() : "-"));
    return out;
  }
  template <class T>
  T* Shown(ObjectArray p = {}) {
    T* w = mgr->ShowUI<T>(std::move(p));
    // The show may finish some frames after the call, so frames run until it is no longer pending.
    StepUntil([&] { return !mgr->IsShowPending(w); }, 5);
    return w;
  }
};

TEST_F(GUIResultWindowTest, AShowFlashesFadesThePopUpInAndAllowsLeavingAfterThreeAndAHalfSeconds) {
  ResultScreen* screen = Shown<ResultScreen>();
  GUIResult_Window* r = screen->result;
  EXPECT_EQ(Effects(), (std::vector<std::string>{"EF_UI_Flash_BG on TULVO_PANEL_BG_Front"}));
  EXPECT_EQ(r->m_FxBG, GUIFxMgr::Get()->List().front());
  EXPECT_NE(mgr->GetUI<GUIWindowGUIEffectTop>(), nullptr);
  GameObject* popup = r->m_ResPopUp.Get();
  EXPECT_FALSE(popup->activeSelf());
  Step(6, 0.1f);  // 0.6 s: the pop-up fades in
  EXPECT_TRUE(popup->activeSelf());
  Step(15, 0.1f);  // 2.1 s: the front flash
  EXPECT_EQ(Effects(), (std::vector<std::string>{"EF_UI_Flash_BG on TULVO_PANEL_BG_Front",
                                                "EF_UI_Flash on TULVO_PANEL_Front_Back"}));
  // After 2.1 s both flashes run but leaving is still refused. The next 15 steps bring the total
  // to 3.6 s, just past the limit of 3.5.
  EXPECT_FALSE(r->CanBack());
  Step(15, 0.1f);  // 3.6 s
  EXPECT_TRUE(r->CanBack());

  // A recycled screen waits again.
  mgr->CloseUI(screen, false);
  // The frame lets the close finish before the effects and the part's two handles are checked.
  Step();
  EXPECT_TRUE(Effects().empty());
  EXPECT_EQ(r->m_FxBG, nullptr);
  EXPECT_EQ(r->m_FxFront, nullptr);
  screen = Shown<ResultScreen>();
  // The flag was true when the screen closed, so false here shows that the new show starts the
  // wait afresh.
  EXPECT_FALSE(screen->result->CanBack());
  Step(36, 0.1f);
  EXPECT_TRUE(screen->result->CanBack());
}

TEST_F(GUIResultWindowTest, ClosingAfterOneSecondEndsEverythingAndNeverAddsTheFrontFlash) {
  ResultScreen* screen = Shown<ResultScreen>();
  // One second lies after the pop-up's start and before the front flash, so the close interrupts a
  // sequence that is half done.
  Step(10, 0.1f);
  mgr->CloseUI(screen, false);
  // Four more seconds pass the moments of the front flash and of the leave flag, so a step still
  // waiting to run would show up in the checks.
  Step(40, 0.1f);
  EXPECT_TRUE(Effects().empty());
  EXPECT_EQ(screen->result->m_FxFront, nullptr);
  EXPECT_FALSE(screen->result->m_ResPopUp->activeSelf());
  EXPECT_FALSE(screen->result->CanBack());
  EXPECT_TRUE(mgr->IsClosed(mgr->GetUI<GUIWindowGUIEffectTop>()));
}

TEST_F(GUIResultWindowTest, AShowOverAVisibleScreenReplacesTheFlashesOfTheLastOne) {
  ResultScreen* screen = Shown<ResultScreen>();
  Step(21, 0.1f);  // both flashes on
  ASSERT_EQ(Effects().size(), 2u);
  // The manager returns the same screen although it was never closed, so the old flashes have to
  // be ended by the new show.
  ASSERT_EQ(Shown<ResultScreen>(), screen);
  EXPECT_EQ(Effects(), (std::vector<std::string>{"EF_UI_Flash_BG on TULVO_PANEL_BG_Front"}));
  // Counted from the second show, 2.1 s must add one front flash; a leftover timer from the first
  // would add another.
  Step(21, 0.1f);  // one front flash, from the second show
  EXPECT_EQ(Effects(), (std::vector<std::string>{"EF_UI_Flash_BG on TULVO_PANEL_BG_Front",
                                                "EF_UI_Flash on TULVO_PANEL_Front_Back"}));
  mgr->CloseUI(screen, false);
  Step();
  EXPECT_TRUE(Effects().empty());
}

TEST_F(GUIResultWindowTest, TheShellsPassTheBackKeyUnlessTheirFlagSaysClose) {
  auto* plain = Shown<GUIWindowGUIEffect>();
  EXPECT_FALSE(plain->onBack());
  auto front = [&](std::optional<bool> back) {
    // Begin runs while the window opens. The flag is copied into the callback, so it does not
    // depend on this call's own variable.
    auto* w = mgr->OpenUI<GUIWindowGUIEffectTop>([back](GUIWindowGUIEffectTop& t) { t.Begin(GFrontEffect{1, 0, {}}, back); });
    StepUntil([&] { return !mgr->IsShowPending(w); }, 5);
    return w;
  };
  auto* shell = front(true);
  // True means the shell used the key itself and closes; false passes the key on and leaves the
  // shell open.
  EXPECT_TRUE(shell->onBack());
  Step();
  EXPECT_TRUE(mgr->IsClosed(shell));
  shell = front(std::nullopt);  // no flag given: it stays
  EXPECT_TRUE(shell->m_Back);
  // An explicit false replaces the flag kept from the earlier calls.
  shell = front(false);
  EXPECT_FALSE(shell->onBack());
  EXPECT_FALSE(mgr->IsClosed(shell));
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
  // UnderIdxOn takes a count: 3 turns on objects 0 to 2, 0 turns on none, and 9 is more than there
  // are and turns on all four.
  active->UnderIdxOn(3);
  EXPECT_EQ(states(), (std::vector<bool>{true, true, true, false}));
  active->UnderIdxOn(9);
  EXPECT_EQ(states(), std::vector<bool>(4, true));
  // PeekIdxOn takes an index: 2 leaves the third object alone active, and -1 matches none.
  active->PeekIdxOn(2);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, true, false}));
  active->PeekIdxOn(-1);
  EXPECT_EQ(states(), std::vector<bool>(4, false));
}

}  // namespace
