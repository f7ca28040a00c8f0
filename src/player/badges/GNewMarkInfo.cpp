/*
 * Builds the file name under which a badge kind keeps one character's state.
 */
#include "player/badges/GNewMarkInfo.h"

#include "core/GFormat.h"
#include "player/GUserDataMgr.h"

std::string GNewMarkInfo::PlayerFileName(std::string_view filename) {
  GUserDataMgr* users = GUserDataMgr::Get();
  // Without the store the id is 0, giving "0_name".
  const uint64_t playerId = users ? users->GetPlayerId() : 0;
  return GFormat::Format("{0}_{1}", std::to_string(playerId), filename);
}
