#pragma once
// The quest information popup's part: the current quest's name, story, NPC
// portrait and rewards, with a title and notice for a quest that waits to be
// accepted or one under way. Continuing runs the current step in place when the
// player stands in the quest's open field, otherwise asks to go there. Starting
// hands the quest to the quest graph as offered and runs it the same way.
// It also carries the answers of a quest removal (no control sends one).

#include <boost/describe/class.hpp>

#include <cstdint>

#include "ui/quest/GUIQuest_PopupBase.h"

class GUIDoubleSprBtn;

class GUIQuest_PopupInfo : public GUIQuest_PopupBase {
 public:
  engine::Ref<GUIKavraFont> m_Index;
  engine::Ref<GUIKavraFont> m_Context;
  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<GUIKavraFont> m_Question;
  engine::Ref<GUIDoubleSprBtn> m_ActionBtn;
  engine::Ref<engine::GameObject> m_StartBG;
  engine::Ref<engine::GameObject> m_DoBG;
  int32_t m_QuestID = -1;
  int32_t m_OpenField = -1;
  BOOST_DESCRIBE_CLASS(GUIQuest_PopupInfo, (GUIQuest_PopupBase),
                       (m_Index, m_Context, m_Title, m_Question, m_ActionBtn, m_StartBG, m_DoBG), (), ())

  void onInitialize() override;
  void onShow(const ObjectArray& param) override;
  void onClose() override;

  void On_Progress();
  void On_MoveNpc();
  void On_Cancel();

  void ExitSuccess(const std::any& obj);
  void ExitFailed(int32_t code);
};
