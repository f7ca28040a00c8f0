#pragma once
// Touch picking of the field: one touch-type object per eTouchType, one of
// them current and registered with the interface's background catcher. The
// game modes Init it when their field is ready (the open field with its own
// type, the battle and tutorial fields with the battle type) and switch it
// off around camera animations (Active); the target-selection guides change
// to a narrow type with callbacks of their own, and End returns to the
// mode's type. Main thread only.

#include <memory>

#include "core/GSingletoneByClass.h"
#include "core/GStateHost.h"
#include "world/touch/GTouchType.h"
#include "world/touch/eTouchType.h"

class GTouchCtrl : public GSingletoneByClass<GTouchCtrl> {
 public:
  // Ends and drops the touch types, makes new ones and begins the default.
  void Init(bool bOpenField);
  // Ends every touch type and drops them.
  void Unregister();
  template <class T>
  void AddState(eTouchType type) {
    m_States.Add<T>(type);
  }
  // Ends the current type and begins the given one with the callbacks; a type
  // Init did not add changes nothing.
  void Change(eTouchType NewType, GTouchType::OnDragStart DragStart = {}, GTouchType::OnDrag Drag = {},
              GTouchType::OnDragEnd DragEnd = {}, GTouchType::OnClick Click = {}, GTouchType::OnPress Press = {},
              GTouchType::OnToolTip ToolTip = {});
  // Back to the mode's default type, without callbacks.
  void End();

  bool GetActive() const { return GetState() && GetState()->Active; }
  void SetActive(bool active) {
    if (GTouchType* state = GetState()) state->Active = active;
  }

  GTouchType* GetState(eTouchType type) const { return m_States.Get(type); }
  GTouchType* GetState() const { return m_States.Current(); }
  GTouchType* GetPreviousState() const { return m_States.Previous(); }
  eTouchType GetStateType() const { return m_States.CurrentKey(); }
  eTouchType GetPreviousStateType() const { return m_States.PreviousKey(); }
  bool IsOpenField() const { return m_bOpenField; }

  void OnDestroyInstance() override;

 private:
  eTouchType DefaultType() const { return m_bOpenField ? eTouchType::OpenField : eTouchType::BattleField; }

  bool m_bOpenField = false;
  GStateHost<eTouchType, GTouchType> m_States;
};
