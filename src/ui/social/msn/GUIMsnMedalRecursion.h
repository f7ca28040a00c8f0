#pragma once
// Sends or takes friendship medals for a list of friends, one request at a
// time: each answer (through the friend manager's medal-run callback) counts
// a success and sends the next request; friends that do not qualify are
// passed over at once. The run stops early while the player holds the most
// medals there may be, and ends with how many requests succeeded. The friend
// page owns one for its all-friends buttons, each row one for its own buttons.

#include <cstdint>
#include <deque>
#include <memory>

#include "net/protocol/ErrorCode.h"
#include "net/protocol/records/SocialMessages.h"

enum class GMsnRecursionType : int32_t { SendMedal = 0, RecvMedal = 1 };

class GUIMsnMedalRecursion {
 public:
  static constexpr int32_t kMaxMedal = 1000;

  GUIMsnMedalRecursion();
  ~GUIMsnMedalRecursion();
  GUIMsnMedalRecursion(const GUIMsnMedalRecursion&) = delete;
  GUIMsnMedalRecursion& operator=(const GUIMsnMedalRecursion&) = delete;

  // Starts a run over one friend, or over all friends with a player id when
  // none is given.
  void InitData(GMsnRecursionType type, std::shared_ptr<GFriendInfo> singleData);
  void OnAllSendMedal();
  void OnAllRecvMedal();
  void RecvAllSendMedal(ErrorCode result);
  void RecvAllRecvMedal(ErrorCode result);
  void End();

  GMsnRecursionType Type() const { return m_Type; }
  int32_t MemberCount() const { return m_MemberCount; }
  size_t Remaining() const { return m_Data.size(); }

 private:
  void Step(GMsnRecursionType type);

  GMsnRecursionType m_Type = GMsnRecursionType::SendMedal;
  int32_t m_MemberCount = 0;
  std::deque<std::shared_ptr<GFriendInfo>> m_Data;
  // Shared with the callback handed to the friend manager, so that an answer
  // arriving after this run's owner went away runs nothing.
  std::shared_ptr<GUIMsnMedalRecursion*> m_Self;
};
