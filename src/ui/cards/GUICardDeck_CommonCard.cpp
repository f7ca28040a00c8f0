/*
 * Dresses a pooled card face for a list and ties it to the touch control that fits its slot type.
 * Initialize attaches that control and the drag forwarding, SetUIFromDBC draws the face and then
 * has SetStateIcons set the marks from the owned card's flags, and Clear takes control, effect and
 * drag forwarding off again. Without a control all six marks go off, so Initialize has to run
 * before drawing. Card flags and the last clicked card live in the deck manager, not here.
 */
#include "ui/cards/GUICardDeck_CommonCard.h"

#include <string>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "ui/cards/GUICardDeck_EditWindow.h"
#include "ui/framework/GUIMgr.h"
#include "core/GUtil_Scene.h"
#include "engine/GameObject.h"
#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Card.h"
#include "ui/cards/GUICard_CreateCtrl.h"
#include "ui/cards/GUICard_EditCtrl.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIFx.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

// An unassigned mark is skipped, so callers need no null tests.
void Show(const engine::Ref<engine::GameObject>& mark, bool on) {
  if (engine::GameObject* go = mark.Get()) go->SetActive(on);
}

// Reads the mark's own switch, so a mark that is on counts as on even under a hidden parent. An
// unassigned one counts as off.
bool IsOn(const engine::Ref<engine::GameObject>& mark) {
  const engine::GameObject* go = mark.Get();
  return go && go->activeSelf();
}

}  // namespace

void GUICardDeck_CommonCard::CheckPicture() { GCUtil::InitCheck(m_SprMainIcon.Get(), "GUICardDeck_CommonCard"); }

void GUICardDeck_CommonCard::OnCreate() {
  GUtil::UGIsNull(m_NameCard, "m_NameCard");
  GUtil::UGIsNull(m_UsageType, "m_UsageType");
  GUtil::UGIsNull(m_EnchantLv, "m_EnchantLv");
  GUtil::UGIsNull(m_Mana, "m_Mana");
  GUtil::UGIsNull(m_NewNotice, "m_NewNotice");
  GUtil::UGIsNull(m_Selected, "m_Selected");
  GUtil::UGIsNull(m_Protected, "m_Protected");
  GUtil::UGIsNull(m_Equip, "m_Equip");
  GUtil::UGIsNull(m_Equip_NA, "m_Equip_NA");
  GUtil::UGIsNull(m_Extract_NA, "m_Extract_NA");
}

void GUICardDeck_CommonCard::Initialize(GUICard_SlotCtrl::eType type, GUIWndBase* owner, engine::ScrollView* scroll,
                                        Action click, Action longTap, engine::Vector3 scale, bool visible) {
  using eType = GUICard_SlotCtrl::eType;
  engine::GameObject* go = gameObject();
  // Each case but the default adds a new component without looking for an earlier one, so Clear
  // must have removed the previous control first.
  switch (type) {
    case eType::Common:
    case eType::Enchant:
    case eType::SelectedOnly:
    case eType::OnlyShow:
    case eType::CommonSwap: m_Controller.Reset(go->AddComponent<GUICard_SlotCtrl>()); break;
    case eType::Edit:
    case eType::Inventory: m_Controller.Reset(go->AddComponent<GUICard_EditCtrl>()); break;
    case eType::OnlyShowbyMDB: m_Controller.Reset(go->AddComponent<GUICard_CreateCtrl>()); break;
    default: break;
  }
  Action update;
  GUIWndBase* target = owner ? owner : go->GetComponentInParent<GUIWindow>();
  // The callback keeps a Ref and tests it at each call, because the card can outlive the window it
  // reports to. With neither owner nor parent window, it stays empty.
  if (target) update = [wnd = engine::Ref<GUIWndBase>(target)] {
    if (GUIWndBase* w = wnd.Get()) w->UpdateData();
  };
  if (GUICard_SlotCtrl* ctrl = m_Controller.Get()) ctrl->Initialize(type, this, update, click, longTap);

  // The parent chain only decides whether dragging is forwarded; the target is the `scroll`
  // argument. Passing null leaves the target empty, which InitScroll can fill later.
  if (go->GetComponentInParent<engine::ScrollView>()) {
    engine::DragScrollView* drag = go->GetComponent<engine::DragScrollView>();
    if (!drag) drag = go->AddComponent<engine::DragScrollView>();
    drag->scrollView.Reset(scroll);
  } else if (engine::DragScrollView* drag = go->GetComponent<engine::DragScrollView>()) {
    // Outside a scroll view, a forwarder left from earlier use would have no list to move.
    engine::Object::DestroyImmediate(drag);
  }
  if (scale == engine::Vector3::zero()) scale = engine::Vector3(1, 1, 1);
  go->transform()->SetLocalScale(scale);
  go->SetActive(visible);
}

// An empty `act` or a null `wnd` leaves the callback already set in place, so either can be
// replaced alone.
void GUICardDeck_CommonCard::SetCallBack(Action act, GUIWndBase* wnd) {
  GUICard_SlotCtrl* ctrl = m_Controller.Get();
  if (!ctrl) return;
  if (act) ctrl->SetOnClickAct(std::move(act));
  if (wnd) ctrl->SetMyUpdate([w = engine::Ref<GUIWndBase>(wnd)] {
    if (GUIWndBase* p = w.Get()) p->UpdateData();
  });
}

void GUICardDeck_CommonCard::UpdateCtrl(const GUICtrl_Base& savedState) {
  if (GUICard_SlotCtrl* ctrl = m_Controller.Get()) ctrl->CopyFromAnother(savedState, gameObject());
}

// The running effect is removed first, so the card holds at most one and m_Fx refers to the
// newest.
void GUICardDeck_CommonCard::ShowFx() {
  HideFx();
  GUIFxMgr* fx = GUIFxMgr::Get();
  if (!fx) return;
  m_Fx = fx->AddFx(m_FxWidget.Get(), "EF_UI_Card_Equip_01", false, true, GUIFxMgr::eZLayer::eMax);
  if (m_Fx) m_Fx->m_IsOnce = true;
}

// The handle is dropped even when the effect manager is already gone.
void GUICardDeck_CommonCard::HideFx() {
  if (!m_Fx) return;
  if (GUIFxMgr* fx = GUIFxMgr::Get()) fx->Remove(m_Fx);
  m_Fx.reset();
}

void GUICardDeck_CommonCard::SetStateIcons(uint32_t cardGUID) {
  GUICard_SlotCtrl* ctrl = m_Controller.Get();
  const GCardData* card = ctrl ? GCardDeckMgr::Get()->Card_Find(cardGUID) : nullptr;
  // A card is looked up only when there is a control, so a non-null `card` also means `ctrl` can
  // be used here.
  if (!card || ctrl->IsStateOff()) {
    for (const auto* mark : {&m_NewNotice, &m_Selected, &m_Protected, &m_Equip, &m_Equip_NA, &m_Extract_NA})
      Show(*mark, false);
    return;
  }
  Show(m_Selected, GUICtrl_Base::HasFlags(ctrl->SlotType(), UISlotFlag::SelectShow) &&
                       GCardDeckMgr::Get()->Card_FindInSelected(cardGUID));
  GUIMgr* ui = GUIMgr::GetIfSafe();
  // The three usage marks exclude each other, and the first match wins. NAEquip counts only while
  // the deck editor is visible: a card flagged NAEquip and Used shows m_Equip_NA there, but
  // m_Equip elsewhere unless NotAvaliable is set too.
  if (card->HasFlag(ItemSlotFlag::NAEquip) && ui && ui->IsVisible<GUICardDeck_EditWindow>()) {
    Show(m_Equip_NA, true);
    Show(m_Extract_NA, false);
    Show(m_Equip, false);
  } else if (card->HasFlag(ItemSlotFlag::NotAvaliable)) {
    Show(m_Extract_NA, true);
    Show(m_Equip_NA, false);
    Show(m_Equip, false);
  } else {
    Show(m_Extract_NA, false);
    Show(m_Equip_NA, false);
    Show(m_Equip, card->HasFlag(ItemSlotFlag::Used));
  }
  Show(m_Protected, card->HasFlag(ItemSlotFlag::Protected));
  Show(m_NewNotice, card->HasFlag(ItemSlotFlag::NewArrival));
}

void GUICardDeck_CommonCard::OnShowDetail() {
  GUICard_SlotCtrl* ctrl = m_Controller.Get();
  if (!ctrl) return;
  // The deck manager gets the card's id and object before the control opens the detail, so code
  // run from there already finds this card as the last selected.
  GCardDeckMgr::Get()->Card_SetLastSelected(m_ID);
  GCardDeckMgr::Get()->SetLastClickedObject(gameObject());
  ctrl->OnShowDetail();
}

void GUICardDeck_CommonCard::InitScroll() {
  engine::ScrollView* scroll = gameObject()->GetComponentInParent<engine::ScrollView>();
  if (!scroll) return;
  engine::DragScrollView* drag = gameObject()->GetComponent<engine::DragScrollView>();
  if (!drag) drag = gameObject()->AddComponent<engine::DragScrollView>();
  // Unlike Initialize, this keeps a target that is already set.
  if (!drag->scrollView.Get()) drag->scrollView.Reset(scroll);
}

void GUICardDeck_CommonCard::Clear() {
  GUICard_Base::Clear();
  HideFx();
  // The control clears its own state while it still exists, and m_Controller is emptied afterwards
  // so that later calls see no control.
  if (GUICard_SlotCtrl* ctrl = m_Controller.Get()) {
    ctrl->Clear();
    engine::Object::DestroyImmediate(ctrl);
  }
  m_Controller.Reset();
  for (const auto* mark : {&m_Equip_NA, &m_Equip, &m_Extract_NA, &m_Protected, &m_NewNotice, &m_Selected})
    Show(*mark, true);
  if (engine::DragScrollView* drag = gameObject()->GetComponent<engine::DragScrollView>())
    engine::Object::DestroyImmediate(drag);
}

bool GUICardDeck_CommonCard::CopyUIFromAnother(const GUICard_Base* other) {
  if (!GUICard_Base::CopyUIFromAnother(other)) return false;
  // Marks are copied as shown, not worked out from card flags. A source of another card type still
  // gives true, with this card's marks unchanged.
  if (const auto* card = dynamic_cast<const GUICardDeck_CommonCard*>(other)) {
    Show(m_NewNotice, IsOn(card->m_NewNotice));
    Show(m_Selected, IsOn(card->m_Selected));
    Show(m_Protected, IsOn(card->m_Protected));
    Show(m_Equip, IsOn(card->m_Equip));
    Show(m_Equip_NA, IsOn(card->m_Equip_NA));
    Show(m_Extract_NA, IsOn(card->m_Extract_NA));
  }
  return true;
}

bool GUICardDeck_CommonCard::SetUIFromDBC(const DBC_Card* card, bool showAdd) {
  const bool drawn = GUICard_Base::SetUIFromDBC(card, showAdd);
  // The marks are looked up by m_ID, so they follow the base drawing; if that fails they stay as
  // they were.
  if (drawn) SetStateIcons(m_ID);
  return drawn;
}

void GUICardDeck_CommonCard::SetEnchantLv(const DBC_Card& card) {
  GUIKavraFont* label = m_EnchantLv.Get();
  if (!label) return;
  int32_t level = card.CardLevel;
  // With the add option on, the bonus goes into the same number: CardLevel 5 and a bonus of 2 give
  // the text 7.
  if (m_ShowAddoption) level += GCardDeckMgr::Get()->Card_GetAddTypeStates(card.ID);
  label->SetText(GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Card_CardInfo_CurrentPlusLevel, level));
}
