/*
 * Ties the single-card page class to the card window's template.
 */
#include "ui/lobby/loading/GUIWndCardLoading.h"

#include "ui/lobby/loading/GUILoadingPageCard.h"

void GUIWndCardLoading::onCreate() { CreateShell<GUILoadingPageCard>(kTemplateName); }
