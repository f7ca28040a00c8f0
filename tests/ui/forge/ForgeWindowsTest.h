#pragma once
// Fixture of the forge-window tests: the item-window fixture (player, item
// store, window manager, templates, headless message boxes, requests recorded
// as "OP body") with the forge rows of tests/fixtures/forge/forge_windows.sql,
// and helpers that open the forge on a page and tap list rows.

#include <memory>
#include <string>

#include "net/protocol/GItemData.h"
#include "player/items/GItem.h"
#include "support/MasterData.h"
#include "ui/forge/GUICarving.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/forge/GUIExtract.h"
#include "ui/forge/GUIForgeResultManager.h"
#include "ui/forge/GUIPromotion.h"
#include "ui/forge/GUIReinforce.h"
#include "ui/forge/GUIWindowForge.h"
#include "ui/items/ItemWindowsTest.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

namespace forgetest {

using ItemPtr = std::shared_ptr<GItem>;

class ForgeWindowsTest : public itemtest::ItemWindowsTest {
 protected:
  std::string ExtraSql() const override {
    return ItemWindowsTest::ExtraSql() + testsupport::ReadFixture("forge/forge_windows.sql");
  }

  // An item of the bag at a level with experience (its reinforcement row
  // follows the level).
  static ItemPtr Item(uint64_t id, int32_t tableId, int32_t slot, int32_t level = 1, int32_t exp = 0,
                      ItemFlags flags = ItemFlags::None, int32_t stack = 1) {
    auto d = Data(id, tableId, slot, flags, stack);
    d->Level = level;
    d->Exp = exp;
    Items().CreateItem(d);
    return Items().FindItem(id);
  }

  // The forge shown on a page (GForgeType), stepped until the page has shown.
  GUIWindowForge* OpenForge(int32_t page) {
    auto* forge = Show<GUIWindowForge>({page});
    Step(5);
    return forge;
  }
  GUIReinforce* Reinforce() const { return Page<GUIWindowReinforce, GUIReinforce>(); }
  GUIPromotion* Promotion() const { return Page<GUIWindowPromotion, GUIPromotion>(); }
  GUICarving* Carving() const { return Page<GUIWindowCarving, GUICarving>(); }
  GUIExtract* Extraction() const { return Page<GUIWindowExtract, GUIExtract>(); }
  GUIForgeResultManager* Result() const {
    auto* wnd = mgr->GetUI<GUIWindowForgeResultManager>();
    return wnd && wnd->IsVisible() ? wnd->Part() : nullptr;
  }

  // The shown list row of the item, or null.
  template <class Slot = GUIItemSlot>
  static Slot* Row(GUIScrollView* list, const ItemPtr& item) {
    if (!list) return nullptr;
    for (Slot* slot : list->gameObject()->GetComponentsInChildren<Slot>(false))
      if (slot->ItemInfo() == item) return slot;
    return nullptr;
  }
  // Taps the item's row as a player does; false without a row.
  template <class Slot = GUIItemSlot>
  bool Tap(GUIScrollView* list, const ItemPtr& item) {
    Slot* slot = Row<Slot>(list, item);
    if (!slot) return false;
    slot->SlotAction();
    Step(2);
    return true;
  }
  // Presses OK (the only button of a one-button box) or Cancel on the open
  // box; false without one.
  bool Answer(bool ok) {
    auto* box = boxes->GetOpenBox();
    if (!box) return false;
    const bool single = box->Box().type == MessageBoxType::Only_OK;
    boxes->Press(!ok ? GMessageBoxButton::Cancel : single ? GMessageBoxButton::OnlyOK : GMessageBoxButton::OK);
    Step(2);
    return true;
  }
  // The analytics lines logged so far that hold the fragment.
  std::vector<std::string> Tracked(const std::string& fragment) const {
    std::vector<std::string> out;
    for (const auto& line : m_console->lines())
      if (line.text.find("[TAPJOYLOG]") != std::string::npos && line.text.find(fragment) != std::string::npos)
        out.push_back(line.text);
    return out;
  }
  // Steps frames of 1/30 s for about `seconds`.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 30.0f + 0.5f)); }
  static std::vector<int32_t> Selected() { return Items().GetInventorySelects(); }
  static std::string Text(const engine::Ref<GUIKavraFont>& label) { return label.Get() ? label->GetText() : "(none)"; }

 private:
  template <class W, class P>
  P* Page() const {
    auto* wnd = mgr->GetUI<W>();
    return wnd ? wnd->Part() : nullptr;
  }
};

}  // namespace forgetest
