#pragma once
// A chat view inside another window: a fixed set of line blocks laid out in
// its template, block 0 for the newest line, filled from the lines the chat
// model's current channel shows whenever the newest line passes it.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class Sprite;
}

class GChatBlock;

class GChatViewBase : public GUIWndBase {
 public:
  std::vector<engine::Ref<GChatBlock>> m_ChatBlock;
  engine::Ref<engine::Sprite> BackBG;
  BOOST_DESCRIBE_CLASS(GChatViewBase, (), (m_ChatBlock, BackBG), (), ())

  // Every block empty, then the newest lines.
  void ViewInitialize();
  void OnRefreshMessaage();
  void OnOpenChatWindow();
};
