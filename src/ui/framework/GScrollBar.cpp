/*
 * Watches for the space key every frame, while Start only logs a missing view and Update skips it.
 */
#include "ui/framework/GScrollBar.h"

#include "core/GLog.h"
#include "engine/Input.h"
#include "engine/widgets/ScrollView.h"

void GScrollBar::Start() {
  if (!m_ScrollView) GLog::LogError("ScrollView is Null");
}

void GScrollBar::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
  if (engine::ScrollView* view = m_ScrollView.Get()) view->SetDragAmount(0, 1, false);
}
