#pragma once
// The work all card-battle fields share (a stage battle, a raid, a training
// room, a duel, a weekday dungeon, the arena): on begin it loads the field and
// its stage phase graph, tells the server the field is loaded and waits for
// the own character; once the loading page has closed it shows the waiting
// text, chooses the deck and starts play; on end it tears the field down,
// leaving the avatar in place for the next field. Each kind only adds its
// reaction to the match result (OnGameResult).
//
// The field state: None when the mode object is made, Play from OnModeStart
// (and again when the card hand hears the game start), Finish from a result.
// Start is never set. OnBegin does not reset it: an object entered again keeps
// Finish from its last match until its OnModeStart. Movement is allowed in Play
// only. Each kind has its own mode object and so its own state.

#include <any>
#include <cstdint>
#include <string>

#include "combat/battle/eBattleFieldState.h"
#include "startup/modes/GModeGameBase.h"

enum class Type_Field : int32_t;
enum class eGAutoPlayState : int32_t;

class GModeCombatField : public GModeGameBase {
 public:
  using eFieldState = eBattleFieldState;

  static constexpr const char* kGroupName = "GModeCombatField.OnBegin";
  static constexpr const char* kOpponentWaitText = "상대방의 접속을 기다리는 중입니다.";
  static constexpr const char* kPartyWaitText = "파티원의 접속을 기다리는 중입니다.";
  static constexpr float kWaitTextSeconds = 60.0f;

  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  void Update() override {}
  void OnModeStart() override;
  void PreLoadUI() override;
  void OnStartCameraAnimation() override;
  void OnEndCameraAnimation() override;
  bool IsCombatField() const override { return true; }

  // The match's result record from its result message. This part ends play,
  // hides the head-up window and the hand; each kind goes on from here.
  virtual void OnGameResult(const std::any& packetGameResult);

  void OnTaskComplete();
  void BeforeGameStart();
  void OnBattleFieldPlay() { m_CurrentState = eFieldState::Play; }
  bool CanMove() const { return IsPlayState(); }
  bool IsPlayState() const { return m_CurrentState == eFieldState::Play; }
  eFieldState GetFieldState() const { return m_CurrentState; }

  // The text shown while the other side joins: the opponent's in a duel or the
  // arena, the party's in another kind when the avatar is in a party, else none.
  static std::string WaitingText(eModeType mode, bool inParty);

 protected:
  // The result window with the field type and the record (an empty one for none).
  static void ShowResultWindow(Type_Field type, const std::any& record);
  // A result counts as a win only with a record of its kind that says so; a
  // missing record is a failure.
  template <class Record>
  static bool IsSuccess(const std::any& record) {
    const Record* r = std::any_cast<Record>(&record);
    return r && r->Success;
  }
  // The record when it is of the kind, else none.
  template <class Record>
  static std::any OfKind(const std::any& record) {
    return std::any_cast<Record>(&record) ? record : std::any();
  }
  // Auto play moves to its result state after a win while it runs.
  static void AutoPlayResult(bool success, eGAutoPlayState state);

 private:
  eFieldState m_CurrentState = eFieldState::None;
};
