#pragma once
// An NPC's quest mark: a looping effect over its head for the quest step it
// offers, follows or completes. A step set before the NPC's model is loaded is
// remembered (IsSafe false) and shown by UpdateState once the model is there.

#include <string>

#include "engine/GameObject.h"
#include "masterdata/types/Type_QuestStep.h"

class GEffect;
class GObject;

class GEmoticonEffectCtrl {
 public:
  static constexpr const char* kStartMark = "Effects/EF_UI_World_Quest_Start";
  static constexpr const char* kProgressMark = "Effects/EF_UI_World_Quest_Standby";
  static constexpr const char* kEndMark = "Effects/EF_UI_World_Quest_End";
  // The head-up layer the mark sits on (Layer_HeadupEffect).

  engine::Ref<GObject> m_Owner;
  engine::Ref<GEffect> m_Effect;
  bool m_IsSafe = false;
  Type_QuestStep CurState = Type_QuestStep::None;

  void Init(GObject* owner) { m_Owner.Reset(owner); }
  void SetQuesState(Type_QuestStep state);
  void UpdateState();
  void ShowEffect(const std::string& effectName);
  void HideEffect();
  void Destory() { HideEffect(); }
  bool IsSafe() const { return m_IsSafe; }
  void ShowNormalEmoticon() {}

 private:
  // Where the mark is attached: the head-mark socket, or its head-up anchor.
  engine::GameObject* AttachPoint(GObject* owner) const;
};
