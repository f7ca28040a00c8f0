#pragma once
// The full chat window's content: the lines of the current channel (newest
// at the bottom), the six channel buttons with their "new" marks and the
// party and guild overlays, the input and the emoticon panel. While shown it
// follows the chat model: a new line or a channel change lists again at the
// end of the frame, once however many lines arrived in it. The model keeps
// the log and the channel while the window is closed.

#include <boost/describe/class.hpp>

#include <vector>

#include "net/protocol/records/SocialMessages.h"
#include "ui/social/chat/GChatInputBase.h"

class GChat_ButtonGroup;
class GUIScrollView;

class GChatWindow : public GChatInputBase {
 public:
  engine::Ref<GUIScrollView> ScrollView;
  engine::Ref<GChat_ButtonGroup> FilterButtonGroup;
  BOOST_DESCRIBE_CLASS(GChatWindow, (GChatInputBase), (ScrollView, FilterButtonGroup), (), ())

  // The lines now listed, oldest first.
  std::vector<NDChatReponse> list;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void onDestory() override;
  void onLateUpdate() override;

  void RefreshData();
  void CheckNewMark();
  void ChangeItem(engine::GameObject* obj, int wrapIndex, int realIndex);
  void OnEnd();
  void OnLocal();
  void OnWhisper();
  void OnParty();
  void OnPartyReject();
  void OnGuild();
  void OnGuildReject();
  void OnBattle();
  void OnSystem();

 private:
  void Unsubscribe();
  // The model's completion event: the list is due again.
  void OnChatChanged() { m_RefreshDue = true; }
  bool m_Listening = false;
  bool m_RefreshDue = false;
};
