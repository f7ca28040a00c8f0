/*
 * Presents numbered NPC states from entries that LoadData builds out of table rows. ChangeState
 * selects the entry, StateCall applies its animation, voice, label and button, and a repeating
 * entry then starts InfiState, which waits and calls ChangeState again. Each step of a cycle is
 * thus a new routine, with at most one held in m_InfiState. The model and the voice are held by
 * references that can become empty, so they are looked up and tested at each use.
 */
#include "ui/hud/GUIStateMessenger.h"

#include <array>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "core/GUtil_Random.h"
#include "engine/audio/AudioSource.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Npc_Contents.h"
#include "net/protocol/GPlayerData.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"
#include "world/npcs/GNpc.h"

void GUIStateMessenger::onInitialize() {
  GUIWndBase::onInitialize();
  LoadData(m_TargetIndex);
  for (const engine::Ref<engine::GameObject>& button : m_Buttons) {
    engine::GameObject* go = button.Get();
    // An entry is added even for a missing button or caption, because StateCall uses one index for
    // both m_Buttons and m_ButtonsContext.
    m_ButtonsContext.emplace_back(go ? go->GetComponentInChildren<GUIKavraFont>(true) : nullptr);
  }
}

void GUIStateMessenger::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  if (m_Speaker3D.Get()) RemoveModel();
}

void GUIStateMessenger::onClose() {
  GUIWndBase::onClose();
  StopVoice();
  RemoveModel();
}

void GUIStateMessenger::LoadData(int32_t npctableID) {
  if (!m_MainData.empty()) return;
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  for (const DBC_Npc_Contents* row : DBC_Npc_Contents::PanelEntries(npctableID)) {
    // LabelIdx, ButtonIdx, ButtonContext and Repetion are not read from the table. A loaded state
    // therefore writes to label 0, hides all buttons and does not repeat until a subclass changes
    // its entry.
    GSimpleStateUIData data;
    data.AnimName = row->NpcAni;
    data.LoopAnim = row->NpcAniLoop;
    data.EffectSound = row->EffectSound;
    data.LabelContext = texts ? texts->FindByUIString(static_cast<Type_UIGameString>(row->UIGameString)) : "";
    if (row->NamesCharacter()) {
      const GPlayerData* avatar = GAvatar::FindPlayerData();
      // Without an avatar the name is filled in as empty text.
      data.LabelContext = GFormat::Format(data.LabelContext, avatar ? avatar->Name : std::string());
    }
    m_MainData.try_emplace(static_cast<Type_NpcState>(row->NpcState)).first->second = std::move(data);
  }
}

const GUIStateMessenger::GSimpleStateUIData* GUIStateMessenger::Entry(Type_NpcState state) const {
  auto it = m_MainData.find(state);
  return it == m_MainData.end() ? nullptr : &it->second;
}

void GUIStateMessenger::ChangeState(Type_NpcState state, float waitTime) {
  if (m_MainData.empty()) {
    GLog::LogWarning("State Cnt is 0. Table Check");
    return;
  }
  if (state != Type_NpcState::Max) m_CurState = state;
  StateCall();
  // The previous timer is stopped whether or not the new state repeats, otherwise it would later
  // move the panel on from a state that should stay.
  if (m_InfiState) {
    StopCoroutine(m_InfiState);
    m_InfiState = {};
  }
  const GSimpleStateUIData* entry = Entry(m_CurState);
  if (entry && entry->Repetion) m_InfiState = StartCoroutine(InfiState(waitTime));
}

void GUIStateMessenger::StateCall() {
  if (m_CurState == Type_NpcState::None || m_MainData.empty()) return;
  const GSimpleStateUIData* e = Entry(m_CurState);
  if (!e) return;

  if (!e->AnimName.empty()) {
    GUI3dNpc* model = m_Npc3D.Get();
    // The model is made only when an animation needs it, and again after RemoveModel has cleared
    // the reference. If it cannot be made, the sound, label and button are still applied.
    if (!model) {
      GUI3dRenderMgr* renders = GUI3dRenderMgr::Get();
      GUI3dUITexture* texture = m_Speaker3D.Get();
      if (renders && texture) model = renders->AddNpc(GNpc::IndexToNpcData(m_TargetIndex), texture, true);
      m_Npc3D.Reset(model);
    }
    if (model) PlayOnce(model, e->AnimName);
  }

  if (!e->EffectSound.empty()) {
    // Stops the previous clip so two voices do not overlap. A state without a sound skips this
    // block and lets the earlier clip finish.
    StopVoice();
    GSoundMgr* sounds = GSoundMgr::Get();
    GPathUtil* paths = GPathUtil::Get();
    if (sounds && paths) m_Voice.Reset(sounds->Play(paths->BuildSoundVoice(e->EffectSound), false, -1.0f));
  }

  const auto labelCount = static_cast<int32_t>(m_Labels.size());
  if (e->LabelIdx >= 0) {
    if (e->LabelIdx < labelCount) {
      if (GUIKavraFont* label = m_Labels[static_cast<size_t>(e->LabelIdx)].Get()) label->SetText(e->LabelContext);
      // The text above is written on every call, but visibility changes only with the index: going
      // from label 0 to label 2 hides all labels and then shows label 2.
      if (e->LabelIdx != m_CurLabelIdx) {
        for (const auto& label : m_Labels)
          if (label) label->gameObject()->SetActive(false);
        if (GUIKavraFont* label = m_Labels[static_cast<size_t>(e->LabelIdx)].Get()) label->gameObject()->SetActive(true);
        m_CurLabelIdx = e->LabelIdx;
      }
    }
  } else if (e->LabelIdx <= -2) {
    for (const auto& label : m_Labels)
      if (label) label->gameObject()->SetActive(false);
  }

  // Showing a button leaves the others as they are, so states with ButtonIdx 0 and then 1 leave
  // both visible until a state with -2 hides them. The two lists are checked separately, as their
  // lengths may differ.
  if (e->ButtonIdx >= 0) {
    const auto index = static_cast<size_t>(e->ButtonIdx);
    if (index < m_ButtonsContext.size())
      if (GUIKavraFont* caption = m_ButtonsContext[index].Get()) caption->SetText(e->ButtonContext);
    if (index < m_Buttons.size())
      if (engine::GameObject* button = m_Buttons[index].Get()) button->SetActive(true);
  } else if (e->ButtonIdx == -2) {
    for (const auto& button : m_Buttons)
      if (button) button->SetActive(false);
  }
}

void GUIStateMessenger::PlayOnce(GUI3dNpc* model, const std::string& animName) {
  // The callback can arrive after this panel is gone, so it captures a reference it can test
  // instead of a bare this.
  engine::Ref<GUIStateMessenger> self(this);
  model->ChangeMotionByString(animName, false, [self](bool loop) {
    if (self) self->CallLoopAnim(loop);
  });
}

void GUIStateMessenger::CallLoopAnim(bool /*loop*/) {
  // Looks up the state current when the animation ends, not the one that started it; after a
  // change in between, the newer state's loop is played.
  const GSimpleStateUIData* e = Entry(m_CurState);
  if (GUI3dNpc* model = m_Npc3D.Get(); model && e) model->ChangeMotionByString(e->LoopAnim, true);
}

engine::Routine GUIStateMessenger::InfiState(float time) {
  co_await engine::WaitForSeconds{time};
  // This routine ends here: the state change below must not stop it.
  m_InfiState = {};
  // If states 3, 4 and 5 repeat, 3 leads to 4 and 4 to 5. After 5 there is no repeating state 6,
  // so the search below returns to the first repeating entry.
  auto next = static_cast<Type_NpcState>(static_cast<int32_t>(m_CurState) + 1);
  const GSimpleStateUIData* following = Entry(next);
  if (following && following->Repetion) {
    m_CurState = next;
  } else {
    for (const auto& [key, data] : m_MainData) {
      if (!data.Repetion) continue;
      m_CurState = key;
      next = key;
      break;
    }
  }
  // Passing the same time on keeps the period; ChangeState starts the next timer if the entered
  // state repeats.
  ChangeState(next, time);
}

void GUIStateMessenger::OnChangeAnimation() {
  static constexpr std::array<const char*, 5> kAnims = {"Common_Emotion_Hear_01", "Common_Emotion_Hear_02",
                                                        "Common_Emotion_Speak", "World_Move_Walk", "World_Stand"};
  GUI3dNpc* model = m_Npc3D.Get();
  if (!model) return;
  // The bound 5 must stay equal to the number of names in kAnims. No callback is given, so the
  // state's LoopAnim does not follow this motion.
  model->ChangeMotionByString(kAnims[static_cast<size_t>(GUtil::Random(0, 5))], false);
}

void GUIStateMessenger::StopVoice() {
  if (engine::AudioSource* voice = m_Voice.Get())
    if (GSoundMgr* sounds = GSoundMgr::Get()) sounds->Stop(voice);
  // Cleared even when the sound manager is gone, so no stale voice is kept.
  m_Voice.Reset(nullptr);
}

void GUIStateMessenger::RemoveModel() {
  if (GUI3dUITexture* texture = m_Speaker3D.Get())
    if (GUI3dRenderMgr* renders = GUI3dRenderMgr::Get()) renders->RemoveRender(texture);
  // RemoveRender works by texture, so the model reference is cleared separately; StateCall takes
  // an empty one as the sign to build a new model.
  m_Npc3D.Reset(nullptr);
}
