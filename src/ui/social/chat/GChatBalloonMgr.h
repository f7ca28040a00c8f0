#pragma once
// GChatBalloonMgr: the one way players open and end their chat balloons. It
// keeps the balloon window of the open field, opened again at every start of
// the open-field mode; without that window no balloon is made (Show answers
// null). Lives for the whole run; main thread only.

#include "core/GSingletoneByClass.h"
#include "engine/Object.h"

class GUIChatBalloon;
class GUIWindowChatBalloon;

class GChatBalloonMgr : public GSingletoneByClass<GChatBalloonMgr> {
 public:
  engine::Ref<GUIWindowChatBalloon> m_Balloon;

  // Opens the balloon window for the field that begins.
  void ModeStart();
  // A new balloon, or null without the window.
  GUIChatBalloon* Show();
  // Gives a balloon back to the window.
  void EndBalloon(GUIChatBalloon* obj);
  void EndAll() {}

 private:
  friend class GSingletoneByClass<GChatBalloonMgr>;
  GChatBalloonMgr() = default;
};
