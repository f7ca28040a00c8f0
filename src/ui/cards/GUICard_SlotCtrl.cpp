/*
 * Turns taps on a card into a zoom or a selection, depending on the slot type and the windows that
 * are open. Initialize maps the type to behaviour flags; On_Click then opens the zoom, or goes to
 * JustSelect while the sell or extract window is visible. JustSelect filters by the card's state
 * and may ask the player to lift protection or take the card out of its decks, each answered by a
 * server request. The selection itself lives in GCardDeckMgr, and m_Owner is the card this control
 * acts for.
 */
#include "ui/cards/GUICard_SlotCtrl.h"

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/cards/GUICardDeck_Zoom.h"
#include "ui/cards/growth/GUICardDeck_ExtractDark.h"
#include "ui/framework/GUIMgr.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "ui/cards/GUICardDeck_CommonCard.h"

namespace {

using eType = GUICard_SlotCtrl::eType;
// The part shared by the types that react to a tap; FlagsOf adds the selection, message and swap
// flags to it.
constexpr UISlotFlag kMove = UISlotFlag::BaseMovement | UISlotFlag::ClickHitable;

}  // namespace

// A type without an entry gives nullopt, which is not the same as None: Initialize then keeps the
// flags the control already has.
std::optional<UISlotFlag> GUICard_SlotCtrl::FlagsOf(eType type) {
  switch (type) {
    case eType::Common: return kMove | UISlotFlag::SelectShow | UISlotFlag::MessageShow;
    case eType::Edit:
    case eType::Inventory:
    case eType::SelectedOnly:
    case eType::OnlyShowbyMDB: return kMove;
    case eType::Enchant: return kMove | UISlotFlag::SelectShow | UISlotFlag::Swap;
    case eType::OnlyShow: return UISlotFlag::None;
    case eType::CommonSwap: return kMove | UISlotFlag::SelectShow | UISlotFlag::MessageShow | UISlotFlag::Swap;
    default: return std::nullopt;
  }
}

// None means that a tap opens no zoom; OnlyShowbyMDB ends up there through the default case.
GUICard_SlotCtrl::eZoomPos GUICard_SlotCtrl::ZoomPosOf(eType type) {
  switch (type) {
    case eType::Common:
    case eType::Edit:
    case eType::Enchant:
    case eType::CommonSwap: return eZoomPos::Right;
    case eType::Inventory:
    case eType::SelectedOnly:
    case eType::OnlyShow: return eZoomPos::Left;
    default: return eZoomPos::None;
  }
}

GUICardDeck_CommonCard* GUICard_SlotCtrl::Owner() const { return m_Owner.Get(); }

void GUICard_SlotCtrl::Initialize(eType type, GUICardDeck_CommonCard* owner, Action update, Action click,
                                  Action longTap) {
  const UISlotFlag flags = FlagsOf(type).value_or(m_Type);
  m_CurType = type;
  m_Owner.Reset(owner);
  _Initialize(flags, std::move(update), std::move(click), std::move(longTap));
}

// The owner is looked up on the target, because the copy must act for the card it now sits on and
// not for the source's. If rhs is another kind of control, the slot type stays as it was.
void GUICard_SlotCtrl::CopyFromAnother(const GUICtrl_Base& rhs, engine::GameObject* target) {
  m_Owner.Reset(target ? target->GetComponent<GUICardDeck_CommonCard>() : nullptr);
  if (const auto* ctrl = dynamic_cast<const GUICard_SlotCtrl*>(&rhs)) m_CurType = ctrl->m_CurType;
  GUICtrl_Base::CopyFromAnother(rhs, target);
}

void GUICard_SlotCtrl::Clear() {
  GUICtrl_Base::Clear();
  m_CurType = eType::None;
  m_Owner.Reset();
}

void GUICard_SlotCtrl::On_Press() { GUICtrl_Base::On_Press(); }

// The base movement and the long-tap action depend on separate flags, so a slot can have one
// without the other. The push state is reset before the action runs.
void GUICard_SlotCtrl::On_LongTap() {
  if (HasFlags(m_Type, UISlotFlag::BaseMovement)) GUICtrl_Base::On_LongTap();
  if (!HasFlags(m_Type, UISlotFlag::LogTapHitable)) return;
  ResetPush();
  if (m_OnLongClickAct) m_OnLongClickAct();
}

// Stores id 0 as the last selected card when there is no owner.
void GUICard_SlotCtrl::Base_OnClick() {
  GUICtrl_Base::On_Click();
  const GUICardDeck_CommonCard* owner = m_Owner.Get();
  GCardDeckMgr::Get()->Card_SetLastSelected(owner ? owner->GetID() : 0);
  GCardDeckMgr::Get()->SetLastClickedObject(gameObject());
}

// A tap counts only if the manager still has the owner's card; otherwise not even the base click
// runs.
void GUICard_SlotCtrl::On_Click() {
  const GUICardDeck_CommonCard* owner = m_Owner.Get();
  GCardData* card = owner ? GCardDeckMgr::Get()->Card_Find(owner->GetID()) : nullptr;
  if (!card) return;
  if (HasFlags(m_Type, UISlotFlag::BaseMovement)) Base_OnClick();
  if (!HasFlags(m_Type, UISlotFlag::ClickHitable)) return;
  if (GUIMgr::Visible<GUICardDeck_SellWindow>() || GUIMgr::Visible<GUICardDeck_ExtractDarkStoneWindow>())
    JustSelect(*card);
  else
    OnShowDetail();
}

// The target carries a reference to the card itself and leaves both ids at 0, unlike the deck
// row's tap, which passes ids and no reference.
void GUICard_SlotCtrl::OnShowDetail() {
  const eZoomPos pos = ZoomPosOf(m_CurType);
  if (pos == eZoomPos::None) return;
  // The zoom's positions number as the slot's.
  const GUICardDeck_Zoom::Target target{static_cast<GUICardDeck_Zoom::ePos>(static_cast<int32_t>(pos)),
                                        engine::Ref<GUICard_Base>(m_Owner.Get()), 0, 0};
  if (GUIMgr* ui = GUIMgr::GetIfSafe())
    ui->OpenUI<GUICardDeck_CardZoomInventoryWindow>(
        [target](GUICardDeck_CardZoomInventoryWindow& w) { w.Begin(target); });
}

// The order of the checks matters. Unavailable cards get a message and NAEquip cards are passed
// over silently. Protection is asked about before deck use, because AskProtected goes on to
// AskDeck when both apply. Types without MessageShow, such as Enchant, skip both questions. After
// a question the card is not selected: success just refreshes it, and another tap is needed.
void GUICard_SlotCtrl::JustSelect(GCardData& card) {
  if (card.HasFlag(ItemSlotFlag::NotAvaliable)) {
    ShowNotAvailable();
    return;
  }
  if (card.HasFlag(ItemSlotFlag::NAEquip)) return;
  const bool ask = HasFlags(m_Type, UISlotFlag::MessageShow);
  if (ask && card.HasFlag(ItemSlotFlag::Protected)) {
    AskProtected();
    return;
  }
  if (ask && card.HasFlag(ItemSlotFlag::Used)) {
    AskDeck();
    return;
  }
  ClickAction();
  CallCallBack();
}

// The owner is read after the click action, so an action that clears this control leaves no card
// to redraw. The update here also covers the swap in ClickAction, which returns without one.
void GUICard_SlotCtrl::CallCallBack() {
  if (m_OnClickAct) {
    TweenKill();
    m_OnClickAct();
  }
  if (GUICardDeck_CommonCard* owner = m_Owner.Get()) owner->UpdateData(true);
  RunUpdate();
}

void GUICard_SlotCtrl::RunUpdate() {
  if (m_MyUpdate) m_MyUpdate();
}

bool GUICard_SlotCtrl::IsStateOff() const {
  return m_CurType == eType::Inventory || m_CurType == eType::SelectedOnly || m_CurType == eType::OnlyShow;
}

// Toggles the card: a selected one is removed, another is added. When adding fails, a Swap slot
// drops the entry at index 0 and tries again: with room for one and A selected, tapping B leaves
// B. Other slots show the "slot full" message.
void GUICard_SlotCtrl::ClickAction() {
  const GUICardDeck_CommonCard* owner = m_Owner.Get();
  if (!owner) return;
  const uint32_t id = owner->GetID();
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  if (mgr->Card_FindInSelected(id)) {
    mgr->Card_RemoveSelected(id);
  } else if (!mgr->Card_Find(id)) {
    return;
  } else if (!mgr->Card_AddSelected(id)) {
    if (mgr->Card_GetSelectedCnt() > 0 && HasFlags(m_Type, UISlotFlag::Swap)) {
      mgr->Card_RemoveAtSelected(0);
      mgr->Card_AddSelected(id);
      return;
    }
    GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Warning,
                                  Type_UIGameString::Card_Common_SlotFull_PopUp);
  }
  RunUpdate();
}

void GUICard_SlotCtrl::ShowNotAvailable() {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  const GUICardDeck_MainWindow* menu = ui ? ui->GetUI<GUICardDeck_MainWindow>() : nullptr;
  if (!menu) {
    GLog::LogWarning("Where is Main?");
    return;
  }
  Type_UIGameString text = Type_UIGameString::None;
  // The text follows the main window's current page: 1 enchant, 2 awaken, 3 multiply. Other pages
  // show nothing.
  switch (static_cast<int32_t>(menu->ShowIndex())) {
    case 1: text = Type_UIGameString::Card_Enchant_Enchant_UnablePopUp; break;
    case 2: text = Type_UIGameString::Card_Awaken_Awaken_UnablePopUp; break;
    case 3: text = Type_UIGameString::Card_Multiply_Multiply_UnablePopUp; break;
    default: return;
  }
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Title_Notice, text);
}

void GUICard_SlotCtrl::AskProtected() {
  engine::Ref<GUICard_SlotCtrl> self(this);
  GUtil_MessageBox::Get()->Show(
      MessageBoxType::OK_Cancel, Type_UIGameString::Warning, Type_UIGameString::Card_Common_CardProtect_PopUp, [self] {
        GUICard_SlotCtrl* ctrl = self.Get();
        const GUICardDeck_CommonCard* owner = ctrl ? ctrl->m_Owner.Get() : nullptr;
        if (!owner) return;
        GCardDeckMgr* mgr = GCardDeckMgr::Get();
        const GCardData* card = mgr->Card_Find(owner->GetID());
        // Read before the request is sent, so the reply knows whether the deck question has to
        // follow.
        const bool used = card && card->HasFlag(ItemSlotFlag::Used);
        mgr->Card_SendProtect(
            owner->GetID(),
            [self, used](const std::any&) {
              if (GUICard_SlotCtrl* c = self.Get()) used ? c->AskDeck() : c->OnCommonSuccess();
            },
            [](int32_t) { OnCommonFail(); });
      });
}

// The used marks are recomputed and the card redrawn first, so the player sees the current state
// behind the question.
void GUICard_SlotCtrl::AskDeck() {
  GCardDeckMgr::Get()->UI_SearchUsedCards();
  if (GUICardDeck_CommonCard* owner = m_Owner.Get()) owner->UpdateData(true);
  engine::Ref<GUICard_SlotCtrl> self(this);
  GUtil_MessageBox::Get()->Show(
      MessageBoxType::OK_Cancel, Type_UIGameString::Warning,
      GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Card_ExtractHoly_Equip_PopUp), [self] {
        GUICard_SlotCtrl* ctrl = self.Get();
        const GUICardDeck_CommonCard* owner = ctrl ? ctrl->m_Owner.Get() : nullptr;
        const uint32_t id = owner ? owner->GetID() : 0;
        GCardDeckMgr* mgr = GCardDeckMgr::Get();
        // Checked again on OK, because the card or the control may have gone while the box was
        // open.
        if (!owner || !mgr->Card_Find(id)) {
          GLog::LogWarning("Equip Card is None. Id :{0}", id);
          return;
        }
        mgr->Deck_SendClearCard(
            id,
            [self](const std::any&) {
              if (GUICard_SlotCtrl* c = self.Get()) c->OnCommonSuccess();
            },
            [](int32_t) { OnCommonFail(); });
      });
}

// The used marks must be recomputed before the owner is redrawn, or the card would still show its
// old state.
void GUICard_SlotCtrl::OnCommonSuccess() {
  GCardDeckMgr::Get()->UI_SearchUsedCards();
  if (GUICardDeck_CommonCard* owner = m_Owner.Get()) owner->UpdateData(true);
  RunUpdate();
}

// Needs no control, so the failure callbacks call it without holding a reference and the message
// appears even if the card is gone.
void GUICard_SlotCtrl::OnCommonFail() {
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Warning,
                                GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Error_ServerError));
}
