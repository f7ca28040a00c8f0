#include "presentation/signals/eEventType.h"

G_ENUM_TABLE(eEventType, G_E_EVENT_TYPE_VALUES)
