#pragma once
// Interface position helpers.

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace GUIUtil {

// The sum of the local positions of every ancestor of `go` (its parent up to the
// root, not `go` itself), with z = 0; zero for none.
engine::Vector3 GetInScrennLocalPos(const engine::GameObject* go);

}  // namespace GUIUtil
