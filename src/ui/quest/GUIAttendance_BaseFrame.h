#pragma once
// The calendar part of an attendance window. It is shown with exactly four
// parameters: the reward rows (ordered), the attendance type, whether today's
// reward is still unseen, and whether the login notice queue opened it. It
// builds one pooled slot per day, marks the days already received, and on the
// first tap while today's reward is unseen plays the receive effect on today's
// slot (found by its day); the next tap, once the effect has run its 1.5 s,
// closes the window. Closing gives every slot back to the template pool and,
// in the subclasses, clears the "new" badge and completes the notice queue's
// popup. No request is sent.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/framework/GUIWndBase.h"

class GUIAttendance_CommonSlot;
class GUIKavraFont;
namespace engine {
class Grid;
}  // namespace engine

class GUIAttendance_BaseFrame : public GUIWndBase {
 public:
  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<GUIKavraFont> m_Context;  // optional
  engine::Ref<engine::Grid> m_SmallGrid;
  engine::Ref<engine::Grid> m_BigGrid;
  BOOST_DESCRIBE_CLASS(GUIAttendance_BaseFrame, (), (m_Title, m_Context, m_SmallGrid, m_BigGrid), (), ())

  std::vector<engine::Ref<GUIAttendance_CommonSlot>> m_Slots;
  int32_t m_ClearIndex = 10;
  bool m_NotRecived = false;
  bool m_IsSending = false;
  bool m_IsPopUp = false;
  std::string m_PrefabBig;
  std::string m_PrefabSmall;
  std::any m_List;
  bool m_FxEnd = true;
  engine::Coroutine m_FxCoroutine;
  float m_FxTIme = 1.5f;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;

  virtual void Clear();
  virtual void SetTile(int32_t /*type*/) {}
  virtual void InitData(const std::any& /*rows*/) {}
  virtual void UpdateClear() {}
  virtual void On_Click();

  // Bound to the frame's touch area.
  void OnClick() { On_Click(); }

 protected:
  // Takes a slot of `prefab` from the pool under `grid` and fills it; none
  // (with `failure` logged) when the pool has none.
  GUIAttendance_CommonSlot* AddSlot(const std::string& prefab, engine::Grid* grid, const char* failure, int32_t order,
                                    const std::string& script, const std::string& icon);
  bool IsReceived(int32_t order) const;
  // The grid today's slot was placed in.
  virtual engine::Grid* GridOfDay(int32_t order) const;

 private:
  engine::Routine FxWait();
  void StopFx();
};
