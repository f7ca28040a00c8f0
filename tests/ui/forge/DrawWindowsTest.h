#pragma once
// Fixture of the draw-window tests: the item-window fixture (player, bag,
// message boxes, requests as "OP body", interface templates) with the rows of
// tests/fixtures/forge/draw_windows.sql and shop_windows.sql, a card collection with room, and
// helpers that step fixed frames of 1/30 s.

#include <string>
#include <vector>

#include "cards/collection/GCardDeckMgr.h"
#include "ui/items/ItemWindowsTest.h"

namespace drawtest {

class DrawWindowsTest : public itemtest::ItemWindowsTest {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;

  std::string ExtraSql() const override {
    return ItemWindowsTest::ExtraSql() + testsupport::ReadFixture("forge/draw_windows.sql") +
           testsupport::ReadFixture("forge/shop_windows.sql");
  }
  void SetUp() override {
    ItemWindowsTest::SetUp();
    SetCardRoom(50);
    SetTabMaxima({0, 20, 20, 20, 20, 20});
  }
  static void SetCardRoom(int32_t room) { GCardDeckMgr::Get()->CardCollector().MaxCount = room; }
  // Steps whole frames for `seconds`.
  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  std::string BoxText() const { return OpenBoxText(); }
  std::string BoxTitle() const {
    auto* box = boxes->GetOpenBox();
    return box ? box->Box().title : "";
  }
  bool PressOk() { return boxes->Press(GMessageBoxButton::OK); }
  template <class T>
  bool Visible() const {
    return mgr->IsVisible<T>();
  }
};

}  // namespace drawtest
