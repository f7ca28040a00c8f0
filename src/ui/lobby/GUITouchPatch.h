#pragma once
// A touch-to-patch page: its prompt shows until the first touch; later touches
// do nothing. The launcher holds no such page.

#include <boost/describe/class.hpp>

#include "engine/GameObject.h"
#include "ui/lobby/GUIBIBase.h"

class GUITouchPatch : public GUIBIBase {
 public:
  void Awake() override;
  void OnPatchTouch();
  bool IsPatchTouch() const { return m_bPatchTouch; }

  engine::Ref<engine::GameObject> m_TouchPatch;
  BOOST_DESCRIBE_CLASS(GUITouchPatch, (), (m_TouchPatch), (), ())

 private:
  bool m_bPatchTouch = true;
};
