// The name table of the content tabs.

#include "player/items/ContentsType.h"

G_ENUM_TABLE(ContentsType, G_CONTENTS_TYPE_VALUES)
