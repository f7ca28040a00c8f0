#pragma once
// The playback queue of one cue manager: which cues are due in a frame, where
// the walk over the manager's list stands in the current pass over the clip,
// and what the pass left open (fired event cues, fired effect cues that end
// with the animation).
//
// A pass begins whenever the clip time is lower than at the previous firing
// (a new messenger, a restart of the animation, a loop wrap); within a pass a
// cue fires once, in the first frame whose clip time is greater than its
// insert time, and sound cues are passed over while sounds are off.

#include <memory>
#include <vector>

class GSignal_BaseData;
class GSignal_SoundData;

class GSignal_Messenger {
 public:
  using List = std::vector<std::shared_ptr<GSignal_BaseData>>;

  // Fires the cues of `list` (ascending insert time) that became due at `clipTime`.
  void PlayBack(float clipTime, const List& list);
  // Fires the end events of start events that fired this pass and whose ends
  // at or after `time` have not; with `clearContainer` forgets the fired events.
  void StopFairSignal(const List& list, float time, bool clearContainer);
  // Stops the fired effect cues that end with the animation.
  void StopAutoEndEffect(const List& list);
  // Stops every effect cue of the list and forgets the fired events.
  void ForcedStopEndEffect(const List& list);

  List m_ListSignal;
  // Fired since last emptied, each cue once however many passes fired it.
  List m_ListSignalCompleted;
  List m_ListEffectCompleted;
  int m_CurrentIndex = 0;
  float m_OldTime = 10000;
  bool m_ListCallEnd = false;
  // Looping sounds of the authoring preview; always empty in the game.
  std::vector<std::shared_ptr<GSignal_SoundData>> m_LoopSounds;
  std::vector<std::shared_ptr<GSignal_SoundData>> m_LoopSoundsRemoveList;

 private:
  void SetActionQueue(float clipTime, const List& list);
};
