/*
 * Gives a player model the lobby look when its data is bound and takes it off on release,
 * publishes its position to the shaders, and chains a one-shot clip into a looping one.
 */
#include "world/avatar/GLobbyPlayer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/rendering/GGlobalShader.h"
#include "world/objects/GObjectResProxy.h"

void GLobbyPlayer::ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) {
  GPlayer::ChangeObjectData(objectData);
  m_ObjectRes->SetLobbyCharacter(true);
  m_ObjectRes->CullModeAlwaysOn();
  const engine::Vector3 pos = m_ObjectRes->GetGameObj() ? m_ObjectRes->GetGameObj()->transform()->position() : GetPos();
  GGlobalShader::SetGlobalVector("_CharacterPosition", engine::Vector4(pos.x, pos.y, pos.z, 0));
}

void GLobbyPlayer::OnFreeItem() {
  m_ObjectRes->SetLobbyCharacter(false);
  m_ObjectRes->CullModeAlwaysOff();
  GPlayer::OnFreeItem();
}

void GLobbyPlayer::ChangeMotion(const std::string& once, const std::string& loop) {
  engine::Ref<GLobbyPlayer> self(this);
  // The callback holds a Ref instead of a bare pointer because the model may be gone when the clip
  // ends. A skipped clip starts no loop, so the animation that cut it off keeps playing.
  GAnimPlayInfo first(once, false, [self, loop](bool isSkip) {
    if (!isSkip && self) self->ChangeAnimation(GAnimPlayInfo(loop, true));
  });
  if (!ChangeAnimation(first)) ChangeAnimation(GAnimPlayInfo(loop, true));
}
