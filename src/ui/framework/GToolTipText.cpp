/*
 * Passes the widget's text and pivot to the window manager when a tooltip is due, and ignores the
 * hide call.
 */
#include "ui/framework/GToolTipText.h"

#include "ui/framework/GUIMgr.h"

namespace {
// The tooltip window's text-only content.
constexpr const char* kOnlyText = "GWndToolTip_OnlyText";
}  // namespace

void GToolTipText::OnTooltip(bool bShow) {
  if (!bShow) return;
  if (GUIMgr* mgr = GUIMgr::Get())
    mgr->ShowToolTipOf(GUIToolTipWindow::eToolTip_Path::ToolTip_Default, kOnlyText, gameObject(), m_Pivot,
                       {m_strContent});
}
