/*
 * Runs card making, from the choice of a recipe to the reveal of the new card. The card-making
 * window owns the flow: it loads the list and the ready page once and swaps them through ShowList
 * and ShowReady, while its talk panel follows with state changes. The id of the card to make
 * identifies the recipe all the way through, from the list's faces to the ready page, the request
 * and the result screen. Begin stores that id in the window's part before the show, and the part
 * takes it out again in onShow. The result screen then runs as a chain of timed phases that share
 * one coroutine handle.
 */
#include "ui/cards/growth/GUICardDeck_Generate.h"

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Card_Making.h"
#include "masterdata/tables/DBC_Item.h"
#include "net/protocol/GPlayerData.h"
#include "presentation/sound/GBgmMgr.h"
#include "startup/GPathUtil.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/cards/GUICard_Supplier.h"
#include "ui/cards/growth/GrowthCommon.h"
#include "ui/widgets/GCUtil.h"
#include "masterdata/store/GGameConst.h"
#include "ui/cards/GUIEffectFront.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTop.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTopMost.h"
#include "world/avatar/GAvatar.h"

namespace {

constexpr float kStateWait = 2.0f;
constexpr auto kBesideWidget = GUIWindowBase::eZLayer::eMax;

// May give null, so callers test the result; onClose methods use it too.
GUIMgr* Ui() { return GUIMgr::GetIfSafe(); }

// A window found here need not be open. Callers that depend on that also test IsVisible.
GUICardDeck_GenerateNpcWindow* NpcWindow() {
  GUIMgr* ui = Ui();
  return ui ? ui->GetUI<GUICardDeck_GenerateNpcWindow>() : nullptr;
}

void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

// -- the talk panel

void GUICardDeck_GenerateNpc::onInitialize() {
  m_AlphaCtrl.Initialze(m_Btns.Get(), engine::TweenStyle::Once);
  m_TargetIndex = m_NPC_CardGenerate;
  GUIStateMessenger::onInitialize();
}

void GUICardDeck_GenerateNpc::onShow(const ObjectArray& Param) {
  GUIStateMessenger::onShow(Param);
  // A second show restarts the delay instead of leaving two timers running.
  if (m_Coroutine.IsValid()) StopCoroutine(m_Coroutine);
  m_Coroutine = StartCoroutine(BtnCtrl());
}

// The buttons and their effects appear together one second after the show. The handle is emptied
// at the end so that onClose does not stop a routine that has already finished.
engine::Routine GUICardDeck_GenerateNpc::BtnCtrl() {
  co_await engine::WaitForSeconds{1.0f};
  SetShown(m_Btns.Get(), true);
  FxShow();
  m_Coroutine = engine::Coroutine();
}

void GUICardDeck_GenerateNpc::FxShow() {
  // Removes the effects of an earlier call first, since the two pointers below are overwritten.
  FxHide();
  GUIFxMgr* fx = GUIFxMgr::Get();
  if (!fx) return;
  m_FxL = fx->AddFx(m_FxBGL.Get(), "EF_UI_CardMaking_Special_Button", false, false, kBesideWidget);
  m_FxR = fx->AddFx(m_FxBGR.Get(), "EF_UI_CardMaking_Normal_Button", false, false, kBesideWidget);
}

void GUICardDeck_GenerateNpc::FxHide() {
  for (std::shared_ptr<GUIFx>* fx : {&m_FxR, &m_FxL}) {
    // The pointers are reset even when the effect manager is no longer available, so no stale
    // effect is kept.
    if (*fx && GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(*fx);
    fx->reset();
  }
}

void GUICardDeck_GenerateNpc::onClose() {
  GUIStateMessenger::onClose();
  // The timer is stopped before the buttons are hidden; otherwise a panel closed within the first
  // second would show them again afterwards.
  if (m_Coroutine.IsValid()) StopCoroutine(m_Coroutine);
  m_Coroutine = engine::Coroutine();
  FxHide();
  SetShown(m_Btns.Get(), false);
  SetCurState(Type_NpcState::State01);
}

void GUICardDeck_GenerateNpc::On_Special() {
  // The ready page's own onClose brings the list back in its previous kind while the card-making
  // window is visible. The ShowList call below, with isChange set, then switches it to the special
  // recipes.
  if (GUIMgr* ui = Ui(); ui && ui->IsVisible<GUICardDeck_GenerateReadyWindow>())
    ui->CloseUI<GUICardDeck_GenerateReadyWindow>(false);
  if (GUICardDeck_GenerateNpcWindow* wnd = NpcWindow()) wnd->ShowList(false, true);
}

void GUICardDeck_GenerateNpc::On_General() {
  if (GUIMgr* ui = Ui(); ui && ui->IsVisible<GUICardDeck_GenerateReadyWindow>())
    ui->CloseUI<GUICardDeck_GenerateReadyWindow>(false);
  if (GUICardDeck_GenerateNpcWindow* wnd = NpcWindow()) wnd->ShowList(true, true);
}

void GUICardDeck_GenerateNpc::On_Click() {
  const auto state = static_cast<int32_t>(CurState());
  if (state >= static_cast<int32_t>(Type_NpcState::State01) && state <= static_cast<int32_t>(Type_NpcState::State10))
    growth::Notice(Type_UIGameString::Warning, std::string("[ TempUIStr ]임시 버튼 컨트롤. MDB 나오면 갱신."));
}

// -- the card-making window

void GUICardDeck_GenerateNpcWindow::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_bModal = true;
  m_bCoverLowerWindows = true;
  WindowName = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_Card);
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Card_GenerateNpc"));
  GUIWindow::onCreate();
}

void GUICardDeck_GenerateNpcWindow::onInitialize() {
  GUIWindow::onInitialize();
  if (!m_Script.Get()) m_Script.Reset(GetChildWnd<GUICardDeck_GenerateNpc>());
  if (GUIMgr* ui = Ui()) {
    // Both pages are loaded up front without being shown. ShowList and ShowReady work on these
    // references and do nothing useful without them.
    m_Ready.Reset(ui->LoadUI<GUICardDeck_GenerateReadyWindow>());
    m_List.Reset(ui->LoadUI<GUICardDeck_GenerateListWindow>());
  }
}

void GUICardDeck_GenerateNpcWindow::onShow(const ObjectArray& Param) {
  // Only the number of parameters counts, not their values: exactly one opens the special recipes,
  // while none, or two and more, open the general ones.
  IsGeneral = Param.size() != 1;
  GUIWindow::onShow(Param);
  ChangeState(Type_NpcState::State01);
  GCUtil::TopBarCtrl(this);
  ShowList(IsGeneral, true);
}

// Shows the list and remembers its kind. With isChange false the first argument is ignored and the
// last kind returns: after general recipes, ShowList(false, false) still shows the general ones.
void GUICardDeck_GenerateNpcWindow::ShowList(bool isGeneral, bool isChange) {
  GUICardDeck_GenerateListWindow* list = m_List.Get();
  if (!list) return;
  if (isChange) IsGeneral = isGeneral;
  m_IsReadyWnd = false;
  // Has to come before ShowUI, because the page picks the visible kind from its flag while it is
  // being shown.
  list->PreShow(IsGeneral);
  AddSubWindow(list);
  if (GUIMgr* ui = Ui()) ui->ShowUI(list);
}

void GUICardDeck_GenerateNpcWindow::ShowReady(int32_t tableId) {
  GUIMgr* ui = Ui();
  if (!ui) return;
  // The flag tells which of the two pages is up. The list is closed only on the first change to
  // the ready page; choosing another recipe from there skips this, and ShowList clears the flag
  // again.
  if (!m_IsReadyWnd && m_List.Get()) ui->CloseUI(m_List.Get(), false);
  m_IsReadyWnd = true;
  GUICardDeck_GenerateReadyWindow* ready = m_Ready.Get();
  if (!ready) return;
  AddSubWindow(ready);
  // The id is captured by value and goes in through Begin, because the ready page refuses a show
  // without one.
  ui->OpenUI(ready, [tableId](GUIWindowBase* w) { static_cast<GUICardDeck_GenerateReadyWindow*>(w)->Begin(tableId); });
}

// Does nothing unless the card-making window exists and is visible, so a caller elsewhere need not
// check first.
void GUICardDeck_GenerateNpcWindow::ShowReadyOfOpenWindow(int32_t tableId) {
  GUICardDeck_GenerateNpcWindow* wnd = NpcWindow();
  if (wnd && wnd->IsVisible()) wnd->ShowReady(tableId);
}

void GUICardDeck_GenerateNpcWindow::ChangeState(Type_NpcState type) {
  // Looks the panel up again if the reference is still empty, so a state change does not depend on
  // onInitialize having found it.
  if (!m_Script.Get()) m_Script.Reset(GetChildWnd<GUICardDeck_GenerateNpc>());
  if (GUICardDeck_GenerateNpc* panel = m_Script.Get()) panel->ChangeState(type, kStateWait);
}

void GUICardDeck_GenerateNpcWindow::onClose() {
  GUIWindow::onClose();
  if (GUICardDeck_GenerateListWindow* list = m_List.Get())
    if (GUICardDeck_GenerateList* page = list->Script()) page->ShowGeneral = true;
}

bool GUICardDeck_GenerateNpcWindow::onBack() {
  const bool answer = GUIWindow::onBack();
  if (GUIMgr* ui = Ui()) ui->CloseUI(this, false);
  return answer;
}

// -- the recipe list

void GUICardDeck_GenerateList::onInitialize() {
  GUIWndBase::onInitialize();
  ShowGeneral = true;
}

// Fills both suppliers on each show and leaves it to ShowKind which one is visible. Switching
// kinds later therefore needs no new table query. Without player data the job is taken as 0.
void GUICardDeck_GenerateList::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  const GPlayerData* player = GAvatar::FindPlayerData();
  const auto job = static_cast<Type_Job>(player ? player->Job : 0);
  _Show(m_SupplierCreateOnly.Get(), DBC_Card_Making::Recipes(job, Type_CardMaking::MakingOnly));
  _Show(m_SupplierCreatable.Get(), DBC_Card_Making::Recipes(job, Type_CardMaking::Makingable));
  ShowKind();
}

// Rebuilds one supplier from the start: old entries out, the recipes' result cards in, then the
// faces created and shown. Clearing first keeps a second show from adding the same recipes twice.
void GUICardDeck_GenerateList::_Show(GUICard_SupplierbyTableShow* scroller,
                                     const std::vector<const DBC_Card_Making*>& datas) {
  if (!scroller) return;
  scroller->Clear();
  scroller->ResetTable();
  // Each recipe shows the card it makes, which is also how the ready page finds it.
  for (const DBC_Card_Making* recipe : datas) scroller->AddData(recipe->ResultCardID);
  // The callback goes through this reference and tests it, because the supplier may call back when
  // the page is already gone.
  engine::Ref<GUICardDeck_GenerateList> self(this);
  // m_Amount is a lower bound for the number of faces: if it were 8, three recipes would still ask
  // for 8 and twelve recipes would ask for 12.
  const int32_t faces = std::max<int32_t>(m_Amount, static_cast<int32_t>(datas.size()));
  scroller->CreateInstance(
      m_SlotType, faces, m_WindowNpc.Get(),
      [self] {
        if (GUICardDeck_GenerateList* page = self.Get()) page->LabelUpdate();
      },
      nullptr, nullptr, m_Scale, true);
  scroller->Show(ObjectArray{});
  scroller->UpdateData();
  LabelUpdate();
}

// The two suppliers get opposite values, so one kind is visible at a time.
void GUICardDeck_GenerateList::ShowKind() {
  if (GUICard_SupplierbyTableShow* special = m_SupplierCreateOnly.Get()) SetShown(special->gameObject(), !ShowGeneral);
  if (GUICard_SupplierbyTableShow* general = m_SupplierCreatable.Get()) SetShown(general->gameObject(), ShowGeneral);
}

void GUICardDeck_GenerateList::On_Special() {
  ShowGeneral = false;
  if (GUICard_SupplierbyTableShow* special = m_SupplierCreateOnly.Get()) {
    // The supplier is made active before it is shown and updated, so that both calls work on an
    // active object.
    SetShown(special->gameObject(), true);
    special->Show(ObjectArray{});
    special->UpdateData();
  }
  LabelUpdate();
  if (GUICard_SupplierbyTableShow* general = m_SupplierCreatable.Get()) SetShown(general->gameObject(), false);
}

void GUICardDeck_GenerateList::On_Normal() {
  ShowGeneral = true;
  if (GUICard_SupplierbyTableShow* special = m_SupplierCreateOnly.Get()) SetShown(special->gameObject(), false);
  if (GUICard_SupplierbyTableShow* general = m_SupplierCreatable.Get()) {
    SetShown(general->gameObject(), true);
    general->Show(ObjectArray{});
    general->UpdateData();
  }
  LabelUpdate();
}

void GUICardDeck_GenerateList::onVisible() {
  GUIWndBase::onVisible();
  UpdateData();
}

void GUICardDeck_GenerateList::UpdateData() {
  GUIWndBase::UpdateData();
  // The hidden supplier is updated as well, so it is current when the player switches to it.
  for (GUICard_SupplierbyTableShow* s : {m_SupplierCreateOnly.Get(), m_SupplierCreatable.Get()})
    if (s) s->UpdateData();
  LabelUpdate();
}

void GUICardDeck_GenerateList::onClose() {
  GUIWndBase::onClose();
  // Drops the entries of both kinds; the next onShow reads the recipes again for the job the
  // player has then.
  for (GUICard_SupplierbyTableShow* s : {m_SupplierCreateOnly.Get(), m_SupplierCreatable.Get()})
    if (s) s->Clear();
}

void GUICardDeck_GenerateListWindow::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Card_GenerateList"));
  GUIWindow::onCreate();
}

void GUICardDeck_GenerateListWindow::onInitialize() {
  GUIWindow::onInitialize();
  if (!m_Script.Get()) m_Script.Reset(GetChildWnd<GUICardDeck_GenerateList>());
}

// Whatever the caller passes is dropped, and the base gets an empty list. The kind to show arrives
// through PreShow instead.
void GUICardDeck_GenerateListWindow::onShow(const ObjectArray& /*Param*/) { GUIWindow::onShow(ObjectArray{}); }

bool GUICardDeck_GenerateListWindow::onBack() {
  GUIWindow::onBack();
  if (GUIMgr* ui = Ui()) ui->CloseUI(this, false);
  // The same key goes on to the card-making window below.
  return false;
}

void GUICardDeck_GenerateListWindow::PreShow(bool isgeneral) {
  // Only sets the flag. A list that is already open does not change until its next show runs
  // ShowKind.
  if (GUICardDeck_GenerateList* page = m_Script.Get()) page->ShowGeneral = isgeneral;
}

void GUICardDeck_GenerateListWindow::CloseGenerateCard() {
  if (GUICardDeck_GenerateList* page = m_Script.Get()) page->ShowGeneral = true;
}

// -- the ready page

void GUICardDeck_GenerateReadyWindow::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Card_GenerateReady"));
  WindowName = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_Card);
  GUIWindow::onCreate();
}

void GUICardDeck_GenerateReadyWindow::Begin(int32_t tableId) {
  // The id must be stored before onShow, whose part takes it out and gives up without it.
  if (auto* part = GetChildWnd<GUICardDeck_GenerateReady>()) part->SetNext(tableId);
  onShow({});
}

void GUICardDeck_GenerateReadyWindow::onShow(const ObjectArray& Param) {
  if (GUICardDeck_GenerateNpcWindow* npc = NpcWindow()) npc->ChangeState(Type_NpcState::State02);
  GCUtil::TopBarCtrl(this);
  GUIWindow::onShow(Param);
}

void GUICardDeck_GenerateReadyWindow::onClose() {
  GUIWindow::onClose();
  // The list comes back only while the card-making window stays open.
  GUICardDeck_GenerateNpcWindow* npc = NpcWindow();
  if (!npc || !npc->IsVisible()) return;
  npc->ChangeState(Type_NpcState::State03);
  // The second argument keeps the kind the player came from, so the false in front does not force
  // the special recipes.
  npc->ShowList(false, false);
}

bool GUICardDeck_GenerateReadyWindow::onBack() {
  GUIWindow::onBack();
  if (GUIMgr* ui = Ui()) ui->CloseUI(this, false);
  // Unlike the list, this page keeps the key for itself: one press returns to the list and does
  // not also close the card-making window.
  return true;
}

void GUICardDeck_GenerateReady::onInitialize() {
  GUIWndBase::onInitialize();
  if (GUICardDeck_ConfirmCtrl* confirm = m_ConfirmCtrl.Get())
    confirm->Initialize(growth::ActOf(this, &GUICardDeck_GenerateReady::OnAccept),
                        growth::ActOf(this, &GUICardDeck_GenerateReady::OnDecline));
  // Maps the id of the card made to its recipe. TableConditonOk looks recipes up here by the table
  // id of the face on show.
  m_Cashing = DBC_Card_Making::ByResultCard();
}

GUICard_Base* GUICardDeck_GenerateReady::Face() const { return m_BaseData.Get(); }

void GUICardDeck_GenerateReady::onShow(const ObjectArray& Param) {
  // Taking the id out means that each show needs its own Begin; a show without one is logged and
  // leaves the page undrawn.
  const std::optional<int32_t> next = std::exchange(m_Next, std::nullopt);
  if (!next) {
    GLog::LogWarning("This WndBase Must have one more params");
    return;
  }
  GUIWndBase::onShow(Param);
  GUIMgr* ui = Ui();
  // The card face is borrowed once and reused while the page stays open for other recipes; onClose
  // gives it back.
  if (!m_BaseData.Get()) {
    engine::GameObject* go = ui ? ui->AllocRecycleUI("Card_CardCommon", m_CardDummy.Get()) : nullptr;
    m_BaseData.Reset(go ? go->GetComponent<GUICard_Base>() : nullptr);
    if (!m_BaseData.Get()) {
      // An object without the expected component still came from the pool, so it is returned
      // before giving up.
      if (go) ui->FreeRecycleUI(go);
      GLog::LogWarning("Base Create Failed");
      return;
    }
  }
  const int32_t id = *next;
  const DBC_Card* row = DBC_Card::GetById(id);
  if (!row) {
    GLog::LogWarning("ID :{0} does not exit in DBC_Card", id);
    return;
  }
  GUICard_Base* face = m_BaseData.Get();
  face->transform()->SetLocalScale(m_Scale);
  face->SetUIFromDBC(row, false);
  // Must follow SetUIFromDBC, since the recipe is found through the id the face now carries.
  UpdateData();
}

// Resolves the recipe from the face and the material from the recipe, and stores both in the
// members that MyMaterialCount and AcceptConditonOk read. Call it before those two, and stop when
// it returns false, since either member may then be null.
bool GUICardDeck_GenerateReady::TableConditonOk() {
  const GUICard_Base* face = m_BaseData.Get();
  if (!face) {
    GLog::LogWarning("This Window is arleady closed. or This window need Initialize/Show before use this window");
    return false;
  }
  const auto found = m_Cashing.find(face->GetTableID());
  m_Card_Making = found != m_Cashing.end() ? found->second : nullptr;
  if (!m_Card_Making) {
    GLog::LogWarning("ID :{0} does not exit in DBC_Card_Making", face->GetTableID());
    return false;
  }
  m_Item = DBC_Item::GetById(m_Card_Making->MaterialID);
  if (!m_Item) {
    GLog::LogWarning("ID :{0} does not exit in DBC_Item", m_Card_Making->MaterialID);
    return false;
  }
  return true;
}

int32_t GUICardDeck_GenerateReady::MyMaterialCount() const {
  // Without a resolved material the count is 0.
  return m_Item ? growth::OwnedCount(m_Item->ID) : 0;
}

// Names the first thing that is missing, material before gold. For a recipe of 5 pieces and 1000
// gold, owning 4 pieces gives Material however much gold there is; 5 pieces with 900 gold gives
// Gold, and 5 with 1000 gives None.
GUICardDeck_GenerateReady::eEmptyType GUICardDeck_GenerateReady::AcceptConditonOk() const {
  if (!m_Card_Making || MyMaterialCount() < m_Card_Making->Count) return eEmptyType::Material;
  if (growth::AvatarGold() < m_Card_Making->RequireGold) return eEmptyType::Gold;
  return eEmptyType::None;
}

void GUICardDeck_GenerateReady::UpdateData() {
  if (!TableConditonOk()) return;
  GUIWndBase::UpdateData();
  // Only missing material turns the control off. With too little gold it stays active, so that
  // accept can offer the shop.
  if (GUICardDeck_ConfirmCtrl* confirm = m_ConfirmCtrl.Get())
    confirm->ActiveCtrl(AcceptConditonOk() != eEmptyType::Material);
  // The icon is allocated anew on each refresh, so the previous one has to be freed first.
  CloseItem();
  m_SlotsIndex = GItemIconMgr::Get()->AllocIcon(m_Item->ID, GItemSlotType::Medium, m_ItemDummy.Get(), 1);
  if (GUIKavraFont* name = m_ReqItemName.Get()) name->SetText(m_Item->ItemName());
  const int32_t owned = MyMaterialCount();
  // Two count labels exist, one for each look. When short, look 1 and m_ReqItemCount2 are used,
  // otherwise look 0 and m_ReqItemCount; the label not in use keeps its old text.
  const bool short_ = owned < m_Card_Making->Count;
  if (GUIActiveMgr* looks = m_CntLabels.Get()) looks->PeekIdxOn(short_ ? 1 : 0);
  if (GUIKavraFont* count = short_ ? m_ReqItemCount2.Get() : m_ReqItemCount.Get()) count->SetText(std::to_string(owned));
  if (GUIKavraFont* max = m_ReqItemCountMax.Get()) max->SetText(std::to_string(m_Card_Making->Count));
  if (GUIKavraFont* gold = m_ReqGold.Get()) gold->SetText(GGameConst::TostringByGold(m_Card_Making->RequireGold));
}

// Resolves the recipe and checks the stock again, because gold and items may have changed since
// the page was last drawn. A shortage is reported first, then a lack of card space, and only then
// comes the question that leads to the request.
void GUICardDeck_GenerateReady::OnAccept() {
  if (!TableConditonOk()) return;
  auto store = growth::ActOf(this, &GUICardDeck_GenerateReady::MoveStore);
  switch (AcceptConditonOk()) {
    case eEmptyType::Material: growth::Ask(Type_UIGameString::Card_Making_ShortageMaterial, store); return;
    case eEmptyType::Gold: growth::Ask(Type_UIGameString::Card_Making_ShortageGold_PopUp, store); return;
    case eEmptyType::None: break;
  }
  if (!GCardDeckMgr::Get()->Card_IsSpaceEnough(1)) {
    growth::Notice(Type_UIGameString::Warning, Type_UIGameString::Card_Making_InvenSlot_PopUp);
    return;
  }
  growth::Ask(Type_UIGameString::Card_Making_Making_PopUp, growth::ActOf(this, &GUICardDeck_GenerateReady::Generate));
}

void GUICardDeck_GenerateReady::Generate() {
  // The question may be answered after the page has closed and given its face back, so the face is
  // tested again. Its table id, the card to be made, is what the request carries.
  const GUICard_Base* face = m_BaseData.Get();
  if (!face) return;
  GCardDeckMgr::Get()->Card_Generate(static_cast<uint32_t>(face->GetTableID()),
                                     growth::OkOf(this, &GUICardDeck_GenerateReady::Recv_Success),
                                     growth::FailOf(this, &GUICardDeck_GenerateReady::Recv_Failed));
}

void GUICardDeck_GenerateReady::OnDecline() {
  GUICardDeck_GenerateNpcWindow* npc = NpcWindow();
  if (!npc) return;
  npc->ChangeState(Type_NpcState::State03);
  npc->ShowList(false, false);
  CloseWindow(false);
}

void GUICardDeck_GenerateReady::Recv_Success(const std::any& /*obj*/) {
  // Redraws the owned count behind the result screen. The face's id is copied into the opener
  // below, so the result does not depend on this page keeping its face.
  UpdateData();
  const GUICard_Base* face = m_BaseData.Get();
  if (GUIMgr* ui = Ui(); ui && face)
    ui->OpenUI<GUICardDeck_CardGenerateResWindow>(
        [card = face->GetTableID()](GUICardDeck_CardGenerateResWindow& w) { w.Begin({card}); });
}

// Despite its name, the parameter is passed on as the error to show.
void GUICardDeck_GenerateReady::Recv_Failed(int32_t count) { growth::ShowPacketError(count); }

void GUICardDeck_GenerateReady::MoveStore() { GCUtil::MoveShop(Type_ShopTab::Gold); }

void GUICardDeck_GenerateReady::CloseItem() {
  if (m_SlotsIndex != -1 && GItemIconMgr::IsSafe()) GItemIconMgr::Get()->FreeIcon(m_SlotsIndex);
  m_SlotsIndex = -1;
}

void GUICardDeck_GenerateReady::onClose() {
  GUIWndBase::onClose();
  CloseItem();
  // With both rows dropped, AcceptConditonOk answers Material until TableConditonOk has resolved a
  // recipe again.
  m_Card_Making = nullptr;
  m_Item = nullptr;
  if (GUICard_Base* face = m_BaseData.Get()) {
    // The face is cleared before it goes back to the pool, where another screen may pick it up.
    // Emptying the reference afterwards makes the next show borrow a new one.
    face->Clear();
    if (GUIMgr* ui = Ui()) ui->FreeRecycleUI(face->gameObject());
  }
  m_BaseData.Reset();
}

// -- the result screen

void GUICardDeck_GenerateRes::SetHolder(bool shown) {
  // The first effect widget is also the parent of the card faces, so hiding it keeps the new cards
  // out of sight until Phase3.
  if (!m_FxWidgets.empty() && m_FxWidgets[0].Get()) m_FxWidgets[0]->gameObject()->SetActive(shown);
}

void GUICardDeck_CardGenerateResWindow::Begin(std::vector<int32_t> cards) {
  if (auto* part = GetChildWnd<GUICardDeck_GenerateRes>()) part->SetNext(std::move(cards));
  onShow({});
}

// Prepares the reveal with everything hidden and back locked, then starts the 3D scene and the
// first timer. The faces are built now, under the hidden holder, so that Phase3 only has to switch
// them on.
void GUICardDeck_GenerateRes::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  m_CanBack = false;
  // The music stays paused for the whole screen; onClose resumes it, also after a failed start.
  if (GBgmMgr::IsSafe()) GBgmMgr::Get()->Pause(true);
  SetShown(m_BG.Get(), false);
  GUIMgr* ui = Ui();
  if (ui) {
    // Loaded ahead of time, so that Phase2 can open the top-most effect window without loading it
    // in the middle of the reveal.
    ui->LoadUI<GUIWindowGUIEffectTopMost>();
    ui->LoadUI<GUIWindowGUIEffectTop>();
  }
  m_UICards.clear();
  m_Fxs.clear();
  SetHolder(false);
  SetShown(m_Button.Get(), false);
  engine::GameObject* holder = !m_FxWidgets.empty() && m_FxWidgets[0].Get() ? m_FxWidgets[0]->gameObject() : nullptr;
  // Taking the list leaves m_Next empty, so the same cards are not revealed twice. An empty list
  // still runs through the phases, without faces.
  const std::vector<int32_t> cards = std::exchange(m_Next, {});
  for (int32_t card : cards) {
    engine::GameObject* go = ui && holder ? ui->AllocRecycleUI("Card_CardCommon", holder) : nullptr;
    GUICard_Base* face = go ? go->GetComponent<GUICard_Base>() : nullptr;
    // Also reached when there is no holder widget. The method returns before the scene and the
    // timers start; faces already built stay in m_UICards, and onClose gives them back.
    if (!face) {
      if (go) ui->FreeRecycleUI(go);
      GLog::LogWarning("Base Create Failed");
      // Nothing to reveal: the request is freed and the screen may be left.
      GCardDeckMgr::Get()->Card_PacketClear();
      m_CanBack = true;
      return;
    }
    m_UICards.emplace_back(face);
    face->SetUIFromDBC(DBC_Card::GetById(card), false);
    face->transform()->SetLocalPosition(engine::Vector3{0, 64.36f, 0});
  }
  m_Fx3D.StartScene("EF_UI_CardMaking");
  growth::PlayUISound("SO_Ui_Card_Make_01");
  m_Coroutine = StartCoroutine(Phase2());
  GCardDeckMgr::Get()->Card_PacketClear();
}

// Ends the 3D scene and puts the front effect over the screen, which covers the change to the flat
// card view that Phase3 makes.
engine::Routine GUICardDeck_GenerateRes::Phase2() {
  co_await engine::WaitForSeconds{m_Phase2Time};
  m_Fx3D.EndScene();
  if (GUIMgr* ui = Ui())
    ui->OpenUI<GUIWindowGUIEffectTopMost>([](GUIWindowGUIEffectTopMost& w) {
      w.Begin(static_cast<int32_t>(GUIEffectFront::_FxType::CardGenerateFront));
    });
  // Each phase stores the next one in the same handle, so onClose can stop the chain at whatever
  // step it has reached.
  m_Coroutine = StartCoroutine(Phase3());
}

engine::Routine GUICardDeck_GenerateRes::Phase3() {
  co_await engine::WaitForSeconds{m_Phase3Time};
  SetHolder(true);
  SetShown(m_BG.Get(), true);
  SetShown(m_Button.Get(), true);
  if (GUIFxMgr* fx = GUIFxMgr::Get()) {
    using Anchored = std::pair<size_t, const char*>;  // widget index, effect
    // Widgets are checked by index, so a shorter list loses only the effects it has no place for:
    // with two widgets the glow at index 1 is made and the background at index 2 is skipped.
    // Effects that were made are kept for removal in onClose.
    for (auto [widget, name] : {Anchored{2, "EF_UI_CardMaking_BG"}, Anchored{1, "EF_UI_CardMaking_CardGlow"}})
      if (widget < m_FxWidgets.size())
        if (auto made = fx->AddFx(m_FxWidgets[widget].Get(), name, true, false, kBesideWidget))
          m_Fxs.push_back(std::move(made));
  }
  m_Coroutine = StartCoroutine(Phase4());
}

engine::Routine GUICardDeck_GenerateRes::Phase4() {
  co_await engine::WaitForSeconds{0.6f};
  // No further phase follows, so the handle is emptied and onClose has nothing to stop.
  m_Coroutine = engine::Coroutine();
  GUIMgr* ui = Ui();
  if (ui) {
    ui->CloseUI<GUIWindowGUIEffectTopMost>(false);
    // The ready page below is drawn again if it exists; its UpdateData returns early when it no
    // longer holds a face.
    if (auto* ready = ui->GetUI<GUICardDeck_GenerateReadyWindow>()) ready->UpdateData();
  }
  growth::PlayUISound("SO_Ui_Card_Make_02");
  // Back opens only here on the normal path, after m_Phase2Time, m_Phase3Time and a further 0.6
  // seconds.
  m_CanBack = true;
}

void GUICardDeck_GenerateRes::onClose() {
  GUIWndBase::onClose();
  // Stopping the chain comes before the clean-up, so that no later phase can add effects once they
  // have been removed.
  if (m_Coroutine.IsValid()) StopCoroutine(m_Coroutine);
  m_Coroutine = engine::Coroutine();
  if (GBgmMgr::IsSafe()) GBgmMgr::Get()->Pause(false);
  // Also called when Phase2 has already ended the scene or a failed show never started it, so
  // EndScene has to accept both cases.
  m_Fx3D.EndScene();
  growth::FreeFaces(m_UICards);
  growth::RemoveFxs(m_Fxs);
  // A screen closed before its last step also takes the front effect away.
  if (GUIMgr* ui = Ui()) ui->CloseUI<GUIWindowGUIEffectTopMost>(false);
}
