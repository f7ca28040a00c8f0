/*
 * Opens, refreshes and closes the item popups on the left and right, both the ordinary windows and
 * the random box ones. Four flags remember which popups were opened here. Showing one registers
 * m_Refresh with GItemMgr, whose refresh then runs UpdateData on the remembered popups that are
 * still visible. HideItemPopup removes that registration and closes them. The ordinary windows go
 * through GUIMgr, the random box ones through the box window seam.
 */
#include "ui/widgets/GItemPopupMgr.h"

#include "core/GSeams.h"
#include "player/items/GItemMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/items/GUIWndItemPopup.h"

namespace {
// Side numbers for the box window seam; opening, updating and closing must use the same number to
// reach the same popup.
constexpr int32_t kLeft = 0;
constexpr int32_t kRight = 1;
}  // namespace

GItemPopupMgr::GItemPopupMgr() : m_Refresh(engine::Action::Bind(this, &GItemPopupMgr::UpdateData)) {}

// The refresh action is bound to this object, so it is removed before the base class tears the
// instance down.
void GItemPopupMgr::OnDestroyInstance() {
  Unregister();
  GSingletoneByClass<GItemPopupMgr>::OnDestroyInstance();
}

void GItemPopupMgr::Register() {
  if (GItemMgr* items = GItemMgr::Get()) {
    // Removing before adding keeps a single registration however many popups are shown in a row.
    items->RemoveRefreshAction(m_Refresh);
    items->AddRefreshAction(m_Refresh);
  }
}

void GItemPopupMgr::Unregister() {
  // IsSafe is asked first because this also runs during teardown, when GItemMgr may be gone.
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
engine::Component* OpenShell(bool& remembered, Type_ItemPopup side, const std::shared_ptr<GItem>& item,
                             const engine::Vector3& initPos) {
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return nullptr;
  // A popup opened earlier on this side is closed first, so the show below starts afresh with the
  // new position.
  if (remembered) ui->CloseUI<Shell>(false);
  Shell* shell = ui->ShowUI<Shell>(ObjectArray{initPos});
  remembered = true;
  if (!shell) return nullptr;
  shell->PopupDoAction(side);
  return shell->Show(item);
}

}  // namespace

engine::Component* GItemPopupMgr::ShowItemPopup(Type_ItemPopup type, const std::shared_ptr<GItem>& item,
                                                const engine::Vector3& initPos) {
  // An empty item leaves before Register, so it neither opens a popup nor starts refreshes.
  if (!item) return nullptr;
  Register();
  switch (type) {
    case Type_ItemPopup::Right: return OpenShell<GUIWndItemRightPopup>(m_RightPopup, type, item, initPos);
    case Type_ItemPopup::Left: return OpenShell<GUIWndItemLeftPopup>(m_LeftPopup, type, item, initPos);
    default: return nullptr;
  }
}

engine::Component* GItemPopupMgr::ShowRandomPopup(Type_ItemPopup type, const std::shared_ptr<GItem>& item) {
  if (!item) return nullptr;
  Register();
  GBoxWindowSeam& boxes = GSeams::BoxWindows();
  auto open = [&](bool& remembered, int32_t side) {
    if (remembered) boxes.CloseRandomBoxPopup(side);
    boxes.OpenRandomBoxPopup(side);
    remembered = true;
    return boxes.ShowItemInRandomBoxPopup(side, item);
  };
  switch (type) {
    case Type_ItemPopup::Right: return open(m_RandomBoxPopupRight, kRight);
    case Type_ItemPopup::Left: return open(m_RandomBoxPopupLeft, kLeft);
    default: return nullptr;
  }
}

void GItemPopupMgr::HideItemPopup() {
  Unregister();
  GBoxWindowSeam& boxes = GSeams::BoxWindows();
  GUIMgr* ui = GUIMgr::Get();
  auto hide = [](bool& remembered, auto isVisible, auto close) {
    // The flag is cleared only for a visible popup, and before the close call, so code run by the
    // close already sees it as not open.
    if (remembered && isVisible()) {
      remembered = false;
      close();
    }
  };
  hide(m_LeftPopup, [] { return VisibleShell<GUIWndItemLeftPopup>() != nullptr; },
       [&] { ui->CloseUI<GUIWndItemLeftPopup>(false); });
  hide(m_RightPopup, [] { return VisibleShell<GUIWndItemRightPopup>() != nullptr; },
       [&] { ui->CloseUI<GUIWndItemRightPopup>(false); });
  hide(m_RandomBoxPopupRight, [&] { return boxes.IsRandomBoxPopupVisible(kRight); },
       [&] { boxes.CloseRandomBoxPopup(kRight); });
  hide(m_RandomBoxPopupLeft, [&] { return boxes.IsRandomBoxPopupVisible(kLeft); },
       [&] { boxes.CloseRandomBoxPopup(kLeft); });
}

void GItemPopupMgr::UpdateData() {
  GBoxWindowSeam& boxes = GSeams::BoxWindows();
  // A flag can stay set after its window has gone out of sight, so visibility is tested as well.
  if (m_LeftPopup)
    if (auto* shell = VisibleShell<GUIWndItemLeftPopup>()) shell->UpdatePopup();
  if (m_RightPopup)
    if (auto* shell = VisibleShell<GUIWndItemRightPopup>()) shell->UpdatePopup();
  if (m_RandomBoxPopupRight && boxes.IsRandomBoxPopupVisible(kRight)) boxes.UpdateRandomBoxPopup(kRight);
  if (m_RandomBoxPopupLeft && boxes.IsRandomBoxPopupVisible(kLeft)) boxes.UpdateRandomBoxPopup(kLeft);
}
