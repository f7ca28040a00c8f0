#pragma once
// The small chat view of the open field, the battle HUDs, the entry windows
// and the other player's window: the newest lines shown for 5 seconds
// whenever a line arrives that the current channel shows; its hide button
// hides them at once and runs its timer for 60 seconds. Hidden lines give
// their widgets back to the pool. The button that opens the full window is
// there only in combat fields and the tutorial field. Lives with its host,
// which places it at its chat anchor once (Begin).

#include <boost/describe/class.hpp>

#include "core/GTimer.h"
#include "ui/social/chat/GChatViewBase.h"

namespace engine {
class Table;
}

class GChatViewTypeSimple : public GChatViewBase {
 public:
  engine::Ref<engine::Table> BtnTable;
  engine::Ref<engine::GameObject> ChatOpenGroup;
  float m_AliveTime = 5.0f;
  float m_HideTime = 60.0f;
  BOOST_DESCRIBE_CLASS(GChatViewTypeSimple, (GChatViewBase), (BtnTable, ChatOpenGroup, m_AliveTime, m_HideTime), (),
                       ())

  GTimer m_Timer;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void onDestory() override;
  void onUpdate() override;

  void SetBlockShow(bool isShow);
  void SetBtnGroup();
  // Takes the anchor's place (once).
  void Begin(engine::GameObject* chatPosition);
  void OnHideTimer();
  void OnShowChat();
  // Whether the lines are shown now.
  bool IsBlockShown() const { return m_BlockShown; }

 private:
  void Unsubscribe();
  bool m_Listening = false;
  bool m_BlockShown = false;
};
