/*
 * Ties the school page class to its own window template.
 */
#include "ui/lobby/loading/GUIWndCardLoadingEx.h"

#include "ui/lobby/loading/GUILoadingPageCard.h"

void GUIWndCardLoadingEx::onCreate() { CreateShell<GUILoadingPageCardEx>(kTemplateName); }
