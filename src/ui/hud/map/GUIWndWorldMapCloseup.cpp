/*
 * Hosts the close-up part and relays to it: SetInfo passes on the field id, and GetTweenAlpha
 * hands out the tween on the part's own object for the caller to play.
 */
#include "ui/hud/map/GUIWndWorldMapCloseup.h"

#include "engine/widgets/TweenAlpha.h"
#include "startup/GPathUtil.h"
#include "ui/framework/PrefabName.h"
#include "ui/hud/map/GUIWorldMapCloseup.h"

void GUIWndWorldMapCloseup::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(ToString(PrefabName::WorldMapCloseup))};
  GUIWindow::onCreate();
  m_Closeup.Reset(GetChildWnd<GUIWorldMapCloseup>());
}

bool GUIWndWorldMapCloseup::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return false;
}

void GUIWndWorldMapCloseup::SetInfo(int32_t id) {
  // Repeats the lookup if onCreate found no part; GetTweenAlpha depends on the result too.
  if (!m_Closeup.Get()) m_Closeup.Reset(GetChildWnd<GUIWorldMapCloseup>());
  if (GUIWorldMapCloseup* part = m_Closeup.Get()) part->SetInfo(id);
}

engine::TweenAlpha* GUIWndWorldMapCloseup::GetTweenAlpha() const {
  const GUIWorldMapCloseup* part = m_Closeup.Get();
  return part ? part->gameObject()->GetComponent<engine::TweenAlpha>() : nullptr;
}
