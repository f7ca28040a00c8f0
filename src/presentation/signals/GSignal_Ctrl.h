#pragma once
// The signal controller of one character model: the live cue managers of every
// animation set loaded for the model, keyed by animation name; the clip clock
// of the animation the model plays; and, once per frame, the firing of the
// cues that became due, in ascending insert time.
//
// How the world drives it (the model's motion control, or any owner of an
// object with an engine animation):
//   Initialize()                once, when the model is made;
//   AddData(managers, n)        per animation set loaded (GSignal_BkData::DeSerialize);
//   SetOwner(object)            when the model is given to a world object;
//   Change(name, loop)          at every animation start, with the same name;
//   Update()                    once per frame, after the animation step;
//   Exit() / Reset()            when the owner ends the signals / the model is pooled;
//   Destroy()                   when the model is destroyed.
// The clip clock is its own: pausing the animation or changing its speed does
// not move it, and it runs on past the end of a clip that does not loop. In
// authoring mode every operation does nothing. Main thread only.

#include <memory>
#include <string>

#include "engine/Object.h"
#include "presentation/signals/GSignal_BkData.h"
#include "presentation/signals/GSignal_Timer.h"
#include "presentation/signals/eEventType.h"

class GObject;
class GSignal_Manager;
namespace engine {
class AnimationClip;
}

class GSignal_Ctrl {
 public:
  void Initialize();
  void Destroy();
  void AddData(const GSignalManagerMap& data, int preLoadCnt);
  void PreLoad(int loadCnt);
  void SetOwner(GObject* owner);
  void Change(const std::string& animName, bool isLoop);
  // The per-frame firing.
  void Update();
  void Reset();
  void Exit();
  float GetTime() const { return m_IsEdit ? 0.0f : m_NowTime; }
  int GetSignalEventAmount(eEventType type) const;

  // The current animation's cues, or null.
  const std::shared_ptr<GSignal_Manager>& GetCurSignal() const { return m_CurSignal; }
  const GSignalManagerMap& GetData() const { return m_Data; }

  GSignal_Timer m_Timer;
  std::shared_ptr<engine::AnimationClip> m_AnimClip;
  bool m_IsLoop = false;
  float m_NowTime = 0;
  float m_ClipLength = 0;

 private:
  GSignalManagerMap m_Data;
  std::shared_ptr<GSignal_Manager> m_CurSignal;
  engine::Ref<GObject> m_Owner;
  bool m_IsEdit = false;
};
