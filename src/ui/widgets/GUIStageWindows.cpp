#include "ui/widgets/GUIStageWindows.h"
