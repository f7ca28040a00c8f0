/*
 * On creation the window builds its shell around the PvP page.
 */
#include "ui/lobby/GUIWndPvPModeLoading.h"

#include "ui/lobby/GUILoadingPagePvPMode.h"

void GUIWndPvPModeLoading::onCreate() { CreateShell<GUILoadingPagePvPMode>(kTemplateName); }
