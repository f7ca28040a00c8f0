/*
 * Requests the effect once, then yields for a frame; without an effect manager only the wait
 * remains.
 */
#include "ui/framework/GTask_UIEffect.h"

#include "core/GFormat.h"
#include "ui/framework/GUIFxMgr.h"

engine::Routine GTask_UIEffect::_DoTask() {
  if (GUIFxMgr* fx = GUIFxMgr::Get()) fx->AddFx(m_Widget.Get(), m_EffectName, m_AttachParent, m_IsAttach, m_Layer);
  co_await engine::NextFrame{};
}

std::string GTask_UIEffect::DebugString() { return GFormat::Format("GTask_UIEffect(), m_EffectName={0}", m_EffectName); }
