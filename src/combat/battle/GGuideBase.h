#pragma once
// The base of the target-selection guides: the clock of one choice, and what
// every guide shares: the avatar it measures from, the checks of a tapped
// unit, the time-out defaults and the answers to the game server.
// Battle control runs the held guide's per-frame step, pauses and resumes its
// clock around cut scenes and stops it when the choice ends.
//
// Contract: pause and release act only on a clock that has been started; a
// release adds the paused time to the clock's start, so a paused choice
// loses no time. A guide instance is reused for every card: Begin resets all
// it keeps. Main thread only.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/GTimer.h"
#include "engine/Math.h"

class DBC_Spell;
class GAvatar;
class GUnit;
namespace engine {
class GameObject;
}

class GGuideBase {
 public:
  // The colour of a chosen unit's outline.
  static constexpr engine::Color kChosenColor{1.0f, 0.92f, 0.016f, 1.0f};

  virtual ~GGuideBase() = default;

  // --- virtual operations, in slot order ---
  virtual void Update() {}
  virtual void SetControlPause();
  virtual void SetControlRelease();

  void ForceEnd() { m_Timer.Stop(); }
  GTimer& GetTimer() { return m_Timer; }

 protected:
  // Which units a tap guide accepts.
  enum class TapSide { Ally, Enemy, Summon };

  // Starts the clock of the spell's control time (0 s while the auto spell AI
  // plays: the default answers on the first step).
  void StartClock(const DBC_Spell& spell);
  // The clock has run out and is not paused: a cut scene holds the choice
  // open however long it lasts.
  bool IsClockOut();
  // The same while the avatar exists (what every time-out but the hold
  // guide's waits for).
  bool IsTimeOut();

  // The local player's character; none while it does not exist.
  static GAvatar* Avatar();
  // The unit a tap picked when it may be chosen: none for nothing picked (the
  // title shakes), an object without a model, one beyond the range, or one of
  // the wrong side (allies and enemies shake the title, summons do not).
  static GUnit* CheckTappedUnit(engine::GameObject* pickedObj, TapSide side, float range);
  // The point on the ground, pulled onto the range circle around the avatar
  // when it lies beyond it.
  static engine::Vector3 ClampToRange(const engine::Vector3& point, float range);
  // A ground guide's time-out point for the spell's default; none for a
  // default the ground guides do not know.
  static std::optional<engine::Vector3> DefaultGroundPoint(const DBC_Spell& spell);
  // One of the avatar's enemies drawn uniformly, or id 0.
  static uint64_t RandomEnemyId();
  // One minion of the field drawn uniformly, or id 0.
  static uint64_t RandomMinionId();
  // The id of the target ring's current target, or 0.
  static uint64_t CurrentTargetId();

  // A multi-target guide takes one more choice: appended, one fewer left and
  // the title shown again with the number left; true when none is left (the
  // guide then answers with the list).
  static bool TakeChoice(std::vector<uint64_t>& picked, int32_t& maxTarget, uint64_t id, int32_t battleControl);

  // The answers (CARD_USE_CONTROL with one of its three fields set).
  static void SendTargetId(uint64_t targetId);
  static void SendTargetList(const std::vector<uint64_t>& targets);
  static void SendPosition(const engine::Vector3& point, float heading);

  // Ends the choice at battle control.
  static void EndControl();

  GTimer m_Timer;
};
