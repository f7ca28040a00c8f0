/*
 * Ties the arena page class to the arena window's template.
 */
#include "ui/lobby/loading/GUIWndArenaLoading.h"

#include "ui/lobby/loading/GUILoadingPagePvPMode.h"

void GUIWndArenaLoading::onCreate() { CreateShell<GUILoadingPageArena>(kTemplateName); }
