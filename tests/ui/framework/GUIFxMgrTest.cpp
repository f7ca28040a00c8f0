/*
 * Checks where the effect manager puts an effect in the draw order and how long it keeps it. An
 * effect added with a window layer goes to the panel of that layer, while one added with eMax goes
 * to a panel beside its target widget, in front or behind. The draw order is compared through
 * render queues: the one on the effect's material against those of the windows' draw calls. An
 * effect stays in the manager's list when its time is up, and leaves it through Remove or ClearFx.
 */
#include "ui/framework/GUIFxMgr.h"

#include <gtest/gtest.h>

#include <memory>

#include "TestWindows.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "presentation/effects/GEffectInfo.h"
#include "support/UITest.h"

using engine::GameObject;
using eZLayer = GUIWindowBase::eZLayer;
using uitest::Win;

namespace {

class GUIFxMgrTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    atlas = GameObject::Create("Atlas")->AddComponent<engine::Atlas>();
    atlas->textureWidth = atlas->textureHeight = 64;
    atlas->sprites.push_back({"dot", engine::Rect{0, 0, 8, 8}});
  }
  // A sprite that draws under `parent`'s panel.
  engine::Sprite* SpriteUnder(GameObject* parent) {
    GameObject* go = GameObject::Create("Sprite", parent->transform());
    auto* s = go->AddComponent<engine::Sprite>();
    s->atlas = atlas;
    s->SetSpriteName("dot");
    // Binds the sprite to the panel above it, so the parent must be set first. The layer test
    // reads draw calls through this panel.
    s->FindPanel();
    return s;
  }
  // An effect object with one renderer and one material.
  static GameObject* EffectObject(float duration = 0, eWrapMode mode = eWrapMode::Once) {
    GameObject* go = GameObject::Create("Fx");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterials({std::make_shared<engine::Material>()});
    // Without a duration the object gets no GEffectInfo at all, so the effect has no template time
    // to end by.
    if (duration > 0) {
      auto* info = go->AddComponent<GEffectInfo>();
      info->m_Duration = duration;
      info->m_WrapMode = mode;
    }
    return go;
  }
  static int QueueOf(const std::shared_ptr<GUIFx>& fx) {
    // Reading the first material of the first renderer is enough, because EffectObject makes
    // exactly one of each. Both lists must be filled, or front() is undefined.
    return fx->m_FxRenderers.front()->materials().front()->renderQueue();
  }
  template <class T>
  T* Shown() {
    T* w = mgr->ShowUI<T>();
    // A window may still be pending after ShowUI returns, so the helper waits for it before a test
    // hangs sprites under it.
    StepUntil([&] { return !mgr->IsShowPending(w); }, 5);
    return w;
  }
  engine::Atlas* atlas = nullptr;
};

TEST_F(GUIFxMgrTest, ALayerEffectDrawsAboveItsLayersWindowsAndBelowTheNextLayers) {
  // The config is static and shared by every test that uses the same window number. It is set
  // before the window is shown and cleared again at the end of the test.
  Win<0>::config = uitest::Layer(eZLayer::eTop);
  Win<1>::config = uitest::Layer(eZLayer::eTopMost);
  auto* top = Shown<Win<0>>();
  auto* topMost = Shown<Win<1>>();
  engine::Sprite* low = SpriteUnder(top->gameObject());
  engine::Sprite* high = SpriteUnder(topMost->gameObject());
  GUIFxMgr* fxMgr = GUIFxMgr::Get();
  std::shared_ptr<GUIFx> fx = fxMgr->AddFx(low->gameObject(), EffectObject(), false, false, eZLayer::eTop);
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->Panel(), fxMgr->LayerPanel(eZLayer::eTop));
  // Panels and effects need frames to build their draw calls and take their queues. Without these
  // steps front() below could meet an empty list.
  Step(2);
  const int lowQueue = low->panel()->drawCalls().front().renderQueue;
  const int highQueue = high->panel()->drawCalls().front().renderQueue;
  EXPECT_GT(QueueOf(fx), lowQueue);
  EXPECT_LT(QueueOf(fx), highQueue);
  Win<0>::config = nullptr;
  Win<1>::config = nullptr;
}

TEST_F(GUIFxMgrTest, EffectsBesideAWidgetShareOnePanelPerSide) {
  GameObject* window = GameObject::Create("Window");
  window->AddComponent<engine::Panel>();
  engine::Sprite* widget = SpriteUnder(window);
  GUIFxMgr* fxMgr = GUIFxMgr::Get();
  // The third argument picks the side: false puts the effect in front of the widget, true behind
  // it. Effects on the same side share a panel, which is why front1 and front2 must agree and back
  // must differ.
  auto front1 = fxMgr->AddFx(widget->gameObject(), EffectObject(), false, false, eZLayer::eMax);
  auto front2 = fxMgr->AddFx(widget->gameObject(), EffectObject(), false, false, eZLayer::eMax);
  auto back = fxMgr->AddFx(widget->gameObject(), EffectObject(), true, false, eZLayer::eMax);
  ASSERT_TRUE(front1 && front2 && back);
  EXPECT_EQ(front1->Panel(), front2->Panel());
  EXPECT_NE(front1->Panel(), back->Panel());
  EXPECT_EQ(front1->Panel()->renderQueue(), engine::RenderQueue::Tulvo_FX);
  // Behind: the widget now sits under the back panel.
  EXPECT_EQ(widget->transform()->parent(), back->Panel()->transform());
  // The manager lists effects one by one even where they share a panel, so there are three entries
  // for two panels.
  EXPECT_EQ(fxMgr->List().size(), 3u);
  EXPECT_TRUE(fxMgr->Remove(front1));
  EXPECT_FALSE(fxMgr->Remove(front1));  // not listed any more
  // One effect was removed by hand, and this clears the two that remain.
  fxMgr->ClearFx();
  EXPECT_TRUE(fxMgr->List().empty());
}

TEST_F(GUIFxMgrTest, AOneShotEffectHidesAfterItsDurationAndStaysListed) {
  GUIFxMgr* fxMgr = GUIFxMgr::Get();
  GameObject* target = GameObject::Create("Target");
  auto once = fxMgr->AddFx(target, EffectObject(1.0f), false, false, eZLayer::eMiddle);
  auto loop = fxMgr->AddFx(target, EffectObject(1.0f, eWrapMode::Loop), false, false, eZLayer::eMiddle);
  ASSERT_TRUE(once && loop);
  // Both are marked as one-shot, so the wrap mode is the only difference between them and must be
  // what keeps the loop alive.
  once->m_IsOnce = true;
  loop->m_IsOnce = true;
  Step(20, 0.04f);  // 0.8 s
  EXPECT_TRUE(once->GetObj()->activeSelf());
  // Eight more steps bring the total to 28 times 0.04, or 1.12 s, just past the duration of 1 s.
  // At 0.8 s the effect had to be still active.
  Step(8, 0.04f);
  EXPECT_FALSE(once->GetObj()->activeSelf());
  EXPECT_TRUE(once->m_IsEnd);
  EXPECT_TRUE(loop->GetObj()->activeSelf());  // looping templates never end by time
  EXPECT_EQ(fxMgr->List().size(), 2u);
}

TEST_F(GUIFxMgrTest, APointEffectOutsideTheLayersIsRefused) {
  EnableLog();
  Put("UI3dRes/Fx_Point.prefab", R"({"root": {"name": "Fx_Point"}})");
  GUIFxMgr* fxMgr = GUIFxMgr::Get();
  // eMax names no layer, and a bare point has no widget to stand beside, so there is no panel for
  // the effect. The call returns null and logs the reason.
  EXPECT_EQ(fxMgr->AddFx(engine::Vector3(1, 2, 0), "Fx_Point", eZLayer::eMax, false), nullptr);
  EXPECT_TRUE(m_console->Contains("no layer panel"));
  auto fx = fxMgr->AddFx(engine::Vector3(1, 2, 0), "Fx_Point", eZLayer::eTop, false);
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->GetObj()->transform()->position(), engine::Vector3(1, 2, 0));
  // The cast picks the overload that takes a component. A null target gives null even though the
  // layer is a valid one.
  EXPECT_EQ(fxMgr->AddFx(static_cast<engine::Component*>(nullptr), "Fx_Point", false, false, eZLayer::eTop), nullptr);
}

}  // namespace
