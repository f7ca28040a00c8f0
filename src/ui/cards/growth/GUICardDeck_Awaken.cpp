/*
 * Takes an awakening from the selected card to its presentation. Each redraw resolves the card to
 * its recipe row, fills the view, labels and accept button from it, and drops the selection when a
 * lookup fails. Once the player confirms, the lookups run again on current data before the request
 * is sent. A successful answer clears the selection, redraws the tab and hands the new card to the
 * result window through Begin. There a coroutine steps through timed effects, and onClose undoes
 * whatever it had reached.
 */
#include "ui/cards/growth/GUICardDeck_Awaken.h"

#include <utility>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Card_Awakening.h"
#include "masterdata/tables/DBC_Item.h"
#include "net/protocol/records/CardMessages.h"
#include "presentation/sound/GBgmMgr.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/cards/GUICardDeck_ResultInfo.h"
#include "ui/cards/GUICard_Supplier.h"
#include "ui/cards/growth/GrowthCommon.h"
#include "ui/widgets/GCUtil.h"
#include "masterdata/store/GGameConst.h"
#include "ui/cards/GUIEffectFront.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/GUIAmountDisplay.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTopMost.h"

namespace {

// Tested for equality in Send_Awake, so a card at another level gets a notice and stays selected.
constexpr int32_t kAwakenLevel = 9;

}  // namespace

// -- the page

void GUICardDeck_Awaken::onInitialize() {
  GUICardDeck_SelectedCardsList::onInitialize();
  growth::BindPage(this, m_CastOwner, m_SelectedCards);
  const auto* rows = growth::RowsOf<DBC_Card_Awakening>("DBC_Card_Awakening");
  if (!rows) return;
  // The first row's material is only the stand-by shown while nothing is selected; a selected card
  // brings its own. If it stays null, SetMainContext returns before drawing anything, even for a
  // valid card.
  m_ReqMaterial = DBC_Item::GetById(rows->front()->MaterialID);
  if (!m_ReqMaterial) {
    GLog::LogWarning("DBC_Item is null. Fixed Material");
    return;
  }
  m_CashingTable.clear();
  // Maps the material card to its recipe row. emplace keeps the first row when two name the same
  // card, and SetMainContext declines the card if FindByMaterialCard returns a different one.
  for (const DBC_Card_Awakening* row : *rows) m_CashingTable.emplace(row->MaterialCardID, row->ID);
}

void GUICardDeck_Awaken::onShow(const ObjectArray& params) {
  GUICardDeck_SelectedCardsList::onShow(params);
  // Forgetting the last result card makes the next redraw fill the view again, even for the same
  // card as before.
  m_OldResId = 0;
  if (GUICard_SupplierbyTableShow* view = m_TableSupplier.Get()) {
    engine::Ref<GUICard_SupplierbyTableShow> ref(view);
    view->CreateInstance(
        GUICard_SlotCtrl::eType::OnlyShow, 1, owner(),
        [ref] {
          // The callback holds a Ref instead of the raw pointer, because it can run after the view
          // is gone.
          if (GUICard_SupplierbyTableShow* s = ref.Get()) s->UpdateData();
        },
        nullptr, nullptr, engine::Vector3{m_CardScale, m_CardScale, m_CardScale}, false);
    view->Show(ObjectArray{});
  }
  if (m_ReqMaterial) ShowItem(m_ReqMaterial->ID);
  // The page base redrew before the result view was made.
  UpdateData();
}

// Returns the previous icon before taking a new one, so repeated calls hold one icon at a time.
// m_ShownMaterial records the item so that a redraw with the same material can skip this.
void GUICardDeck_Awaken::ShowItem(int32_t itemId) {
  GItemIconMgr::FreeItemIcon(m_RewardSlot.Get());
  m_RewardSlot.Reset(GItemIconMgr::AllocItemIcon(GItemSlotType::Medium, m_ItemSlotDummy.Get(), nullptr));
  if (GUIItemSlot* slot = m_RewardSlot.Get()) slot->SetInfoMdb(DBC_Item::GetById(itemId), 1);
  m_ShownMaterial = itemId;
}

void GUICardDeck_Awaken::UpdateData() {
  GUICardDeck_SelectedCardsList::UpdateData();
  SetMainContext();
}

// Needs the stand-by material from onInitialize. With an empty selection it resets the page;
// otherwise each lookup depends on the one before it, and a failed one ends in OnDecline.
void GUICardDeck_Awaken::SetMainContext() {
  if (!m_ReqMaterial) {
    GLog::LogWarning("Not Init");
    return;
  }
  GUICardDeck_ConfirmCtrl* confirm = m_ConfirmCtrl.Get();
  GUICard_SupplierbyTableShow* view = m_TableSupplier.Get();
  GUIAmountDisplay* amount = m_AmountUI.Get();
  if (m_SelectedCards->empty()) {
    if (GUIKavraFont* name = growth::LabelAt(m_Labels, 2)) name->SetText(m_ReqMaterial->ItemName());
    if (GUIKavraFont* gold = growth::LabelAt(m_Labels, 0)) gold->SetText("");
    if (GUIKavraFont* guide = growth::LabelAt(m_Labels, 1)) guide->gameObject()->SetActive(true);
    if (amount) amount->SetCount(0, 0, false);
    if (view) {
      view->ResetTable();
      view->UpdateData();
    }
    if (confirm) confirm->ActiveCtrl(false);
    // The view was just emptied, so the remembered card must go too; otherwise picking the same
    // card again would match it and leave the view blank.
    m_OldResId = 0;
    return;
  }
  const uint32_t picked = m_SelectedCards->front();
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  const GCardData* card = mgr->Card_Find(picked);
  if (!card) {
    GLog::LogWarning("Can't Find Card. ID : {0}", picked);
    // OnDecline clears the selection before it redraws the tab, so a redraw that comes back here
    // takes the empty branch instead of failing on the same card again.
    OnDecline();
    return;
  }
  const DBC_Card* row = card->GetMDBData();
  if (!row) {
    GLog::LogWarning("Card_Mdb is null. ID : {0}", card->EntryID);
    OnDecline();
    return;
  }
  const auto cached = m_CashingTable.find(row->ID);
  if (cached == m_CashingTable.end()) {
    GLog::LogWarning("DBC_Card_Awakening does't have this Data. ID : {0}", row->ID);
    OnDecline();
    return;
  }
  const DBC_Card_Awakening* recipe = DBC_Card_Awakening::FindByMaterialCard(row->ID);
  // Both lookups must name the same row. The cached id serves as a cross-check, while the values
  // used below come from the row found here.
  if (!recipe || recipe->ID != cached->second) {
    GLog::LogWarning("DBC_Card_Awakening is null. ID : {0}", cached->second);
    OnDecline();
    return;
  }
  // Checked before anything is drawn, so the view is not given a result card that has no row.
  if (!DBC_Card::GetById(recipe->ResultCardID)) {
    GLog::LogWarning("Card_Mdb is null. ID : {0}", recipe->ResultCardID);
    OnDecline();
    return;
  }
  // The material shown is the selected card's own, as are the counts.
  const DBC_Item* material = DBC_Item::GetById(recipe->MaterialID);
  if (GUIKavraFont* name = growth::LabelAt(m_Labels, 2)) name->SetText(material ? material->ItemName() : std::string());
  if (material && material->ID != m_ShownMaterial) ShowItem(material->ID);
  const int32_t owned = growth::OwnedCount(recipe->MaterialID);
  if (view) {
    // Refills the view only when the result card changes. Two selected cards in turn that lead to
    // the same result keep the existing entry and just redraw it.
    if (recipe->ResultCardID != m_OldResId) {
      view->ResetTable();
      view->AddData(recipe->ResultCardID);
      m_OldResId = recipe->ResultCardID;
    }
    view->UpdateData();
  }
  if (amount) amount->SetCount(owned, recipe->Count, true);
  if (GUIKavraFont* gold = growth::LabelAt(m_Labels, 0)) gold->SetText(GGameConst::TostringByGold(recipe->RequireGold));
  if (GUIKavraFont* guide = growth::LabelAt(m_Labels, 1)) guide->gameObject()->SetActive(false);
  // Only material decides whether accept is enabled: with 5 required, owning 4 disables it and
  // owning 5 enables it. Level and gold are left to Send_Awake, which can explain the refusal or
  // offer the shop.
  if (confirm) confirm->ActiveCtrl(owned >= recipe->Count, true);
}

void GUICardDeck_Awaken::OnAccept() { growth::Ask(Type_UIGameString::Card_Awaken_Awaken_PopUp, growth::ActOf(this, &GUICardDeck_Awaken::Send_Awake)); }

void GUICardDeck_Awaken::OnDecline() {
  GCardDeckMgr::Get()->Card_ClearSelected();
  if (GUICardDeck_AwakenWindow* tab = m_CastOwner.Get()) tab->UpdateData();
}

// Runs after the question was answered, so it looks up card, recipe and stock afresh rather than
// rely on what the last redraw showed. The checks go level, recipe, material, gold, and the first
// that fails decides the response.
void GUICardDeck_Awaken::Send_Awake() {
  if (m_SelectedCards->empty()) return;
  const uint32_t picked = m_SelectedCards->front();
  const GCardData* card = GCardDeckMgr::Get()->Card_Find(picked);
  const DBC_Card* row = card ? card->GetMDBData() : nullptr;
  if (!row) {
    GLog::LogWarning("Can't Find Card. ID : {0}", picked);
    OnDecline();
    return;
  }
  if (row->CardLevel != kAwakenLevel) {
    growth::Notice(Type_UIGameString::Title_Notice, Type_UIGameString::Card_Awaken_Awaken_UnablePopUp);
    return;
  }
  const DBC_Card_Awakening* recipe = DBC_Card_Awakening::FindByMaterialCard(row->ID);
  if (!recipe) {
    GLog::LogWarning("DBC_Card_Awakening does't have this Data. ID : {0}", row->ID);
    OnDecline();
    return;
  }
  const int32_t owned = growth::OwnedCount(recipe->MaterialID);
  if (owned < recipe->Count) {
    GLog::LogWarning("Item count is not enough. count : {0}", owned);
    OnDecline();
    return;
  }
  // Exactly the required gold is enough. A shortage keeps the selection, so the player can come
  // back from the shop to the same card.
  if (growth::AvatarGold() < recipe->RequireGold) {
    growth::Ask(Type_UIGameString::Card_Awaken_ShortageGold_PopUp, growth::ActOf(this, &GUICardDeck_Awaken::MoveStore));
    return;
  }
  GCardDeckMgr::Get()->Card_SendAwake(picked, growth::OkOf(this, &GUICardDeck_Awaken::Recv_Success),
                                      growth::FailOf(this, &GUICardDeck_Awaken::Recv_Failed));
}

void GUICardDeck_Awaken::MoveStore() { GCUtil::MoveShop(Type_ShopTab::Gold); }

// The selection still names the card that was sent, so it is cleared before the tab redraws. The
// card request is not freed here; the result part does that when it is shown.
void GUICardDeck_Awaken::Recv_Success(const std::any& reply) {
  GCardDeckMgr::Get()->Card_ClearSelected();
  if (GUICardDeck_AwakenWindow* tab = m_CastOwner.Get()) {
    tab->ResetData();
    tab->UpdateData();
  }
  // The pointer form of any_cast gives null for another type instead of throwing. The window is
  // then shown without Begin, and the part finds no card to present.
  const auto* answer = std::any_cast<NDCardAwaken>(&reply);
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  // The card id is copied into the lambda, so it does not depend on the reply staying alive.
  if (answer)
    ui->OpenUI<GUICardDeck_CardAwakeResWindow>([made = static_cast<int32_t>(static_cast<uint32_t>(answer->NewCard))](
                                                   GUICardDeck_CardAwakeResWindow& w) { w.Begin(made); });
  else
    ui->ShowUI<GUICardDeck_CardAwakeResWindow>();
}

// The selection is kept for another try. No result window opens on this path, so the request is
// freed here.
void GUICardDeck_Awaken::Recv_Failed(int32_t code) {
  if (GUICardDeck_AwakenWindow* tab = m_CastOwner.Get()) tab->UpdateData();
  GCardDeckMgr::Get()->Card_PacketClear();
  growth::ShowPacketError(code);
}

void GUICardDeck_Awaken::onClose() {
  if (GUICard_SupplierbyTableShow* view = m_TableSupplier.Get()) view->Clear();
  GItemIconMgr::FreeItemIcon(m_RewardSlot.Get());
  m_RewardSlot.Reset();
  // Matches the freed icon: with 0 recorded, a later redraw sees a different material and
  // allocates one again.
  m_ShownMaterial = 0;
  GUICardDeck_SelectedCardsList::onClose();
}

void GUICardDeck_Awaken::onDestory() {
  GUICardDeck_SelectedCardsList::onDestory();
  m_CashingTable.clear();
}

// -- the result presentation

void GUICardDeck_AwakenRes::onShow(const ObjectArray& params) {
  GUIWndBase::onShow(params);
  m_CanBack = false;
  if (GUICardDeck_ResultInfo* info = m_Info.Get()) info->gameObject()->SetActive(false);
  // Leaves before the music is paused or any effect starts. Back must be allowed here, since
  // Phases, which normally allows it, never runs.
  if (!m_Next) {
    GLog::LogWarning("The awaken result has no card to show");
    GCardDeckMgr::Get()->Card_PacketClear();
    m_CanBack = true;
    return;
  }
  if (GBgmMgr::IsSafe()) GBgmMgr::Get()->Pause(true);
  GUIMgr* ui = GUIMgr::Get();
  // Loads the front effect window ahead of its use in Phases, 8.3 s into the show.
  if (ui) ui->LoadUI<GUIWindowGUIEffectTopMost>();
  m_Fxs.clear();
  if (!m_FxWidgets.empty() && m_FxWidgets[0].Get()) m_FxWidgets[0]->gameObject()->SetActive(false);
  // Taking the value empties m_Next, so a later show without Begin cannot replay an old card.
  m_ResTableID = *std::exchange(m_Next, std::nullopt);
  if (engine::GameObject* bg = m_BG.Get()) bg->SetActive(false);
  m_Fx3D.Start("EF_UI_CardAwaken_Camera", "EF_UI_CardAwaken_01");
  growth::PlayUISound("SO_Ui_Card_Awaken_01");
  m_Routine = StartCoroutine(Phases());
  GCardDeckMgr::Get()->Card_PacketClear();
}

// The card must be set before onShow, which consumes it; in the other order the show would take
// the branch without a card.
void GUICardDeck_CardAwakeResWindow::Begin(int32_t madeCard) {
  if (auto* part = GetChildWnd<GUICardDeck_AwakenRes>()) part->SetNext(madeCard);
  onShow({});
}

// An index past the widget list does nothing: with one widget, index 1 is skipped. Only effects
// that were really created are kept for removal.
void GUICardDeck_AwakenRes::AddFx(size_t widget, const char* name) {
  GUIFxMgr* mgr = widget < m_FxWidgets.size() ? GUIFxMgr::Get() : nullptr;
  if (!mgr) return;
  if (auto fx = mgr->AddFx(m_FxWidgets[widget].Get(), name, true, false, GUIWindowBase::eZLayer::eMax))
    m_Fxs.push_back(std::move(fx));
}

// Works as a stack: the newest kept effect goes. The entry is dropped even when the manager is
// already gone.
void GUICardDeck_AwakenRes::RemoveLastFx() {
  if (m_Fxs.empty()) return;
  if (GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(m_Fxs.back());
  m_Fxs.pop_back();
}

// The waits add up: phases start at 4.8, 8.3 and 12.3 s, and back opens at 14.3 s. Each phase
// replaces the effect of the one before.
engine::Routine GUICardDeck_AwakenRes::Phases() {
  co_await engine::WaitForSeconds{4.8f};
  if (!m_FxWidgets.empty() && m_FxWidgets[0].Get()) m_FxWidgets[0]->gameObject()->SetActive(true);
  m_Fx3D.End();
  AddFx(0, "EF_UI_CardAwaken_02");
  growth::PlayUISound("SO_Ui_Card_Awaken_02");

  co_await engine::WaitForSeconds{3.5f};
  if (engine::GameObject* bg = m_BG.Get()) bg->SetActive(true);
  RemoveLastFx();
  AddFx(0, "EF_UI_CardAwaken_BG_01");
  growth::PlayUISound("SO_Ui_Card_Awaken_03");
  if (GUIMgr* ui = GUIMgr::Get())
    ui->OpenUI<GUIWindowGUIEffectTopMost>(
        [](GUIWindowGUIEffectTopMost& w) { w.Begin(static_cast<int32_t>(GUIEffectFront::_FxType::CardAwakeFront)); });

  co_await engine::WaitForSeconds{4.0f};
  RemoveLastFx();
  AddFx(0, "EF_UI_CardAwaken_BG_02");
  // This effect and the background one stay in m_Fxs until onClose removes them.
  AddFx(1, "EF_UI_CardAwaken_CardGlow");
  growth::PlayUISound("SO_Ui_Card_Awaken_04");
  if (GUICardDeck_ResultInfo* info = m_Info.Get()) info->Show("카드 각성", m_ResTableID);

  co_await engine::WaitForSeconds{2.0f};
  m_CanBack = true;
  // Drops the handle of the finishing routine, so onClose does not try to stop it.
  m_Routine = engine::Coroutine();
}

void GUICardDeck_AwakenRes::onClose() {
  GUIWndBase::onClose();
  // The window can close in mid-show; without this stop, later phases would still add effects and
  // play sounds.
  if (m_Routine.IsValid()) StopCoroutine(m_Routine);
  m_Routine = engine::Coroutine();
  if (GBgmMgr::IsSafe()) GBgmMgr::Get()->Pause(false);
  if (GUICardDeck_ResultInfo* info = m_Info.Get()) info->Close();
  growth::RemoveFxs(m_Fxs);
  // Phases has already ended this effect if it got past 4.8 s; closing earlier leaves it to this
  // call.
  m_Fx3D.End();
  if (GUIMgr* ui = GUIMgr::GetIfSafe()) ui->CloseUI<GUIWindowGUIEffectTopMost>(false);
}
