#pragma once
// The own character as the game server makes it: a real avatar registered
// with the object registry over a player record the test keeps and changes
// as the server would. Needs the running engine with the world content
// (SetUpWorldContent) and the Player master data (masterdata/content_units.sql).
//
//   testsupport::LocalAvatar me;       // me.data.Level = 10; ...
//   ASSERT_TRUE(me.Make());            // GAvatar::FindPlayerData() == &me.data
//   me.Remove();                       // no local player any more

#include <cstdint>
#include <memory>

#include "net/protocol/GPlayerData.h"

class GAvatar;

namespace testsupport {

// Registers the avatar with the object registry over `record` (its object id
// set to `objectId`); null when it could not be made.
GAvatar* MakeAvatar(const std::shared_ptr<GPlayerData>& record, uint64_t objectId);

struct LocalAvatar {
  // `objectId`'s low half is the player id.
  explicit LocalAvatar(uint64_t objectId = 77) : objectId(objectId) {}
  LocalAvatar(const LocalAvatar&) = delete;
  LocalAvatar& operator=(const LocalAvatar&) = delete;

  // Makes the avatar over `record`; null when it could not be made.
  GAvatar* Make();
  // Takes it out of the registry and destroys it: the client has no local
  // player until the next Make.
  void Remove();

  std::shared_ptr<GPlayerData> record = std::make_shared<GPlayerData>();
  GPlayerData& data = *record;  // the record the avatar reads
  const uint64_t objectId;
};

}  // namespace testsupport
