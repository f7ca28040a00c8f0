#pragma once
// The battle hand's window (cards/hand/GHandWindows.h) as the hand manager
// (GUICardMgr) runs it. The records and the events that a battle keeps for its
// hand (the avatar's HP and MP, the card list, the block modifiers, what keeps
// a card from being played) make the manager when there is none yet; what
// only moves the window's widgets does nothing without one. Bound at start-up
// by RegisterWidgetHooks.

#include <string>
#include <utility>
#include <vector>

#include "cards/hand/GHandWindows.h"
#include "core/ObjectArray.h"
#include "engine/Delegate.h"

class GUIHandWindows : public GHandWindows {
 public:
  void Create() override;
  void Destroy() override;
  void Init() override;
  void SetHandsShuffleCount(int32_t count, int32_t maxCount) override;
  void DeckChoose() override;
  void Show() override;
  void Hide() override;
  void OnVisible(bool visible) override;
  void SetTouchEnable(bool value) override;
  void OnSignalIn() override;
  void OnSignalOut() override;
  void SetHandsBoxCollier(bool value) override;
  void ShowTacicsEffect() override;
  void HideTacicsEffect() override;
  void OnResetCard() override;
  void DestroyDeckCard() override;
  void DestroyHandsCard() override;

  std::optional<std::vector<HandCard>> HandCards() override;
  bool IsDisableCards() override;
  int32_t GetCurrentMP() override;
  void UseCard(int32_t objectId) override;
  void PulloutCard(uint32_t cardId, uint32_t nextCardId) override;
  bool IsHandShown() override;
  int32_t AddHandListener(std::function<void(eHandEvent)> listener) override;
  void RemoveHandListener(int32_t listenerId) override;

  void RecvGameCardList(const NDGameCardList& recv) override;
  void OnShuffleBegin() override;
  void RecvGameStart() override;
  void RecvCardAddHands(const NDCardAddToHands& recv) override;
  void RecvCardUse(const NDCardUse& recv) override;
  void RecvCardUseRefused() override;
  void RecvCardFullHand(const NDCardFullHand* recv) override;
  void RecvCardChase(const NDCardChaseShow* recv, bool autoChase) override;
  void RecvCardIgnoreMp(const NDCardIgnoreMp* recv) override;
  void RecvCardShuffle(const NDCardShuffle& recv) override;
  void RecvRecallCard(const NDCardReCall& recv) override;
  void RecvMpMod(const NDCardMpMod& recv) override;
  void RecvCardBlockMod(const NDCardBlock& recv) override;

  void OnChangeHp(int32_t hp) override;
  void OnChangeMp(int32_t mp) override;
  void OnUpdateRaction(bool canCardUse) override;
  void OnDead() override;
  void OnSpawn() override;
  void OnRevive() override;
  void OnSignalHandDown() override;
  void OnSignalHandUp() override;
  void OnCastingStart() override;
  void OnCastingEnd() override;
  void OnPhaseStart() override;
  void OnPhaseEnd() override;
  void OnCutSceneStart() override;
  void OnCutSceneEnd() override;
  void OnBossResetPosStart() override;
  void OnBossResetPosEnd() override;
  void OnDialogStart() override;
  void OnDialogEnd() override;
  void OnPlayerResetPosStart() override;
  void OnPlayerResetPosEnd() override;

 private:
  // The listeners added to the hand's events, by the id they were given.
  using Handler = engine::Delegate<void(const std::string&, const ObjectArray&)>;
  std::vector<std::pair<int32_t, Handler>> m_Listeners;
  int32_t m_NextListenerId = 1;
};
