#pragma once
// The dialogue panel: one line at a time with the speaker's name, the
// speaker's model (the avatar or an NPC) in a 3D picture, a voice clip and the
// six buttons its window shows or hides. The model is rebuilt only when the
// speaker changes; a line without voice keeps the clip that plays. A missing
// avatar or NPC row keeps the previous line and model (with a warning).

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "masterdata/types/Type_Job.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class AudioSource;
}
class GUI3dUITexture;
class GUI3dPlayer;
class GUI3dNpc;
class GUIKavraFont;

class GUIDialogBase : public GUIWndBase {
 public:
  engine::Ref<GUI3dUITexture> m_Speaker3D;
  engine::Ref<GUIKavraFont> m_LabelMainName;
  engine::Ref<GUIKavraFont> m_LabelContext;
  engine::Ref<engine::GameObject> m_PlayerBG;
  engine::Ref<engine::GameObject> m_NpcBG;
  engine::Ref<GUI3dPlayer> m_Player3D;
  engine::Ref<GUI3dNpc> m_Npc3D;
  // An NPC id or the avatar's class value; -1 for none.
  int32_t m_nCurrentSpeakerID = -1;
  engine::Ref<engine::AudioSource> m_Voice;
  engine::Ref<engine::GameObject> m_NextBtn;
  engine::Ref<engine::GameObject> m_AcceptBtn;
  engine::Ref<engine::GameObject> m_CloseBtn;
  engine::Ref<engine::GameObject> m_CallResBtn;
  engine::Ref<engine::GameObject> m_SkipBtn;
  engine::Ref<engine::GameObject> m_DoneBtn;
  BOOST_DESCRIBE_CLASS(GUIDialogBase, (),
                       (m_Speaker3D, m_LabelMainName, m_LabelContext, m_PlayerBG, m_NpcBG, m_NextBtn, m_AcceptBtn,
                        m_CloseBtn, m_CallResBtn, m_SkipBtn, m_DoneBtn),
                       (), ())

  void onInitialize() override;
  void onClose() override;

  // A line of the avatar (its name in the name line).
  void UpdatePlayer(Type_Job job, const std::string& animName, const std::string& script, const std::string& voice);
  // A line of the NPC of the table id (its name and sub-name in the name line).
  void UpdateNpc(int32_t npcID, const std::string& animName, const std::string& script, const std::string& voice);
  // The name line from UI string 70406 with both names; the line as given.
  void UpdateString(const std::string& mainName, const std::string& subName, const std::string& context,
                    const std::string& voice);

 private:
  void ShowBackground(bool player);
  // Stops the clip that plays and starts "Sound/VOICE/<voice>" once; nothing for an empty name.
  void PlayVoice(const std::string& voice);
  void StopVoice();
  void RemoveModel();
};
