/*
 * On creation the window builds its shell around GUILoadingPageCardEx.
 */
#include "ui/lobby/GUIWndCardLoadingEx.h"

#include "ui/lobby/GUILoadingPageCard.h"

void GUIWndCardLoadingEx::onCreate() { CreateShell<GUILoadingPageCardEx>(kTemplateName); }
