#include "ui/widgets/GItemPopupMgr.h"

#include "core/GSeams.h"
#include "player/items/GItemMgr.h"

namespace {
constexpr int32_t kLeft = 0;
constexpr int32_t kRight = 1;
}  // namespace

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

engine::Component* GItemPopupMgr::ShowItemPopup(Type_ItemPopup type, const std::shared_ptr<GItem>& item,
                                                const engine::Vector3& initPos) {
  if (!item) return nullptr;
  Register();
  GItemWindowsSeam& windows = GSeams::ItemWindows();
  auto open = [&](bool& remembered, int32_t side) {
    if (remembered) windows.CloseItemPopup(side);
    windows.OpenItemPopup(side, initPos);
    remembered = true;
    return windows.ShowItemInPopup(side, item);
  };
  switch (type) {
    case Type_ItemPopup::Right: return open(m_RightPopup, kRight);
    case Type_ItemPopup::Left: return open(m_LeftPopup, kLeft);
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
  GItemWindowsSeam& windows = GSeams::ItemWindows();
  GBoxWindowSeam& boxes = GSeams::BoxWindows();
  auto hide = [](bool& remembered, auto isVisible, auto close) {
    if (remembered && isVisible()) {
      remembered = false;
      close();
    }
  };
  hide(m_LeftPopup, [&] { return windows.IsItemPopupVisible(kLeft); }, [&] { windows.CloseItemPopup(kLeft); });
  hide(m_RightPopup, [&] { return windows.IsItemPopupVisible(kRight); }, [&] { windows.CloseItemPopup(kRight); });
  hide(m_RandomBoxPopupRight, [&] { return boxes.IsRandomBoxPopupVisible(kRight); },
       [&] { boxes.CloseRandomBoxPopup(kRight); });
  hide(m_RandomBoxPopupLeft, [&] { return boxes.IsRandomBoxPopupVisible(kLeft); },
       [&] { boxes.CloseRandomBoxPopup(kLeft); });
}

void GItemPopupMgr::UpdateData() {
  GItemWindowsSeam& windows = GSeams::ItemWindows();
  GBoxWindowSeam& boxes = GSeams::BoxWindows();
  if (m_LeftPopup && windows.IsItemPopupVisible(kLeft)) windows.UpdateItemPopup(kLeft);
  if (m_RightPopup && windows.IsItemPopupVisible(kRight)) windows.UpdateItemPopup(kRight);
  if (m_RandomBoxPopupRight && boxes.IsRandomBoxPopupVisible(kRight)) boxes.UpdateRandomBoxPopup(kRight);
  if (m_RandomBoxPopupLeft && boxes.IsRandomBoxPopupVisible(kLeft)) boxes.UpdateRandomBoxPopup(kLeft);
}
