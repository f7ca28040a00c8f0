#include "ui/widgets/GUIWorldWindows.h"
