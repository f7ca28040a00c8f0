#include "ui/widgets/GUIStartupWindows.h"
