/*
 * On creation the window builds its shell around the tip page.
 */
#include "ui/lobby/GUIWndTipLoading.h"

#include "ui/lobby/GUILoadingPageTip.h"

void GUIWndTipLoading::onCreate() { CreateShell<GUILoadingPageTip>(kTemplateName); }
