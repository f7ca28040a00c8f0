#pragma once
// The small helpers with which the stand-in world's areas write their replies.

#include <cstdint>
#include <utility>
#include <vector>

#include "net/protocol/ErrorCode.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"
#include "support/StandInGameServer.h"

namespace standins {

struct WorldCharacter;
struct WorldSettings;
// The character's own object as CREATE_OBJECT carries it (its vitality, its
// strength by the world's rules, and its account's crystals).
GPlayerData PlayerModel(const WorldCharacter& c, const WorldSettings& settings, int32_t crystal = 0);

inline int16_t Op(OperationCode op) { return static_cast<int16_t>(op); }
inline int16_t Code(ErrorCode c) { return static_cast<int16_t>(c); }

template <class T>
testsupport::ServerReply Reply(OperationCode op, const T& record) {
  return {Op(op), 0, protojson::Write(record)};
}
inline testsupport::ServerReply Refuse(OperationCode op, ErrorCode code) { return {Op(op), Code(code), ""}; }
// A message without a body (PHASE_START, GAME_START, ...).
inline testsupport::ServerReply Bare(OperationCode op) { return {Op(op), 0, ""}; }
// UPDATE_OBJECT of the values of a character's own object.
testsupport::ServerReply AvatarUpdate(uint32_t playerId, const std::vector<std::pair<const char*, int32_t>>& values);

}  // namespace standins
