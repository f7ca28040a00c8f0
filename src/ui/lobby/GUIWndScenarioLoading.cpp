/*
 * On creation the window builds its shell around the scenario page.
 */
#include "ui/lobby/GUIWndScenarioLoading.h"

#include "ui/lobby/GUILoadingPageScenario.h"

void GUIWndScenarioLoading::onCreate() { CreateShell<GUILoadingPageScenario>(kTemplateName); }
