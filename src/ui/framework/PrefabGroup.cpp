#include "ui/framework/PrefabGroup.h"

G_ENUM_TABLE(PrefabGroup, G_PREFAB_GROUP_VALUES)
