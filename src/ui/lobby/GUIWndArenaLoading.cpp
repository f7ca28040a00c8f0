/*
 * The arena page type comes from the PvP page's header.
 */
#include "ui/lobby/GUIWndArenaLoading.h"

#include "ui/lobby/GUILoadingPagePvPMode.h"

void GUIWndArenaLoading::onCreate() { CreateShell<GUILoadingPageArena>(kTemplateName); }
