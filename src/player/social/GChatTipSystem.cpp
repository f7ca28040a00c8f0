/*
 * Keeps two kinds of timed chat lines, tips and events, which share the code here but no state.
 * Init fills a kind's list from master data and starts its timer; Update polls both timers, and
 * Show restarts the timer, picks an unshown line at random and hands it to GChatMgr.
 */
#include "player/social/GChatTipSystem.h"

#include "core/GUtil_Random.h"
#include "masterdata/enumtables/DBC_Type_ChatMessage.h"
#include "masterdata/tables/DBC_System_ChatMessage.h"
#include "player/social/GChatMgr.h"

void GChatTipSystem::Init(int32_t chatType, int32_t intervalRow, std::vector<GSystem_ChatMessage>& list,
                          GTimer& timer, int32_t& interval) {
  list.clear();
  for (const DBC_System_ChatMessage* row : DBC_System_ChatMessage::Select())
    if (row->ChatType == chatType) list.push_back({row->ID, row->Script(), false});
  const DBC_Type_ChatMessage* row = DBC_Type_ChatMessage::GetById(intervalRow);
  // Integer division drops the remainder: 90500 gives 90, and anything from 0 to 999 gives 0.
  interval = row ? row->IntervalTime / 1000 : kMissingInterval;
  timer.Start(static_cast<float>(interval));
}

void GChatTipSystem::InitTipMessage() { Init(1, 1, TipMessage, Tip_Timer, Tip_Interval); }
void GChatTipSystem::InitEventMessage() { Init(2, 2, EventMessage, Event_Timer, Event_Interval); }

void GChatTipSystem::Show(Type_Chat type, std::vector<GSystem_ChatMessage>& list, GTimer& timer, int32_t interval) {
  // Comes before the empty check so that a kind without lines also waits out a new interval.
  timer.Start(static_cast<float>(interval));
  if (list.empty()) return;
  std::vector<size_t> unseen;
  for (size_t i = 0; i < list.size(); ++i)
    if (!list[i].IsShow) unseen.push_back(i);
  // When the round is over all flags are cleared, so the line shown last may come up again at
  // once.
  if (unseen.empty()) {
    for (size_t i = 0; i < list.size(); ++i) {
      list[i].IsShow = false;
      unseen.push_back(i);
    }
  }
  // The random number is a position in unseen, which holds the index into list: with unseen {1,
  // 4}, position 1 picks list[4].
  GSystem_ChatMessage& pick = list[unseen[static_cast<size_t>(GUtil::Random(0, static_cast<int>(unseen.size())))]];
  pick.IsShow = true;
  NDChatReponse line;
  line.ChatType = static_cast<int32_t>(type);
  line.Message = pick.Script;
  if (GChatMgr* chat = GChatMgr::Get()) chat->OnChatMessage(line);
}

void GChatTipSystem::ShowTipMessage() { Show(Type_Chat::Tip, TipMessage, Tip_Timer, Tip_Interval); }
void GChatTipSystem::ShowEventMessage() { Show(Type_Chat::Event, EventMessage, Event_Timer, Event_Interval); }

void GChatTipSystem::Update() {
  if (Tip_Timer.IsFinish()) ShowTipMessage();
  if (Event_Timer.IsFinish()) ShowEventMessage();
}

void GChatTipSystem::Dispose() {
  Tip_Timer.Stop();
  Event_Timer.Stop();
  TipMessage.clear();
  EventMessage.clear();
}
