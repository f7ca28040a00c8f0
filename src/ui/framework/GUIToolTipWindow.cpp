/*
 * Loads one template for each eToolTip_Path value and shows one tooltip part at a time, closing
 * and deactivating the others before the wanted one begins.
 */
#include "ui/framework/GUIToolTipWindow.h"

#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GWndToolTipBase.h"

std::string GUIToolTipWindow::PathName(eToolTip_Path path) {
  switch (path) {
    case eToolTip_Path::ToolTip_Default: return "ToolTip_Default";
    default: return {};
  }
}

void GUIToolTipWindow::onCreate() {
  // The modal flag and the paths must be in place before the base onCreate, which reads both.
  m_eZLayer = eZLayer::eTopMost;
  m_shOrder = 100;
  m_bModal = false;
  for (int32_t p = 0; p < static_cast<int32_t>(eToolTip_Path::Max); ++p)
    m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(PathName(static_cast<eToolTip_Path>(p))));
  GUIWindow::onCreate();
}

void GUIToolTipWindow::Begin(eToolTip_Path path, const std::string& contentClass, engine::GameObject* target,
                             engine::Pivot pivot, const ObjectArray& content) {
  const std::string name = PathName(path);
  if (name.empty()) return;
  auto* part = dynamic_cast<GWndToolTipBase*>(GetChildWndByName(name));
  // Both checks come before a part is touched, so a mismatch leaves the window as it was.
  if (!part || part->ClassName() != contentClass) return;
  for (const auto& ref : m_listChild) {
    GUIWndBase* other = ref.Get();
    if (!other || other == part) continue;
    other->onClose();
    other->gameObject()->SetActive(false);
  }
  part->gameObject()->SetActive(true);
  part->Begin(target, pivot, content);
  // This window's onShow does nothing, so the alpha 0 set at creation is raised here.
  SetWindowAlpha(1);
}

bool GUIToolTipWindow::onBack() {
  GUIWindow::onBack();
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI(this, false);
  return true;
}
