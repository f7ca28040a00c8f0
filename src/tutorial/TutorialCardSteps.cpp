/*
 * Drives the card lessons by events from three sources: the hand windows, the simulated server and
 * the battle control. A step subscribes when it begins, waits for one particular event and then
 * moves on. Because a step may also end before its event has come, clean-up in OnStateEnd repeats
 * what the handlers do and has to tolerate work already done. Freezes are held as GTime requests,
 * and a set request doubles as the sign that the step is frozen.
 */
#include "tutorial/TutorialCardSteps.h"

#include "combat/battle/GBattleControl.h"
#include "combat/spells/GSpellCtrl.h"
#include "core/GLog.h"
#include "engine/tween/Tweens.h"
#include "masterdata/tables/DBC_TutorialScript.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/StageMessages.h"
#include "tutorial/GTutorialWindows.h"
#include "tutorial/TutorialSupport.h"
#include "tutorial/simulation/CardDeckCollection.h"
#include "tutorial/simulation/GVirtualPlayer.h"
#include "tutorial/simulation/GVirtualServer.h"
#include "world/avatar/GAvatar.h"

namespace {

using Handler = engine::Delegate<void(const std::string&, const ObjectArray&)>;

GHandWindows& Hand() { return GHandWindows::Get(); }

// Gives null when the simulated server isn't available, so callers test the result before they
// touch CallBackFunc.
GVirtualServerContent* ServerContent() { return GVirtualServer::IsSafe() ? GVirtualServer::Get()->GetContent() : nullptr; }

void SetCardTouch(bool enable) { Hand().SetTouchEnable(enable); }

// Zeroing the id matters because an event handler and OnStateEnd can both come here: the second
// call then passes 0 instead of an id that was already given back.
void StopHandListener(int32_t& listener) {
  Hand().RemoveHandListener(listener);
  listener = 0;
}

// Does nothing for an empty request and empties a used one, so a time scale is ended once however
// often this is called.
void EndFreeze(GTime::Request& request) {
  if (!request) return;
  GTime::Get()->EndTimeScale(request);
  request.reset();
}

}  // namespace

// ---- the opening shuffle

std::vector<uint32_t> Tutorial_CardShuffle::CardList() const {
  // Eight entries in field order, with an unset card as 0. The CardCount of 8 sent with the list
  // relies on this length.
  return {m_CardID_01, m_CardID_02, m_CardID_03, m_CardID_04, m_CardID_05, m_CardID_06, m_CardID_07, m_CardID_08};
}

// The deck is built and its list sent before the old cards are destroyed and the shuffle begins;
// the deck starts only after that. Without a player or deck the list and the start are skipped,
// but the hand still shuffles, so the event this step waits for can still come.
void Tutorial_CardShuffle::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  GVirtualPlayer* player = Tutorial::AvatarPlayer();
  if (player) player->SetMp(player->MpMax());
  Tutorial::CardDeckCollection* deck = player ? player->Cards() : nullptr;
  if (deck) {
    NDGameCardList list;
    list.CardCount = 8;
    list.Cards = deck->Init(CardList(), 5);
    // Read after Init, so that it belongs to the deck just built.
    list.NextCardId = deck->NextCardId();
    GVirtualServer::Send(OperationCode::GAME_CARD_LIST, list);
  }
  Hand().DestroyHandsCard();
  Hand().DestroyDeckCard();
  Hand().OnShuffleBegin();
  if (deck) deck->Start();
  // Added last, so hand events raised during the calls above don't reach this step.
  m_HandListener = Hand().AddHandListener([this](eHandEvent event) { OnHandsEvent(event); });
}

void Tutorial_CardShuffle::OnHandsEvent(eHandEvent event) {
  if (event == eHandEvent::ReadyPulloutComplete) MoveOn();
}

void Tutorial_CardShuffle::OnStateEnd() { StopHandListener(m_HandListener); }

// Copies the ids into signed integers because PreLoad takes a pointer to such a vector. The avatar
// argument is null while no avatar has been created.
void Tutorial_CardShuffle::PreLoadCard() {
  std::vector<int32_t> cards;
  for (uint32_t id : CardList()) cards.push_back(static_cast<int32_t>(id));
  GSpellCtrl::PreLoad(&cards, GAvatar::IsCreated() ? GAvatar::Get() : nullptr);
}

void Tutorial_CardPullout::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  Hand().PulloutCard(m_CardID, m_NextCardID);
}

// ---- waiting for a card use

void Tutorial_CardUseWaiting::OnStateBegin() {
  // The base calls the virtual ShowGuideWindow, so the override below runs here, before the
  // listener is added and card touch is enabled.
  Tutorial_GuideUIOpen::OnStateBegin();
  m_HandListener = Hand().AddHandListener([this](eHandEvent event) { OnHandsEvent(event); });
  SetCardTouch(true);
}

// Turns the card id into the widget name of its hand slot: a match in slot 2 gives "##skillcard
// 2". The first match wins when the hand holds duplicates, and -1 means not found because 0 is a
// usable slot. If the card isn't in the hand, no guide opens, but the step still waits for a card
// use.
void Tutorial_CardUseWaiting::ShowGuideWindow() {
  int position = -1;
  // A negative id must be refused before the cast below, which would turn -1 into 4294967295.
  if (const auto hands = Hand().HandCards(); hands && m_nCardID >= 0) {
    for (const HandCard& card : *hands)
      if (card.objectId != 0 && card.cardId == static_cast<uint32_t>(m_nCardID)) {
        position = card.slot;
        break;
      }
  }
  if (position < 0) {
    GLog::LogWarning("Spell [ID :{0}] Not Found", m_nCardID);
    return;
  }
  m_strUIName = "##skillcard " + std::to_string(position);
  const DBC_TutorialScript* row = DBC_TutorialScript::GetById(m_GuideStringID);
  if (!row) {
    GLog::LogUIWarnning("Script Not Found TutorialScriptTable:Index({0})", m_GuideStringID);
    MoveOn();
    return;
  }
  // Without a close handler, and with OnClickButton empty in this class, closing the guide doesn't
  // advance the lesson.
  OpenGuide(row->Script(), false);
}

void Tutorial_CardUseWaiting::Update() {
  // The last two tests keep the freeze to one: the handle covers the delay, the request covers the
  // time after it. Without them each Update would start another pause.
  if (!Hand().IsHandShown() || TimeScaleInfo || PauseCoroutine) return;
  PauseCoroutine = StartCoroutine(Pause(0.1f));
}

engine::Routine Tutorial_CardUseWaiting::Pause(float fDelay) {
  co_await engine::WaitForSeconds{fDelay};
  engine::Tweens::PauseAll();
  // Stored before the handle is cleared, so one of the two guards in Update holds at every moment.
  TimeScaleInfo = GTime::Get()->StartTimeScale(0.0f);
  PauseCoroutine = {};
}

void Tutorial_CardUseWaiting::OnHandsEvent(eHandEvent event) {
  if (event != eHandEvent::UseCard) return;
  // The freeze isn't lifted here but in OnStateEnd; touch goes off at once so that no second card
  // is played meanwhile.
  MoveOn();
  StopHandListener(m_HandListener);
  SetCardTouch(false);
}

void Tutorial_CardUseWaiting::OnStateEnd() {
  GTutorialWindows::Get().CloseTutorialGuide();
  StopHandListener(m_HandListener);
  SetCardTouch(false);
  // A pause still in its 0.1 s delay has to be stopped, or it would freeze the game after the step
  // is over.
  if (PauseCoroutine) StopCoroutine(PauseCoroutine);
  PauseCoroutine = {};
  SetEnabled(false);
  // Tweens resume only if this step froze the game, since PauseAll runs together with the freeze.
  if (TimeScaleInfo) {
    EndFreeze(TimeScaleInfo);
    engine::Tweens::PlayAll();
  }
}

// ---- waiting for the targeting answer

void Tutorial_CardGuideTouchPosition::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  BlockTouch(false);
  if (GVirtualServerContent* content = ServerContent())
    content->CallBackFunc += Handler::Bind(this, &Tutorial_CardGuideTouchPosition::OnServerEvent);
  if (GBattleControl::IsSafe())
    GBattleControl::Get()->CallBackFunc += Handler::Bind(this, &Tutorial_CardGuideTouchPosition::OnControlEvent);
}

void Tutorial_CardGuideTouchPosition::OnControlEvent(const std::string& name, const ObjectArray& /*params*/) {
  if (name != "OnBeginEffectComplete") return;
  TimeScaleInfo = GTime::Get()->StartTimeScale(0.0f);
  // Unsubscribing after the first effect keeps a second one from overwriting the held request.
  if (GBattleControl::IsSafe())
    GBattleControl::Get()->CallBackFunc -= Handler::Bind(this, &Tutorial_CardGuideTouchPosition::OnControlEvent);
}

void Tutorial_CardGuideTouchPosition::OnServerEvent(const std::string& name, const ObjectArray& /*params*/) {
  if (name != "OnCardUseControl") return;
  if (GVirtualServerContent* content = ServerContent())
    content->CallBackFunc -= Handler::Bind(this, &Tutorial_CardGuideTouchPosition::OnServerEvent);
  MoveOn();
}

void Tutorial_CardGuideTouchPosition::OnStateEnd() {
  BlockTouch(true);
  // Covers a step that ends before either event. Removal works by binding the same object and
  // method again, so these must match the pairs added in OnStateBegin.
  if (GVirtualServerContent* content = ServerContent())
    content->CallBackFunc -= Handler::Bind(this, &Tutorial_CardGuideTouchPosition::OnServerEvent);
  if (GBattleControl::IsSafe())
    GBattleControl::Get()->CallBackFunc -= Handler::Bind(this, &Tutorial_CardGuideTouchPosition::OnControlEvent);
  EndFreeze(TimeScaleInfo);
}

// ---- waiting for a shuffle

void Tutorial_CardGuideHandsShuffleFocus::OnStateBegin() {
  SetCardTouch(true);
  // The base schedules the next step by itself unless the action type is ClickButton, so a lesson
  // that should wait for the shuffle needs that type.
  Tutorial_GuideUIOpen::OnStateBegin();
  if (GVirtualServerContent* content = ServerContent())
    content->CallBackFunc += Handler::Bind(this, &Tutorial_CardGuideHandsShuffleFocus::OnServerEvent);
}

void Tutorial_CardGuideHandsShuffleFocus::OnServerEvent(const std::string& name, const ObjectArray& /*params*/) {
  // Names are compared as exact strings, so this spelling has to stay equal to the sender's.
  if (name != "OnCardSuffle") return;
  if (GVirtualServerContent* content = ServerContent())
    content->CallBackFunc -= Handler::Bind(this, &Tutorial_CardGuideHandsShuffleFocus::OnServerEvent);
  SetCardTouch(false);
  StartNext(_Duration);
}

void Tutorial_CardGuideHandsShuffleFocus::OnStateEnd() {
  SetCardTouch(false);
}
