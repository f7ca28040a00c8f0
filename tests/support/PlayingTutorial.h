#pragma once
// A guide tutorial running for tests of what a running tutorial changes: the
// tutorial manager starts a row of its own (logged to the server like any
// start); no step graph is entered. Ends with CompleteCurrentTutorial.

#include <cstdint>

#include "masterdata/tables/DBC_Tutorial.h"
#include "tutorial/GTutorialMgr.h"

namespace testsupport {

inline void PlayGuideTutorial(int32_t id = 990001) {
  static DBC_Tutorial row;
  row = DBC_Tutorial{};
  row.ID = id;
  GTutorialMgr* tutorial = GTutorialMgr::Get();
  tutorial->RemoveTutorial(id);
  tutorial->StartTutorial(&row);
}

// A guide tutorial running (started as above) or none.
inline void SetGuideTutorialPlaying(bool playing) {
  if (playing)
    PlayGuideTutorial();
  else if (GTutorialMgr* tutorial = GTutorialMgr::Existing())
    tutorial->CompleteCurrentTutorial();
}

}  // namespace testsupport
