#pragma once
// A dialogue part any window may embed: one quest script line with its
// speaker (an NPC of the world, or the avatar) as a 3D model, the speaker's
// name, and the button the line asks for. The buttons answer the receiver
// given with the line (an eSeqType), or, without one, the boolean receiver;
// the call-result button opens the quest reward popup. While an accept line is
// shown further lines are ignored until the part closes. The same speaker on
// consecutive lines keeps its model; only the line's animation plays again.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "stage/quest/eSeqType.h"
#include "ui/framework/GUIWndBase.h"

class GNpc;
class GUI3dNpc;
class GUI3dPlayer;
class GUI3dUITexture;
class GUIKavraFont;

class GUIQuest_Dialog : public GUIWndBase {
 public:
  using eSeqType = Quest::eSeqType;

  engine::Ref<GUIKavraFont> m_SpeakerName;
  engine::Ref<GUIKavraFont> m_SpeakerSubName;
  engine::Ref<GUIKavraFont> m_Content;
  engine::Ref<engine::GameObject> m_NextBtn;
  engine::Ref<engine::GameObject> m_CancelBtn;
  engine::Ref<engine::GameObject> m_AcceptBtn;
  engine::Ref<engine::GameObject> m_CloseBtn;
  engine::Ref<engine::GameObject> m_CallResBtn;
  engine::Ref<engine::GameObject> m_SkipBtn;
  engine::Ref<engine::GameObject> m_DoneBtn;
  engine::Ref<GUI3dUITexture> m_Speaker3D;
  engine::Ref<engine::GameObject> m_AvatarBG;
  engine::Ref<engine::GameObject> m_NpcBG;
  std::string m_FullContext;
  std::function<void(bool)> m_TutoCallBack;
  std::function<void(const std::any&)> m_CallBack;
  engine::Ref<GUI3dPlayer> m_Player3D;
  engine::Ref<GUI3dNpc> m_Npc3D;
  int32_t m_nCurrentSpeakerID = -1;
  float m_DialogSpeed = 1.0f;
  int32_t m_ButtonType = -1;
  BOOST_DESCRIBE_CLASS(GUIQuest_Dialog, (),
                       (m_SpeakerName, m_SpeakerSubName, m_Content, m_NextBtn, m_CancelBtn, m_AcceptBtn, m_CloseBtn,
                        m_CallResBtn, m_SkipBtn, m_DoneBtn, m_Speaker3D, m_AvatarBG, m_NpcBG, m_DialogSpeed),
                       (), ())

  void onInitialize() override;
  void onClose() override;

  // `npc` must be given for a line an NPC speaks.
  void SetInfoData(int32_t questScriptID, GNpc* npc, std::function<void(const std::any&)> callback);

  void On_ClickNext();
  void On_ClickSkip();
  void On_ClickClose();
  void On_ClickCallRes();

 private:
  void Answer(eSeqType seq, bool tutorial);
  void RemoveModel();
};
