#include "engine/widgets/InterfaceSystem.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/widgets/InterfaceInput.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Tweener.h"

namespace engine {

InterfaceSystem::InterfaceSystem() : m_input(std::make_unique<InterfaceInput>()) {
  Engine* e = Engine::Current();
  if (!e) return;
  // Input first: this frame's touches and keys, before any game logic runs.
  Input::touchCount();  // the input's own phase work comes first
  m_work.push_back(e->AddPhaseWork(FramePhase::Input, "interface input", [this] { m_input->ProcessFrame(); }, -100));
  // Tween components after the tweening library's tweens.
  m_work.push_back(e->AddPhaseWork(FramePhase::Tweens, "interface tweens", [this] { AdvanceTweeners(); }, 50));
  // Panels last in the late update: the widgets' final state of the frame.
  m_work.push_back(e->AddPhaseWork(FramePhase::LateUpdate, "interface panels", [] { Panel::RefreshAll(); }, 1000));
}

namespace {
// The running engine's state, kept from its first lookup until the state goes
// with its engine: the toolkit asks for it for every widget that comes or goes.
Engine* g_keptEngine = nullptr;
InterfaceSystem* g_kept = nullptr;
}  // namespace

InterfaceSystem::~InterfaceSystem() {
  if (g_kept == this) g_kept = nullptr, g_keptEngine = nullptr;
}

InterfaceSystem& InterfaceSystem::Current() {
  Engine* e = Engine::Current();
  if (e && e == g_keptEngine) return *g_kept;
  InterfaceSystem& state = Engine::CurrentServiceState<InterfaceSystem>();
  if (e) g_keptEngine = e, g_kept = &state;
  return state;
}

void InterfaceSystem::AdvanceTweeners() {
  if (tweeners.empty()) return;
  std::vector<Ref<Tweener>> walk(tweeners.begin(), tweeners.end());
  for (Ref<Tweener>& r : walk)
    if (Tweener* t = r.Get(); t && t->isActiveAndEnabled() && !t->IsDestroying()) t->Advance();
}

}  // namespace engine
