/*
 * Runs the card pack questions as a stack of pooled pieces inside one shell window. Offer shows
 * the shell, and ShowPopup fetches a piece, makes the shell its owner and lets SetInfo fill it. A
 * piece's buttons reach the shell through that owner, and WindowClose then pops pieces from
 * m_Popup and returns them. Without the owner set, Shell yields null and those calls do nothing.
 */
#include "ui/forge/GUIWndCompareCardPackPopup.h"

#include "cards/collection/GCardDeckMgr.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Panel.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/tables/DBC_Item.h"
#include "net/GTCPSender.h"
#include "player/items/GItem.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/forge/GDrawSupport.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {

GUIWndCompareCardPackPopup* Shell(const GUIWndBase* part) {
  // The cast gives null both for a piece without an owner and for one owned by another kind of
  // window, so callers must test the result.
  return part ? dynamic_cast<GUIWndCompareCardPackPopup*>(part->owner()) : nullptr;
}
void CompleteNotice() {
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->OnCompleteCardPack();
}

}  // namespace

void GUINewCardPackComaparePopup::SetInfo(const std::shared_ptr<GItem>& item) {
  m_Item = item;
  if (!item || !item->ItemTable) {
    CloseThis();
    return;
  }
  // A piece keeps its icon across repeated SetInfo calls. CloseThis resets the reference, so a
  // piece fetched again from the pool allocates a new one.
  if (!ItemIcon.Get()) ItemIcon.Reset(GItemIconMgr::AllocItemIcon(GItemSlotType::Medium, ItemIconPos.Get(), nullptr));
  if (GUIItemSlot* icon = ItemIcon.Get()) {
    icon->SetInfo(item);
    icon->SetForceDiactiveNewIcon();
  }
  if (GUIKavraFont* name = ItemName.Get())
    name->SetText(DBC_Type_ItemRare::ToColorString(item->GetRare(), item->ItemTable->ItemName()));
}

void GUINewCardPackComaparePopup::CloseThis() {
  if (GUIItemSlot* icon = ItemIcon.Get()) GItemIconMgr::FreeItemIcon(icon);
  ItemIcon.Reset();
  if (GUIMgr* ui = GUIMgr::Get()) ui->FreeRecycleUI(gameObject());
}

void GUINewCardPackComaparePopup::OnConfirm() {
  if (GAvatar::IsCreated())
    if (GAvatar* avatar = GAvatar::Get()) avatar->MoveStop(avatar->transform()->position(), true);
  // This copy keeps the item alive while the shell closes the piece below.
  const std::shared_ptr<GItem> item = m_Item;
  if (!item || !item->ItemTable) return;
  // The boxes answer later, when the piece may be gone, so the callbacks hold a Ref and test it
  // first.
  const engine::Ref<GUINewCardPackComaparePopup> self(this);
  if (item->ItemTable->RewardGroup == 0) {
    GDrawSupport::OkBox("확인", "[T]RewardGroup Id is Empty", [self] {
      if (self) self->OnCancel();
    });
    return;
  }
  const GCardDeckMgr* cards = GCardDeckMgr::Get();
  const int32_t free = cards ? cards->Card_IsSpaceEnoughCount() : 0;
  // Exactly enough room passes: a pack of 5 opens with 5 free places and asks with 4. Without a
  // card manager the room counts as 0.
  if (free >= item->ItemTable->ItemCount) {
    const int32_t slot = item->GetSlot();
    // The whole stack is closed before the request is sent, including pieces of packs not yet
    // answered.
    if (GUIWndCompareCardPackPopup* shell = Shell(this)) shell->WindowClose(true);
    GTCPSender::CardRandomBox(slot, true);
    return;
  }
  GDrawSupport::AskBox(
      "경고", GDrawSupport::UIText(Type_UIGameString::GetCardPack_CardSlotFull),
      [self] {
        if (self) self->GoToCardDeckEdit();
      },
      [self] {
        if (self) self->OnCancel();
      });
}

void GUINewCardPackComaparePopup::OnCancel() {
  GUIWndBase::Close(false);
  if (GUIWndCompareCardPackPopup* shell = Shell(this)) shell->WindowClose(false);
}

void GUINewCardPackComaparePopup::GoToCardDeckEdit() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUI<GUICardDeck_MainWindow>();
  CompleteNotice();
}

void GUIWndCompareCardPackPopup::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_bUseBlackPanel = false;
  GUIWindow::onCreate();
}

void GUIWndCompareCardPackPopup::Offer(const std::shared_ptr<GItem>& item) {
  GUIMgr* ui = GUIMgr::Get();
  auto* wnd = ui ? ui->ShowUI<GUIWndCompareCardPackPopup>() : nullptr;
  if (wnd) wnd->ShowPopup(item);
}

void GUIWndCompareCardPackPopup::SetAlpha(float alpha) {
  GUIMgr* ui = GUIMgr::Get();
  if (auto* wnd = ui ? ui->GetUI<GUIWndCompareCardPackPopup>() : nullptr) wnd->SetWindowAlpha(alpha);
}

void GUIWndCompareCardPackPopup::ShowPopup(const std::shared_ptr<GItem>& item) {
  GUIMgr* ui = GUIMgr::Get();
  engine::GameObject* piece = ui ? ui->AllocRecycleUI(kPieceTemplate, gameObject()) : nullptr;
  if (!piece) return;
  auto* part = piece->GetComponentInChildren<GUINewCardPackComaparePopup>(true);
  if (!part) {
    ui->FreeRecycleUI(piece);
    return;
  }
  if (engine::GameObject* root = ContentRoot()) piece->transform()->SetParent(root->transform(), false);
  // The depth is taken before the push, so the first piece lies 1 above the shell and the third 3
  // above it.
  if (auto* panel = piece->GetComponent<engine::Panel>())
    panel->SetDepth(depth() + static_cast<int>(m_Popup.size()) + 1);
  part->SetOwner(this);
  // A null item never enters the stack: SetInfo hands the piece straight back to the pool.
  if (!item) {
    part->SetInfo(item);
    return;
  }
  m_Popup.emplace_back(part);
  part->SetInfo(item);
}

void GUIWndCompareCardPackPopup::WindowClose(bool forceEnd) {
  // The top piece goes; a forced close takes the lower ones with it, back to the pool.
  do {
    if (m_Popup.empty()) break;
    engine::Ref<GUINewCardPackComaparePopup> top = m_Popup.back();
    // Popped before CloseThis, so the stack no longer lists a piece that is back in the pool.
    m_Popup.pop_back();
    if (GUINewCardPackComaparePopup* piece = top.Get()) piece->CloseThis();
  } while (forceEnd);
  // With three pieces, an unforced close leaves two and stops here; a forced one empties the stack
  // and goes on to close the shell.
  if (!m_Popup.empty()) return;
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(this, false);
  CompleteNotice();
}

bool GUIWndCompareCardPackPopup::onBack() {
  GUIWindow::onBack();
  WindowClose(false);
  return true;
}
