#pragma once
// The common work of the field start tasks: tells the server that the field is
// loaded (LOAD_FIELD_OK with the user's current field), marks the avatar as
// waiting for its creation data and waits until the server's data of the own
// character has been applied; then the avatar takes the new mode.
//
// The wait is bounded: after kWaitCreateSeconds of unscaled time without the
// character, the connection is dropped and the network's reconnection prompt
// takes over; the task then ends so that the mode change can finish.

#include "core/GTask_Base.h"

class GTask_FieldStart : public GTask_Base {
 public:
  static constexpr float kWaitCreateSeconds = 30.0f;

  engine::Routine _DoTask() override;

  // Whether the last run ended by the bound rather than by the character's data.
  bool IsTimedOut() const { return m_TimedOut; }

 protected:
  // Runs once the own character has arrived.
  virtual void OnCreated();

 private:
  bool m_TimedOut = false;
};
