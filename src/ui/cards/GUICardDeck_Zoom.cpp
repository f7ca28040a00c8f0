/*
 * Drives the card detail view: it takes a target, draws it on a pooled face and offers actions on
 * that card. The target has to be set before the show, since Open consumes it. Selecting, and the
 * shortcuts other than enchant, pass through ChkCardState, which may ask a question; a confirmed
 * question leads through a server request to RecvSuccess, which runs the action parked in
 * m_OnClickAct. Message boxes and server answers come back later, so their callbacks find the view
 * through a Ref. An m_ID of 0 marks a card known only by its table row.
 */
#include "ui/cards/GUICardDeck_Zoom.h"

#include <algorithm>
#include <utility>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "core/GMessageBoxPresenter.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"
#include "masterdata/enumtables/DBC_Type_CardEffect.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/types/Type_CardIllust.h"
#include "masterdata/types/Type_CardRare.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/GPlayerData.h"
#include "startup/GPathUtil.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"
#include "ui/cards/GUICardDeck_CommonCard.h"
#include "ui/cards/GUICardDeck_EditWindow.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/lobby/GScriptTagFormat.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {

// The top card level for this view: reaching it ends enchanting and is the condition for awakening
// and synthesis.
constexpr int32_t kMaxLevel = 9;

// Can be null, so callers test the result.
GUIMgr* Ui() { return GUIMgr::GetIfSafe(); }

template <class T>
T* OpenWindow() {
  GUIMgr* ui = Ui();
  return ui ? ui->GetUI<T>() : nullptr;
}

void Notice(Type_UIGameString title, Type_UIGameString text) {
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, title, text);
}

// The server refused a deck-editor request: the player is told, as the other card pages tell it.
void ShowRefusal() { Notice(Type_UIGameString::Warning, Type_UIGameString::Error_ServerError); }

}  // namespace

// -- the card

bool GUICardDeck_Zoom::Open(const ObjectArray& Param) {
  m_IsJustShow = false;
  // Back to the default place first, or a reused view would stay at the side of its previous
  // target. It also remains here when the target names no side or the template has no anchor for
  // it.
  if (engine::GameObject* pos = m_Pos.Get()) pos->transform()->SetPosition(OFFSET);
  GUIWndBase::onShow(Param);
  if (!m_Next) return false;
  // The target is taken out and cleared in one step, so a later show without a new SetNext returns
  // false instead of repeating the old card.
  const Target target = *std::exchange(m_Next, std::nullopt);
  m_PosType = target.pos;
  if (engine::GameObject* pos = m_Pos.Get()) {
    const engine::GameObject* anchor = m_PosType == ePos::Right  ? m_DummyRight.Get()
                                       : m_PosType == ePos::Left ? m_DummyLeft.Get()
                                                                 : nullptr;
    if (anchor) pos->transform()->SetPosition(anchor->transform()->position());
  }
  if (GUICard_Base* caller = target.face.Get()) {
    m_Caller.Reset(caller);
    // A caller with an ID passes on its controller's slot type, which OnSelect later needs for its
    // swap test. A caller with ID 0 has only a table row and is marked as display only.
    if (caller->GetID() != 0) {
      m_ID = caller->GetID();
      m_TableId = caller->GetTableID();
      auto* ctrl = dynamic_cast<GUICardDeck_CommonCard*>(caller);
      m_Ctrl.Reset(ctrl);
      m_SlotType = ctrl && ctrl->Controller() ? ctrl->Controller()->SlotType() : UISlotFlag::None;
    } else {
      m_IsJustShow = true;
      m_ID = 0;
      m_TableId = caller->GetTableID();
    }
  } else {
    m_Caller.Reset();
    m_TableId = target.tableId;
    m_ID = target.id;
  }
  if (!m_BaseData.Get()) {
    GUIMgr* ui = Ui();
    engine::GameObject* go = ui && m_CardDummy.Get() ? ui->AllocRecycleUI("Card_CardCommon", m_CardDummy.Get()) : nullptr;
    GUICard_Base* face = go ? go->GetComponent<GUICard_Base>() : nullptr;
    if (!face) {
      // The pooled object is returned when it has no card component, so a failed show does not
      // keep it. A non-null go implies a non-null ui.
      if (go) ui->FreeRecycleUI(go);
      GLog::LogWarning("Base Create Failed");
      return false;
    }
    m_BaseData.Reset(face);
  }
  // The ID has to be on the face before UpdateData, which refreshes an owned card without passing
  // it one.
  m_BaseData->SetID(m_ID);
  UpdateData();
  return true;
}

void GUICardDeck_Zoom::onShow(const ObjectArray& Param) { Open(Param); }

void GUICardDeck_Zoom::UpdateData() {
  GUIWndBase::UpdateData();
  GUICard_Base* face = m_BaseData.Get();
  if (!face) return;
  if (m_ID == 0)
    face->SetUIFromDBC(DBC_Card::GetById(m_TableId), false);
  else
    face->UpdateData(true);
}

void GUICardDeck_Zoom::onClose() {
  GUIWndBase::onClose();
  m_Ctrl.Reset();
  if (GUICard_Base* face = m_BaseData.Get())
    if (GUIMgr* ui = Ui()) ui->FreeRecycleUI(face->gameObject());
  m_BaseData.Reset();
  // The card's protection or deck state may have changed while the view was open, so the face it
  // was opened from is redrawn before the reference is dropped.
  if (GUICard_Base* caller = m_Caller.Get()) caller->UpdateData(true);
  m_Caller.Reset();
}

void GUICardDeck_Zoom::On_Back() { CloseWindow(false); }

void GUICardDeck_Zoom::ZoomInCard() {
  GUICard_Base* face = m_BaseData.Get();
  if (!face) return;
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  // Moves the face to where the card was last picked. With nothing picked it keeps its place, and
  // only the zero scale below applies.
  if (const engine::GameObject* picked = mgr->Card_GetLastPicked())
    face->transform()->SetPosition(picked->transform()->position());
  face->transform()->SetLocalScale(engine::Vector3::zero());
  if (m_ID == 0)
    face->SetUIFromDBC(DBC_Card::GetById(m_TableId), false);
  else
    face->SetUIFromID(mgr->Card_GetLastSelected(), true, false);
}

engine::Routine GUICardDeck_Zoom::ActiveOff() {
  // Waits slightly longer than the out time, so with m_OutTime at 0.3 the window closes after 0.31
  // seconds.
  co_await engine::WaitForSeconds{m_OutTime + 0.01f};
  CloseWindow(false);
}

void GUICardDeck_Zoom::close() {
  if (GUIMgr* ui = Ui()) ui->CloseUI<GUICardDeck_CardZoomWindow>(false);
}

void GUICardDeck_Zoom::SelectClearAndReInsert() { GCardDeckMgr::Get()->Card_SetLastSelected(m_ID); }

void GUICardDeck_Zoom::SetStateIcons(uint32_t cardGUID) {
  if (!GCardDeckMgr::Get()->Card_Find(cardGUID)) GLog::LogWarning("This Card GUID is Wrong In CardDeck_BaseCard");
}

// -- the shortcuts and their checks

void GUICardDeck_ZoomMenu::onShow(const ObjectArray& Param) {
  Open(Param);
  CallBtns();
}

void GUICardDeck_ZoomMenu::On_Back() {
  ReCallBtns();
  GUICardDeck_Zoom::On_Back();
}

// Tests whether the shown card may be used, in a fixed order: rarity, unusable, protected, in a
// deck. The first failing test ends with false, after a notice, a question or nothing at all.
// False is therefore not always final: once AskProtect or AskDeck is confirmed and the server
// agrees, RecvSuccess can still run a parked action.
bool GUICardDeck_ZoomMenu::ChkCardState(ItemSlotFlag flag, bool isEnchant) {
  // Drops an action left by an earlier question, so that it cannot run on the answer to this one.
  m_OnClickAct = nullptr;
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  const GCardData* card = mgr->Card_Find(m_ID);
  if (!card) return false;
  const GUICardDeck_MainWindow* main = OpenWindow<GUICardDeck_MainWindow>();
  if (!main) {
    GLog::LogWarning("Where is Main?");
    return false;
  }
  const auto tab = main->ShowIndex();
  // On the synthesis tab the first selected card sets the rarity: if it has CardRare 3, a card
  // with 4 is turned down with a notice. With nothing selected any rarity passes, and front() is
  // reached only when the count is above zero.
  if (tab == GUIMenuWindow::eIndex::Fourth && mgr->Card_GetSelectedCnt() > 0) {
    const GCardData* first = mgr->Card_Find(mgr->Card_GetSelectedCards().front());
    if (!first) {
      GLog::LogWarning("Select card is wrong");
      return false;
    }
    const DBC_Card* firstRow = first->GetMDBData();
    const DBC_Card* row = card->GetMDBData();
    if (firstRow && row && firstRow->CardRare != row->CardRare) {
      Notice(Type_UIGameString::Title_Notice, Type_UIGameString::Card_Multiply_ChoiceCard);
      return false;
    }
  }
  // Applies only if the caller asks for this flag and the card carries it. The notice depends on
  // the open tab; on tabs without a text the refusal is silent.
  if (GCUtil::HasFlags(flag, ItemSlotFlag::NotAvaliable) && card->HasFlag(ItemSlotFlag::NotAvaliable)) {
    switch (tab) {
      case GUIMenuWindow::eIndex::Second:
        Notice(Type_UIGameString::Title_Notice, Type_UIGameString::Card_Enchant_Enchant_UnablePopUp);
        break;
      case GUIMenuWindow::eIndex::Third:
        Notice(Type_UIGameString::Title_Notice, Type_UIGameString::Card_Awaken_Awaken_UnablePopUp);
        break;
      case GUIMenuWindow::eIndex::Fourth:
        Notice(Type_UIGameString::Title_Notice, Type_UIGameString::Card_Multiply_Multiply_UnablePopUp);
        break;
      default: break;
    }
    return false;
  }
  // Protection comes before the deck test because AskProtect itself goes on to AskDeck for a card
  // in use, so one chain of questions settles both.
  if (GCUtil::HasFlags(flag, ItemSlotFlag::Protected) && card->HasFlag(ItemSlotFlag::Protected)) {
    AskProtect();
    return false;
  }
  // The manager is asked about deck membership, and isEnchant alone switches this test off; the
  // Used bit in flag plays no part.
  if (!isEnchant && mgr->Deck_IsCardInDeck(m_ID)) {
    AskDeck();
    return false;
  }
  return true;
}

void GUICardDeck_ZoomMenu::AskProtect() {
  engine::Ref<GUICardDeck_ZoomMenu> self(this);
  GUtil_MessageBox::Get()->Show(
      MessageBoxType::OK_Cancel, Type_UIGameString::Warning, Type_UIGameString::Card_Common_CardProtect_PopUp, [self] {
        GUICardDeck_ZoomMenu* zoom = self.Get();
        if (!zoom) return;
        GCardDeckMgr* mgr = GCardDeckMgr::Get();
        const GCardData* card = mgr->Card_Find(zoom->m_ID);
        // Read before the request and captured by value, so the answer handler knows whether a
        // deck question has to follow.
        const bool used = card && card->HasFlag(ItemSlotFlag::Used);
        mgr->Card_SendProtect(
            zoom->m_ID,
            [self, used](const std::any& obj) {
              // For a card in use the parked action stays untouched and waits for the outcome of
              // AskDeck. Otherwise nothing else stands in the way and RecvSuccess runs it at once.
              if (GUICardDeck_ZoomMenu* z = self.Get()) used ? z->AskDeck() : z->RecvSuccess(obj);
            },
            [self](int32_t code) {
              if (GUICardDeck_ZoomMenu* z = self.Get()) z->RecvFailed(code);
            });
      });
}

void GUICardDeck_ZoomMenu::AskDeck() {
  // When this follows AskProtect, the protection has just changed, so the owner is redrawn before
  // the next question appears.
  if (GUIWndBase* wnd = owner()) wnd->UpdateData();
  engine::Ref<GUICardDeck_ZoomMenu> self(this);
  GUtil_MessageBox::Get()->Show(
      MessageBoxType::OK_Cancel, Type_UIGameString::Warning,
      GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Card_ExtractHoly_Equip_PopUp),
      [self] {
        GUICardDeck_ZoomMenu* zoom = self.Get();
        if (!zoom) return;
        GCardDeckMgr::Get()->Deck_SendClearCard(
            zoom->m_ID,
            [self](const std::any& obj) {
              if (GUICardDeck_ZoomMenu* z = self.Get()) z->RecvSuccess(obj);
            },
            [self](int32_t code) {
              if (GUICardDeck_ZoomMenu* z = self.Get()) z->RecvFailed(code);
            });
      },
      [self] {
        // Cancel ends the chain, so the parked action must not run on some later success.
        if (GUICardDeck_ZoomMenu* zoom = self.Get()) zoom->m_OnClickAct = nullptr;
      });
}

void GUICardDeck_ZoomMenu::RecvSuccess(const std::any& /*obj*/) {
  if (GUIWndBase* wnd = owner()) wnd->UpdateData();
  if (m_OnClickAct) {
    // The member is emptied before the call, so the action cannot run twice, even if it leads back
    // into this view.
    Action act = std::exchange(m_OnClickAct, nullptr);
    act();
  }
  if (GUICardDeck_CommonCard* ctrl = m_Ctrl.Get())
    if (GUICard_SlotCtrl* slot = ctrl->Controller()) slot->CallCallBack();
}

void GUICardDeck_ZoomMenu::RecvFailed(int32_t /*code*/) {
  Notice(Type_UIGameString::Title_Notice, Type_UIGameString::Error_ServerError);
}

// Closes the view and switches the menu to another tab, with the card noted as last selected if
// its level suits that tab.
void GUICardDeck_ZoomMenu::MoveTo(int32_t tab) {
  // ID and row are read before CloseWindow, so the later steps do not depend on the state of the
  // closed view.
  const uint32_t id = m_ID;
  const DBC_Card* row = DBC_Card::GetById(m_TableId);
  CloseWindow(false);
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  mgr->Card_SetLastSelected(id);
  mgr->Card_SetLastAlive(true);
  const int32_t level = row ? row->CardLevel : 0;
  const bool enchant = tab == static_cast<int32_t>(GUIMenuWindow::eIndex::Second);
  const bool growth = tab == static_cast<int32_t>(GUIMenuWindow::eIndex::Third) ||
                      tab == static_cast<int32_t>(GUIMenuWindow::eIndex::Fourth);
  // Level 9 sent to enchant, or level 8 sent to awaken or synthesis, loses its preselection, while
  // the tab still opens. Level 8 sent to the sell tab keeps it. A missing row counts as level 0.
  if ((enchant && level >= kMaxLevel) || (growth && level < kMaxLevel)) mgr->Card_ClearLastSelected();
  if (GUICardDeck_MainWindow* main = OpenWindow<GUICardDeck_MainWindow>())
    main->MenuSwap(static_cast<GUIMenuWindow::eIndex>(tab));
}

void GUICardDeck_ZoomMenu::Shortcut(int32_t tab, bool checked) {
  // With checked false the move happens without any test. Otherwise the card must pass both the
  // protection and the deck test first.
  if (!checked || ChkCardState(ItemSlotFlag::Protected | ItemSlotFlag::Used, false)) {
    m_OnClickAct = nullptr;
    MoveTo(tab);
    return;
  }
  engine::Ref<GUICardDeck_ZoomMenu> self(this);
  // Parked only after the failed check, because ChkCardState clears m_OnClickAct on entry and
  // would wipe an action set earlier. RecvSuccess picks it up once the player's answer has gone
  // through.
  m_OnClickAct = [self, tab] {
    if (GUICardDeck_ZoomMenu* zoom = self.Get()) zoom->MoveTo(tab);
  };
}

// Enchant is the one shortcut without a check, so a protected card or one in a deck can go there
// as it is. The numbers in this group are tab indices that MoveTo casts to eIndex.
void GUICardDeck_ZoomMenu::OnEnchant() { Shortcut(1, false); }
void GUICardDeck_ZoomMenu::OnAwaken() { Shortcut(2, true); }
void GUICardDeck_ZoomMenu::OnSynthesis() { Shortcut(3, true); }
void GUICardDeck_ZoomMenu::OnExtractHolyStone() { Shortcut(4, true); }
void GUICardDeck_ZoomMenu::OnExtractDarkStone() { Shortcut(5, true); }
void GUICardDeck_ZoomMenu::OnSell() { Shortcut(6, true); }

// -- the deck editor's and the growth tabs' actions

void GUICardDeck_ZoomInventory::onShow(const ObjectArray& Param) {
  GUICardDeck_ZoomMenu::onShow(Param);
  GUIMgr* ui = Ui();
  // Button set 0 is for the deck editor, set 1 for every other place the view opens from.
  if (GUIActiveMgr* sets = m_BtnCall.Get()) sets->PeekIdxOn(ui && ui->IsVisible<GUICardDeck_EditWindow>() ? 0 : 1);
  if (GUIDoubleSprBtn* select = m_Select.Get()) select->SetActive(GCardDeckMgr::Get()->Card_FindInSelected(m_ID));
}

void GUICardDeck_ZoomInventory::UpdateData() {
  GUICardDeck_Zoom::UpdateData();
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  // With the panel hidden the card is not looked up, so a display from the table alone logs no
  // warning about missing data.
  if (const engine::GameObject* panel = m_BotPanel.Get(); panel && panel->activeSelf()) {
    const uint32_t id = m_BaseData.Get() ? m_BaseData->GetID() : 0;
    if (const GCardData* card = mgr->Card_Find(id)) {
      if (GUIDoubleSprBtn* b = m_Protected.Get()) b->SetActive(!card->HasFlag(ItemSlotFlag::Protected));
      if (GUIDoubleSprBtn* b = m_Clear.Get()) b->SetActive(card->HasFlag(ItemSlotFlag::Used));
    } else {
      GLog::LogWarning("Data is Empty. Id :{0}", id);
    }
  }
  const DBC_Card* row = DBC_Card::GetById(m_TableId);
  if (!row) {
    GLog::LogWarning("This Card GUID is Wrong In CardDeck_BaseCard");
    return;
  }
  CombineEffectScript(row->SpellEffect01, row->EffectValue01, 0);
  CombineEffectScript(row->SpellEffect02, row->EffectValue02, 1);
  CombineEffectScript(row->SpellEffect03, row->EffectValue03, 2);
  CombineEffectScript(row->SpellEffect04, row->EffectValue04, 3);
  CombineEffectScript(row->SpellEffect05, row->EffectValue05, 4);
  if (GUIKavraFont* definition = m_Definition.Get()) definition->SetText(row->CardDefinition());
  const bool top = row->CardLevel >= kMaxLevel;
  const bool myth = row->CardRare == static_cast<int32_t>(Type_CardRare::Myth);
  const bool illust = row->CardIllust == static_cast<int32_t>(Type_CardIllust::IllustCard);
  // Level 5 shows enchant only. Level 9 shows synthesis and awaken, but an illustration card at
  // that level keeps only synthesis, and a myth card shows none of the three.
  if (engine::GameObject* b = m_Enchant.Get()) b->SetActive(!top);
  if (engine::GameObject* b = m_Synthesis.Get()) b->SetActive(top && !myth);
  if (engine::GameObject* b = m_Awaken.Get()) b->SetActive(top && !myth && !illust);
  // Comes after the three switches, since the grid can only close the gaps once it is settled
  // which buttons are visible.
  if (engine::Grid* grid = m_BtnGrid.Get()) grid->Reposition();
}

void GUICardDeck_ZoomInventory::CombineEffectScript(int32_t effect, const std::string& text, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(m_Scripts.size())) {
    GLog::LogWarning("Out of range");
    return;
  }
  GUIKavraFont* line = m_Scripts[static_cast<size_t>(index)].Get();
  if (!line) return;
  // An effect of 0 hides the line; the line is switched on again below when another card fills it.
  if (effect == 0) {
    line->gameObject()->SetActive(false);
    return;
  }
  line->gameObject()->SetActive(true);
  const DBC_Type_CardEffect* type = DBC_Type_CardEffect::GetById(effect);
  m_ScriptReq.UpdateID(m_TableId, true);
  line->SetText((type ? type->Name() : std::string()) + " " +
                GScriptTagFormat::Format(text, {GScriptTagFormat::Arg(&m_ScriptReq)}));
}

// Toggles the card in the default deck: a missing card is put in, a present one is taken out.
// Local tests come first, then a changed copy of the deck goes to the server.
void GUICardDeck_ZoomInventory::OnEquip() {
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  const GCardDeckData* deck = mgr->Deck_GetDefault();
  if (!deck) return;
  const bool inDeck = std::find(deck->Cards.begin(), deck->Cards.end(), m_ID) != deck->Cards.end();
  // A full deck blocks adding only; a card already in it can still be taken out.
  if (deck->IsFullDeck() && !inDeck) {
    Notice(Type_UIGameString::Title_Notice, Type_UIGameString::Card_Inventory_SetFull_PopUp);
    return;
  }
  const GCardData* card = mgr->Card_Find(m_ID);
  if (!card) {
    GLog::LogWarning("Wrong card in deck");
    return;
  }
  const DBC_Card* row = DBC_Card::GetById(card->EntryID);
  if (!row) {
    GLog::LogWarning("Wrong card Table {0}", card->EntryID);
    return;
  }
  // Without player data the job test is skipped. A missing job row leaves the name in the message
  // empty.
  if (const GPlayerData* player = GAvatar::FindPlayerData(); player && player->Job != row->Job) {
    const DBC_Type_Job* job = DBC_Type_Job::GetById(row->Job);
    GUtil_MessageBox::Get()->Show(
        MessageBoxType::Only_OK, Type_UIGameString::Confirm,
        GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Card_OtherJobCardEquip_PopUp,
                                              job ? job->Name() : std::string()));
    return;
  }
  if (card->HasFlag(ItemSlotFlag::NAEquip)) {
    Notice(Type_UIGameString::Confirm, Type_UIGameString::Card_NoMoreThirdPopup);
    return;
  }
  // The change is made on a copy, so a refusal leaves the manager's own deck as it was.
  GCardDeckData copy(*deck);
  // If the copy rejects the change, nothing is sent and no message appears.
  if (!(inDeck ? copy.RemoveCard(m_ID) : copy.AddCard(m_ID))) return;
  engine::Ref<GUICardDeck_ZoomInventory> self(this);
  mgr->Deck_SendUpdate(
      copy,
      [self](const std::any&) {
        GCardDeckMgr* m = GCardDeckMgr::Get();
        m->UI_DefaultStateUpdate();
        GUICardDeck_EditWindow* editor = OpenWindow<GUICardDeck_EditWindow>();
        // The editor is updated whether or not this view is still open, since the deck has changed
        // either way.
        if (editor) editor->VerifyUpdate();
        GUICardDeck_ZoomInventory* zoom = self.Get();
        if (zoom)
          if (GUIWndBase* wnd = zoom->owner()) wnd->UpdateData();
        // Placed before the test of zoom so that the packet state is cleared even if the view was
        // closed during the request. The refusal handler clears it too.
        m->Card_PacketClear();
        if (!zoom) return;
        zoom->UpdateData();
        if (editor) editor->LabelUpdate();
        zoom->CloseWindow(false);
      },
      [](int32_t) {
        GCardDeckMgr::Get()->Card_PacketClear();
        ShowRefusal();
      },
      false);
}

void GUICardDeck_ZoomInventory::OnEquipClear() {
  engine::Ref<GUICardDeck_ZoomInventory> self(this);
  GUtil_MessageBox::Get()->Show(
      MessageBoxType::OK_Cancel, Type_UIGameString::Warning, Type_UIGameString::Card_Inventory_Cancel_PopUp, [self] {
        GUICardDeck_ZoomInventory* zoom = self.Get();
        if (!zoom) return;
        GCardDeckMgr::Get()->Deck_SendClearCard(
            zoom->m_ID,
            [self](const std::any&) {
              GCardDeckMgr* mgr = GCardDeckMgr::Get();
              const GCardDeckData* deck = mgr->Deck_GetDefault();
              // The editor receives the whole deck here, unlike OnEquip, which lets VerifyUpdate
              // work out the one changed card.
              if (GUICardDeck_EditWindow* editor = OpenWindow<GUICardDeck_EditWindow>(); editor && deck)
                editor->UpdateCards(deck->Cards);
              mgr->UI_DefaultStateUpdate();
              if (GUICardDeck_ZoomInventory* z = self.Get()) z->UpdateData();
            },
            [](int32_t) { ShowRefusal(); });
      });
}

void GUICardDeck_ZoomInventory::OnProtect() {
  const uint32_t id = m_BaseData.Get() ? m_BaseData->GetID() : m_ID;
  engine::Ref<GUICardDeck_ZoomInventory> self(this);
  GCardDeckMgr::Get()->Card_SendProtect(
      id,
      [self](const std::any&) {
        if (GUICardDeck_ZoomInventory* zoom = self.Get()) zoom->UpdateData();
      },
      [](int32_t) { ShowRefusal(); });
}

void GUICardDeck_ZoomInventory::OnSelect() {
  GUIMgr* ui = Ui();
  // While the enchant window is visible the deck test is waived, so a card in a deck can be
  // selected there.
  const bool enchant = ui && ui->IsVisible<GUICardDeck_CardEnchantWindow>();
  // No action is parked for this call. After a confirmed question the view is only refreshed, and
  // the player has to select the card again.
  if (!ChkCardState(ItemSlotFlag::NotAvaliable | ItemSlotFlag::Protected | ItemSlotFlag::Used, enchant)) return;
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  // A card already selected is taken out of the selection, so the same button works both ways.
  if (mgr->Card_FindInSelected(m_ID)) {
    mgr->Card_RemoveSelected(m_ID);
  } else if (!mgr->Card_Find(m_ID)) {
    return;
  } else if (!mgr->Card_AddSelected(m_ID)) {
    // In a swap slot a full selection gives up its first card: with {7} selected and room for one,
    // choosing 9 leaves {9}. In other slots the player is told that it is full, and the view stays
    // open.
    if (mgr->Card_GetSelectedCnt() > 0 && GCUtil::HasFlags(m_SlotType, UISlotFlag::Swap)) {
      mgr->Card_RemoveAtSelected(0);
      mgr->Card_AddSelected(m_ID);
    } else {
      Notice(Type_UIGameString::Warning, Type_UIGameString::Card_Common_SlotFull_PopUp);
      return;
    }
  }
  // Has to run before CloseWindow, because onClose drops m_Ctrl and the slot could no longer be
  // reached.
  if (GUICardDeck_CommonCard* ctrl = m_Ctrl.Get())
    if (GUICard_SlotCtrl* slot = ctrl->Controller()) slot->CallCallBack();
  CloseWindow(false);
}

// -- the shells

namespace {

// The setup shared by both shells. Their onCreate methods call it before the base onCreate, so the
// prefab path and the title are already in place there.
void CreateZoomShell(GUIWindow& wnd, std::vector<std::string>& paths, std::string& name, const char* prefab) {
  wnd.m_bModal = true;
  wnd.SetZLayer(GUIWindowBase::eZLayer::eTop);
  paths.push_back(GPathUtil::Get()->BuildUIPath(prefab));
  name = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_Card);
}

}  // namespace

void GUICardDeck_CardZoomInventoryWindow::onCreate() {
  CreateZoomShell(*this, m_listPrefabPath, WindowName, "Card_InfomationAddon");
  GUIWindow::onCreate();
}

void GUICardDeck_CardZoomInventoryWindow::Begin(const GUICardDeck_Zoom::Target& target) {
  // The target goes in before the show, because Open gives up when it finds none.
  if (auto* part = GetComponentInChildren<GUICardDeck_Zoom>(true)) part->SetNext(target);
  onShow({});
}

void GUICardDeck_CardZoomInventoryWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  GCUtil::TopBarCtrl(this);
}

bool GUICardDeck_CardZoomInventoryWindow::onBack() {
  const bool answer = GUIWindow::onBack();
  // The window closes whatever the base handler answered; that answer is still what the caller
  // gets.
  if (GUIMgr* ui = Ui()) ui->CloseUI(this, false);
  return answer;
}

void GUICardDeck_CardZoomWindow::onCreate() {
  CreateZoomShell(*this, m_listPrefabPath, WindowName, "Card_Information");
  GUIWindow::onCreate();
}

void GUICardDeck_CardZoomWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  GCUtil::TopBarCtrl(this);
}

bool GUICardDeck_CardZoomWindow::onBack() {
  const bool answer = GUIWindow::onBack();
  // Closes this very instance by pointer, whereas GUICardDeck_Zoom::close names the window type.
  if (GUIMgr* ui = Ui()) ui->CloseUI(this, false);
  return answer;
}
