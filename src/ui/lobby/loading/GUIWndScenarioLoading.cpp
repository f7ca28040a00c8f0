/*
 * Ties the scenario page class to the scenario window's template.
 */
#include "ui/lobby/loading/GUIWndScenarioLoading.h"

#include "ui/lobby/loading/GUILoadingPageScenario.h"

void GUIWndScenarioLoading::onCreate() { CreateShell<GUILoadingPageScenario>(kTemplateName); }
