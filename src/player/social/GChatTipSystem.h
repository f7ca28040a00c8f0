#pragma once
// GChatTipSystem: puts a tip line and an event line into the chat log at the
// intervals of the master data (DBC_Type_ChatMessage rows 1 and 2, whole
// seconds; 1,000,000 seconds when a row is missing). Each cycle shows every
// line of its kind once, in random order, then starts over. A kind without
// lines shows nothing and its timer keeps running idle. Timers run on scaled
// game time.
//
// Lifetime: a component singleton on a scene object of its own, started by the
// chat model's creation and disposed (timers stopped, lists emptied) by its
// destruction. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/GSingletoneByComponent.h"
#include "core/GTimer.h"
#include "masterdata/types/Type_Chat.h"

class GChatTipSystem : public GSingletoneByComponent<GChatTipSystem> {
 public:
  struct GSystem_ChatMessage {
    int32_t ID = 0;
    std::string Script;
    bool IsShow = false;
  };
  static constexpr int32_t kMissingInterval = 1000000;

  void Initialize() {
    InitTipMessage();
    InitEventMessage();
  }
  void InitTipMessage();
  void InitEventMessage();
  void ShowTipMessage();
  void ShowEventMessage();
  void Dispose();
  void Update() override;

  const std::vector<GSystem_ChatMessage>& Tips() const { return TipMessage; }
  const std::vector<GSystem_ChatMessage>& Events() const { return EventMessage; }
  int32_t TipInterval() const { return Tip_Interval; }
  int32_t EventInterval() const { return Event_Interval; }

 private:
  static void Init(int32_t chatType, int32_t intervalRow, std::vector<GSystem_ChatMessage>& list, GTimer& timer,
                   int32_t& interval);
  static void Show(Type_Chat type, std::vector<GSystem_ChatMessage>& list, GTimer& timer, int32_t interval);

  std::vector<GSystem_ChatMessage> TipMessage;
  GTimer Tip_Timer;
  int32_t Tip_Interval = 0;
  std::vector<GSystem_ChatMessage> EventMessage;
  GTimer Event_Timer;
  int32_t Event_Interval = 0;
};
