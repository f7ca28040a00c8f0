#pragma once
// The talking-NPC panel of the NPC service windows: the states of one NPC
// (m_TargetIndex), loaded from the NPC contents table in the initialise hook,
// and the current state. Subclasses choose the NPC before the base
// initialisation and override On_Click, the panel button's action, reading
// CurState to decide.
//
// This is the part of the panel its subclasses build on: the states' texts
// and animation names are loaded as the table gives them (the first row of a
// state wins; a row that names the character gets the avatar's name in "{0}").
// Presenting a state (model, sound, labels, buttons, the repetition timer) is
// the head-up display's.

#include <cstdint>
#include <map>
#include <string>

#include "masterdata/types/Type_NpcState.h"
#include "ui/framework/GUIWndBase.h"

class GUIStateMessenger : public GUIWndBase {
 public:
  // One state's presentation, as loaded from the table.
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

  void onInitialize() override;
  // Loads the states of one NPC; nothing when states are loaded already.
  void LoadData(int32_t npctableID);
  virtual void On_Click() {}

  Type_NpcState CurState() const { return m_CurState; }
  void SetCurState(Type_NpcState state) { m_CurState = state; }
  const std::map<Type_NpcState, GSimpleStateUIData>& MainData() const { return m_MainData; }

 protected:
  std::map<Type_NpcState, GSimpleStateUIData> m_MainData;
  int32_t m_TargetIndex = 0;

 private:
  Type_NpcState m_CurState = Type_NpcState::None;
};
