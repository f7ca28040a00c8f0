/*
 * Raises the selected card's level for materials and gold, then presents the outcome. UpdateData
 * finds the reinforcement row for the card and writes owned and required counts into the material
 * widgets, which the accept and option checks read back, so those checks are valid only after a
 * redraw. Each question is registered in the message box at start and later shown by key;
 * confirming the enchantment sends the request. The answer opens the result window, which takes
 * the card from the reply and success or failure from the card manager, and plays a start effect
 * before the result.
 */
#include "ui/cards/growth/GUICardDeck_Enchant.h"

#include <utility>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Card_Reinforcement.h"
#include "masterdata/tables/DBC_Item.h"
#include "net/protocol/records/CardMessages.h"
#include "presentation/sound/GBgmMgr.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/cards/GUICardDeck_ResultInfo.h"
#include "ui/cards/GUICard_Supplier.h"
#include "ui/cards/growth/GrowthCommon.h"
#include "ui/widgets/GCUtil.h"
#include "masterdata/store/GGameConst.h"
#include "ui/cards/GUIEffectFront.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/items/GUIMaterialInfo.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTopMost.h"

namespace {

constexpr auto kBesideWidget = GUIWindowBase::eZLayer::eMax;
// A card that reaches this level leaves the selection in Recv_Success.
constexpr int32_t kTopLevel = 9;

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

// Gives null both for an index past the list and for an empty reference, so callers handle a
// layout with fewer labels, sprites or slots by one null test.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

// -- the page

void GUICardDeck_Enchant::onInitialize() {
  GUICardDeck_SelectedCardsList::onInitialize();
  using S = Type_UIGameString;
  // The actions are bound here once; later code only names the key, and the action waits for the
  // player's confirmation. The questions about materials and gold both lead to MoveStore.
  m_MBox.AddMessage(MSG_TO_STORE, S::Warning, S::Card_Enchant_Buy, MessageBoxType::OK_Cancel,
                    growth::ActOf(this, &GUICardDeck_Enchant::MoveStore), nullptr);
  m_MBox.AddMessage(MSG_TO_EXDARK, S::Warning, S::Card_Enchant_ExtractDark, MessageBoxType::OK_Cancel,
                    growth::ActOf(this, &GUICardDeck_Enchant::MoveExDark), nullptr);
  m_MBox.AddMessage(MSG_TO_STORE_FORGOLD, S::Warning, S::Card_Enchant_ShortageGold_PopUp, MessageBoxType::OK_Cancel,
                    growth::ActOf(this, &GUICardDeck_Enchant::MoveStore), nullptr);
  m_MBox.AddMessage(MSG_APPLYQUEST, S::Warning, S::Card_Enchant_Enchant_PopUp, MessageBoxType::OK_Cancel,
                    growth::ActOf(this, &GUICardDeck_Enchant::SendOk), nullptr);
  m_Amount = 1;
  m_CardScale = SCALE;
  // An owner of another type gives null. That is only logged, so later uses of m_CastOwner test it
  // first.
  m_CastOwner.Reset(dynamic_cast<GUICardDeck_CardEnchantWindow*>(owner()));
  if (!m_CastOwner.Get()) GLog::LogWarning("Cast Failed");
  if (m_ReqMaterials.size() < static_cast<size_t>(TOTALCNT)) GLog::LogWarning("m_ReqMaterials's Count is not enough amount");
  m_MatIdxs.clear();
  const auto& rows = DBC_Card_Reinforcement::Select();
  if (rows.empty()) {
    GLog::LogWarning("DBC_Card_Reinforcement Data Error");
  } else {
    for (int32_t id : {rows.front()->MaterialID01, rows.front()->MaterialID02, rows.front()->MaterialID03}) {
      if (id == 0)
        GLog::LogWarning("DBC_Card_Reinforcement Data Error");
      else
        m_MatIdxs.push_back(id);
    }
  }
  // Keeps the address of the manager's own list, so later selections and clears are seen here
  // without binding again.
  m_SelectedCards = &GCardDeckMgr::Get()->Card_GetSelectedCards();
  if (GUICardDeck_ConfirmCtrl* confirm = m_ConfirmCtrl.Get())
    confirm->Initialize(growth::ActOf(this, &GUICardDeck_Enchant::OnAccept),
                        growth::ActOf(this, &GUICardDeck_Enchant::OnDecline));
}

void GUICardDeck_Enchant::onShow(const ObjectArray& params) {
  GUICardDeck_SelectedCardsList::onShow(params);
  m_UseOption = false;
  SetShown(At(m_Sprites, 1), false);
  // The size test also guards index 2: if one id was zero, the list holds two entries and the
  // optional material's icon and text are skipped.
  if (m_MatIdxs.size() == static_cast<size_t>(TOTALCNT)) {
    ShowItem(m_MatIdxs[2]);
    const DBC_Item* row = DBC_Item::GetById(m_MatIdxs[2]);
    if (!row)
      GLog::LogWarning("Table is empty in DBC_Item");
    else if (GUIKavraFont* label = At(m_Labels, 2))
      label->SetText(row->Script());
  }
}

void GUICardDeck_Enchant::ShowItem(int32_t itemId) {
  // The old icon goes back before a new one is taken, so showing the page again does not pile up
  // icons.
  GItemIconMgr::FreeItemIcon(m_RewardSlot.Get());
  m_RewardSlot.Reset(GItemIconMgr::AllocItemIcon(GItemSlotType::Medium, m_AddMatDummy.Get(), nullptr));
  if (GUIItemSlot* slot = m_RewardSlot.Get()) slot->SetInfoMdb(DBC_Item::GetById(itemId), 1);
}

void GUICardDeck_Enchant::onVisible() {
  GUICardDeck_SelectedCardsList::onVisible();
  m_UseOption = false;
  UpdateData();
}

void GUICardDeck_Enchant::NoneSelected() {
  for (size_t i = 0; i < m_ReqMaterials.size(); ++i)
    if (GUIMaterialInfo* mat = m_ReqMaterials[i].Get()) mat->SetData(i < m_MatIdxs.size() ? m_MatIdxs[i] : 0, 0, 0, false);
  for (size_t i : {0u, 1u}) SetShown(At(m_Sprites, i), false);
  for (size_t i : {0u, 1u}) SetShown(At(m_Labels, i), false);
  if (GUIKavraFont* guide = At(m_Labels, 4)) guide->SetText(Type_UIGameString::Card_Enchant_SelectGuide);
}

// Fills two parallel lists, item and required count, that share an index. It needs
// m_TableReinforce set, which UpdateData checks first.
bool GUICardDeck_Enchant::UpdateReinforeceTable() {
  m_TableItems.clear();
  m_TableReqCnt.clear();
  const DBC_Card_Reinforcement* row = m_TableReinforce;
  for (auto [id, count] : {std::pair{row->MaterialID01, row->Count01}, std::pair{row->MaterialID02, row->Count02},
                           std::pair{row->MaterialID03, row->Count03}}) {
    const DBC_Item* item = DBC_Item::GetById(id);
    if (!item) {
      // All or nothing: a half-filled list would pair slots with a partial recipe, so one unknown
      // item empties both lists and the card is not offered.
      m_TableItems.clear();
      m_TableReqCnt.clear();
      GLog::LogWarning("DBC is Wrong. ID : {0}", id);
      return false;
    }
    m_TableItems.push_back(item);
    m_TableReqCnt.push_back(count);
  }
  return true;
}

// Walks from the selected id to the card, its row, its reinforcement row and the materials,
// storing m_Data and m_TableReinforce for OnAccept and SendOk.
void GUICardDeck_Enchant::UpdateData() {
  GUICardDeck_SelectedCardsList::UpdateData();
  GUICardDeck_ConfirmCtrl* confirm = m_ConfirmCtrl.Get();
  // Here 0 stands for no selection, whether the list is missing or empty.
  const uint32_t picked = m_SelectedCards && !m_SelectedCards->empty() ? m_SelectedCards->front() : 0;
  // Accept is switched off first, so each early return below leaves it off; only the last line can
  // enable it.
  if (confirm) confirm->ActiveCtrl(false, picked != 0);
  if (picked == 0) {
    NoneSelected();
    return;
  }
  m_Data = GCardDeckMgr::Get()->Card_Find(picked);
  if (!m_Data) {
    GLog::LogWarning("CardCollection does not have this Card. ID : {0}", picked);
    return;
  }
  const DBC_Card* card = m_Data->GetMDBData();
  if (!card) {
    GLog::LogWarning("ID :{0} does not exit DBC_Card", m_Data->EntryID);
    return;
  }
  // The row depends on rarity and current level, so the cost can change after each level gained.
  m_TableReinforce = DBC_Card_Reinforcement::Find(card->CardRare, card->CardLevel);
  if (!m_TableReinforce) {
    GLog::LogWarning("Something Error in ReInforecment Find");
    return;
  }
  if (!UpdateReinforeceTable()) {
    GLog::LogWarning("UpdateReinforeceTable Failed.");
    return;
  }
  SetShown(At(m_Sprites, 0), true);
  for (size_t i : {0u, 1u}) SetShown(At(m_Labels, i), true);
  if (GUIKavraFont* now = At(m_Labels, 0)) now->SetText(Type_UIGameString::Card_Enchant_CardLevel, card->CardLevel);
  if (GUIKavraFont* next = At(m_Labels, 1))
    next->SetText(Type_UIGameString::Card_Enchant_CardLevel, card->CardLevel + NEXT_ADDCARDLV);
  if (GUIKavraFont* gold = At(m_Labels, 3)) gold->SetText(GGameConst::TostringByGold(m_TableReinforce->RequireGold));
  if (GUIKavraFont* guide = At(m_Labels, 4)) guide->SetText("");
  // Icons and counts come from the selected card's own row.
  for (size_t i = 0; i < m_TableItems.size(); ++i)
    if (GUIMaterialInfo* mat = At(m_ReqMaterials, i))
      mat->SetData(m_TableItems[i]->ID, growth::OwnedCount(m_TableItems[i]->ID), m_TableReqCnt[i], true);
  // Has to follow the loop above, because AcceptConditonOk reads the owned counts from the widgets
  // just filled.
  if (confirm) confirm->ActiveCtrl(AcceptConditonOk(), true);
}

// Checks the first count materials only. With 5, 3 and 1 required and 5, 3 and 0 owned, a count of
// 2 passes and 3 fails. A missing widget counts as not owned.
bool GUICardDeck_Enchant::MaterialsOwned(size_t count) const {
  // Before a recipe was loaded, or after onClose emptied it, the answer is no; this also keeps the
  // index into m_TableReqCnt in range.
  if (m_TableItems.size() != static_cast<size_t>(TOTALCNT)) return false;
  for (size_t i = 0; i < count; ++i) {
    const GUIMaterialInfo* mat = At(m_ReqMaterials, i);
    if (!mat || mat->Count() < m_TableReqCnt[i]) return false;
  }
  return true;
}

// The first two materials are required; the third is the optional one, asked for only when the
// option is switched.
bool GUICardDeck_Enchant::AcceptConditonOk() const { return MaterialsOwned(2); }
bool GUICardDeck_Enchant::ClickAddConditonOk() const { return MaterialsOwned(3); }

// Switching needs all three materials, so having the optional one alone is not enough. If the
// check fails, the choice and its mark stay as they are.
void GUICardDeck_Enchant::OnUseOptionItem() {
  if (!ClickAddConditonOk()) return;
  m_UseOption = !m_UseOption;
  SetShown(At(m_Sprites, 1), m_UseOption);
}

void GUICardDeck_Enchant::OnMoveStore() { m_MBox.ShowMessage(MSG_TO_STORE); }
void GUICardDeck_Enchant::OnMoveExtractDark() { m_MBox.ShowMessage(MSG_TO_EXDARK); }

// Gold is tested before materials, so a player short of both sees the gold question. With a cost
// of 1000, owning 800 asks about gold, while 1000 goes on to the material test.
void GUICardDeck_Enchant::OnAccept() {
  if (m_TableReinforce && growth::AvatarGold() < m_TableReinforce->RequireGold) {
    m_MBox.ShowMessage(MSG_TO_STORE_FORGOLD);
    return;
  }
  m_MBox.ShowMessage(AcceptConditonOk() ? MSG_APPLYQUEST : MSG_TO_STORE);
}

void GUICardDeck_Enchant::SendOk() {
  if (m_Data) {
    NDCardUpgrade request;
    request.Id = m_Data->ObjectID;
    // The choice is copied into the request before it is reset below, so this attempt uses it and
    // the next one starts without the optional material.
    request.IsUseOptionMat = m_UseOption;
    GCardDeckMgr::Get()->Card_SendUpgrade(request, growth::OkOf(this, &GUICardDeck_Enchant::Recv_Success),
                                          growth::FailOf(this, &GUICardDeck_Enchant::Recv_Failed));
  }
  m_UseOption = false;
  SetShown(At(m_Sprites, 1), false);
}

void GUICardDeck_Enchant::OnDecline() {
  GCardDeckMgr::Get()->Card_ClearSelected();
  if (GUICardDeck_CardEnchantWindow* tab = m_CastOwner.Get()) tab->UpdateData();
}

// A failed enchantment that the server answered also comes through here; the result screen tells
// the two apart by the manager's outcome.
void GUICardDeck_Enchant::Recv_Success(const std::any& reply) {
  const auto* answer = std::any_cast<NDCardUpgrade>(&reply);
  const DBC_Card* made = answer ? DBC_Card::GetById(answer->Entry) : nullptr;
  GUICardDeck_CardEnchantWindow* tab = m_CastOwner.Get();
  // A card going from 8 to 9 has no further step here, so it is deselected and the tab reset. One
  // going from 7 to 8 stays selected and can be enchanted again at once.
  if (made && made->CardLevel == kTopLevel) {
    GCardDeckMgr::Get()->Card_ClearSelected();
    if (tab) tab->ResetData();
  }
  if (tab) tab->UpdateData();
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  // The reply is copied into the lambda, so the window does not depend on the original. Without a
  // readable reply the window is shown with nothing set and ends early.
  if (answer)
    ui->OpenUI<GUICardDeck_CardEnchantResWindow>(
        [reply = *answer](GUICardDeck_CardEnchantResWindow& w) { w.Begin(reply); });
  else
    ui->ShowUI<GUICardDeck_CardEnchantResWindow>();
}

// The page shows the collection as it is after the answer (which may have
// been sent again whole) and says the enchantment did not go through.
void GUICardDeck_Enchant::Recv_Failed(int32_t /*code*/) {
  if (GUICardDeck_CardEnchantWindow* tab = m_CastOwner.Get()) tab->UpdateData();
  m_MBox.ShowPacketError();
}

void GUICardDeck_Enchant::MoveStore() { GCUtil::MoveShop(Type_ShopTab::Gold); }

void GUICardDeck_Enchant::MoveExDark() {
  GUIMgr* ui = GUIMgr::Get();
  // Without a main window there is no page to switch, and the confirmed question has no effect.
  if (GUICardDeck_MainWindow* menu = ui ? ui->GetUI<GUICardDeck_MainWindow>() : nullptr)
    menu->MenuSwap(GUIMenuWindow::eIndex::Sixth);
}

void GUICardDeck_Enchant::onClose() {
  GUICardDeck_SelectedCardsList::onClose();
  if (GUICard_Supplier* row = m_Supplier.Get()) row->Clear();
  // With the recipe emptied, the accept and option checks fail until a redraw loads one again.
  m_TableItems.clear();
  m_TableReqCnt.clear();
  GItemIconMgr::FreeItemIcon(m_RewardSlot.Get());
  m_RewardSlot.Reset();
  for (const auto& mat : m_ReqMaterials)
    if (GUIMaterialInfo* m = mat.Get()) m->Clear();
}

void GUICardDeck_Enchant::onDestory() {
  GUICardDeck_SelectedCardsList::onDestory();
  m_MatIdxs.clear();
  m_TableItems.clear();
}

// -- the result screen

void GUICardDeck_EnchantRes::onShow(const ObjectArray& params) {
  // The common result window's own opening is not played here.
  GUIWndBase::onShow(params);
  m_CanBack = false;
  m_CanBackWaitTime = 1.0f;
  // Paused before the reply is checked, so the early exits leave the music paused as well until
  // the window closes.
  if (GBgmMgr::IsSafe()) GBgmMgr::Get()->Pause(true);
  if (GUICardDeck_ResultInfo* info = m_Info.Get()) info->gameObject()->SetActive(false);
  if (!m_Next) {
    GLog::LogWarning("The enchant result has no answer to show");
    EndEarly();
    return;
  }
  // Moves the reply out and leaves m_Next empty, so each Begin feeds one show.
  const NDCardUpgrade reply = *std::exchange(m_Next, std::nullopt);
  SetData(GCardDeckMgr::Get()->Card_GetEnchantRes(), &reply);
}

void GUICardDeck_CardEnchantResWindow::Begin(const NDCardUpgrade& reply) {
  // The reply goes in first, because onShow takes it at once.
  if (auto* part = GetChildWnd<GUICardDeck_EnchantRes>()) part->SetNext(reply);
  onShow({});
}

// Shared by the paths that present no result. They never reach ShowResult, which otherwise frees
// the request, and m_CanBack would stay false from onShow.
void GUICardDeck_EnchantRes::EndEarly() {
  GCardDeckMgr::Get()->Card_PacketClear();
  m_CanBack = true;
}

void GUICardDeck_EnchantRes::SetData(EnchantRes outcome, const NDCardUpgrade* reply) {
  m_Result = outcome;
  // The reply's card is preferred, as it is the state after the attempt. With no reply or an entry
  // of 0, the manager's first picked card is shown instead.
  const int32_t shown = reply && reply->Entry != 0 ? static_cast<int32_t>(reply->Entry)
                                                    : GCardDeckMgr::Get()->Card_GetPickedDBC(0);
  m_DBCData = DBC_Card::GetById(shown);
  if (!m_DBCData) {
    GLog::LogWarning("Table does not exit");
    if (engine::GameObject* popup = m_ResPopUp.Get()) m_AlphaCtrl.Begin(popup, 0.1f, 0, 1, nullptr, 0);
    EndEarly();
    return;
  }
  // Anything but Failed gets the success title, NotTry included, but that case leaves below before
  // the title is used.
  m_TitleLabel = GLocalizeMgr::Get()->FindByUIString(outcome == EnchantRes::Failed
                                                         ? Type_UIGameString::Card_Enchant_Res_Fail
                                                         : Type_UIGameString::Card_Enchant_Res_Success);
  if (GUIMgr* ui = GUIMgr::Get())
    ui->OpenUI<GUIWindowGUIEffectTopMost>(
        [](GUIWindowGUIEffectTopMost& w) { w.Begin(static_cast<int32_t>(GUIEffectFront::_FxType::CardEnchantStart)); });
  growth::PlayUISound("SO_Ui_Card_Enchant_Start");
  if (outcome == EnchantRes::NotTry) {
    // Neither success nor failure: nothing to present.
    EndEarly();
    return;
  }
  m_Routine = StartCoroutine(ShowTime());
}

engine::Routine GUICardDeck_EnchantRes::ShowTime() {
  co_await engine::WaitForSeconds{2.0f};
  // The wait is over, so the handle is dropped before the result starts and onClose has nothing
  // left to stop.
  m_Routine = engine::Coroutine();
  ShowResult();
}

// Relies on m_DBCData being set: SetData starts the routine that leads here only after finding the
// row.
void GUICardDeck_EnchantRes::ShowResult() {
  m_CoroutinePopup = StartCoroutine(CallPopUp(0.3f));
  if (GUICardDeck_ResultInfo* info = m_Info.Get()) info->Show(m_TitleLabel, m_DBCData->ID);
  const bool success = m_Result == EnchantRes::Success;
  if (GUIFxMgr* fx = GUIFxMgr::Get()) {
    // Both effect handles are kept as members, because onClose has to remove them.
    m_FxBG = fx->AddFx(m_BGWidget.Get(), success ? "EF_UI_CardReinforce_Success" : "EF_UI_CardReinforce_Fail", -1,
                       false, kBesideWidget);
    m_FxFront = fx->AddFx(m_FrontWidget.Get(),
                          success ? "EF_UI_CardReinforce_Success_Card" : "EF_UI_CardReinforce_Fail_Card", true, false,
                          kBesideWidget);
  }
  growth::PlayUISound(success ? "SO_Ui_Card_Enchant_Success" : "SO_Ui_Card_Enchant_Fail");
  // Ends the start effect that SetData opened, now that the result effects have been requested.
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIWindowGUIEffectTopMost>(false);
  GCardDeckMgr::Get()->Card_PacketClear();
}

void GUICardDeck_EnchantRes::On_Back() {
  // Frees the request before the base handles the back key, whether or not ShowResult has already
  // done so.
  GCardDeckMgr::Get()->Card_PacketClear();
  GUIResult_Window::On_Back();
}

void GUICardDeck_EnchantRes::onClose() {
  GUIResult_Window::onClose();
  if (GUICardDeck_ResultInfo* info = m_Info.Get()) info->Close();
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (ui) ui->CloseUI<GUIWindowGUIEffectTopMost>(false);
  // Closing within the two-second wait must stop the routine, or ShowResult would run on a closed
  // screen.
  if (m_Routine.IsValid()) StopCoroutine(m_Routine);
  m_Routine = engine::Coroutine();
  for (std::shared_ptr<GUIFx>* fx : {&m_FxBG, &m_FxFront}) {
    // Removal needs a live manager, but the handle is released either way, so the next show starts
    // with both empty.
    if (*fx && GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(*fx);
    fx->reset();
  }
  // Redraws the enchant tab if it exists, so it shows the card and materials as they stand after
  // the attempt.
  if (GUICardDeck_CardEnchantWindow* tab = ui ? ui->GetUI<GUICardDeck_CardEnchantWindow>() : nullptr) tab->UpdateData();
}
