#include "ui/framework/GToolTipText.h"

#include "ui/framework/GUIMgr.h"

namespace {
// The tooltip window's default path kind and its text-only content.
constexpr int32_t kToolTip_Default = 0;
constexpr const char* kOnlyText = "GWndToolTip_OnlyText";
}  // namespace

void GToolTipText::OnTooltip(bool bShow) {
  if (!bShow) return;
  if (GUIMgr* mgr = GUIMgr::Get())
    mgr->ShowToolTipOf(kToolTip_Default, kOnlyText, gameObject(), static_cast<int32_t>(m_Pivot), {m_strContent});
}
