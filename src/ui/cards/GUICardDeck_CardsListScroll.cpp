/*
 * Fills the scrolling card list and runs the buttons around it. A shell window stores a one-time
 * setup in the list part through Begin, and the part's onShow takes that or the positional
 * parameters into its fields before calling _Show. The edit scroll adds category tabs, and its
 * UpdateData(tab) is where sort type, state flag and category reach the supplier. The awaken and
 * synthesis toggles change the sort type and run the same tab again. Buying slots goes from
 * OnAddSlot through a question to Send_AddSlot and one of the Recv methods.
 */
#include "ui/cards/GUICardDeck_CardsListScroll.h"

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "core/GMessageBoxPresenter.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Card_InvenSlot.h"
#include "masterdata/types/Type_ShopTab.h"
#include "masterdata/types/Type_UIGameString.h"
#include "player/GUserDataMgr.h"
#include "startup/GPathUtil.h"
#include "ui/cards/CardWindowParams.h"
#include "ui/cards/GUICardDeck_EditWindow.h"
#include "ui/cards/GUICard_SupplierbyScroll.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/tabs/GUIMenuTap_Manager.h"

namespace {

// Objects that are not set are skipped, so a layout may leave some of these controls out.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* o = go.Get()) o->SetActive(shown);
}

// Listed returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<uint32_t> kNoIds;

}  // namespace

// -- the list

GUISlotCardSorter* GUICardDeck_CardsListScroll::Sorter() const {
  // Null means either no supplier or a supplier without a sorter; callers have to test for it.
  const GUICard_SupplierbyScroll* supplier = m_Supplier.Get();
  return supplier ? supplier->m_Sorter.Get() : nullptr;
}

const std::vector<uint32_t>& GUICardDeck_CardsListScroll::Listed() const {
  GUICard_SupplierbyScroll* supplier = m_Supplier.Get();
  return supplier ? supplier->Datas() : kNoIds;
}

// Builds an action that runs the given click, which may be empty, and then updates the labels, so
// they reflect what the click changed. The list is held by a Ref and tested at the time of the
// click.
GUICardDeck_CardsListScroll::Action GUICardDeck_CardsListScroll::WithLabelUpdate(Action click) {
  engine::Ref<GUICardDeck_CardsListScroll> self(this);
  return [click = std::move(click), self] {
    if (click) click();
    if (GUICardDeck_CardsListScroll* list = self.Get()) list->LabelUpdate();
  };
}

void GUICardDeck_CardsListScroll::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // The fields go back to their defaults first, so a show with fewer parameters does not inherit
  // the sort type, actions or scale of the one before.
  m_SlotType = GUICard_SlotCtrl::eType::Common;
  m_Click = nullptr;
  m_Longtap = nullptr;
  m_Scale = engine::Vector3{1, 1, 1};
  m_Sorttype = 0;
  if (m_Next) {
    // The exchange empties m_Next while copying it, so a setup serves one show only. This path
    // carries no actions and no scale, and the defaults set above apply.
    const Setup setup = *std::exchange(m_Next, std::nullopt);
    m_SlotType = setup.slotType;
    m_WindowOwner = setup.owner;
    m_Sorttype = setup.sortType;
    _Show(m_SlotType, m_Amount, m_Click, m_Longtap, nullptr, m_Scale, true);
    return;
  }
  if (Param.empty()) {
    GLog::LogWarning("This WndBase needs some params.");
    return;
  }
  // The order differs from the page list's parameters: here position 2 is the sort type, which
  // moves click, long tap and scale to 3, 4 and 5. With [type, owner, sort] the last three fall
  // back to their defaults.
  m_SlotType = cardparams::EnumAt(Param, 0, GUICard_SlotCtrl::eType::Common);
  m_WindowOwner.Reset(cardparams::PartAt(Param, 1));
  m_Sorttype = cardparams::IntAt(Param, 2, 0);
  m_Click = cardparams::ActionAt(Param, 3);
  m_Longtap = cardparams::ActionAt(Param, 4);
  m_Scale = cardparams::VectorAt(Param, 5, engine::Vector3{1, 1, 1});
  _Show(m_SlotType, m_Amount, m_Click, m_Longtap, nullptr, m_Scale, true);
}

// The amount argument is ignored in favour of m_Amount. The supplier is cleared before new cards
// are created, so a repeated show starts from an empty one.
void GUICardDeck_CardsListScroll::_Show(GUICard_SlotCtrl::eType type, int32_t /*amount*/, Action click,
                                        Action longTap, engine::ScrollView* scroll, engine::Vector3 scale,
                                        bool visible) {
  GUICard_SupplierbyScroll* supplier = m_Supplier.Get();
  if (!supplier) return;
  supplier->Clear();
  supplier->CreateInstance(type, m_Amount, m_WindowOwner.Get(), WithLabelUpdate(std::move(click)),
                           std::move(longTap), scroll, scale, visible);
  supplier->Show(ObjectArray{m_Sorttype, m_StateLogic});
  LabelUpdate();
}

void GUICardDeck_CardsListScroll::onClose() {
  if (GUICard_SupplierbyScroll* supplier = m_Supplier.Get()) supplier->Clear();
  GUIWndBase::onClose();
}

void GUICardDeck_CardsListScroll::UpdateData() {
  GUIWndBase::UpdateData();
  if (GUICard_SupplierbyScroll* supplier = m_Supplier.Get()) supplier->UpdateData();
  LabelUpdate();
}

// The second item here is the category, while in the supplier's Show list the second item is the
// state flag. The two parameter lists are not interchangeable.
void GUICardDeck_CardsListScroll::ResetData() {
  if (GUICard_SupplierbyScroll* supplier = m_Supplier.Get())
    supplier->ResetData(ObjectArray{m_Sorttype, static_cast<int32_t>(m_Category)});
}

// The selection changes inside the card manager, so this list and its owner each need a refresh
// afterwards.
void GUICardDeck_CardsListScroll::On_Option() {
  GCardDeckMgr::Get()->Card_SelectDownGradeCards();
  UpdateData();
  if (GUIWndBase* owner = m_WindowOwner.Get()) owner->UpdateData();
}

// The sorter decides: if it refuses the card, or there is no sorter, the supplier is left alone
// and the answer is false. A sorter is only reached through the supplier, so m_Supplier is known
// to be set below this test.
bool GUICardDeck_CardsListScroll::AddCard(uint32_t cardId, bool insertFirst) {
  GUISlotCardSorter* sorter = Sorter();
  if (!sorter || !sorter->TryAddData(cardId)) return false;
  m_Supplier->AddCard(cardId, insertFirst);
  m_Supplier->UpdateData();
  return true;
}

// The sorter's answer is not needed here: the supplier drops the card even when the sorter did not
// hold it or is absent.
void GUICardDeck_CardsListScroll::RemoveCard(uint32_t cardId) {
  if (GUISlotCardSorter* sorter = Sorter()) sorter->TryRemoveData(cardId);
  GUICard_SupplierbyScroll* supplier = m_Supplier.Get();
  if (!supplier) return;
  supplier->RemoveCard(cardId);
  supplier->UpdateData();
}

// The sorter is updated before the supplier, and the redraw comes last, once both have the new
// data.
void GUICardDeck_CardsListScroll::UpdateCards(const std::vector<uint32_t>& cardIds) {
  if (GUISlotCardSorter* sorter = Sorter()) sorter->UpdateData(cardIds);
  GUICard_SupplierbyScroll* supplier = m_Supplier.Get();
  if (!supplier) return;
  supplier->UpdateCards(cardIds);
  supplier->UpdateData();
}

void GUICardDeck_CardsListScroll::ChangeScrollType(TypeScollReset type) {
  if (GUICard_SupplierbyScroll* supplier = m_Supplier.Get()) supplier->SetScrollResetType(type);
}

void GUICardDeck_CardsListScroll::ChangeScrollRefreshType(TypeScollReset type) {
  if (GUICard_SupplierbyScroll* supplier = m_Supplier.Get()) supplier->SetScrollRefreshType(type);
}

engine::GameObject* GUICardDeck_CardsListScroll::GetScrollitem(int index) {
  GUICard_SupplierbyScroll* supplier = m_Supplier.Get();
  return supplier ? supplier->GetScrollitem(index) : nullptr;
}

engine::GameObject* GUICardDeck_CardsListScroll::GetScrollbyId(uint32_t cardId) {
  GUICard_SupplierbyScroll* supplier = m_Supplier.Get();
  return supplier ? supplier->GetScrollbyId(cardId) : nullptr;
}

// -- the edit scroll

void GUICardDeck_CardsEditScroll::onClose() {
  // The base clears the supplier first. The toggles and the sort type then return to their
  // defaults, and an index of -1 means that no tab is chosen.
  GUICardDeck_CardsListScroll::onClose();
  isActiveAwaken = false;
  isActiveSynthesis = false;
  m_Sorttype = 0;
  m_CurIdx = -1;
}

// The arguments are unnamed because onShow has already put the values in the fields, and those are
// used instead. The supplier is not shown here; that happens in UpdateData(tab), reached through
// UpdateMenuTap.
void GUICardDeck_CardsEditScroll::_Show(GUICard_SlotCtrl::eType /*type*/, int32_t /*amount*/, Action /*click*/,
                                        Action /*longTap*/, engine::ScrollView* /*scroll*/,
                                        engine::Vector3 /*scale*/, bool /*visible*/) {
  isActiveAwaken = false;
  isActiveSynthesis = false;
  // Wrapped once per show, because onShow sets m_Click anew before it gets here.
  m_Click = WithLabelUpdate(m_Click);
  if (GUICard_SupplierbyScroll* supplier = m_Supplier.Get())
    supplier->CreateInstance(m_SlotType, m_Amount, m_WindowOwner.Get(), m_Click, m_Longtap, nullptr, m_Scale, true);
  UpdateMenuTap();
}

// The four entries match categories 0 to 3 that UpdateData(tab) accepts. m_MenuTapData is written
// through, so it must already point to an array. Without a tab manager the list goes straight to
// category 0.
void GUICardDeck_CardsEditScroll::UpdateMenuTap() {
  *m_MenuTapData = ObjectArray{std::string("0"), std::string("1"), std::string("2"), std::string("3")};
  GUIMenuTap_Manager* tabs = m_MenuTap.Get();
  if (!tabs) {
    UpdateData(0);
    return;
  }
  engine::Ref<GUICardDeck_CardsEditScroll> self(this);
  tabs->Initialize(
      [self](int tab) {
        if (GUICardDeck_CardsEditScroll* list = self.Get()) list->UpdateData(tab);
      },
      m_MenuTapData, 0);
}

// Unlike the parameterless UpdateData, this runs the supplier's Show again with the current sort
// type. A tab from 0 to 3 becomes the category; any other value, such as the -1 left by onClose,
// is stored as the index but keeps the previous category.
void GUICardDeck_CardsEditScroll::UpdateData(int tab) {
  m_CurIdx = tab;
  if (tab >= 0 && tab <= 3) m_Category = static_cast<GUISlotCardSorter::eCategory>(tab);
  if (GUICard_SupplierbyScroll* supplier = m_Supplier.Get())
    supplier->Show(ObjectArray{m_Sorttype, m_StateLogic, TypeScollReset::Top, static_cast<int32_t>(m_Category)});
  LabelUpdate();
}

// After the base reset the current category is shown again. A category outside 0 to 3, say 5, is
// logged and replaced by 0, which UpdateData then stores in m_Category.
void GUICardDeck_CardsEditScroll::ResetData() {
  GUICardDeck_CardsListScroll::ResetData();
  int32_t category = static_cast<int32_t>(m_Category);
  if (category < 0 || category > 3) {
    GLog::LogWarning("Wrong Idx");
    category = 0;
  }
  UpdateData(category);
}

// Hides all the optional controls first and then shows those of the current type, so nothing
// remains from an earlier type. It also runs after card clicks, which keeps the check marks in
// step with the toggles.
void GUICardDeck_CardsEditScroll::LabelUpdate() {
  SetShown(m_AddCtrlObj, false);
  SetShown(m_Awaken, false);
  SetShown(m_Synthesis, false);
  SetShown(m_AutoEquipBtn, false);
  switch (m_WndType) {
    case eType::Edit: {
      GCardDeckMgr* mgr = GCardDeckMgr::Get();
      if (!m_Lables.empty())
        if (GUIKavraFont* label = m_Lables[0].Get())
          label->SetText(Type_UIGameString::Card_Inventory_CardSlotCount, mgr->Card_GetCardCount(),
                         mgr->Card_GetMaxInvenCount());
      SetShown(m_AddCtrlObj, true);
      SetShown(m_AutoEquipBtn, true);
      break;
    }
    case eType::Awaken:
      SetShown(m_Awaken, true);
      SetShown(m_AwakeCheck, isActiveAwaken);
      break;
    case eType::Synthesis:
      SetShown(m_Synthesis, true);
      SetShown(m_SynthesisCheck, isActiveSynthesis);
      break;
    case eType::None: break;
  }
}

void GUICardDeck_CardsEditScroll::OverrideScrollItemType(int32_t order) {
  if (GUICard_SupplierbyScroll* supplier = m_Supplier.Get()) supplier->SetScrollItemType(order);
}

// The sort type has to be set before UpdateData, which hands it to the supplier. Passing m_CurIdx
// keeps the player on the same tab.
void GUICardDeck_CardsEditScroll::OnAwaken() {
  isActiveAwaken = !isActiveAwaken;
  SetShown(m_AwakeCheck, isActiveAwaken);
  m_Sorttype = static_cast<int32_t>(isActiveAwaken ? GUISlotCardSorter::eType::Card_Awaken
                                                   : GUISlotCardSorter::eType::Card_Common);
  UpdateData(m_CurIdx);
}

void GUICardDeck_CardsEditScroll::OnSynthesis() {
  isActiveSynthesis = !isActiveSynthesis;
  SetShown(m_SynthesisCheck, isActiveSynthesis);
  // The choice is made from the number of picks at the moment of the press: 1 gives
  // Card_SynthesisSE, 0 gives Card_Synthesis. Later picks do not alter it here; the synthesis tab
  // sets it again through ChangeSortType. Switching off restores 0, the default from onShow.
  if (isActiveSynthesis)
    m_Sorttype = static_cast<int32_t>(GCardDeckMgr::Get()->Card_GetSelectedCnt() == 1
                                          ? GUISlotCardSorter::eType::Card_SynthesisSE
                                          : GUISlotCardSorter::eType::Card_Synthesis);
  else
    m_Sorttype = 0;
  UpdateData(m_CurIdx);
}

// Only asks the question; the request is sent from the box's action, which first tests that the
// list still exists.
void GUICardDeck_CardsEditScroll::OnAutoEquip() {
  engine::Ref<GUICardDeck_CardsEditScroll> self(this);
  GUtil_MessageBox::Get()->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Title_Notice,
                                Type_UIGameString::Card_Inventory_AutoMake_PopUp, [self] {
                                  if (GUICardDeck_CardsEditScroll* list = self.Get()) list->AutoEquip();
                                });
}

void GUICardDeck_CardsEditScroll::AutoEquip() {
  // Neither answer uses this list, so nothing of it is captured. On success the deck editor is
  // looked up at that moment and updated only if it is found.
  GCardDeckMgr::Get()->Card_SendAutoBuild(
      [](const std::any&) {
        GUIMgr* ui = GUIMgr::GetIfSafe();
        if (GUICardDeck_EditWindow* editor = ui ? ui->GetUI<GUICardDeck_EditWindow>() : nullptr)
          editor->AutoUpdate();
      },
      [](int32_t) {
        // A refused build leaves the deck as it was; the player is told so.
        GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Warning,
                                      Type_UIGameString::Error_ServerError);
      });
}

void GUICardDeck_CardsEditScroll::OnAddSlot() {
  // The price is cleared first, so the early returns below cannot leave one from a previous
  // attempt.
  m_ReqCrystal = kNoPrice;
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  if (!mgr->Card_IsAddableSlotEnough()) {
    GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Warning,
                                  Type_UIGameString::Card_Inventory_CardSlotFull_PopUp);
    return;
  }
  // The lookup goes by extensions already bought, with 0 while the slot count is still the
  // default. No row means there is nothing to offer, so it is logged and no question appears.
  const DBC_Card_InvenSlot* next =
      DBC_Card_InvenSlot::NextPurchase(mgr->Card_IsDefaultSlotCount() ? 0 : mgr->Card_GetExtensionCount());
  if (!next) {
    GLog::LogWarning("DBC_Card_InvenSlot is wrong. Slotcount : {0}", mgr->Card_GetMaxInvenCount());
    return;
  }
  // Kept in a member because Send_AddSlot compares it after the player has confirmed.
  m_ReqCrystal = next->CrystalCount;
  engine::Ref<GUICardDeck_CardsEditScroll> self(this);
  GUtil_MessageBox::Get()->Show(
      MessageBoxType::OK_Cancel, Type_UIGameString::Warning,
      GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Card_Inventory_SlotLock_PopUp, m_ReqCrystal), [self] {
        if (GUICardDeck_CardsEditScroll* list = self.Get()) list->Send_AddSlot();
      });
}

void GUICardDeck_CardsEditScroll::Send_AddSlot() {
  const GUserDataMgr* user = GUserDataMgr::GetIfSafe();
  // The balance is read at confirmation, not when the question opened. An exact match is enough:
  // at a price of 50, a balance of 50 sends the request and 49 leads to the shop question. Missing
  // user data is treated like too little.
  if (user && user->Crystal >= m_ReqCrystal) {
    engine::Ref<GUICardDeck_CardsEditScroll> self(this);
    GCardDeckMgr::Get()->Card_SendAddSlot(
        [self](const std::any& obj) {
          if (GUICardDeck_CardsEditScroll* list = self.Get()) list->Recv_Success(obj);
        },
        [self](int32_t code) {
          if (GUICardDeck_CardsEditScroll* list = self.Get()) list->Recv_Failed(code);
        });
    return;
  }
  engine::Ref<GUICardDeck_CardsEditScroll> self(this);
  GUtil_MessageBox::Get()->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Warning,
                                Type_UIGameString::Card_Inventory_ShortageCrystal_PopUp, [self] {
                                  if (GUICardDeck_CardsEditScroll* list = self.Get()) list->MoveToShop();
                                });
}

void GUICardDeck_CardsEditScroll::MoveToShop() { GCUtil::MoveShop(Type_ShopTab::Crystal); }

// Both answers call Card_PacketClear before anything else. The label update then shows the new
// slot limit when the list is of the Edit type.
void GUICardDeck_CardsEditScroll::Recv_Success(const std::any& /*obj*/) {
  GCardDeckMgr::Get()->Card_PacketClear();
  LabelUpdate();
}

// The error code is not used; every failure gives the same message.
void GUICardDeck_CardsEditScroll::Recv_Failed(int32_t /*code*/) {
  GCardDeckMgr::Get()->Card_PacketClear();
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Warning,
                                Type_UIGameString::Error_ServerError);
}

// A setter in spite of its name. It only stores the flag in the sorter; the rows change at the
// next sort or show.
void GUICardDeck_CardsEditScroll::IsExceptSelected(bool flag) {
  if (GUISlotCardSorter* sorter = Sorter()) sorter->SetExceptSelectView(flag);
}

// Sorts again by the sorter's current main button, passing null data when there is none.
void GUICardDeck_CardsEditScroll::SortUpdate() {
  GUISlotCardSorter* sorter = Sorter();
  if (!sorter) return;
  sorter->UpdateData(sorter->m_MainBtn.Get() ? sorter->m_MainBtn->Data : nullptr, true);
}

// -- the shells

bool GUICardDeck_CardsScrollShell::Bind() {
  if (!m_Script.Get()) m_Script.Reset(GetChildWnd<GUICardDeck_CardsEditScroll>());
  return m_Script.Get() != nullptr;
}

void GUICardDeck_CardsScrollShell::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Card_Inventory"));
  GUIWindow::onCreate();
}

void GUICardDeck_CardsScrollShell::onInitialize() {
  GUIWindow::onInitialize();
  Bind();
}

// Runs the base handling but answers false regardless of its result.
bool GUICardDeck_CardsScrollShell::onBack() {
  GUIWindow::onBack();
  return false;
}

void GUICardDeck_CardsScrollShell::ShowAddableUI(GUICardDeck_CardsEditScroll::eType type) {
  if (Bind()) m_Script->ShowAddableUI(type);
}

void GUICardDeck_CardsScrollShell::ResetData() {
  if (Bind()) m_Script->ResetData();
}

engine::GameObject* GUICardDeck_CardsScrollShell::GetScrollitem(int index) {
  return Bind() ? m_Script->GetScrollitem(index) : nullptr;
}

void GUICardDeck_CardsEditScrollWindow::onInitialize() {
  GUICardDeck_CardsScrollShell::onInitialize();
  // Marks the window as closed, since onShow lets a show through only in that state.
  m_IsClose = true;
}

// The setup must be stored before onShow, because the list part takes it during that call. The
// parameter list is empty, so slot type, owner and sort type travel only through the setup.
void GUICardDeck_CardsScrollShell::Begin(GUICard_SlotCtrl::eType slotType, GUIWndBase* owner, int32_t sortType) {
  if (Bind()) m_Script->SetNext(GUICardDeck_CardsListScroll::Setup{slotType, engine::Ref<GUIWndBase>(owner), sortType});
  onShow({});
  // A show the shell let pass leaves no setup for a later one.
  if (Bind()) m_Script->SetNext(std::nullopt);
}

void GUICardDeck_CardsEditScrollWindow::onShow(const ObjectArray& Param) {
  // A window already open ignores a further show until onClose sets the flag again. The flag is
  // dropped before the base show, so a nested show is ignored too.
  if (!m_IsClose) return;
  m_IsClose = false;
  if (Bind()) {
    // Both values go in before the base show, because the list's first fill passes the state flag
    // on to the supplier.
    m_Script->m_StateLogic = true;
    m_Script->OverrideScrollItemType(1);
  }
  GUIWindow::onShow(Param);
}

void GUICardDeck_CardsEditScrollWindow::onClose() {
  m_IsClose = true;
  GUIWindow::onClose();
}

void GUICardDeck_CardsEditScrollWindow::UpdateRemove(uint32_t cardId) {
  if (Bind()) m_Script->GetScrollbyId(cardId);
}

// Stores the flag only; it reaches the supplier the next time the list is shown or a tab is run.
void GUICardDeck_CardsListScrollWindow::SetStateUpdateType(bool isEdit) {
  if (Bind()) m_Script->m_StateLogic = isEdit;
}

bool GUICardDeck_CardsListScrollWindow::GetAwakeSort() { return Bind() && m_Script->ActiveAwakenSort(); }

bool GUICardDeck_CardsListScrollWindow::GetSynthesisSort() { return Bind() && m_Script->ActiveSynthesis(); }

void GUICardDeck_CardsListScrollWindow::LabelUpdate() {
  if (Bind()) m_Script->LabelUpdate();
}

// Only stores the value. The rows follow when ResetData or a tab change passes it on, so callers
// need one of those afterwards.
void GUICardDeck_CardsListScrollWindow::ChangeSortType(int32_t type) {
  if (Bind()) m_Script->m_Sorttype = type;
}

void GUICardDeck_CardsListScrollWindow::ChangeScrollType(TypeScollReset type) {
  if (Bind()) m_Script->ChangeScrollType(type);
}

void GUICardDeck_CardsListScrollWindow::ChangeScrollRefreshType(TypeScollReset type) {
  if (Bind()) m_Script->ChangeScrollRefreshType(type);
}

void GUICardDeck_CardsListScrollWindow::OverrideScrollItemType(int32_t order) {
  if (Bind()) m_Script->OverrideScrollItemType(order);
}

void GUICardDeck_CardsListScrollWindow::IsExceptSelected(bool flag) {
  if (Bind()) m_Script->IsExceptSelected(flag);
}

void GUICardDeck_CardsListScrollWindow::SortUpdate() {
  if (Bind()) m_Script->SortUpdate();
}
