/*
 * Reads the camera's place and looked-at point from two sockets of a character. OnBegin looks the
 * sockets up once and the position methods then read their transforms at each call, so the view
 * moves with the animation. Culling is held on from OnBegin to OnEnd, which needs the target kept
 * here.
 */
#include "presentation/camera/GGameCameraModeStateLinkCamera.h"

#include "presentation/camera/GGameCameraModeInfo.h"
#include "world/objects/GObject.h"
#include "world/objects/GObjectResProxy.h"

void GGameCameraModeStateLinkCamera::OnBegin(const std::any& customData) {
  const auto* data = std::any_cast<GGameCameraLinkData>(&customData);
  if (GObject* target = data ? data->m_Target.Get() : nullptr) {
    m_TargetObj.Reset(target);
    if (GObjectResProxy* res = target->GetObjectRes()) res->CullModeAlwaysOn();
    m_CameraNode.Reset(target->GetSocketObj(Type_Socket::SimpleCamerapos));
    m_TargetNode.Reset(target->GetSocketObj(Type_Socket::SimpleCameraLookat));
  }
  GGameCameraModeStateBase::OnBegin(customData);
}

void GGameCameraModeStateLinkCamera::OnEnd() {
  if (GObject* target = m_TargetObj.Get())
    if (GObjectResProxy* res = target->GetObjectRes()) res->CullModeAlwaysOff();
  GGameCameraModeStateBase::OnEnd();
}

engine::Vector3 GGameCameraModeStateLinkCamera::GetCameraPos() {
  engine::GameObject* node = m_CameraNode.Get();
  return node ? node->transform()->position() : engine::Vector3::zero();
}

engine::Vector3 GGameCameraModeStateLinkCamera::GetTargetPos() {
  if (engine::GameObject* target = m_TargetNode.Get()) return target->transform()->position();
  // Without a look-at socket the view follows the camera node's own forward: a node at (0, 2, 0)
  // facing +z gives (0, 2, 1).
  engine::GameObject* node = m_CameraNode.Get();
  return node ? node->transform()->position() + node->transform()->forward() : engine::Vector3::zero();
}
