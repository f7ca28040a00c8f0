/*
 * Shows the download progress of the patch page. m_PatchType is true in the initialisation step,
 * when Update and the label text are skipped. Update sets the bar and m_Percent each frame, and
 * SetPathFileName puts that stored percentage into the count label.
 */
#include "ui/lobby/GUIPatch.h"

#include "core/GFormat.h"
#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "startup/GAssetBundleMgr.h"

void GUIPatch::ShowProgress(bool show) {
  if (engine::Label* label = m_PatchCountLabel.Get()) label->gameObject()->SetActive(show);
  if (engine::Slider* bar = m_PatchProcess.Get()) bar->gameObject()->SetActive(show);
}

void GUIPatch::OnEnable() {
  if (engine::Slider* bar = m_PatchProcess.Get()) bar->SetValue(0.0f);
}

void GUIPatch::FadeIn(bool arg) {
  m_PatchType = arg;
  ShowProgress(!arg);
  GUIBIBase::FadeIn(arg);
}

void GUIPatch::FadeOut() {
  ShowProgress(false);
  GUIBIBase::FadeOut();
}

void GUIPatch::Update() {
  if (m_PatchType) return;
  AssetBundles::GAssetBundleMgr* bundles = AssetBundles::GAssetBundleMgr::Get();
  if (!bundles) return;
  const float fraction = bundles->GetPatchProcess();
  if (engine::Slider* bar = m_PatchProcess.Get()) bar->SetValue(fraction);
  // One decimal is kept: a fraction of 0.4567 gives "45.7".
  m_Percent = GFormat::Format("{0:F1}", fraction * 100.0f);
}

void GUIPatch::SetPathFileName(const std::string& /*fileName*/, bool init) {
  // A report with init set switches to the initialisation step; one without it does not switch
  // back, which takes FadeIn(false).
  if (init) {
    m_PatchType = true;
    ShowProgress(false);
  }
  if (m_PatchType) return;
  AssetBundles::GAssetBundleMgr* bundles = AssetBundles::GAssetBundleMgr::Get();
  engine::Label* label = m_PatchCountLabel.Get();
  if (!bundles || !label) return;
  label->SetText(GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Loading_Resources_DawnLoadGuide, m_Percent,
                                                       bundles->m_PatchComplateCount, bundles->m_PatchTotalCount));
}
