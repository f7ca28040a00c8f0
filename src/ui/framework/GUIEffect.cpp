/*
 * Plays timed interface effects beside m_Widget, one sequence at a time. Both starts go through
 * Run, which replaces a running sequence. Effects already added stay listed until onClose removes
 * them.
 */
#include "ui/framework/GUIEffect.h"

#include "ui/framework/GUIFxMgr.h"

void GUIEffect::EffectStart() { Run(FlashSequence()); }

void GUIEffect::RandomBoxEffectStart() { Run(ResultSequence()); }

void GUIEffect::Run(engine::Routine routine) {
  if (m_Running) StopCoroutine(mainCoroutine);
  m_Running = true;
  mainCoroutine = StartCoroutine(std::move(routine));
}

void GUIEffect::AddFx(const char* name) {
  GUIFxMgr* fx = GUIFxMgr::Get();
  if (!fx) return;
  // Effects that could not be made are left out; onClose hands the listed ones back to the
  // manager.
  if (auto made = fx->AddFx(m_Widget.Get(), name, false, false, GUIFxMgr::eZLayer::eMax)) m_FxList.push_back(made);
}

void GUIEffect::Complete() {
  if (OnComplete) OnComplete();
}

engine::Routine GUIEffect::FlashSequence() {
  co_await engine::WaitForSeconds{0.4f};
  AddFx("EF_UI_Flash_BG");
  Complete();
  co_await engine::WaitForSeconds{2.0f};
  AddFx("EF_UI_Flash");
  // Cleared at the end so that Run and onClose do not stop a finished coroutine.
  m_Running = false;
}

engine::Routine GUIEffect::ResultSequence() {
  AddFx("EF_UI_Result_01");
  co_await engine::WaitForSeconds{2.5f};
  Complete();
  m_Running = false;
}

void GUIEffect::onClose() {
  if (GUIFxMgr::IsSafe())
    for (const auto& fx : m_FxList) GUIFxMgr::Get()->Remove(fx);
  m_FxList.clear();
  if (m_Running) StopCoroutine(mainCoroutine);
  m_Running = false;
  GUIWndBase::onClose();
}
