// The name table of the badge kinds.

#include "player/badges/NewMarkType.h"

G_ENUM_TABLE(NewMarkType, G_NEW_MARK_TYPE_VALUES)
