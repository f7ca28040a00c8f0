#include "ui/widgets/itemslot/GItemPopupMgr.h"

#include "player/items/GItemMgr.h"
#include "ui/forge/GUIPopupRandomBox.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/items/GUIWndItemPopup.h"

GItemPopupMgr::GItemPopupMgr() : m_Refresh(engine::Action::Bind(this, &GItemPopupMgr::UpdateData)) {}

void GItemPopupMgr::OnDestroyInstance() {
  Unregister();
  GSingletoneByClass<GItemPopupMgr>::OnDestroyInstance();
}

void GItemPopupMgr::Register() {
  if (GItemMgr* items = GItemMgr::Get()) {
    items->RemoveRefreshAction(m_Refresh);
    items->AddRefreshAction(m_Refresh);
  }
}

void GItemPopupMgr::Unregister() {
  if (GItemMgr::IsSafe()) GItemMgr::Get()->RemoveRefreshAction(m_Refresh);
}

namespace {

template <class Shell>
Shell* VisibleShell() {
  GUIMgr* ui = GUIMgr::Get();
  auto* shell = ui ? ui->GetUI<Shell>() : nullptr;
  return shell && shell->IsVisible() ? shell : nullptr;
}

template <class Shell>
engine::Component* OpenShell(bool& remembered, const std::shared_ptr<GItem>& item, const engine::Vector3& initPos) {
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return nullptr;
  if (remembered) ui->CloseUI<Shell>(false);
  Shell* shell = ui->OpenUI<Shell>([initPos](Shell& w) { w.Begin(initPos); });
  remembered = true;
  if (!shell) return nullptr;
  shell->PopupDoAction();
  return shell->Show(item);
}

template <class Shell>
engine::Component* OpenBoxShell(bool& remembered, const std::shared_ptr<GItem>& item) {
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return nullptr;
  if (remembered) ui->CloseUI<Shell>(false);
  Shell* shell = ui->ShowUI<Shell>();
  remembered = true;
  return shell ? shell->Show(item) : nullptr;
}

}  // namespace

engine::Component* GItemPopupMgr::ShowItemPopup(Type_ItemPopup type, const std::shared_ptr<GItem>& item,
                                                const engine::Vector3& initPos) {
  if (!item) return nullptr;
  Register();
  switch (type) {
    case Type_ItemPopup::Right: return OpenShell<GUIWndItemRightPopup>(m_RightPopup, item, initPos);
    case Type_ItemPopup::Left: return OpenShell<GUIWndItemLeftPopup>(m_LeftPopup, item, initPos);
    default: return nullptr;
  }
}

engine::Component* GItemPopupMgr::ShowRandomPopup(Type_ItemPopup type, const std::shared_ptr<GItem>& item) {
  if (!item) return nullptr;
  Register();
  switch (type) {
    case Type_ItemPopup::Right: return OpenBoxShell<GUIWndRandomBoxRight>(m_RandomBoxPopupRight, item);
    case Type_ItemPopup::Left: return OpenBoxShell<GUIWndRandomBoxLeft>(m_RandomBoxPopupLeft, item);
    default: return nullptr;
  }
}

void GItemPopupMgr::HideItemPopup() {
  Unregister();
  GUIMgr* ui = GUIMgr::Get();
  auto hide = [](bool& remembered, auto isVisible, auto close) {
    if (remembered && isVisible()) {
      remembered = false;
      close();
    }
  };
  hide(m_LeftPopup, [] { return VisibleShell<GUIWndItemLeftPopup>() != nullptr; },
       [&] { ui->CloseUI<GUIWndItemLeftPopup>(false); });
  hide(m_RightPopup, [] { return VisibleShell<GUIWndItemRightPopup>() != nullptr; },
       [&] { ui->CloseUI<GUIWndItemRightPopup>(false); });
  hide(m_RandomBoxPopupRight, [] { return VisibleShell<GUIWndRandomBoxRight>() != nullptr; },
       [&] { ui->CloseUI<GUIWndRandomBoxRight>(false); });
  hide(m_RandomBoxPopupLeft, [] { return VisibleShell<GUIWndRandomBoxLeft>() != nullptr; },
       [&] { ui->CloseUI<GUIWndRandomBoxLeft>(false); });
}

void GItemPopupMgr::UpdateData() {
  if (m_LeftPopup)
    if (auto* shell = VisibleShell<GUIWndItemLeftPopup>()) shell->UpdatePopup();
  if (m_RightPopup)
    if (auto* shell = VisibleShell<GUIWndItemRightPopup>()) shell->UpdatePopup();
  if (m_RandomBoxPopupRight)
    if (auto* shell = VisibleShell<GUIWndRandomBoxRight>()) shell->UpdatePopup();
  if (m_RandomBoxPopupLeft)
    if (auto* shell = VisibleShell<GUIWndRandomBoxLeft>()) shell->UpdatePopup();
}
