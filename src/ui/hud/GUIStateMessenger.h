#pragma once
// The talking-NPC panel of the NPC service windows: an NPC model, a few
// labels and buttons, driven by the numbered states of one NPC.
//
// Contract:
// - The states of NPC m_TargetIndex are loaded from the NPC contents table in
//   the initialise hook (the first row of a state wins; a row that names the
//   character gets the avatar's name in "{0}"); subclasses choose the NPC
//   before the base initialisation. Once loaded, the states stay for the life
//   of the part: LoadData with another NPC changes nothing. Subclasses may
//   change entries of m_MainData (buttons, repetition) after loading.
// - ChangeState enters a state and presents it (model animation, voice clip,
//   label, button); Max re-enters the current state. A state whose entry
//   repeats starts the repetition timer: after `waitTime` seconds the next
//   repeating state (by number, else the first repeating one in load order)
//   is entered, so consecutive repeating states play in a cycle.
// - The model is made on the first state with an animation after each show;
//   showing and closing give it back (closing also stops the voice). States,
//   the current state and the shown label survive closing.
// - Subclasses override On_Click, the panel button's action, and read
//   CurState to decide. Main thread only.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "masterdata/types/Type_NpcState.h"
#include "core/codec/GOrderedMap.h"
#include "ui/framework/GUIWndBase.h"

class GUI3dNpc;
class GUI3dUITexture;
class GUIKavraFont;
namespace engine {
class AudioSource;
}

class GUIStateMessenger : public GUIWndBase {
 public:
  // One state's presentation. LabelIdx: the label that shows the line; -1
  // leaves the labels alone, -2 or below hides them all. ButtonIdx: the button
  // to show; -2 hides them all, other negatives leave them alone.
  struct GSimpleStateUIData {
    int32_t LabelIdx = 0;
    int32_t ButtonIdx = -2;
    std::string AnimName;
    std::string LoopAnim;
    std::string LabelContext;
    std::string ButtonContext;
    bool Repetion = false;
    std::string EffectSound;
  };

  std::vector<engine::Ref<GUIKavraFont>> m_Labels;
  std::vector<engine::Ref<engine::GameObject>> m_Buttons;
  engine::Ref<GUI3dUITexture> m_Speaker3D;
  BOOST_DESCRIBE_CLASS(GUIStateMessenger, (), (m_Labels, m_Buttons, m_Speaker3D), (), ())

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;

  // Loads the states of one NPC; nothing when states are loaded already.
  void LoadData(int32_t npctableID);
  // Enters a state (Max: the current one again) and presents it; `waitTime`
  // is the period of a repeating state.
  void ChangeState(Type_NpcState state, float waitTime);
  // Presents the current state; nothing for None or a state without an entry.
  void StateCall();
  // The end of a state's animation: the model loops the state's LoopAnim.
  void CallLoopAnim(bool loop);
  // The repetition timer: waits, then enters the next repeating state.
  engine::Routine InfiState(float time);

  // The panel button's action; the base does nothing.
  virtual void On_Click() {}
  // A random emotion or idle animation on the model, once; nothing without one.
  virtual void OnChangeAnimation();

  Type_NpcState CurState() const { return m_CurState; }
  // Sets the current state without presenting it.
  void SetCurState(Type_NpcState state) { m_CurState = state; }
  const GOrderedMap<Type_NpcState, GSimpleStateUIData>& MainData() const { return m_MainData; }
  int32_t CurLabelIdx() const { return m_CurLabelIdx; }
  GUI3dNpc* Npc3D() const { return m_Npc3D.Get(); }
  engine::AudioSource* Voice() const { return m_Voice.Get(); }
  bool IsRepeating() const { return m_InfiState && !m_InfiState.IsDone(); }

 protected:
  // The NPC's states, in load order.
  GOrderedMap<Type_NpcState, GSimpleStateUIData> m_MainData;
  // The caption label of each button, in the order of m_Buttons.
  std::vector<engine::Ref<GUIKavraFont>> m_ButtonsContext;
  int32_t m_TargetIndex = 0;

 private:
  const GSimpleStateUIData* Entry(Type_NpcState state) const;
  void PlayOnce(GUI3dNpc* model, const std::string& animName);
  void StopVoice();
  void RemoveModel();

  int32_t m_CurLabelIdx = 0;
  engine::Ref<GUI3dNpc> m_Npc3D;
  engine::Coroutine m_InfiState;
  engine::Ref<engine::AudioSource> m_Voice;
  Type_NpcState m_CurState = Type_NpcState::None;
};
