#include "core/TestScreenResolution.h"

#include "engine/Application.h"

void TestScreenResolution::Start() { engine::Screen::SetResolution(width, height, true); }
