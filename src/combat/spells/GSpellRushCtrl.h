#pragma once
// Pairs the server's rush messages of a unit with the rush signals of its
// animation: the message says where and how fast, the signal when. Whichever
// comes first waits in its queue; the n-th message goes with the n-th signal.
// One per spell state machine; both queues are emptied when a spell's phases
// complete, so what is left unpaired then is dropped. Main thread only.

#include <deque>
#include <optional>

#include "net/protocol/records/CombatMessages.h"
#include "presentation/signals/GSEvent_Rush.h"

class GSpellStateCtrl;

class GSpellRushCtrl {
 public:
  void Create(GSpellStateCtrl* spellCtrl) { m_SpellCtrl = spellCtrl; }
  void Clear();

  void Add(const NDRush& info);
  void ActiveRush(const GSEvent_Rush& eventRush);
  // The oldest waiting message, taken from the queue; none when empty.
  std::optional<NDRush> GetInfo();

  // A rush of a unit without a spell in progress: at once, keeping its facing.
  static void GlobalRush(const NDRush& rush);

  size_t WaitingInfoCount() const { return m_Infos.size(); }
  size_t WaitingSignalCount() const { return m_RemindRush.size(); }

 private:
  GSpellStateCtrl* m_SpellCtrl = nullptr;
  std::deque<NDRush> m_Infos;
  std::deque<GSEvent_Rush> m_RemindRush;
};
