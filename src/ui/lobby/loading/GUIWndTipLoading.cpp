/*
 * Ties the tip page class to the tip window's template.
 */
#include "ui/lobby/loading/GUIWndTipLoading.h"

#include "ui/lobby/loading/GUILoadingPageTip.h"

void GUIWndTipLoading::onCreate() { CreateShell<GUILoadingPageTip>(kTemplateName); }
