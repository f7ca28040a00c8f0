#pragma once
// Scene-object extensions: finding objects in a hierarchy and posting interface
// notifications to the window parts above an object.
//
// A notification is delivered one frame after it was posted: it walks from its
// sender object up the parent chain and is offered to the window part (GUIWndBase)
// of each object on the way until one handles it (returns true). The delivery is
// a routine of the posting component: when that component or its object stops
// running before the next frame, or the sender object is gone, nothing is
// delivered. Each notification travels on its own.

#include <cstdint>
#include <string_view>

#include "core/ObjectArray.h"
#include "engine/Routine.h"

enum class eNOTIFY_MSG : int32_t;  // ui/framework/eNOTIFY_MSG.h

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace ExtensionsClass {

// `value` and its descendants, inactive ones included, depth first (a node before
// its children, children in order): the first whose name contains `name`
// (`bContains`) or equals it; null when none.
engine::GameObject* FindSceneObjectInChildrenByName(engine::GameObject* value, std::string_view name, bool bContains);

// True when `Target` is `value` or lies below it; false for a null `Target`.
bool IsChild(const engine::GameObject* value, const engine::GameObject* Target);

// Posts a notification with the sender's own object as its source; nothing when
// the sender is null or its object is not active in the hierarchy.
void SendNotifyMsg(engine::Behaviour* sender, eNOTIFY_MSG eMsg, ObjectArray Param = {});
// The same with `Target` as the source; nothing also when `Target` is null.
void SendNotifyMsg(engine::Behaviour* sender, engine::GameObject* Target, eNOTIFY_MSG eMsg, ObjectArray Param = {});

// The delivery routine that SendNotifyMsg starts on the sender.
engine::Routine SendNotifyMsgASync(engine::GameObject* value, eNOTIFY_MSG eMsg, ObjectArray Param);
// The same delivery at once; true when a window part handled it.
bool SendNotifyMsgSync(engine::GameObject* value, eNOTIFY_MSG eMsg, const ObjectArray& Param);

// Offers a notification from `source` to the window part of `node`, if it has
// one; true when the part handled it. The interface binds it at start-up;
// unbound, nothing handles a notification.
using NotifyReceiver = bool (*)(engine::GameObject* node, engine::GameObject* source, eNOTIFY_MSG eMsg,
                                const ObjectArray& Param);
void BindNotifyReceiver(NotifyReceiver receiver);

}  // namespace ExtensionsClass
