/*
 * Connects a battle's events to the card hand. Create opens the window and finds its host; server
 * messages then update the shared data here and go on to the host or its current state, while
 * touches go straight to that state. Game events such as death, casting or cut scenes add and
 * remove blocking reasons in two flag sets, one of which decides IsDisableCards. RecvGameCardList
 * has to come before OnShuffleBegin, which picks the opening state from the stored list. Destroy
 * stops routines and tasks first, then destroys the cards, and lets go of the window last.
 */
#include "ui/cards/hand/GUICardMgr.h"

#include <algorithm>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GTaskMgr.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Panel.h"
#include "masterdata/tables/DBC_Player_LevelAbility.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/records/StageMessages.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "startup/GPrefabTool.h"
#include "ui/cards/hand/GUI3DCard.h"
#include "ui/cards/hand/GUI3DCardWindow.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardChase.h"
#include "ui/cards/hand/GUICardCoroutine.h"
#include "ui/cards/hand/GUICardDeck.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardRecall.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIShuffle.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "world/avatar/GAvatar.h"

namespace {
constexpr const char* kSounds[] = {"SO_Ui_Card_Draw_Deck_01", "SO_Ui_Card_Suffle_01", "SO_Ui_Card_Set_Deck_01",
                                   "SO_Ui_Card_Use_Hand_01"};
// Destroy looks the task groups up by these names; a group registered under a name that is not
// listed is not cleared there.
constexpr const char* kGroups[] = {"GUISuffle_OnBegin", "GUICardDeck_OnBegin", "GCardStateRecall_OnRecall"};
using Active = GUICardActiveHandsFlag::eCardActiveHands;
using Disable = GUICardAutoFlag::eDisableCards;
}  // namespace

void GUICardMgr::OnCreateInstance() { GSingletoneByClass<GUICardMgr>::OnCreateInstance(); }

void GUICardMgr::PreLoadSounds() {
  // The flag is set only once both services exist, so a call that comes too early leaves the work
  // to a later Create. After that a sound without a prefab is skipped and not tried again.
  if (m_SoundsLoaded || !GSoundMgr::IsSafe() || !GPathUtil::Get()) return;
  m_SoundsLoaded = true;
  for (const char* sound : kSounds)
    if (auto prefab = GPrefabTool::Get()->GetPrefab(GPathUtil::Get()->BuildSoundUI(sound)))
      GSoundMgr::Get()->PreLoad(prefab, 1);
}

// --- life cycle ---

void GUICardMgr::Create() {
  PreLoadSounds();
  GUIMgr* windows = GUIMgr::Get();  // none when its template cannot be made
  m_CardWnd.Reset(windows ? windows->ShowUI<GUI3DCardWindow>() : nullptr);
  m_CardWndBase.Reset(m_CardWnd ? m_CardWnd->GetChildWnd<GUI3DCard>() : nullptr);
  if (m_CardWndBase) m_CardWndBase->Init();
}

void GUICardMgr::Init() {
  // The deck size, start hand, NextCardID and last HP and MP are not reset here, so values
  // received before this call survive it.
  IsDragCard = false;
  bHandsOut = false;
  bVisible = true;
  CardRefIndex = 1;
  MpModifiers.clear();
  BlockModifiers.clear();
  // Both counts stay 0 when there is no player data or no row for the player's level; otherwise
  // the battle starts with the full ShuffleMax.
  HandsShuffleCount = HandsShuffleMaxCount = 0;
  if (const GPlayerData* player = GAvatar::FindPlayerData())
    if (const DBC_Player_LevelAbility* row = DBC_Player_LevelAbility::FindByLevel(player->Level))
      HandsShuffleCount = HandsShuffleMaxCount = row->ShuffleMax;
  UseComplateSchoolID = 0;
  UseComboCount = 0;
  UseRequestCardID = 0;
  m_HandsTempList.clear();
  // A battle ended mid-cast or mid-cut-scene must not leave a reason behind.
  m_CardAutoFlag.Clear();
  m_ActiveCardUseListFlag.Clear();
}

void GUICardMgr::Show() {
  if (!m_CardWndBase) return;
  m_CardWndBase->gameObject()->SetActive(true);
  if (GUICardHands* hands = GetCardHands()) {
    hands->OnCardSorting();
    hands->SetHandsBoxCollier(true);
  }
}

void GUICardMgr::Hide() {
  if (!m_CardWndBase) return;
  // The selection is dropped while the host is still active; the steps after it undo those of
  // Show, with the host switched off last.
  OnResetCard();
  if (GUICardHands* hands = GetCardHands()) {
    hands->SetHandsBoxCollier(false);
    hands->OnCardSortingReset();
  }
  m_CardWndBase->gameObject()->SetActive(false);
}

void GUICardMgr::Destroy() {
  StopAllCoroutines();
  // The hand's routines and task groups work on the states about to go.
  if (GTaskMgr* tasks = GTaskMgr::Get())
    for (const char* name : kGroups)
      if (GTaskGroup* group = tasks->FindGroup(name)) {
        // The group is emptied before it is removed, so its tasks are gone before the cards they
        // may work on.
        group->Clear();
        tasks->RemoveGroup(group);
      }
  if (m_CardWndBase) m_CardWndBase->OnDestory();
  GUICardCoroutine::Get()->StopAllCoroutines();
  // The hand is reached through m_CardWndBase, so the cards must go before the references are
  // reset below; with the host reference already empty, DestroyHandsCard would find no hand and do
  // nothing.
  DestroyHandsCard();
  DestroyDeckCard();
  bHandsOut = false;
  bVisible = true;
  CardRefIndex = 1;
  m_ActiveCardUseListFlag.Clear();
  m_CardAutoFlag.Clear();
  if (m_CardWndBase) {
    if (GUICardHands* hands = GetCardHands()) hands->DestroyHandsAll();
    if (GUICardChase* chase = GetCardChase()) chase->Destory();
  }
  if (m_CardWnd) GUIMgr::Get()->CloseUI<GUI3DCardWindow>(true);
  m_CardWnd.Reset();
  m_CardWndBase.Reset();
}

// Covers the host's own routines only. Those started through RunRoutine belong to
// GUICardCoroutine, which Destroy stops separately.
void GUICardMgr::StopAllCoroutines() {
  if (m_CardWndBase) m_CardWndBase->StopAllCoroutines();
}

// --- battle start and server messages ---

void GUICardMgr::DeckChoose() {
  NDGameDeckChoice choice;
  GCardDeckMgr* decks = GCardDeckMgr::Get();
  // A selected deck counts for one call: it is cleared once taken, and without a new selection the
  // next call sends the default deck.
  if (!decks->Deck_GetSelected().empty()) {
    choice.DeckId = decks->Deck_GetSelected();
    decks->Deck_ClearSelected();
  } else {
    choice.DeckId = decks->Deck_GetDefaultID();
  }
  GTCPSender::GameDeckChoice(choice);
}

void GUICardMgr::RecvGameCardList(const NDGameCardList& recv) {
  MaxCardCount = recv.CardCount;
  StartPulloutCards = recv.Cards;
  NextCardID = recv.NextCardId;
}

void GUICardMgr::OnShuffleBegin() {
  GSystemMessageBox::Get()->End();
  if (!m_CardWndBase) return;
  GUICardDeck* deck = GetCardDeck();
  if (deck) deck->OnSuffleButtonActive(false);
  // The deck counts as empty when it has no cards or fewer than the start hand. With 3 cards and a
  // start hand of 5 the hand goes to InitDeck, which is given the start cards; with 5 and 5, or 20
  // and 5, it goes to Shuffle. The size is cast so that both sides compare as signed numbers.
  if (MaxCardCount < 1 || MaxCardCount < static_cast<int32_t>(StartPulloutCards.size())) {
    m_CardDeckEmpty = true;
    if (deck) deck->OnDeckIn();
    Change(eCardState::InitDeck, deck, StartPulloutCards);
  } else {
    m_CardDeckEmpty = false;
    Change(eCardState::Shuffle, nullptr);
  }
}

void GUICardMgr::RecvGameStart() {
  if (m_CardWndBase) m_CardWndBase->RecvGameStart();
}

void GUICardMgr::RecvCardAddHands(const NDCardAddToHands& recv) {
  if (!m_CardWndBase) return;
  // Stored before the host gets the record, so code that runs during the call already reads the
  // new id. Without a host the whole record is dropped and the old id stays.
  NextCardID = recv.NextCard;
  m_CardWndBase->RecvCardAdd(recv);
}

void GUICardMgr::RecvRecallCard(const NDCardReCall& recall) {
  if (!m_CardWndBase) return;
  NextCardID = recall.NextCardId;
  Change(eCardState::RecallCard, GetCardRecall(), recall);
}

void GUICardMgr::RecvMpMod(const NDCardMpMod& data) {
  if (!m_CardWndBase) return;
  // The new list replaces the old one, nothing is merged, and it is in place before the hand is
  // told. Cards in the draw pile are not reached through the hand, so their cost is recalculated
  // here one by one.
  MpModifiers = data.Modifiers;
  if (GUICardHands* hands = GetCardHands()) hands->OnMpModifier();
  for (const engine::Ref<GUICard>& card : m_CardDeckList)
    if (card) card->CalcMp(MpModifiers);
}

// Replaces the whole list and, unlike RecvMpMod, stores it even while there is no host.
void GUICardMgr::RecvCardBlockMod(const NDCardBlock& data) { BlockModifiers = data.Blocks; }

void GUICardMgr::RecvState(const CardStateRecord& data) {
  if (m_CardWndBase) m_CardWndBase->RecvState(data);
}

void GUICardMgr::RecvCardUseRefused() {
  NDCardUse failed;
  failed.CardId = UseRequestCardID;
  failed.IsSucc = false;
  // Cleared before the state hears of the refusal; if the state sent a new card use while handling
  // it, clearing afterwards would wipe the new request's id.
  UseRequestCardID = 0;
  RecvState(failed);
}

void GUICardMgr::Change(eCardState NewState, engine::Component* owner, const CardStateArg& arg) {
  if (m_CardWndBase) m_CardWndBase->Change(NewState, owner, arg);
}

void GUICardMgr::ChangeHands() { Change(eCardState::Hands, GetCardHands()); }

// --- event hooks ---

void GUICardMgr::OnChangeHp(int32_t hp) {
  // Kept even when there is no hand to tell, so the last value is there once a window opens.
  // OnChangeMp works the same way.
  CurrentHP = hp;
  if (GUICardHands* hands = GetCardHands()) hands->OnChangeHp(hp);
}

void GUICardMgr::OnChangeMp(int32_t mp) {
  CurrentMP = mp;
  if (GUICardHands* hands = GetCardHands()) hands->OnChangeMp(mp);
}

void GUICardMgr::OnUpdateRaction(bool canCardUse) {
  if (canCardUse) {
    Enable(Disable::Reaction);
    m_ActiveCardUseListFlag.RemoveFlag(Active::Reaction);
  } else {
    Disable(Disable::Reaction);
    m_ActiveCardUseListFlag.AddFlag(Active::Reaction);
  }
}

void GUICardMgr::OnDead() {
  // Death also drops the current selection, which the other blocking hooks do not do; OnSpawn
  // lifts both reasons again.
  OnResetCard();
  Disable(Disable::Dead);
  m_ActiveCardUseListFlag.AddFlag(Active::Dead);
}

void GUICardMgr::OnSpawn() {
  Enable(Disable::Dead);
  m_ActiveCardUseListFlag.RemoveFlag(Active::Dead);
}

void GUICardMgr::OnRevive() { OnSpawn(); }

void GUICardMgr::OnSignalHandDown() {
  Disable(Disable::Signal);
  m_ActiveCardUseListFlag.AddFlag(Active::Signal);
}

void GUICardMgr::OnSignalHandUp() {
  Enable(Disable::Signal);
  m_ActiveCardUseListFlag.RemoveFlag(Active::Signal);
}

// The phase reason runs the opposite way to casting or cut scenes: the start lifts it and the end
// sets it, so it holds from one phase's end to the next one's start. It has no entry in the
// active-hands set; the hand is told directly instead.
void GUICardMgr::OnPhaseStart() {
  Enable(Disable::Phase);
  if (GUICardHands* hands = GetCardHands()) hands->PhaseStart();
}

void GUICardMgr::OnPhaseEnd() {
  Disable(Disable::Phase);
  if (GUICardHands* hands = GetCardHands()) hands->PhaseEnd();
}

void GUICardMgr::OnCutSceneStart() {
  Disable(Disable::CutScene);
  m_ActiveCardUseListFlag.AddFlag(Active::CutScene);
}

void GUICardMgr::OnCutSceneEnd() {
  Enable(Disable::CutScene);
  m_ActiveCardUseListFlag.RemoveFlag(Active::CutScene);
}

// Boss and boss-kill scenes share the CutScene reason with plain ones in the auto flags, but each
// has a reason of its own in the active-hands set. A start must therefore be closed by the end
// hook of the same kind.
void GUICardMgr::OnCutSceneBossStart() {
  Disable(Disable::CutScene);
  m_ActiveCardUseListFlag.AddFlag(Active::CutSceneBoss);
}

void GUICardMgr::OnCutSceneBossEnd() {
  Enable(Disable::CutScene);
  m_ActiveCardUseListFlag.RemoveFlag(Active::CutSceneBoss);
}

void GUICardMgr::OnCutSceneBossKillStart() {
  Disable(Disable::CutScene);
  m_ActiveCardUseListFlag.AddFlag(Active::CutSceneBossKill);
}

void GUICardMgr::OnCutSceneBossKillEnd() {
  Enable(Disable::CutScene);
  m_ActiveCardUseListFlag.RemoveFlag(Active::CutSceneBossKill);
}

void GUICardMgr::OnCastingStart() {
  Disable(Disable::Casting);
  m_ActiveCardUseListFlag.AddFlag(Active::Casting);
}

void GUICardMgr::OnCastingEnd() {
  Enable(Disable::Casting);
  m_ActiveCardUseListFlag.RemoveFlag(Active::Casting);
}

// These four pairs touch the active-hands set alone, so they have no effect on the answer of
// IsDisableCards.
void GUICardMgr::OnBossResetPosStart() { m_ActiveCardUseListFlag.AddFlag(Active::BossResetPos); }
void GUICardMgr::OnBossResetPosEnd() { m_ActiveCardUseListFlag.RemoveFlag(Active::BossResetPos); }
void GUICardMgr::OnDialogStart() { m_ActiveCardUseListFlag.AddFlag(Active::Dialog); }
void GUICardMgr::OnDialogEnd() { m_ActiveCardUseListFlag.RemoveFlag(Active::Dialog); }
void GUICardMgr::OnPlayerResetPosStart() { m_ActiveCardUseListFlag.AddFlag(Active::PlayerResetPos); }
void GUICardMgr::OnPlayerResetPosEnd() { m_ActiveCardUseListFlag.RemoveFlag(Active::PlayerResetPos); }
void GUICardMgr::OnTeleportStart() { m_ActiveCardUseListFlag.AddFlag(Active::Teleport); }
void GUICardMgr::OnTeleportEnd() { m_ActiveCardUseListFlag.RemoveFlag(Active::Teleport); }

// --- hand control ---

void GUICardMgr::OnSignalIn() {
  if (GUICardHands* hands = GetCardHands()) hands->SignalIn();
}

void GUICardMgr::OnSignalOut() {
  if (GUICardHands* hands = GetCardHands()) hands->SignalOut();
}

void GUICardMgr::OnVisible(bool visible) {
  if (!m_CardWnd) return;
  // Only the window's alpha changes here, whereas Hide deactivates the host object.
  m_CardWnd->SetWindowAlpha(visible ? 1.0f : 0.0f);
  if (GUICardHands* hands = GetCardHands()) hands->OnVisible(visible);
}

bool GUICardMgr::GetTouchEnable() const { return m_CardWndBase && m_CardWndBase->GetEnable(); }

void GUICardMgr::SetTouchEnable(bool value) {
  if (!m_CardWndBase) return;
  // There is no test for an unchanged value: a repeated call signals the hand again. In both
  // directions the hand is signalled before the host's switch changes.
  if (value) {
    OnSignalIn();
    m_CardWndBase->SetEnable(true);
  } else {
    OnSignalOut();
    m_CardWndBase->SetEnable(false);
  }
}

void GUICardMgr::OnResetCard() {
  if (GUICardHands* hands = GetCardHands()) hands->ResetSelectCard();
}

void GUICardMgr::ShowTacicsEffect() {
  if (GUICardHands* hands = GetCardHands()) hands->UpdateFactionEffect();
}

void GUICardMgr::HideTacicsEffect() {
  if (GUICardHands* hands = GetCardHands()) hands->SetTacicsEffectDisable();
}

bool GUICardMgr::IsDisableCards() const {
  // Outside the Hands state cards count as disabled whatever the flags say. Inside it, a true
  // IsFlag means that they can be used.
  if (!m_CardWndBase || m_CardWndBase->GetStateType() != eCardState::Hands) return true;
  return !m_CardAutoFlag.IsFlag();
}

// --- touches ---

void GUICardMgr::OnCardSelectStart(GUICard* card) {
  // Both a missing host and a host without a current state are covered; in either case the touch
  // is dropped. The three hooks below do the same.
  if (GCardState* s = m_CardWndBase ? m_CardWndBase->GetState() : nullptr) s->OnCardSelectStart(card);
}

void GUICardMgr::OnCardSelectUp(GUICard* card) {
  if (GCardState* s = m_CardWndBase ? m_CardWndBase->GetState() : nullptr) s->OnCardSelectUp(card);
}

void GUICardMgr::OnCardDragStart(GUICard* card) {
  if (GCardState* s = m_CardWndBase ? m_CardWndBase->GetState() : nullptr) s->OnCardDragStart(card);
}

void GUICardMgr::OnCardDragEnd(GUICard* card) {
  if (GCardState* s = m_CardWndBase ? m_CardWndBase->GetState() : nullptr) s->OnCardDragEnd(card);
}

// --- services ---

#define G_CARD_HOST_GETTER(Type, Name, Field) \
  Type* GUICardMgr::Name() const { return m_CardWndBase ? m_CardWndBase->Field.Get() : nullptr; }
// A null answer has two causes, no host or an empty widget reference on the host, so callers test
// each result instead of relying on the window being open.
G_CARD_HOST_GETTER(GUICardBaseList, GetCardBaseList, m_CardBaseList)
G_CARD_HOST_GETTER(GUICardDeck, GetCardDeck, m_CardDeck)
G_CARD_HOST_GETTER(GUICardHands, GetCardHands, m_CardHands)
G_CARD_HOST_GETTER(GUIShuffle, GetSuffle, m_Suffle)
G_CARD_HOST_GETTER(GUICardChase, GetCardChase, m_CardChase)
G_CARD_HOST_GETTER(GUICardOutList, GetCardOutList, m_CardOutList)
G_CARD_HOST_GETTER(GUICardFullHandsExchange, GetCardFullHandsExchange, m_CardFullHandsExchange)
G_CARD_HOST_GETTER(GUICardHandsShuffle, GetCardHandsSuffle, m_CardHandsSuffle)
G_CARD_HOST_GETTER(GUICardRecall, GetCardRecall, m_CardRecall)
G_CARD_HOST_GETTER(GUICardPreview, GetCardPreview, m_LongTabPreview)
G_CARD_HOST_GETTER(GUICardLeftName, GetCardName, m_CardName)
G_CARD_HOST_GETTER(GUICardUsed, GetCardUsed, m_CardUsed)
#undef G_CARD_HOST_GETTER

std::shared_ptr<engine::ObjectTemplate> GUICardMgr::GetCardRef() const {
  return m_CardWndBase ? m_CardWndBase->m_CardRef : nullptr;
}

eCardState GUICardMgr::GetStateType() const {
  return m_CardWndBase ? m_CardWndBase->GetStateType() : eCardState::None;
}

float GUICardMgr::GetCardOffset() const { return m_CardWndBase ? m_CardWndBase->GetCardOffset() : 0.0f; }

float GUICardMgr::GetCardLocalOffset() const { return m_CardWndBase ? m_CardWndBase->GetCardLocalOffset() : 0.0f; }

int32_t GUICardMgr::CardDeckCount() const {
  // References that have become empty stay in the list but are not counted. With 5 entries of
  // which 2 are empty this gives 3, and PulloutIndex gives 2; an empty pile gives 0 and -1.
  return static_cast<int32_t>(
      std::count_if(m_CardDeckList.begin(), m_CardDeckList.end(), [](const engine::Ref<GUICard>& c) { return c; }));
}

GUICard* GUICardMgr::GetDeckCardFirst() const {
  for (const auto& c : m_CardDeckList)
    if (c) return c.Get();
  return nullptr;
}

GUICard* GUICardMgr::GetDeckCardLast() const {
  // Walks from the back and passes over empty references, so the result is the live card added
  // last, or null when none is left.
  for (auto it = m_CardDeckList.rbegin(); it != m_CardDeckList.rend(); ++it)
    if (*it) return it->Get();
  return nullptr;
}

void GUICardMgr::AddDeckCard(GUICard* card) {
  if (!card) return;
  // A card in the pile must not take touches, so its collider goes off first. The list is not
  // searched for duplicates: a card added twice is counted twice. RefreshInfo comes last to see
  // the new count.
  card->SetBoxCollier(false);
  m_CardDeckList.emplace_back(card);
  if (m_CardWndBase) m_CardWndBase->AddDeckCard(card);
  if (GUICardDeck* deck = GetCardDeck()) deck->RefreshInfo();
}

void GUICardMgr::RemoveDeckCard(GUICard* card) {
  // Sweeps out empty references along with the card, so a null argument does just the sweep. The
  // card object itself is not destroyed.
  std::erase_if(m_CardDeckList, [card](const engine::Ref<GUICard>& c) { return !c || c.Get() == card; });
  if (GUICardDeck* deck = GetCardDeck()) deck->RefreshInfo();
}

void GUICardMgr::DeckCardAllActive(bool /*value*/) {
  for (const auto& c : m_CardDeckList)
    if (c) c->SetCardActive(false);
}

void GUICardMgr::KillTweenDeck(bool complate) {
  // A copy is walked because ending a tween may run a completion callback, and one that adds or
  // removes deck cards would invalidate a loop over the member list.
  const CardList cards = m_CardDeckList;
  for (const auto& c : cards)
    if (c) c->KillTween(complate);
}

void GUICardMgr::DestroyDeckCard() {
  for (const auto& c : m_CardDeckList) {
    if (!c) continue;
    // The callback is cut before the object is destroyed, so the card cannot call back into the
    // hand while it goes.
    c->m_Callback = nullptr;
    engine::Object::Destroy(c->gameObject());
  }
  m_CardDeckList.clear();
}

void GUICardMgr::DestroyHandsCard() {
  if (GUICardHands* hands = GetCardHands()) hands->DestroyHandsAll();
}

GUICard* GUICardMgr::NewCard(engine::GameObject* parent) {
  const std::shared_ptr<engine::ObjectTemplate> ref = GetCardRef();
  if (!ref) return nullptr;
  GUICard* card = GPrefabTool::Get()->Instantiate<GUICard>(ref, parent ? parent->transform() : nullptr);
  if (!card) return nullptr;
  // The id is taken only once the card exists, so a failed attempt uses up no number. After Init
  // the first card gets 1, the next 2.
  card->RefID = TakeRefIndex();
  return card;
}

void GUICardMgr::AddHandsTemp(GUICard* card) { m_HandsTempList.emplace_back(card); }

void GUICardMgr::PlayUISound(const char* name) {
  if (!GSoundMgr::IsSafe() || !GPathUtil::Get()) return;
  GSoundMgr::Get()->Play(GPathUtil::Get()->BuildSoundUI(name), false, -1.0f);
}

engine::Coroutine GUICardMgr::RunRoutine(engine::Routine routine) {
  // The routine belongs to the runner and not to the caller, so it can outlive the widget that
  // started it and has to check its references after each wait.
  return GUICardCoroutine::Get()->Begin(std::move(routine));
}

void GUICardMgr::SortEffect(engine::GameObject* effect, engine::Panel* panel, int offset) {
  if (!panel) return;
  // The panel is set to automatic ordering before its start value is read, and this happens even
  // without an effect.
  panel->SetRenderQueue(engine::RenderQueue::Automatic);
  const int start = panel->startingRenderQueue();
  if (!effect) return;
  for (engine::Renderer* r : effect->GetComponentsInChildren<engine::Renderer>(true)) {
    // With a start of 3000 and an offset of 2 each material gets 3002. The value is written to the
    // material objects themselves, so other renderers using the same ones are affected too.
    for (const auto& m : r->sharedMaterials())
      if (m) m->SetRenderQueue(start + offset);
  }
}
