/*
 * Places a picture's camera in LateUpdate from whatever target the setters left behind. The
 * setters only store references, so a model may be set before its visual is loaded; the sockets
 * are looked up later, in the frame that first finds them. A set lobby camera takes precedence
 * over the sockets. Destroy detaches the render texture and drops the camera, after which
 * LateUpdate does nothing.
 */
#include "ui/framework/render3d/GUI3dRenderCamera.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/RenderTexture.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "world/objects/GObject.h"
#include "world/objects/GObjectResProxy.h"

void GUI3dRenderCamera::Awake() {
  // A camera already assigned to the field is kept.
  if (!m_TargetCamera.Get()) m_TargetCamera.Reset(GetComponentInChildren<engine::Camera>(true));
}

void GUI3dRenderCamera::SetRenderTexture(const std::shared_ptr<engine::RenderTexture>& renderTexture,
                                         GUI3dUITexture* uiTexture) {
  m_UITexture.Reset(uiTexture);
  engine::Camera* camera = m_TargetCamera.Get();
  if (!camera) return;
  camera->targetTexture = renderTexture;
  // The camera covers the whole texture; a null texture only detaches the old one.
  if (renderTexture)
    camera->SetPixelRect(engine::Rect(0, 0, static_cast<float>(renderTexture->width),
                                      static_cast<float>(renderTexture->height)));
}

void GUI3dRenderCamera::SetAnimCameraTarget(GObject* targetObj) {
  if (!targetObj) return;
  m_TargetObj.Reset(targetObj);
  targetObj->GetObjectRes()->CullModeAlwaysOn();
}

void GUI3dRenderCamera::SetTargetCamera(GObject* targetObj, engine::Camera* targetCamera) {
  m_TargetObj.Reset(targetObj);
  m_TargetLobbyCamera.Reset(targetCamera);
}

void GUI3dRenderCamera::StopAnimCamera() {
  // Undoes the mode set by SetAnimCameraTarget. The target may be gone already, hence the check.
  if (GObject* target = m_TargetObj.Get()) target->GetObjectRes()->CullModeAlwaysOff();
  m_TargetCameraNode.Reset();
  m_TargetCameraLookAt.Reset();
}

void GUI3dRenderCamera::Destroy() {
  StopAnimCamera();
  if (engine::Camera* camera = m_TargetCamera.Get()) camera->targetTexture = nullptr;
  m_TargetCamera.Reset();
}

void GUI3dRenderCamera::LateUpdate() {
  GObject* target = m_TargetObj.Get();
  engine::Camera* camera = m_TargetCamera.Get();
  if (!target || !camera) return;
  engine::Transform* self = camera->transform();
  if (engine::Camera* lobby = m_TargetLobbyCamera.Get()) {
    self->SetPosition(lobby->transform()->position());
    self->SetRotation(lobby->transform()->rotation());
    camera->fieldOfView = lobby->fieldOfView;
    return;
  }
  // Looked up until the AnimCamera socket is found, then kept; until then the camera is not moved.
  if (!m_TargetCameraNode.Get()) {
    if (!target->IsSafeRes()) return;
    m_TargetCameraNode.Reset(target->GetSocketObj(Type_Socket::AnimCamera));
    m_TargetCameraLookAt.Reset(target->GetSocketObj(Type_Socket::AnimCameraTarget));
    if (!m_TargetCameraNode.Get()) return;
  }
  engine::Transform* node = m_TargetCameraNode->transform();
  GUI3dUITexture* texture = m_UITexture.Get();
  const float distance = texture ? texture->GetCameraDistance() : 0.0f;
  const engine::Vector3 offset = texture ? texture->GetCameraOffset() : engine::Vector3::zero();
  self->SetPosition(node->position() + node->forward() * distance + offset);
  self->SetRotation(node->rotation());
  if (!texture) return;
  // The offset is added to both camera and pivot, so it shifts the view without changing the
  // turning radius.
  const engine::Vector3 lookAt =
      (m_TargetCameraLookAt.Get() ? m_TargetCameraLookAt->transform()->position() : node->position()) + offset;
  // At yaw 0 this changes nothing; at yaw 90 the camera circles the pivot a quarter turn the other
  // way, at the same distance, and its rotation turns along.
  const engine::Quaternion turn = engine::Quaternion::AngleAxis(-target->GetRotate(), engine::Vector3::up());
  self->SetPosition(lookAt + turn * (self->position() - lookAt));
  self->SetRotation(turn * self->rotation());
}
