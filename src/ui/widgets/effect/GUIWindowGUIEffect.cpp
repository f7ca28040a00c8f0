/*
 * Shows the effect windows and starts what they play, finding the effect part among the shell's
 * children. The common shell is shown first and its part started afterwards, while a front shell
 * hands its part the effect before the show.
 */
#include "ui/widgets/effect/GUIWindowGUIEffect.h"

#include <utility>

#include "startup/GPathUtil.h"
#include "ui/framework/GUIEffect.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTop.h"

void GUIWindowGUIEffect::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bCoverLowerWindows = true;
  m_bModal = false;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Com_UIEffect"));
  GUIWindow::onCreate();
}

bool GUIWindowGUIEffect::onBack() {
  GUIWindow::onBack();
  return false;
}

void GUIWindowGUIEffectFrontBase::CreateIn(eZLayer layer) {
  m_eZLayer = layer;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Com_UIEffectFront"));
  GUIWindow::onCreate();
}

void GUIWindowGUIEffect::Begin(std::function<void()> onComplete) {
  onShow({});
  if (GUIEffect* effect = GetComponentInChildren<GUIEffect>(true)) {
    // Handed over before the start, so an effect that completes at once already has it.
    effect->SetComplete(std::move(onComplete));
    effect->EffectStart();
  }
}

void GUIWindowGUIEffect::BeginRandomBox(std::function<void()> onComplete) {
  onShow({});
  if (GUIEffect* effect = GetComponentInChildren<GUIEffect>(true)) {
    effect->SetComplete(std::move(onComplete));
    effect->RandomBoxEffectStart();
  }
}

void GUIWindowGUIEffectFrontBase::Begin(const GFrontEffect& effect, std::optional<bool> back) {
  if (back) m_Back = *back;
  // Has to precede onShow, so that the part holds the new effect by the time the window is shown.
  if (IFrontEffectPart* part = GetComponentInChildren<IFrontEffectPart>(true)) part->SetNextEffect(effect);
  GUIWindow::onShow({});
}

bool GUIWindowGUIEffectFrontBase::onBack() {
  const bool result = GUIWindow::onBack();
  // The base onBack has already run here, even when the flag is off and the key is reported as
  // unhandled.
  if (!m_Back) return false;
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(this, false);
  return result;
}
