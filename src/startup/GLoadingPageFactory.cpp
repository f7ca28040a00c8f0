/*
 * Turns a loading type into the class name of a window and has the loading seam show that window,
 * handing the finish callback through.
 */
#include "startup/GLoadingPageFactory.h"

#include "core/GSeams.h"
#include "engine/Random.h"

const char* GLoadingPageFactory::WindowOf(Type_Loading type) {
  switch (type) {
    case Type_Loading::ScenarioLoading: return "GUIWndScenarioLoading";
    case Type_Loading::ArenaLoading: return "GUIWndArenaLoading";
    case Type_Loading::PVPLoading: return "GUIWndPvPModeLoading";
    // CardLoading has no case here because CreatePage branches off to the card windows before it
    // asks for a name.
    default: return "GUIWndTipLoading";
  }
}

// Both limits are inclusive: 3 still gives the plain card window, 4 to 6 give the Ex window, and 7
// or more the Awaken one.
const char* GLoadingPageFactory::CardLoadingWindow(int r) {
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

IUILoadingPage* GLoadingPageFactory::CreateInstanceGUI(const std::string& window, Action onLoadingStartFinish) {
  return GSeams::Loading().ShowLoadingWindow(window, std::move(onLoadingStartFinish));
}
