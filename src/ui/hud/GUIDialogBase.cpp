/*
 * Presents dialogue lines with a speaker's model, name and voice. UpdatePlayer and UpdateNpc
 * follow the same path: look up the speaker, switch the background, start the voice, rebuild the
 * model if the speaker changed, play the line's motion and fill the labels through UpdateString.
 * They share one picture and one speaker id, so either speaker replaces the other. onClose resets
 * this state for the next opening.
 */
#include "ui/hud/GUIDialogBase.h"

#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "engine/audio/AudioSource.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/types/Type_UIGameString.h"
#include "presentation/sound/GSoundMgr.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dPlayer.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"
#include "world/npcs/GNpc.h"

void GUIDialogBase::onInitialize() {
  GUIWndBase::onInitialize();
  GUtil::UGIsNull(m_Speaker3D, "m_Speaker3D");
  GUtil::UGIsNull(m_LabelMainName, "m_LabelMainName");
  GUtil::UGIsNull(m_LabelContext, "m_LabelContext");
}

void GUIDialogBase::onClose() {
  StopVoice();
  // Without this reset, the same speaker in the next dialogue would count as unchanged and get no
  // model, since RemoveModel takes the present one away.
  m_nCurrentSpeakerID = -1;
  GUIWndBase::onClose();
  RemoveModel();
}

void GUIDialogBase::UpdatePlayer(Type_Job job, const std::string& animName, const std::string& script,
                                 const std::string& voice) {
  GAvatar* avatar = GAvatar::IsCreated() ? GAvatar::Get() : nullptr;
  // Tested before anything is touched, so a failed call does not mix a new background or voice
  // with the old line.
  if (!avatar) {
    GLog::LogWarning("Avatar is Null");
    return;
  }
  ShowBackground(true);
  PlayVoice(voice);
  // The class value serves as the speaker id. Further lines of the same speaker skip this block
  // and keep the model with its present motion.
  if (static_cast<int32_t>(job) != m_nCurrentSpeakerID) {
    m_nCurrentSpeakerID = static_cast<int32_t>(job);
    // Clears the picture before the new model is added to it, whichever kind of speaker was there.
    RemoveModel();
    GUI3dRenderMgr* renders = GUI3dRenderMgr::Get();
    GUI3dPlayer* model = renders ? renders->AddPlayer(avatar->GetPlayerData(), m_Speaker3D.Get(), true) : nullptr;
    m_Player3D.Reset(model);
    if (model) model->ChangeMotion(GPlayerAnimName::eAnim::World_Stand, true);
  }
  // Outside the speaker test, so a named motion also plays on a model that was kept; an empty name
  // leaves the motion alone.
  if (!animName.empty())
    if (GUI3dPlayer* model = m_Player3D.Get()) model->ChangeMotionByString(animName, false);
  UpdateString(avatar->GetPlayerName(), "", script, "");
}

void GUIDialogBase::UpdateNpc(int32_t npcID, const std::string& animName, const std::string& script,
                              const std::string& voice) {
  // The table row supplies both names below, so an id without a row stops here, before the panel
  // changes.
  const DBC_Npc* row = DBC_Npc::GetById(npcID);
  if (!row) {
    GLog::LogWarning("npc is Null");
    return;
  }
  ShowBackground(false);
  PlayVoice(voice);
  // For lines by NPC 12, 12 and 15, the model is built for the first and the third; the second
  // only changes motion, voice and text.
  if (npcID != m_nCurrentSpeakerID) {
    m_nCurrentSpeakerID = npcID;
    RemoveModel();
    GUI3dRenderMgr* renders = GUI3dRenderMgr::Get();
    GUI3dNpc* model = renders ? renders->AddNpc(GNpc::IndexToNpcData(npcID), m_Speaker3D.Get(), true) : nullptr;
    m_Npc3D.Reset(model);
    if (model) model->ChangeMotion(GNpcAnimName::eAnim::Common_Emotion_Stand, true);
  }
  if (!animName.empty())
    if (GUI3dNpc* model = m_Npc3D.Get()) model->ChangeMotionByString(animName, false);
  UpdateString(row->NPCName(), row->SubName(), script, "");
}

// Both callers pass an empty voice, because PlayVoice has already dealt with the clip; the
// parameter is not used here.
void GUIDialogBase::UpdateString(const std::string& mainName, const std::string& subName, const std::string& context,
                                 const std::string& /*voice*/) {
  if (GUIKavraFont* name = m_LabelMainName.Get()) name->SetText(Type_UIGameString::Quest_Dialog_NPCName, mainName, subName);
  if (GUIKavraFont* line = m_LabelContext.Get()) line->SetText(context);
}

// The two backgrounds are switched as a pair, so one is on while the other is off.
void GUIDialogBase::ShowBackground(bool player) {
  if (engine::GameObject* bg = m_PlayerBG.Get()) bg->SetActive(player);
  if (engine::GameObject* bg = m_NpcBG.Get()) bg->SetActive(!player);
}

void GUIDialogBase::PlayVoice(const std::string& voice) {
  // Returns before StopVoice, which is why a line without a voice lets the previous clip play on.
  if (voice.empty()) return;
  StopVoice();
  GSoundMgr* sounds = GSoundMgr::Get();
  // Without a sound manager the reference becomes empty, and a later StopVoice has nothing to
  // stop.
  m_Voice.Reset(sounds ? sounds->Play("Sound/VOICE/" + voice, false, -1.0f) : nullptr);
}

void GUIDialogBase::StopVoice() {
  if (engine::AudioSource* clip = m_Voice.Get())
    if (GSoundMgr* sounds = GSoundMgr::Get()) sounds->Stop(clip);
  m_Voice.Reset();
}

// The render is removed by its picture, not by its model, so one call serves both kinds of
// speaker. Both references are then cleared, so that no later motion goes to a removed model.
void GUIDialogBase::RemoveModel() {
  if (GUI3dRenderMgr* renders = GUI3dRenderMgr::Get()) renders->RemoveRender(m_Speaker3D.Get());
  m_Player3D.Reset();
  m_Npc3D.Reset();
}
