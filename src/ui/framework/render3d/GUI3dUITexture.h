#pragma once
// The window part on a texture widget that shows a 3D picture (a GUI3dRender
// of GUI3dRenderMgr). It fades the picture in at every initialisation and
// closing (and when it is given again the model it shows), turns the model
// by horizontal drags on its own object, and, two seconds after a drag
// ended, turns it back to face the front (GUIModelTurner). Its camera
// distance and offset frame the model for the socket-following camera.

#include <boost/describe/class.hpp>

#include "core/EnumNames.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "masterdata/types/Type_Job.h"
#include "ui/framework/GUIModelTurner.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class TextureWidget;
}

class GUI3dUITexture : public GUIWndBase {
 public:
#define G_UI3D_FADE_STATE_VALUES(X) X(None, 0) X(Blend, 1) X(Finish, 2) X(Max, 3)
  enum class FadeState : int32_t { G_UI3D_FADE_STATE_VALUES(G_ENUM_X_ENUMERATOR) };

  engine::Ref<engine::TextureWidget> m_UITexture;
  float m_CameraDistance = 0;
  engine::Vector3 m_CameraOffset;
  int32_t m_SampleNpcOrMonsterID = 1;
  Type_Job m_SamplePlayerJob = Type_Job::Warrior;
  float m_CurrentTime = 0;
  float m_FadeTime = 0.5f;
  BOOST_DESCRIBE_CLASS(GUI3dUITexture, (),
                       (m_UITexture, m_CameraDistance, m_CameraOffset, m_SampleNpcOrMonsterID, m_SamplePlayerJob,
                        m_FadeTime),
                       (), ())

  void onCreate() override;
  void onInitialize() override;
  void onClose() override;
  void onUpdate() override;
  bool onDrag(engine::GameObject* go, engine::Vector2 delta) override;
  bool onDragStart(engine::GameObject* go) override;
  bool onDragEnd(engine::GameObject* go) override;

  engine::GameObject* TargetObject() const { return m_TargetObject.Get(); }
  // The same object again restarts the fade; another is only stored.
  void SetTargetObject(engine::GameObject* target);
  void InitState();
  engine::TextureWidget* GetUITexture() const { return m_UITexture.Get(); }
  float GetCameraDistance() const { return m_CameraDistance; }
  const engine::Vector3& GetCameraOffset() const { return m_CameraOffset; }
  void DelayRotate();
  FadeState GetFadeState() const { return m_FadeState; }
  bool IsDragEnd() const { return m_Turner.IsDragEnd(); }

#ifdef CLIENT_DEVELOPER_TOOLS
  // Developer commands: this texture shows a sample player of its job, or the
  // NPC or monster of its sample id (every picture is released first).
  void ShowPlayerSample();
  void ShowNpcSample();
  void ShowMonsterSample();
#endif

 private:
  engine::Ref<engine::GameObject> m_TargetObject;
  FadeState m_FadeState = FadeState::None;
  GUIModelTurner m_Turner;
};
