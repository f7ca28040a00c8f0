#pragma once
// One window picture: a scene object of its own under the render manager's
// anchor, at an offset no other picture uses, holding the models and effects
// (GUI3dObjectList), one camera (GUI3dRenderCamera, from the template
// "Manager/GUI3dCamera") and one render texture of the texture widget's size
// (GUI3dRenderToTexturePool) that the widget shows. Made and released only by
// GUI3dRenderMgr; Destroy gives everything back (camera, texture, models,
// effects) and leaves the scene object to its owner.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/framework/render3d/GUI3dObjectList.h"

class GUI3dMonster;
class GUI3dNpc;
class GUI3dPlayer;
class GUI3dPortal;
class GUI3dRenderCamera;
class GUI3dUITexture;
struct GMonsterData;
struct GNpcData;
struct GPlayerData;
namespace engine {
class RenderTexture;
}

class GUI3dRender : public engine::Behaviour {
 public:
  static constexpr const char* kCameraTemplate = "Manager/GUI3dCamera";
  static constexpr const char* kLobbyCameraTag = "LobbyCamera";

  bool Create(GUI3dUITexture* targetUITexture, const engine::Vector3& offsetPos);
  void Destroy();
  void DestroyRenderTexture();
  bool IsEmpty() const { return m_ObjectList.IsEmpty(); }
  void SetActive(bool isActive);

  GUI3dPlayer* AddPlayer(const std::shared_ptr<GPlayerData>& data, bool isUseAnimCamera);
  GUI3dMonster* AddMonster(const std::shared_ptr<GMonsterData>& data, bool isUseAnimCamera);
  GUI3dNpc* AddNpc(const std::shared_ptr<GNpcData>& data, bool isUseAnimCamera);
  GUI3dPortal* AddPortal(int32_t tableId, bool isUseAnimCamera);
  engine::GameObject* AddFx(const std::string& resPath);
  void RemoveFx(engine::GameObject* fxObj);
  void UpdateAvatarData(const std::shared_ptr<GPlayerData>& data);
  const engine::Vector3& GetOffSet() const { return m_OffsetPos; }

  GUI3dRenderCamera* GetRenderCamera() const { return m_RenderCamera.Get(); }
  const std::shared_ptr<engine::RenderTexture>& GetRenderTexture() const { return m_RenderTexture; }
  GUI3dUITexture* GetUITexture() const { return m_UITexture.Get(); }
  const GUI3dObjectList& GetObjectList() const { return m_ObjectList; }

 private:
  // A model the list made (or none, warned about with `failure`), followed by
  // the sockets' camera when asked.
  template <class M>
  M* Added(M* model, bool isUseAnimCamera, const std::string& failure);

  engine::Ref<GUI3dUITexture> m_UITexture;
  engine::Ref<GUI3dRenderCamera> m_RenderCamera;
  std::shared_ptr<engine::RenderTexture> m_RenderTexture;
  GUI3dObjectList m_ObjectList;
  engine::Vector3 m_OffsetPos;
};
