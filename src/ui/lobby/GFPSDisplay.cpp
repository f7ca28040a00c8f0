/*
 * Rebuilds the version and latency text on each update, so a changed value shows at the next one.
 * The base update runs even when the label is missing or hidden.
 */
#include "ui/lobby/GFPSDisplay.h"

#include "core/GFormat.h"
#include "engine/widgets/Label.h"
#include "net/KavraEngine.h"
#include "startup/GameVersions.h"

void GFPSDisplay::onShow(const ObjectArray& Param) { GUIWndBase::onShow(Param); }

void GFPSDisplay::onUpdate() {
  GUIWndBase::onUpdate();
  engine::Label* label = m_Label.Get();
  if (!label || !IsVisible()) return;
  KavraEngine* net = KavraEngine::Current();
  label->SetText(GFormat::Format("Ver:{0}.{1} {2} ms", GameVersions::GetClientVersion(),
                                 GameVersions::GetResourceVersion(), net ? net->Latency() : 0));
}
