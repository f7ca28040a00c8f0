// The components that templates name without behaviour of their own load
// from a template: the forge list's slot (a content slot with its fields),
// the shop banner, the NPC shop keeper's state and the mail model's marker.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "player/social/GMailData.h"
#include "support/EngineTest.h"
#include "ui/forge/GUIForgeSlot.h"
#include "ui/forge/GUIGeneralShop_Banner.h"
#include "ui/forge/GUINpcShop_NpcState.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

class TemplateMarkersTest : public testsupport::EngineTest {};

TEST_F(TemplateMarkersTest, TheNamedComponentsLoadFromATemplateWithTheirBasesFields) {
  constexpr const char* kText = R"({"version": 1, "root": {"name": "Shop", "components": [
      {"type": "GUIGeneralShop_Banner"}, {"type": "GUINpcShop_NpcState"}, {"type": "GMailData"}],
    "children": [{"name": "Slot", "components": [{"type": "GUIForgeSlot", "fields": {"ItemName": {"$ref": 2}}}],
                  "children": [{"name": "Name", "components": [{"type": "Label"}, {"type": "GUIKavraFont", "id": 2}]}]}]}})";
  std::string error;
  auto t = engine::ObjectTemplate::Parse(kText, "UI/Markers", &error);
  ASSERT_TRUE(t) << error;
  engine::GameObject* root = t->Instantiate();
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->GetComponent<GUIGeneralShop_Banner>(), nullptr);
  EXPECT_NE(root->GetComponent<GUINpcShop_NpcState>(), nullptr);
  EXPECT_NE(root->GetComponent<GMailData>(), nullptr);
  auto* slot = root->GetComponentInChildren<GUIForgeSlot>(true);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->ItemName.Get(), root->GetComponentInChildren<GUIKavraFont>(true));
  EXPECT_NE(root->GetComponentInChildren<GUIContentSlot>(true), nullptr);
}

}  // namespace
