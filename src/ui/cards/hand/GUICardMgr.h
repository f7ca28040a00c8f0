#pragma once
// The battle hand manager: the one way into the card hand of a battle. It
// lives for the whole run (class singleton). It opens the card window
// (GUI3DCardWindow) when a combat field begins (Create) and closes it when the
// field ends (Destroy); the window's host part (GUI3DCard) runs the hand's
// state machine and holds its widgets. It keeps the data the states and
// widgets share (the draw pile's card objects, the running reference id of new
// card objects, the start hand and deck size, the avatar's last HP and MP, the
// hand-shuffle counts, the combo values, the server's MP and block modifiers,
// the selection and the two flag sets) as public members, which they read and
// write directly.
//
// Everything that needs the host does nothing while there is none: the widget
// getters answer null, GetStateType None, the offsets 0, TouchEnable false and
// IsDisableCards true. The card objects in the lists belong to the window's
// scene; the lists only refer to them (weakly).

#include <cstdint>
#include <vector>

#include "cards/hand/eCardState.h"
#include "core/GSingletoneByClass.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "net/protocol/records/CardMessages.h"
#include "ui/cards/hand/GCardState.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardActiveHandsFlag.h"
#include "ui/cards/hand/GUICardAutoFlag.h"

class GUI3DCard;
class GUI3DCardWindow;
class GUICard;
class GUICardBaseList;
class GUICardDeck;
class GUICardHands;
class GUICardChase;
class GUICardOutList;
class GUICardFullHandsExchange;
class GUICardHandsShuffle;
class GUICardRecall;
class GUICardPreview;
class GUICardLeftName;
class GUICardUsed;
class GUIShuffle;
struct NDGameCardList;
namespace engine {
class Component;
class GameObject;
class ObjectTemplate;
class Panel;
}  // namespace engine

class GUICardMgr : public GSingletoneByClass<GUICardMgr> {
 public:
  using CardList = std::vector<engine::Ref<GUICard>>;

  void OnCreateInstance() override;

  // --- life cycle ---
  void Create();
  void Init();
  void Show();
  void Hide();
  void Destroy();
  void StopAllCoroutines();

  // --- battle start and server messages ---
  void DeckChoose();
  void RecvGameCardList(const NDGameCardList& recv);
  void OnShuffleBegin();
  void RecvGameStart();
  void RecvCardAddHands(const NDCardAddToHands& recv);
  void RecvRecallCard(const NDCardReCall& recall);
  void RecvMpMod(const NDCardMpMod& data);
  void RecvCardBlockMod(const NDCardBlock& data);
  void RecvState(const CardStateRecord& data);
  // The server refused the card use in flight: its card reaches the current
  // state as a failed use (the Used state puts it back into the hand).
  void RecvCardUseRefused();
  void Change(eCardState NewState, engine::Component* owner, const CardStateArg& arg);
  void Change(eCardState NewState, engine::Component* owner) { Change(NewState, owner, CardStateArg()); }
  // Change(Hands) with the hand as owner.
  void ChangeHands();

  // --- event hooks ---
  void OnChangeHp(int32_t hp);
  void OnChangeMp(int32_t mp);
  void OnUpdateRaction(bool canCardUse);
  void OnDead();
  void OnSpawn();
  void OnRevive();
  void OnSignalHandDown();
  void OnSignalHandUp();
  void OnPhaseStart();
  void OnPhaseEnd();
  void OnCutSceneStart();
  void OnCutSceneEnd();
  void OnCutSceneBossStart();
  void OnCutSceneBossEnd();
  void OnCutSceneBossKillStart();
  void OnCutSceneBossKillEnd();
  void OnCastingStart();
  void OnCastingEnd();
  void OnBossResetPosStart();
  void OnBossResetPosEnd();
  void OnDialogStart();
  void OnDialogEnd();
  void OnPlayerResetPosStart();
  void OnPlayerResetPosEnd();
  void OnTeleportStart();
  void OnTeleportEnd();

  // --- hand control ---
  void OnSignalIn();
  void OnSignalOut();
  void OnFullIn() { OnSignalIn(); }
  void OnFullOut() { OnSignalOut(); }
  void OnVisible(bool visible);
  bool GetTouchEnable() const;
  void SetTouchEnable(bool value);
  void OnResetCard();
  void ShowTacicsEffect();
  void HideTacicsEffect();
  bool IsDisableCards() const;
  int32_t GetCurrentMP() const { return CurrentMP; }

  // --- touches, handed to the current state ---
  void OnCardSelectStart(GUICard* card);
  void OnCardSelectUp(GUICard* card);
  void OnCardDragStart(GUICard* card);
  void OnCardDragEnd(GUICard* card);

  // --- services for the states and widgets ---
  GUI3DCard* GetHost() const { return m_CardWndBase.Get(); }
  GUI3DCardWindow* GetWindow() const { return m_CardWnd.Get(); }
  GUICardBaseList* GetCardBaseList() const;
  GUICardDeck* GetCardDeck() const;
  GUICardHands* GetCardHands() const;
  GUIShuffle* GetSuffle() const;
  GUICardChase* GetCardChase() const;
  GUICardOutList* GetCardOutList() const;
  GUICardFullHandsExchange* GetCardFullHandsExchange() const;
  GUICardHandsShuffle* GetCardHandsSuffle() const;
  GUICardRecall* GetCardRecall() const;
  GUICardPreview* GetCardPreview() const;
  GUICardLeftName* GetCardName() const;
  GUICardUsed* GetCardUsed() const;
  std::shared_ptr<engine::ObjectTemplate> GetCardRef() const;
  eCardState GetStateType() const;
  float GetCardOffset() const;
  float GetCardLocalOffset() const;
  const CardList* GetDeckCardList() const { return m_CardWndBase ? &m_CardDeckList : nullptr; }
  GUICard* GetDeckCardFirst() const;
  GUICard* GetDeckCardLast() const;
  void AddDeckCard(GUICard* card);
  void RemoveDeckCard(GUICard* card);
  void DeckCardAllActive(bool value);
  void KillTweenDeck(bool complate);
  void DestroyDeckCard();
  void DestroyHandsCard();
  void AddHandsTemp(GUICard* card);
  void ClearHandsTemp() { m_HandsTempList.clear(); }
  const CardList& GetHandsTemp() const { return m_HandsTempList; }
  int32_t CardDeckCount() const;
  int32_t PulloutIndex() const { return CardDeckCount() - 1; }
  bool IsCardDeckEmpty() const { return m_CardDeckEmpty; }

  // A new card object from the card template under `parent`, with the next
  // reference id; none when the template yields no card.
  GUICard* NewCard(engine::GameObject* parent);
  // Takes the next reference id (the counter goes up).
  int32_t TakeRefIndex() { return CardRefIndex++; }
  // Plays an interface sound once at its own volume.
  static void PlayUISound(const char* name);
  // Starts a routine on the card routine runner.
  static engine::Coroutine RunRoutine(engine::Routine routine);
  // Puts an effect's renderers into a panel's render order (start + offset).
  static void SortEffect(engine::GameObject* effect, engine::Panel* panel, int offset);

  GUICardActiveHandsFlag& ActiveHandsFlag() { return m_ActiveCardUseListFlag; }
  GUICardAutoFlag& AutoFlag() { return m_CardAutoFlag; }

  // --- shared data ---
  engine::Ref<GUICard> SelectCard;
  bool IsDragCard = false;
  bool bHandsOut = false;
  bool bVisible = false;
  int32_t MaxCardCount = 0;
  int32_t CardRefIndex = 0;
  std::vector<uint32_t> StartPulloutCards;
  uint32_t NextCardID = 0;
  int32_t CurrentHP = 0;
  int32_t CurrentMP = 0;
  int32_t HandsShuffleCount = 0;
  int32_t HandsShuffleMaxCount = 0;
  int32_t UseComplateSchoolID = 0;
  int32_t UseComboCount = 0;
  // The card of the CARD_USE in flight (0: none), for an answer without a record.
  uint32_t UseRequestCardID = 0;
  std::vector<MpModifier> MpModifiers;
  std::vector<CardBlockModifier> BlockModifiers;

 private:
  void Disable(GUICardAutoFlag::eDisableCards flag) { m_CardAutoFlag.AddFlag(flag); }
  void Enable(GUICardAutoFlag::eDisableCards flag) { m_CardAutoFlag.RemoveFlag(flag); }

  // The four interface sounds of the hand, pooled once, when the first battle
  // opens the window (the avatar reaches the manager long before any battle).
  void PreLoadSounds();
  bool m_SoundsLoaded = false;
  bool m_CardDeckEmpty = false;
  CardList m_CardDeckList;
  CardList m_HandsTempList;
  GUICardAutoFlag m_CardAutoFlag;
  GUICardActiveHandsFlag m_ActiveCardUseListFlag;
  engine::Ref<GUI3DCardWindow> m_CardWnd;
  engine::Ref<GUI3DCard> m_CardWndBase;
};
