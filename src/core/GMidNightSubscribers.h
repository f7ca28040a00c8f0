#pragma once
// The player data store's chain of day-change callbacks, as the time scheduler
// reaches it. The store binds itself with GTimeScheduler::SetMidNightSubscribers
// when it exists; it runs the chain when the server reports a new day.

#include "engine/Delegate.h"

class GMidNightSubscribers {
 public:
  virtual ~GMidNightSubscribers() = default;
  // Appends; the same callback added twice runs twice.
  virtual void AddMidNightSubcriber(engine::Action act) = 0;
  // Removes the last added occurrence; nothing when it is not there.
  virtual void RemoveMidnightSubcriber(engine::Action act) = 0;
};
