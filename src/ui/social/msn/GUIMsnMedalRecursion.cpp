/*
 * Works through a queue of friends with one medal request in flight at a time. InitData fills the
 * queue and calls Step, which sends a request and returns; the answer re-enters through
 * RecvAllSendMedal or RecvAllRecvMedal, which calls Step again until the queue is empty and End
 * reports.
 */
#include "ui/social/msn/GUIMsnMedalRecursion.h"

#include <utility>

#include "net/GTCPSender.h"
#include "player/GUserDataMgr.h"
#include "player/social/GMsnMgr.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/social/GUISocialUtil.h"

namespace {

void Notice(const std::string& text) { GSystemMessageBox::Get()->Show(text, 2.0f); }

}  // namespace

GUIMsnMedalRecursion::GUIMsnMedalRecursion() : m_Self(std::make_shared<GUIMsnMedalRecursion*>(this)) {}

// Nulling the shared pointer makes a callback that still reaches it stop before touching the
// destroyed run.
GUIMsnMedalRecursion::~GUIMsnMedalRecursion() { *m_Self = nullptr; }

void GUIMsnMedalRecursion::InitData(GMsnRecursionType type, std::shared_ptr<GFriendInfo> singleData) {
  // A new run discards whatever an unfinished one still had queued.
  m_Data.clear();
  if (singleData) {
    m_Data.push_back(std::move(singleData));
  } else {
    for (const auto& info : GMsnMgr::Get()->GetFriendList())
      if (info && info->PlayerId != 0) m_Data.push_back(info);
  }
  m_Type = type;
  m_MemberCount = 0;
  if (m_Data.empty()) {
    Notice(GUISocialUtil::UIText(Type_UIGameString::Mail_PopUp_NoUser));
    return;
  }
  Step(type);
}

void GUIMsnMedalRecursion::OnAllSendMedal() { Step(GMsnRecursionType::SendMedal); }

void GUIMsnMedalRecursion::OnAllRecvMedal() { Step(GMsnRecursionType::RecvMedal); }

void GUIMsnMedalRecursion::Step(GMsnRecursionType type) {
  const bool send = type == GMsnRecursionType::SendMedal;
  // Loops so that friends needing no request are skipped without waiting for an answer. When
  // sending to A (already sent), B and C, A is dropped, B is requested, and C follows after B's
  // answer; if only B succeeds, the count ends at 1.
  for (;;) {
    std::weak_ptr<GUIMsnMedalRecursion*> self = m_Self;
    GMsnMgr::Get()->SetRefreshRecursionAction([self, send](ErrorCode result) {
      auto alive = self.lock();
      if (!alive || !*alive) return;
      if (send) (*alive)->RecvAllSendMedal(result);
      else (*alive)->RecvAllRecvMedal(result);
    });
    if (m_Data.empty()) {
      End();
      return;
    }
    if (GUserDataMgr::Get()->Medal == kMaxMedal) {
      Notice(GUISocialUtil::UIText(send ? Type_UIGameString::Party_Social_MedalSendMax_PopUp
                                        : Type_UIGameString::Party_Social_MedalReceiveMax_PopUp));
      return;
    }
    std::shared_ptr<GFriendInfo> next = std::move(m_Data.front());
    // The friend leaves the queue before the request goes out, so a failed request is not
    // repeated.
    m_Data.pop_front();
    if (send && !next->IsSent) {
      GTCPSender::MsnSendMedal(next->PlayerId);
      return;
    }
    if (!send && next->Medal) {
      GTCPSender::MsnRecvMedal(next->PlayerId);
      return;
    }
  }
}

void GUIMsnMedalRecursion::RecvAllSendMedal(ErrorCode result) {
  if (result == ErrorCode::Success) ++m_MemberCount;
  OnAllSendMedal();
}

void GUIMsnMedalRecursion::RecvAllRecvMedal(ErrorCode result) {
  if (result == ErrorCode::Success) ++m_MemberCount;
  OnAllRecvMedal();
}

void GUIMsnMedalRecursion::End() {
  GMsnMgr::Get()->ClearRefreshRecursionAction();
  // A run without a success ends without a notice.
  if (m_MemberCount == 0) return;
  // The take notice is given twice the success count: 3 successes show 6, while a send run shows
  // 3.
  if (m_Type == GMsnRecursionType::SendMedal)
    Notice(GUISocialUtil::UIText(Type_UIGameString::Party_Social_AllMedalSend_PopUp, m_MemberCount));
  else
    Notice(GUISocialUtil::UIText(Type_UIGameString::Party_Social_AllMedalReceive_PopUp, m_MemberCount * 2));
}
