/*
 * Ties the duel page class to the duel window's template.
 */
#include "ui/lobby/loading/GUIWndPvPModeLoading.h"

#include "ui/lobby/loading/GUILoadingPagePvPMode.h"

void GUIWndPvPModeLoading::onCreate() { CreateShell<GUILoadingPagePvPMode>(kTemplateName); }
