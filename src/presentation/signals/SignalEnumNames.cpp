/*
 * Expands G_ENUM_TABLE for the enums of the signal headers, each from a value-list macro, so a
 * value added to a list reaches its table without an edit here.
 */
#include "presentation/signals/GSEvent_Rush.h"
#include "presentation/signals/GSEvent_Shoot.h"
#include "presentation/signals/GSignal_BaseData.h"
#include "presentation/signals/GSignal_EffectData.h"
#include "presentation/signals/eEventType.h"
#include "presentation/signals/eWrapMode.h"

G_ENUM_TABLE(eEventType, G_E_EVENT_TYPE_VALUES)
G_ENUM_TABLE(eWrapMode, G_E_WRAP_MODE_VALUES)

namespace GSignal_BaseDataTypes {
// Several enums are called eType; the enclosing namespace keeps their tables apart.
G_ENUM_TABLE(eType, G_SIGNAL_TYPE_VALUES)
G_ENUM_TABLE(eState, G_SIGNAL_STATE_VALUES)
}  // namespace GSignal_BaseDataTypes

namespace GSignal_EffectDataTypes {
G_ENUM_TABLE(eUseDummy, G_SIGNAL_USE_DUMMY_VALUES)
}

namespace GSEvent_RushTypes {
G_ENUM_TABLE(eType, G_SEVENT_RUSH_TYPE_VALUES)
}

namespace GSEvent_ShootTypes {
G_ENUM_TABLE(eType, G_SEVENT_SHOOT_TYPE_VALUES)
}
