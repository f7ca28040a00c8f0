/*
 * Merges two picked cards of the same rare into a new one and plays the reveal of the result. The
 * page re-checks the shared selection on each refresh, which sets the price, the guide label and
 * the confirm button. Accepting asks first, then Send_Extract checks the cards and the gold again
 * and sends both ids. A successful reply empties the selection and hands three card rows to the
 * result window, whose Begin stores them before showing. The result screen then runs two
 * coroutines, one for the card phases and one for the button, and onClose undoes what they
 * started.
 */
#include "ui/cards/growth/GUICardDeck_Multiply.h"

#include <utility>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "engine/widgets/TweenPosition.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Card_Synthesis.h"
#include "net/protocol/records/CardMessages.h"
#include "presentation/sound/GBgmMgr.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/cards/growth/GrowthCommon.h"
#include "ui/widgets/GCUtil.h"
#include "masterdata/store/GGameConst.h"
#include "ui/cards/GUIEffectFront.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTopMost.h"
#include "world/animation/GAnimCurveMgr.h"

namespace {

// Compared for equality, so a card of level 8 or 10 is refused just like a missing one.
constexpr int32_t kSynthesisLevel = 9;

}  // namespace

// -- the page

void GUICardDeck_Multiply::onInitialize() {
  GUICardDeck_SelectedCardsList::onInitialize();
  growth::BindPage(this, m_CastOwner, m_SelectedCards);
  const auto* rows = growth::RowsOf<DBC_Card_Synthesis>("DBC_Card_Synthesis");
  if (!rows) return;
  m_CashingTable.clear();
  // Maps a rare to the ID of its cost row. emplace keeps the first row if two share a rare.
  for (const DBC_Card_Synthesis* row : *rows) m_CashingTable.emplace(row->CardRare, row->ID);
}

void GUICardDeck_Multiply::UpdateData() {
  GUICardDeck_SelectedCardsList::UpdateData();
  SetMainContext();
}

void GUICardDeck_Multiply::SetMainContext() {
  GUICardDeck_ConfirmCtrl* confirm = m_ConfirmCtrl.Get();
  // With nothing picked, the price is blank, the guide shows and confirm is off.
  if (!m_SelectedCards || m_SelectedCards->empty()) {
    if (GUIKavraFont* gold = growth::LabelAt(m_Labels, 0)) gold->SetText("");
    if (GUIKavraFont* guide = growth::LabelAt(m_Labels, 1)) guide->gameObject()->SetActive(true);
    if (confirm) confirm->ActiveCtrl(false);
    return;
  }
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  int32_t firstRare = 0;
  // A copy: a bad card clears the selection.
  const std::vector<uint32_t> picked = *m_SelectedCards;
  for (size_t i = 0; i < picked.size(); ++i) {
    const GCardData* card = mgr->Card_Find(picked[i]);
    if (!card) {
      GLog::LogWarning("Can't Find Card. ID : {0}", picked[i]);
      // OnDecline empties the selection this loop was checking, so the method must return at once
      // after it.
      OnDecline();
      return;
    }
    const DBC_Card* row = card->GetMDBData();
    if (!row) {
      GLog::LogWarning("Card_Mdb is null. ID : {0}", card->EntryID);
      OnDecline();
      return;
    }
    if (row->CardLevel != kSynthesisLevel) {
      GLog::LogWarning("This Card's Lv is not wrong. ID : {0}", row->ID);
      OnDecline();
      return;
    }
    // The first card fixes the rare and the price, so the price already shows with one card
    // picked. Rares 4 and 4 pass; 4 and 5 drop the whole selection.
    if (i == 0) {
      firstRare = row->CardRare;
      const auto cached = m_CashingTable.find(firstRare);
      const DBC_Card_Synthesis* cost = cached != m_CashingTable.end() ? DBC_Card_Synthesis::GetById(cached->second) : nullptr;
      if (!cost) {
        GLog::LogWarning("DBC_Card_Synthesis is null. ID : {0}", cached != m_CashingTable.end() ? cached->second : 0);
        OnDecline();
        return;
      }
      if (GUIKavraFont* gold = growth::LabelAt(m_Labels, 0)) gold->SetText(GGameConst::TostringByGold(cost->RequireGold));
    } else if (row->CardRare != firstRare) {
      GLog::LogWarning("This Card's rare not wrong. OrigRare: {0}, SeconRare: {1}", firstRare, row->CardRare);
      OnDecline();
      return;
    }
  }
  // One card keeps the guide visible and confirm off; exactly two swap them.
  const bool pair = picked.size() == 2;
  if (GUIKavraFont* guide = growth::LabelAt(m_Labels, 1)) guide->gameObject()->SetActive(!pair);
  if (confirm) confirm->ActiveCtrl(pair, true);
}

void GUICardDeck_Multiply::OnAccept() {
  growth::Ask(Type_UIGameString::Card_Multiply_Multiply_PopUp, growth::ActOf(this, &GUICardDeck_Multiply::Send_Extract));
}

void GUICardDeck_Multiply::OnDecline() {
  // Clear before the tab refreshes, so that it redraws from an empty selection. Failed card checks
  // in SetMainContext and Send_Extract also end here.
  GCardDeckMgr::Get()->Card_ClearSelected();
  if (GUICardDeck_MultiplyWindow* tab = m_CastOwner.Get()) tab->UpdateData();
}

void GUICardDeck_Multiply::Send_Extract() {
  // Checked again because the selection may have changed while the question was open.
  if (!m_SelectedCards || m_SelectedCards->size() < 2) {
    GLog::LogWarning("Card count is not enough");
    return;
  }
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  const uint32_t firstId = (*m_SelectedCards)[0];
  const uint32_t secondId = (*m_SelectedCards)[1];
  const GCardData* firstCard = mgr->Card_Find(firstId);
  const GCardData* secondCard = mgr->Card_Find(secondId);
  const DBC_Card* first = firstCard ? firstCard->GetMDBData() : nullptr;
  const DBC_Card* second = secondCard ? secondCard->GetMDBData() : nullptr;
  // A card that is no longer found leaves `first` null, so it takes the same way out as a wrong
  // level.
  if (!first || first->CardLevel != kSynthesisLevel) {
    GLog::LogWarning("This Card's Lv is not wrong. ID : {0}", first ? first->ID : 0);
    OnDecline();
    return;
  }
  const DBC_Card_Synthesis* cost = DBC_Card_Synthesis::FindByRare(first->CardRare);
  if (!cost || m_CashingTable.find(first->CardRare) == m_CashingTable.end()) {
    GLog::LogWarning("DBC_Card_Synthesis does't have this Data. ID : {0}", first->CardRare);
    OnDecline();
    return;
  }
  // A gold shortage leaves the selection alone, unlike the card checks around it, so the picked
  // pair is still there afterwards.
  if (growth::AvatarGold() < cost->RequireGold) {
    growth::Ask(Type_UIGameString::Card_Multiply_ShortageGold_PopUp, growth::ActOf(this, &GUICardDeck_Multiply::MoveStore));
    return;
  }
  if (!second || second->CardLevel != kSynthesisLevel) {
    GLog::LogWarning("This Card's Lv is not wrong. ID : {0}", second ? second->ID : 0);
    OnDecline();
    return;
  }
  if (second->CardRare != first->CardRare) {
    GLog::LogWarning("Cards's rare are not same. ID : {0}, {1}", first->ID, second->ID);
    OnDecline();
    return;
  }
  mgr->Card_SendSynthesis({firstId, secondId}, growth::OkOf(this, &GUICardDeck_Multiply::Recv_Success),
                          growth::FailOf(this, &GUICardDeck_Multiply::Recv_Failed));
}

void GUICardDeck_Multiply::MoveStore() { GCUtil::MoveShop(Type_ShopTab::Gold); }

void GUICardDeck_Multiply::Recv_Success(const std::any& reply) {
  GCardDeckMgr::Get()->Card_ClearSelected();
  if (GUICardDeck_MultiplyWindow* tab = m_CastOwner.Get()) {
    tab->ResetData();
    tab->UpdateData();
  }
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  // The pointer form of any_cast gives null on another type instead of throwing. The result window
  // then opens without cards and handles that itself.
  const auto* answer = std::any_cast<NDCardSynthesis>(&reply);
  if (!answer || answer->MaterialCard.size() != 2) {
    ui->ShowUI<GUICardDeck_CardSynthesisResWindow>();
    return;
  }
  // The order matters: the two materials come first and the made card last, because Phases picks
  // the faces by index.
  const std::array<int32_t, 3> cards{static_cast<int32_t>(answer->MaterialCard[0]),
                                     static_cast<int32_t>(answer->MaterialCard[1]),
                                     static_cast<int32_t>(static_cast<uint32_t>(answer->NewCard))};
  ui->OpenUI<GUICardDeck_CardSynthesisResWindow>([cards](GUICardDeck_CardSynthesisResWindow& w) { w.Begin(cards); });
}

void GUICardDeck_Multiply::Recv_Failed(int32_t code) {
  // The selection is not cleared here, so the same pair can be tried again.
  if (GUICardDeck_MultiplyWindow* tab = m_CastOwner.Get()) tab->UpdateData();
  growth::ShowPacketError(code);
}

// -- the result screen

void GUICardDeck_SynthesisRes::onShow(const ObjectArray& params) {
  GUIWndBase::onShow(params);
  // Stays false during the reveal. Phases sets it at its end, and the early returns below set it
  // themselves, since Phases never starts for them.
  m_CanBack = false;
  growth::PlayUISound("SO_Ui_Card_Multiply_01");
  if (engine::GameObject* btn = m_Btn.Get()) btn->SetActive(false);
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  if (!m_Next) {
    GLog::LogWarning("The synthesis result has no cards to show");
    mgr->Card_PacketClear();
    m_CanBack = true;
    return;
  }
  if (GBgmMgr::IsSafe()) GBgmMgr::Get()->Pause(true);
  m_UICards.clear();
  m_Fxs.clear();
  GUIMgr* ui = GUIMgr::Get();
  // Taking the cards out leaves m_Next empty, so a later show without Begin cannot replay them.
  const std::array<int32_t, 3> cards = *std::exchange(m_Next, std::nullopt);
  for (size_t i = 0; i < cards.size(); ++i) {
    // Widget 0 is the meeting point and effect anchor, so cards 0, 1 and 2 sit on widgets 1, 2 and
    // 3. Fewer than four widgets ends in the failure branch.
    engine::Widget* anchor = i + 1 < m_FxWidgets.size() ? m_FxWidgets[i + 1].Get() : nullptr;
    engine::GameObject* go = ui && anchor ? ui->AllocRecycleUI("Card_CardCommon", anchor->gameObject()) : nullptr;
    GUICard_Base* face = go ? go->GetComponent<GUICard_Base>() : nullptr;
    if (!face) {
      // This object never reached m_UICards, so onClose would not release it; faces added in
      // earlier rounds are released there.
      if (go) ui->FreeRecycleUI(go);
      GLog::LogWarning("Base Create Failed");
      mgr->Card_PacketClear();
      m_CanBack = true;
      return;
    }
    m_UICards.emplace_back(face);
    face->SetUIFromDBC(DBC_Card::GetById(cards[i]), false);
    // Faces start hidden; Phases turns them on in turn.
    go->SetActive(false);
  }
  m_Routine0 = StartCoroutine(Phases());
  m_Routine1 = StartCoroutine(ShowButton());
  mgr->Card_PacketClear();
}

void GUICardDeck_CardSynthesisResWindow::Begin(const std::array<int32_t, 3>& cards) {
  // The cards must be set before onShow, because the part takes them while being shown.
  if (auto* part = GetChildWnd<GUICardDeck_SynthesisRes>()) part->SetNext(cards);
  onShow({});
}

void GUICardDeck_SynthesisRes::AddFx(const char* name) {
  GUIFxMgr* mgr = m_FxWidgets.empty() ? nullptr : GUIFxMgr::Get();
  if (!mgr) return;
  // Kept so that onClose can remove the effect.
  if (auto fx = mgr->AddFx(m_FxWidgets[0].Get(), name, false, false, GUIWindowBase::eZLayer::eMax))
    m_Fxs.push_back(std::move(fx));
}

// The waits add up: effects at 0.2 s, the two materials at 1.983 s, the made card at 4.383 s. The
// materials' move takes 1 s, so they rest about 1.4 s at the meeting point before they vanish.
engine::Routine GUICardDeck_SynthesisRes::Phases() {
  co_await engine::WaitForSeconds{0.2f};
  AddFx("EF_UI_CardCompound_BG");
  if (GUIMgr* ui = GUIMgr::Get())
    ui->OpenUI<GUIWindowGUIEffectTopMost>([](GUIWindowGUIEffectTopMost& w) {
      w.Begin(static_cast<int32_t>(GUIEffectFront::_FxType::CardSynthesisFront));
    });

  co_await engine::WaitForSeconds{1.783f};
  const GAnimCurveMgr* curves = GAnimCurveMgr::Get();
  const engine::AnimationCurve* curve = curves ? curves->GetData(GAnimCurveMgr::eType::SmoothStop) : nullptr;
  const engine::Widget* meet = m_FxWidgets.empty() ? nullptr : m_FxWidgets[0].Get();
  for (size_t i = 0; i < 2 && i < m_UICards.size(); ++i) {
    GUICard_Base* face = m_UICards[i].Get();
    if (!face) continue;
    face->gameObject()->SetActive(true);
    // Without a meeting point the materials still appear but stay where they are.
    if (!meet) continue;
    engine::TweenPosition* tween =
        engine::TweenPosition::Begin(face->gameObject(), 1.0f, meet->transform()->position(), true);
    // The lambda holds a bare pointer, so the curve must outlive the tween. Without a curve the
    // tween keeps its own.
    if (tween && curve) tween->curve = [curve](float t) { return curve->Evaluate(t); };
  }

  co_await engine::WaitForSeconds{2.4f};
  for (size_t i = 0; i < 2 && i < m_UICards.size(); ++i)
    if (GUICard_Base* face = m_UICards[i].Get()) face->gameObject()->SetActive(false);
  AddFx("EF_UI_CardCompound_CardGlow");
  if (m_UICards.size() > 2)
    if (GUICard_Base* made = m_UICards[2].Get()) made->gameObject()->SetActive(true);
  // Dropping the handle tells onClose that nothing is left to stop.
  m_Routine0 = engine::Coroutine();
  m_CanBack = true;
}

engine::Routine GUICardDeck_SynthesisRes::ShowButton() {
  // Runs on its own timer, independent of how far Phases has come.
  co_await engine::WaitForSeconds{m_BtnShowTime};
  if (engine::GameObject* btn = m_Btn.Get()) btn->SetActive(true);
  m_Routine1 = engine::Coroutine();
}

void GUICardDeck_SynthesisRes::onClose() {
  GUIWndBase::onClose();
  // Both routines stop before the faces and effects are released, since Phases works on them and
  // adds to m_Fxs.
  for (engine::Coroutine* routine : {&m_Routine0, &m_Routine1}) {
    if (routine->IsValid()) StopCoroutine(*routine);
    *routine = engine::Coroutine();
  }
  if (GBgmMgr::IsSafe()) GBgmMgr::Get()->Pause(false);
  growth::FreeFaces(m_UICards);
  growth::RemoveFxs(m_Fxs);
  // Phases opened this window separately, so it has to be closed here too.
  if (GUIMgr* ui = GUIMgr::GetIfSafe()) ui->CloseUI<GUIWindowGUIEffectTopMost>(false);
}
