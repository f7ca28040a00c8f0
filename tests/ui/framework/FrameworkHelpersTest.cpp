/*
 * Checks the small helpers around the window framework: telling destroyed objects, collecting
 * materials, linking controls to resource markers, opening text tooltips and holding keys back
 * from windows. Each test builds its own scene objects and calls the helper directly, and the
 * tooltip and focus tests also step the engine so that windows can open and input can be handled.
 * The test windows write to the shared g_log, which is how a test sees that no key arrived. That
 * log must therefore be emptied before whatever a test wants to observe.
 */
#include <gtest/gtest.h>

#include "TestWindows.h"
#include "core/SceneObjectExtention.h"
#include "engine/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetCollider.h"
#include "startup/GResourceLinker.h"
#include "support/UITest.h"
#include "ui/framework/GToolTipText.h"
#include "ui/framework/GUIToolTipWindow.h"
#include "ui/widgets/tooltip/GWndToolTip_OnlyText.h"
#include "engine/widgets/RichTextLabel.h"

using engine::GameObject;
using uitest::g_log;
using uitest::Win;

namespace {

class FrameworkHelpersTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    uitest::RegisterTestParts();
    // The log is a global that outlives each test, so entries of an earlier test would otherwise
    // be counted here.
    g_log.clear();
  }
};

TEST_F(FrameworkHelpersTest, DestroyedObjectsAndComponentsAreTold) {
  GameObject* go = GameObject::Create("Go");
  auto* sprite = go->AddComponent<engine::Sprite>();
  EXPECT_FALSE(SceneObjectExtention::IsDestroyed(go));
  EXPECT_FALSE(SceneObjectExtention::IsDestroyed(sprite));
  engine::Object::Destroy(go);
  // No step runs after Destroy, so the helper must already report objects that are only marked for
  // removal. The component was never destroyed by itself; it follows its object.
  EXPECT_TRUE(SceneObjectExtention::IsDestroyed(sprite));  // its object is going
  // The cast gives the null a type, and a null object counts as destroyed.
  EXPECT_TRUE(SceneObjectExtention::IsDestroyed(static_cast<const GameObject*>(nullptr)));
}

TEST_F(FrameworkHelpersTest, MaterialsAreListedOnceInRendererOrderAndMayBeFiltered) {
  auto* a = GameObject::Create("A")->AddComponent<engine::MeshRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<engine::MeshRenderer>();
  auto shared = std::make_shared<engine::Material>();
  auto own = std::make_shared<engine::Material>();
  a->SetSharedMaterials({shared});
  b->SetSharedMaterials({shared, own});
  const std::vector<engine::Renderer*> renderers{a, b};
  const auto all = SceneObjectExtention::GetMaterials(&renderers);
  EXPECT_EQ(all.size(), 3u);  // a's own copy, then b's two own copies
  EXPECT_EQ(all[0], a->materials()[0]);
  // A filter that refuses everything and a null list both give an empty result.
  EXPECT_TRUE(SceneObjectExtention::GetMaterials(&renderers, [](const auto&) { return false; }).empty());
  EXPECT_TRUE(SceneObjectExtention::GetMaterials(nullptr).empty());
  EXPECT_EQ(SceneObjectExtention::GetMaterial(a->gameObject()), a->material());
  // An object without a renderer has no material to return.
  EXPECT_EQ(SceneObjectExtention::GetMaterial(GameObject::Create("Bare")), nullptr);
}

TEST_F(FrameworkHelpersTest, ALinkedControlsKeyIsKeptAgainstTheEmptyText) {
  GameObject* go = GameObject::Create("Control");
  auto* marker = go->AddComponent<GResourceID>();
  marker->m_strResourceID = "Title";
  GResourceLinker::__stUIControl control;
  EXPECT_EQ(control.KEY(), "");
  control.SetGameOBJ(marker);
  control.SetKEY("");
  // The empty text does not overwrite the marker's id, so the key still reads Title. A text with
  // content is written through to the marker, as Caption shows next.
  EXPECT_EQ(control.KEY(), "Title");
  control.SetKEY("Caption");
  EXPECT_EQ(marker->m_strResourceID, "Caption");
  control.SetGameOBJ(nullptr);
  EXPECT_FALSE(marker->enabled());  // the old marker is switched off
  auto* linker = GameObject::Create("Linker")->AddComponent<GResourceLinker>();
  linker->m_Components.push_back({});
  linker->m_Components[0]._GameOBJ.Reset(marker);
  EXPECT_EQ(linker->GetResource<GResourceID>(0), marker);
  // The list holds one component, so index 1 is past its end and gives null instead of failing.
  EXPECT_EQ(linker->GetResource<GResourceID>(1), nullptr);
}

TEST_F(FrameworkHelpersTest, TheTooltipTextOpensTheTextTooltipOnItself) {
  auto* text = GameObject::Create("Help", mgr->RootVisible()->transform())->AddComponent<GToolTipText>();
  text->gameObject()->AddComponent<engine::WidgetCollider>();
  text->m_Pivot = engine::Pivot::Bottom;
  text->m_strContent = "도움말";
  // A tooltip event with false comes first, to show that it opens nothing when no tooltip is up.
  text->OnTooltip(false);
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIToolTipWindow>());
  text->OnTooltip(true);
  Step(2);
  ASSERT_TRUE(mgr->IsVisible<GUIToolTipWindow>());
  auto* part = mgr->GetUI<GUIToolTipWindow>()->GetChildWnd<GWndToolTip_OnlyText>();
  ASSERT_NE(part, nullptr);
  EXPECT_TRUE(part->gameObject()->activeSelf());
  // The tooltip part is given the text's own object as its target, along with its pivot and
  // content.
  EXPECT_EQ(part->m_objTarget.Get(), text->gameObject());
  EXPECT_EQ(part->m_Widget->pivot(), engine::Pivot::Bottom);
  EXPECT_EQ(part->m_Html->text(), "도움말");
}

TEST_F(FrameworkHelpersTest, WhileATextInputHasTheFocusKeysReachNoWindow) {
  // The configuration is static and names the prefab to load, so it has to be set before ShowUI
  // creates the window.
  Win<9>::config = [](GUIWindowBase& w) { w.m_listPrefabPath = {"UI/Test_Content"}; };
  auto* w = mgr->ShowUI<Win<9>>();
  Step(3);
  // Inside the button, whose part would take a key.
  GameObject* field = GameObject::Create("Field", w->FindGameObjectInChildrenByName("Button")->transform());
  auto* input = field->AddComponent<engine::InputField>();
  input->SetSelected(true);
  ASSERT_TRUE(engine::InterfaceCamera::inputHasFocus());
  // Opening the window may have logged events; only what the keys cause should remain.
  g_log.clear();
  EXPECT_FALSE(engine::GUIEvents::SendKeyDown(engine::KeyCode::Escape));  // the back key is the input's
  // Escape was sent as an event, while this key is set as held input and handled during the steps.
  // The empty log covers both roads.
  engine::Input::SetKey(engine::KeyCode::A, true);
  Step(2);
  EXPECT_TRUE(g_log.empty());
}

}  // namespace
