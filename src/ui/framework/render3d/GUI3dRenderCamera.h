#pragma once
// The camera of one window picture, on the instance of the camera template
// "Manager/GUI3dCamera" (which fixes culling, field of view, clipping and
// clear colour). It draws into the picture's render texture and, once a
// frame after every update, places itself:
//   no followed model   stays where the template put it;
//   mirror mode         copies a scene camera's position, rotation and field
//                       of view;
//   socket mode         once the model's visual is loaded, stands at the
//                       model's "AnimCamera" socket, pushed along the socket's
//                       forward by the texture's camera distance and moved by
//                       its offset, and turns about the world's up axis
//                       through the "AnimCameraTarget" socket (plus offset)
//                       against the model's yaw, so that turning the model
//                       turns it in the picture.
// Main thread only.

#include <boost/describe/class.hpp>

#include <memory>

#include "core/GExecutionOrder.h"
#include "engine/Component.h"
#include "engine/Object.h"

class GObject;
class GUI3dUITexture;
namespace engine {
class Camera;
class GameObject;
class RenderTexture;
}  // namespace engine

class GUI3dRenderCamera : public engine::Behaviour {
 public:
  static constexpr int kExecutionOrder = GExecutionOrder::WindowPictureCamera;

  void SetRenderTexture(const std::shared_ptr<engine::RenderTexture>& renderTexture, GUI3dUITexture* uiTexture);
  // Follows the model's sockets (ignored for none); the model keeps animating
  // while no game camera sees it.
  void SetAnimCameraTarget(GObject* targetObj);
  // Mirrors `targetCamera` while following `targetObj`.
  void SetTargetCamera(GObject* targetObj, engine::Camera* targetCamera);
  void StopAnimCamera();
  void Destroy();
  void LateUpdate() override;

  engine::Camera* GetTargetCamera() const { return m_TargetCamera.Get(); }
  GObject* GetTargetObj() const { return m_TargetObj.Get(); }

  engine::Ref<engine::Camera> m_TargetCamera;
  BOOST_DESCRIBE_CLASS(GUI3dRenderCamera, (), (m_TargetCamera), (), ())

  engine::Ref<engine::GameObject> m_TargetCameraNode;
  engine::Ref<engine::GameObject> m_TargetCameraLookAt;
  engine::Ref<GObject> m_TargetObj;
  engine::Ref<engine::Camera> m_TargetLobbyCamera;
  engine::Ref<GUI3dUITexture> m_UITexture;

  void Awake() override;
};
