// The top bar's currency popup on the window manager with its template.

#include "ui/items/GUIMiniPopupWindow.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "support/UITest.h"
#include "ui/widgets/tooltip/GWndToolTip_HudGoods.h"

namespace {

// Opens the popup through the window manager, moves the selection, and closes it in two ways, by a
// selection outside and by the back key. The texts and position given in the opening callback are
// read back from its child part. One window pointer serves the whole test, because a closed popup
// stays with the manager and is shown again.
class GUIMiniPopupWindowTest : public testsupport::UITest {};

TEST_F(GUIMiniPopupWindowTest, ShowsTheCurrencyTakesTheSelectionAndClosesWhenItMovesOutside) {
  auto* wnd = mgr->OpenUI<GUIMiniPopupWindow>([](GUIMiniPopupWindow& w) {
    w.Begin({"골드", "1,200", "상점에서 씁니다", engine::Vector3(120, 40, 0)});
  });
  Step(3);
  ASSERT_TRUE(wnd->IsVisible());
  EXPECT_EQ(wnd->zLayer(), GUIWindowBase::eZLayer::eTopMost);
  EXPECT_FALSE(wnd->m_bModal);
  auto* part = wnd->GetChildWnd<GWndToolTip_HudGoods>();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->m_GoodsName->text(), "골드");
  EXPECT_EQ(part->m_GoodsValue->text(), "1,200");
  EXPECT_EQ(part->m_BasePos->transform()->localPosition(), engine::Vector3(120, 40, 0));
  EXPECT_EQ(engine::InterfaceCamera::selectedObject(), wnd->gameObject());

  // A selection inside it keeps it open; one outside closes it, kept for reuse.
  engine::GameObject* inside = part->m_GoodsName->gameObject();
  // The camera's selection is changed before onSelect is called, here and below. Both calls name
  // the inner label, so only the flag and the current selection tell them apart.
  engine::InterfaceCamera::SetSelectedObject(inside);
  EXPECT_FALSE(wnd->onSelect(inside, true));
  EXPECT_TRUE(wnd->IsVisible());
  engine::GameObject* outside = engine::GameObject::Create("Elsewhere");
  engine::InterfaceCamera::SetSelectedObject(outside);
  EXPECT_TRUE(wnd->onSelect(inside, false));
  Step(2);
  EXPECT_FALSE(wnd->IsVisible());
  EXPECT_EQ(mgr->GetUI<GUIMiniPopupWindow>(), wnd);

  // Shown again, the back key closes it.
  mgr->OpenUI<GUIMiniPopupWindow>([](GUIMiniPopupWindow& w) { w.Begin({"골드", "0", "", engine::Vector3()}); });
  Step(3);
  ASSERT_TRUE(wnd->IsVisible());
  EXPECT_TRUE(wnd->onBack());
  Step(2);
  EXPECT_FALSE(wnd->IsVisible());
}

}  // namespace
