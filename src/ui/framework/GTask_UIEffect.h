/*
 * Stores the arguments of one effect request until _DoTask hands them to the effect manager.
 */
#pragma once
// Adds an interface effect beside a widget (GUIFxMgr.AddFx); waits one frame.

#include <string>

#include "core/GTask_Base.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/framework/GUIWindowBase.h"

class GTask_UIEffect : public GTask_Base {
 public:
  GTask_UIEffect(engine::Component* widget, std::string effectName, bool bAttachParent, bool isAttach,
                 GUIWindowBase::eZLayer layer)
      : m_Widget(widget), m_EffectName(std::move(effectName)), m_AttachParent(bAttachParent), m_IsAttach(isAttach), m_Layer(layer) {}

  engine::Routine _DoTask() override;
  std::string DebugString() override;

 private:
  // The task can run later than it was built, so the widget is held by Ref and the name as an
  // owned string.
  engine::Ref<engine::Component> m_Widget;
  std::string m_EffectName;
  bool m_AttachParent, m_IsAttach;
  GUIWindowBase::eZLayer m_Layer;
};
