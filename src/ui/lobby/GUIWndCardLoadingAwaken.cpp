/*
 * The awaken page shares its header with the other card pages.
 */
#include "ui/lobby/GUIWndCardLoadingAwaken.h"

#include "ui/lobby/GUILoadingPageCard.h"

void GUIWndCardLoadingAwaken::onCreate() { CreateShell<GUILoadingPageCardAwaken>(kTemplateName); }
