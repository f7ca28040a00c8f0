/*
 * On creation the window builds its shell around the card page.
 */
#include "ui/lobby/GUIWndCardLoading.h"

#include "ui/lobby/GUILoadingPageCard.h"

void GUIWndCardLoading::onCreate() { CreateShell<GUILoadingPageCard>(kTemplateName); }
