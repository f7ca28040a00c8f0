#include "tutorial/TutorialComponentTypes.h"

#include "engine/TemplateFields.h"
#include "tutorial/simulation/GVirtualServerLauncher.h"

void RegisterTutorialComponentTypes() { engine::RegisterComponent<GVirtualServerLauncher>("GVirtualServerLauncher"); }
