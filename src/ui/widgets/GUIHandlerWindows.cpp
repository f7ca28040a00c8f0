#include "ui/widgets/GUIHandlerWindows.h"
