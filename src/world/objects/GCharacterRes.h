#pragma once
// The model component of a character (player, monster, NPC): what the
// character-model pool and the resource proxy hold. It adds to the neutral
// model the character test, the model's animation component and its circle
// shadow (both set in the template).

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animation.h"
#include "world/objects/GObjectRes.h"

class GCharacterRes : public GObjectRes {
 public:
  engine::Ref<engine::Animation> m_Animation;
  engine::Ref<engine::GameObject> m_CircleShadowObj;

  bool IsCharacterRes() const override { return true; }
  engine::Animation* GetAnimation() override { return m_Animation.Get(); }
};
