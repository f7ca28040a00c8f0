#pragma once
// The base of the tutorial's steps and the steps every tutorial graph uses:
// - Tutorial_StateBase: each step begins with the whole interface refusing
//   touches (the window manager's touch block); a step that lets the player
//   act lifts it itself. Its next state is the link m_NextSequence.
// - Tutorial_Step: the entry state of a guide tutorial, with the start
//   condition (IsStartable) the tutorial manager asks; its subclasses test the
//   inventory or the stage-entry window. It moves on 0.2 s after it is entered.
// - ChangeState_CardUI and CommonDelay: the battle hand's touch switch and a
//   plain wait.

#include <boost/describe/class.hpp>

#include <vector>
#include <cstdint>

#include "masterdata/types/Type_ItemCategory.h"
#include "masterdata/types/Type_ItemRare.h"
#include "stage/quest/StateBehaviour.h"

class Tutorial_StateBase : public Quest::StateBehaviour {
 public:
  void OnStateBegin() override;
  void OnStateEnd() override {}
  void Init() override {}
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  Quest::StateLink m_NextSequence;

  BOOST_DESCRIBE_CLASS(Tutorial_StateBase, (Quest::StateBehaviour), (m_NextSequence), (), ())

 protected:
  // The window manager's full-screen touch block.
  static void BlockTouch(bool block);
  // Moves on to GetNextStateID() at the end of the frame (refused once the
  // step is no longer the running one).
  void MoveOn() { Transition(GetNextStateID()); }
  // Starts the timed advance of the behaviour base.
  engine::Coroutine StartNext(float duration) { return StartCoroutine(Next(duration)); }
};

class Tutorial_Step : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;
  void OnStateEnd() override;
  virtual bool IsStartable() { return true; }

  BOOST_DESCRIBE_CLASS(Tutorial_Step, (Tutorial_StateBase), (), (), ())
};

// An inventory card pack of one of FindItems.
class Tutorial_Step_ConditionCardPack : public Tutorial_Step {
 public:
  bool IsStartable() override;

  std::vector<int32_t> FindItems{20055, 20056, 20057};

  BOOST_DESCRIBE_CLASS(Tutorial_Step_ConditionCardPack, (Tutorial_Step), (FindItems), (), ())
};

// The stage-entry window's current entry is for the NPC m_NPC_ID.
class Tutorial_Step_ConditionEntryWindow : public Tutorial_Step {
 public:
  bool IsStartable() override;

  int32_t m_NPC_ID = 0;

  BOOST_DESCRIBE_CLASS(Tutorial_Step_ConditionEntryWindow, (Tutorial_Step), (m_NPC_ID), (), ())
};

// At least two spare weapons, one of them of the avatar's job.
class Tutorial_Step_ConditionForge : public Tutorial_Step {
 public:
  static constexpr int32_t MIN_ITEM_COUNT = 2;
  bool IsStartable() override;

  BOOST_DESCRIBE_CLASS(Tutorial_Step_ConditionForge, (Tutorial_Step), (), (), ())
};

// An inventory item of the category and rarity (0: any) and at least the level.
class Tutorial_Step_ConditionInvenCheck : public Tutorial_Step {
 public:
  bool IsStartable() override;

  Type_ItemCategory m_ItemCategory{};
  Type_ItemRare m_ItemRare{};
  int32_t m_ItemLevel = 0;

  BOOST_DESCRIBE_CLASS(Tutorial_Step_ConditionInvenCheck, (Tutorial_Step), (m_ItemCategory, m_ItemRare, m_ItemLevel),
                       (), ())
};

class ChangeState_CardUI : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;

  bool m_bEnable = false;

  BOOST_DESCRIBE_CLASS(ChangeState_CardUI, (Tutorial_StateBase), (m_bEnable), (), ())
};

class CommonDelay : public Tutorial_StateBase {
 public:
  void OnStateBegin() override;

  BOOST_DESCRIBE_CLASS(CommonDelay, (Tutorial_StateBase), (), (), ())
};
