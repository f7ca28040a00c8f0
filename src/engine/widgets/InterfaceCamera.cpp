#include "engine/widgets/InterfaceCamera.h"

#include "engine/GameObject.h"

namespace engine {

Camera* InterfaceCamera::Current() {
  Camera* found = nullptr;
  GameObject::ForEachLoadedObject(false, [&](GameObject* go) {
    for (InterfaceCamera* ic : go->GetComponents<InterfaceCamera>())
      if (ic->enabled())
        if (Camera* c = ic->camera()) {
          found = c;
          return false;
        }
    return true;
  });
  return found;
}

}  // namespace engine
