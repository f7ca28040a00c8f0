#pragma once
// The floating text's closing: the floating-text manager forgets the text
// and its object goes back to the window manager's recycle pool.

#include "engine/Component.h"
#include "engine/GameObject.h"

class GUIAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Obj;

  void OnCloseUI();
};
