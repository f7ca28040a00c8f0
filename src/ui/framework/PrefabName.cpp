#include "ui/framework/PrefabName.h"

G_ENUM_TABLE(PrefabName, G_PREFAB_NAME_VALUES)
