/*
 * Shows one quest script line with its speaker and passes the player's answer to a receiver.
 * SetInfoData() looks up the row, sets the buttons, swaps the 3D model if the speaker changed, and
 * stores receiver and text last. The click handlers go through Answer(), except the call-result
 * one. Button type, speaker id and model references carry over from line to line, and onClose()
 * resets them.
 */
#include "ui/quest/GUIQuest_Dialog.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_Quest_EpicScript.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dPlayer.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/framework/GUIMgr.h"
#include "ui/quest/GUIQuestEpicPopUpWindow.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"
#include "world/npcs/GNpc.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* o = go.Get()) o->SetActive(shown);
}
void SetText(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}
}  // namespace

void GUIQuest_Dialog::onInitialize() {
  GUIWndBase::onInitialize();
  GUtil::UGIsNull(m_SpeakerName, "m_NpcName");
  GUtil::UGIsNull(m_Content, "m_Content");
  GUtil::UGIsNull(m_DoneBtn, "m_DoneBtn");
  GUtil::UGIsNull(m_NextBtn, "m_NextBtn");
  GUtil::UGIsNull(m_CancelBtn, "m_CancelBtn");
  GUtil::UGIsNull(m_AcceptBtn, "m_AcceptBtn");
  GUtil::UGIsNull(m_CloseBtn, "m_CloseBtn");
  GUtil::UGIsNull(m_CallResBtn, "m_CallResBtn");
  GUtil::UGIsNull(m_Speaker3D, "m_Npc3D");
}

void GUIQuest_Dialog::onClose() {
  // Speaker 0 means the avatar, so -1 is used for nobody; the next line then always builds a
  // model.
  m_nCurrentSpeakerID = -1;
  RemoveModel();
  m_CallBack = nullptr;
  m_TutoCallBack = nullptr;
  // Lifts the block an accept line (type 2) puts on SetInfoData().
  m_ButtonType = -1;
  GUIWndBase::onClose();
}

// Both speaker kinds are drawn into the same m_Speaker3D, so its render is removed and both
// references are cleared, whichever was in use.
void GUIQuest_Dialog::RemoveModel() {
  if (GUI3dRenderMgr* renders = GUI3dRenderMgr::Get()) renders->RemoveRender(m_Speaker3D.Get());
  m_Player3D.Reset();
  m_Npc3D.Reset();
}

// Loads one script line. The avatar speaks when the row's Speaker is 0, otherwise the NPC with
// that id. An empty callback is allowed: the answers then go to m_TutoCallBack.
void GUIQuest_Dialog::SetInfoData(int32_t questScriptID, GNpc* npc, std::function<void(const std::any&)> callback) {
  // An accept line waits for the player's decision, so a later line must not replace it.
  if (m_ButtonType == 2) return;
  const DBC_Quest_EpicScript* row = DBC_Quest_EpicScript::GetById(questScriptID);
  if (!row) {
    GLog::LogWarning("This Table ID is Not Invaliable. ID :{0}", questScriptID);
    return;
  }
  SetShown(m_NextBtn, false);
  SetShown(m_AcceptBtn, false);
  SetShown(m_CallResBtn, false);
  SetShown(m_DoneBtn, false);
  SetShown(m_CloseBtn, true);
  m_ButtonType = row->QuestButtontype;
  // The cancel button is not among those reset above, so each known type sets it; only the accept
  // line shows it.
  switch (m_ButtonType) {
    case 1: SetShown(m_NextBtn, true); SetShown(m_CancelBtn, false); break;
    case 2: SetShown(m_AcceptBtn, true); SetShown(m_CancelBtn, true); break;
    case 3: SetShown(m_DoneBtn, true); SetShown(m_CancelBtn, false); break;
    case 4: SetShown(m_CallResBtn, true); SetShown(m_CancelBtn, false); break;
    default: GLog::LogWarning("Button Type is wrong"); break;
  }

  GUI3dRenderMgr* renders = GUI3dRenderMgr::Get();
  const std::string playerName = GAvatar::IsCreated() ? GAvatar::Get()->GetPlayerName() : std::string();
  if (row->Speaker != 0) {
    // The NPC only has to be present; name and model are taken from the row's Speaker id, not from
    // this object.
    if (!npc) {
      GLog::LogWarning("npc is Null");
      return;
    }
    const DBC_Npc* npcRow = DBC_Npc::GetById(row->Speaker);
    SetText(m_SpeakerName, npcRow ? npcRow->NPCName() : std::string());
    SetText(m_SpeakerSubName, npcRow ? npcRow->SubName() : std::string());
    // With speakers 12, 12, 0 the model is built for the first line, kept for the second and
    // replaced by the avatar for the third. Testing the reference as well means that a model that
    // could not be made is tried again on the next line.
    if (row->Speaker != m_nCurrentSpeakerID || !m_Npc3D.Get()) {
      RemoveModel();
      GUI3dNpc* model =
          renders ? renders->AddNpc(GNpc::IndexToNpcData(row->Speaker), m_Speaker3D.Get(), true) : nullptr;
      m_Npc3D.Reset(model);
      if (model) model->ChangeMotion(GNpcAnimName::eAnim::World_Stand, true);
      m_nCurrentSpeakerID = row->Speaker;
    }
    // The standing motion set above is requested with true, the line's own animation with false;
    // it is requested for a kept model too.
    if (!row->Animation.empty())
      if (GUI3dNpc* model = m_Npc3D.Get()) model->ChangeMotionByString(row->Animation, false);
    SetShown(m_NpcBG, true);
    SetShown(m_AvatarBG, false);
  } else {
    SetText(m_SpeakerName, playerName);
    SetText(m_SpeakerSubName, "");
    if (row->Speaker != m_nCurrentSpeakerID || !m_Player3D.Get()) {
      RemoveModel();
      GUI3dPlayer* model = renders && GAvatar::IsCreated()
                               ? renders->AddPlayer(GAvatar::Get()->GetPlayerData(), m_Speaker3D.Get(), true)
                               : nullptr;
      m_Player3D.Reset(model);
      if (model) model->ChangeMotion(GPlayerAnimName::eAnim::Common_Emotion_Stand, true);
      m_nCurrentSpeakerID = row->Speaker;
    }
    if (!row->Animation.empty())
      if (GUI3dPlayer* model = m_Player3D.Get()) model->ChangeMotionByString(row->Animation, false);
    SetShown(m_AvatarBG, true);
    SetShown(m_NpcBG, false);
  }
  m_CallBack = std::move(callback);
  // Only script type 1 has the player's name put in: "Hello {0}" with the name Ann becomes "Hello
  // Ann". Other types are shown as they stand, so braces in them stay untouched.
  m_FullContext = row->ScriptType == 1 ? GFormat::Format(row->Script(), playerName) : row->Script();
  SetText(m_Content, m_FullContext);
}

// One receiver at most is called, and m_CallBack goes first. It is called through a local copy,
// because the receiver may set the next line or close the part, which changes the member during
// the call.
void GUIQuest_Dialog::Answer(eSeqType seq, bool tutorial) {
  if (m_CallBack) {
    auto callback = m_CallBack;
    callback(seq);
  } else if (m_TutoCallBack) {
    auto callback = m_TutoCallBack;
    callback(tutorial);
  }
}

void GUIQuest_Dialog::On_ClickNext() { Answer(eSeqType::Ok, true); }
// Skip is the one answer that gives the boolean receiver false; next and close both give true.
void GUIQuest_Dialog::On_ClickSkip() { Answer(eSeqType::Skip, false); }
void GUIQuest_Dialog::On_ClickClose() { Answer(eSeqType::Cancel, true); }

// Opens the popup without answering a receiver, and leaves this part open.
void GUIQuest_Dialog::On_ClickCallRes() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUI<GUIQuestEpicResultWindow>();
}
