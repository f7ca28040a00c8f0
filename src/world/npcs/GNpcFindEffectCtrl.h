#pragma once
// The direction marker at the avatar's root that keeps pointing at the NPC
// the avatar walks to, until the walk ends. A plain object owned by the
// avatar, which starts it, ticks it every frame and ends it.

#include <string>

#include "engine/Object.h"

class GNpc;
class GObject;
namespace engine {
class GameObject;
}

class GNpcFindEffectCtrl {
 public:
  const std::string EffectName = "EF_UI_HUD_NPC_Navigate";

  // A marker for the NPC (none without one); a marker still shown goes first.
  void Begin(GNpc* target);
  // Destroys the marker and forgets the NPC.
  void End();
  // Places the marker at the avatar's Root socket, turned toward the NPC.
  void Update(GObject* avatar);

  GNpc* GetTarget() const { return m_Target.Get(); }
  engine::GameObject* GetEffect() const { return m_Effect.Get(); }

 private:
  engine::Ref<GNpc> m_Target;
  engine::Ref<engine::GameObject> m_Effect;
};
