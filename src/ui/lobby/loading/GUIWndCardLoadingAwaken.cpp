/*
 * Ties the awakening page class to its window template; that page shares a header with the other
 * card pages.
 */
#include "ui/lobby/loading/GUIWndCardLoadingAwaken.h"

#include "ui/lobby/loading/GUILoadingPageCard.h"

void GUIWndCardLoadingAwaken::onCreate() { CreateShell<GUILoadingPageCardAwaken>(kTemplateName); }
