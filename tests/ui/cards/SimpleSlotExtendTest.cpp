// The simple slot with the boss lock: locked, it hides its icon parts and takes
// no touches; open again, it shows its row and hides the lock.

#include <gtest/gtest.h>

#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetCollider.h"
#include "ui/cards/CardWindowsTest.h"
#include "ui/cards/GUISimpleSlotExtend.h"

namespace {

using cardwindowstest::CardWindowsTest;

class SimpleSlotExtendTest : public CardWindowsTest {
 protected:
  GUISimpleSlotExtend* Slot() {
    Put("UI/Test_BossSlot.prefab", R"({"root": {"name": "Test_BossSlot", "components": [
        {"type": "GUISimpleSlotExtend", "fields": {"m_SprFrame": {"$ref": 1}, "m_SprBackGround": {"$ref": 2},
          "m_SprIcon": {"$ref": 3}, "BossSlotLock": {"$ref": 4}}},
        {"type": "WidgetCollider", "fields": {"size": [80, 80, 0]}}],
      "children": [
        {"name": "Frame", "components": [{"type": "Sprite", "id": 1, "fields": {"width": 80, "height": 80}}]},
        {"name": "BackGround", "components": [{"type": "Sprite", "id": 2, "fields": {"width": 80, "height": 80}}]},
        {"name": "Icon", "components": [{"type": "Sprite", "id": 3, "fields": {"width": 64, "height": 64}}]},
        {"name": "Lock", "id": 4}]}})");
    engine::GameObject* go = mgr->AllocRecycleUI("Test_BossSlot", mgr->RootVisible());
    return go ? go->GetComponent<GUISimpleSlotExtend>() : nullptr;
  }
  static bool Shown(const engine::Ref<engine::Sprite>& sprite) { return sprite->gameObject()->activeSelf(); }
};

TEST_F(SimpleSlotExtendTest, ALockedSlotHidesItsIconAndTakesNoTouchesUntilItIsOpenedAgain) {
  GUISimpleSlotExtend* slot = Slot();
  ASSERT_NE(slot, nullptr);
  slot->Initialize(64, 80, true);
  ASSERT_NE(slot->m_Collider.Get(), nullptr);  // found on the slot's own object

  slot->SetLock();
  EXPECT_FALSE(slot->m_Collider->enabled());
  EXPECT_FALSE(Shown(slot->m_SprFrame));
  EXPECT_FALSE(Shown(slot->m_SprBackGround));
  EXPECT_FALSE(Shown(slot->m_SprIcon));
  EXPECT_TRUE(slot->BossSlotLock->activeSelf());

  slot->SetInfo(GUIISimpleSlot::eType::Card, 2001001, 1, true);
  EXPECT_TRUE(slot->m_Collider->enabled());
  EXPECT_TRUE(Shown(slot->m_SprFrame));
  EXPECT_TRUE(Shown(slot->m_SprIcon));
  EXPECT_FALSE(slot->BossSlotLock->activeSelf());
  EXPECT_EQ(slot->TableID(), 2001001);

  // Shown alone, the icon parts and the lock come together.
  slot->ActiveUI(true);
  EXPECT_TRUE(slot->BossSlotLock->activeSelf());
  EXPECT_TRUE(Shown(slot->m_SprBackGround));
}

}  // namespace
