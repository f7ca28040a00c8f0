#pragma once
// The motion control of a character model: joins the model's animation
// component to its animation control (GAnimCtrl), which starts, cross-fades,
// pauses and times the clips. Created with the model and owned by it; its
// owner is the world object that holds the model, set while it does.
//
// The animation sets a model loads on demand and the signal cues of the
// playing clip belong here too; they are not joined yet: the model plays the
// clips its own animation component holds, and a request for a clip it lacks
// fails (GAnimCtrl warns). Main thread only.

#include <memory>
#include <string>

#include "presentation/signals/eEventType.h"
#include "world/animation/GAnimCtrl.h"

class GObject;

class GMotionCtrl {
 public:
  bool Create(engine::Animation* animation);
  void Destroy();
  bool SetOwner(GObject* owner);
  GObject* GetOwner() const { return m_Owner; }
  void Reset();
  void OnAllocItem() { Reset(); }
  void OnFreeItem();
  void Update();
  void OnCreateResource() {}
  void OnModeChange() {}
  void PreLoadAnimation(const std::string& /*setName*/) {}
  void SetPause(bool isPause);
  void CullModeAlwaysOn();
  void CullModeAlwaysOff();
  engine::Animation* GetAnimation() const;
  bool ChangeAnimation(const GAnimPlayInfo& info);
  std::shared_ptr<engine::AnimationClip> GetAnimClip(const GAnimPlayInfo& info) const;
  int GetSignalEventAmount(eEventType /*type*/) const { return 0; }
  void ExitSignal() {}
  float GetSignalTime() const { return 0; }

  GAnimCtrl& GetAnimCtrl() { return m_AnimCtrl; }

 private:
  GObject* m_Owner = nullptr;
  GAnimCtrl m_AnimCtrl;
};
