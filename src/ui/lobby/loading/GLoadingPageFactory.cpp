/*
 * Turns a loading type into a window name, and the name into an open window. The card type goes
 * through a random draw, other types through WindowOf; both routes end in CreateInstanceGUI, which
 * carries the callback to the window's Begin.
 */
#include "ui/lobby/loading/GLoadingPageFactory.h"

#include "ui/framework/GUIMgr.h"
#include "ui/lobby/loading/GUILoadingBase.h"
#include "ui/lobby/loading/GUIWndArenaLoading.h"
#include "ui/lobby/loading/GUIWndCardLoading.h"
#include "ui/lobby/loading/GUIWndCardLoadingAwaken.h"
#include "ui/lobby/loading/GUIWndCardLoadingEx.h"
#include "ui/lobby/loading/GUIWndPvPModeLoading.h"
#include "ui/lobby/loading/GUIWndScenarioLoading.h"
#include "ui/lobby/loading/GUIWndTipLoading.h"
#include "engine/Random.h"

const char* GLoadingPageFactory::WindowOf(Type_Loading type) {
  switch (type) {
    case Type_Loading::ScenarioLoading: return "GUIWndScenarioLoading";
    case Type_Loading::ArenaLoading: return "GUIWndArenaLoading";
    case Type_Loading::PVPLoading: return "GUIWndPvPModeLoading";
    // The card type would land here too, so CreatePage branches off before asking.
    default: return "GUIWndTipLoading";
  }
}

const char* GLoadingPageFactory::CardLoadingWindow(int r) {
  // The bands are inclusive: r = 3 stops here, r = 4 fails this test and gives
  // GUIWndCardLoadingEx, r = 7 falls through to the last return.
  if (r <= 3) return "GUIWndCardLoading";
  if (r <= 6) return "GUIWndCardLoadingEx";
  return "GUIWndCardLoadingAwaken";
}

IUILoadingPage* GLoadingPageFactory::CreatePage(Type_Loading type, Action onLoadingStartFinish) {
  if (type == Type_Loading::CardLoading) return SelectCardLoadingPage(std::move(onLoadingStartFinish));
  return CreateInstanceGUI(WindowOf(type), std::move(onLoadingStartFinish));
}

IUILoadingPage* GLoadingPageFactory::SelectCardLoadingPage(Action onLoadingStartFinish) {
  return CreateInstanceGUI(CardLoadingWindow(engine::Random::Range(0, 10)), std::move(onLoadingStartFinish));
}

namespace {
template <class T>
IUILoadingPage* ShowShell(GLoadingPageFactory::Action onLoadingStartFinish) {
  // The page's onShow takes the callback that Begin handed over, so Begin runs in the function
  // given to OpenUI and not after OpenUI has returned.
  T* shell = GUIMgr::Get()->OpenUI<T>([onLoadingStartFinish](T& w) { w.Begin(onLoadingStartFinish); });
  return shell ? shell->GetBase() : nullptr;
}
}  // namespace

IUILoadingPage* GLoadingPageFactory::CreateInstanceGUI(const std::string& window, Action onLoadingStartFinish) {
  // Tested before the window manager, so the knob works without one.
  if (s_ShowWindow) return s_ShowWindow(window, std::move(onLoadingStartFinish));
  if (!GUIMgr::Get()) return nullptr;
  if (window == "GUIWndTipLoading") return ShowShell<GUIWndTipLoading>(std::move(onLoadingStartFinish));
  if (window == "GUIWndScenarioLoading") return ShowShell<GUIWndScenarioLoading>(std::move(onLoadingStartFinish));
  if (window == "GUIWndCardLoading") return ShowShell<GUIWndCardLoading>(std::move(onLoadingStartFinish));
  if (window == "GUIWndCardLoadingEx") return ShowShell<GUIWndCardLoadingEx>(std::move(onLoadingStartFinish));
  if (window == "GUIWndCardLoadingAwaken") return ShowShell<GUIWndCardLoadingAwaken>(std::move(onLoadingStartFinish));
  if (window == "GUIWndArenaLoading") return ShowShell<GUIWndArenaLoading>(std::move(onLoadingStartFinish));
  if (window == "GUIWndPvPModeLoading") return ShowShell<GUIWndPvPModeLoading>(std::move(onLoadingStartFinish));
  // GUILoadingMgr::LoadingStart answers a null page by running the callback itself.
  return nullptr;
}
