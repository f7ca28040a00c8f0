// The name tables of the effects' enumerations.

#include "presentation/effects/Type_FontAnimation.h"

G_ENUM_TABLE(Type_FontAnimation, G_TYPE_FONT_ANIMATION_VALUES)
