/*
 * Ties one texture widget to a rented render texture, a camera instance and a list of models.
 * Create sets them up in that order; when it answers false, the caller finishes the clean-up with
 * Destroy, which checks each part before touching it and so copes with a half-made picture. The
 * Add methods let the object list make the model, then Added either warns or hands it to the
 * camera to follow.
 */
#include "ui/framework/render3d/GUI3dRender.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/TextureWidget.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GNpcData.h"
#include "net/protocol/GPlayerData.h"
#include "startup/GPrefabTool.h"
#include "ui/framework/render3d/GUI3dMonster.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dPlayer.h"
#include "ui/framework/render3d/GUI3dPortal.h"
#include "ui/framework/render3d/GUI3dRenderCamera.h"
#include "ui/framework/render3d/GUI3dRenderToTexturePool.h"
#include "ui/framework/render3d/GUI3dUITexture.h"

bool GUI3dRender::Create(GUI3dUITexture* targetUITexture, const engine::Vector3& offsetPos) {
  // Stored before the checks, so that Destroy can clear the widget even when a later step fails.
  m_UITexture.Reset(targetUITexture);
  m_OffsetPos = offsetPos;
  transform()->SetLocalPosition(offsetPos);
  engine::TextureWidget* widget = targetUITexture ? targetUITexture->GetUITexture() : nullptr;
  if (!widget) {
    GLog::LogWarning("GUI3dRender Create fail. no texture widget. {0}",
                     targetUITexture ? targetUITexture->gameObject()->GetName() : std::string("null"));
    return false;
  }
  GUI3dRenderToTexturePool* pool = GUI3dRenderToTexturePool::Get();
  // The size is read once: a 256 by 128 widget gets a 256 by 128 texture. The pool answers null
  // when either side is zero or less, so a widget without an area makes Create fail here.
  m_RenderTexture = pool ? pool->AllocItem(widget->width(), widget->height(), 0, engine::RenderTextureFormat::Default,
                                           engine::RenderTextureReadWrite::Default, 1)
                         : nullptr;
  if (!m_RenderTexture) {
    GLog::LogWarning("GUI3dRenderToTexturePool AllocItem fail. {0}-{1}", widget->width(), widget->height());
    return false;
  }
  GPrefabTool* tool = GPrefabTool::Get();
  auto prefab = tool ? tool->GetPrefab(kCameraTemplate) : nullptr;
  GUI3dRenderCamera* camera = prefab ? tool->Instantiate<GUI3dRenderCamera>(prefab, transform()) : nullptr;
  if (!camera) {
    // Also empties m_RenderTexture, so the Destroy that follows a failed Create does not release
    // the texture a second time.
    DestroyRenderTexture();
    return false;
  }
  m_RenderCamera.Reset(camera);
  widget->SetMainTexture(m_RenderTexture);
  camera->SetRenderTexture(m_RenderTexture, targetUITexture);
  m_ObjectList.Create(gameObject());
  return true;
}

void GUI3dRender::Destroy() {
  // The order matters: the camera lets go of the followed model and of the render texture first,
  // then the widget stops showing the texture, and only then does it go back to the pool. The
  // models go last, because the camera's Destroy still switches the culling mode of the one it
  // follows.
  if (GUI3dRenderCamera* camera = m_RenderCamera.Get()) {
    camera->Destroy();
    engine::Object::DestroyImmediate(camera->gameObject());
    m_RenderCamera.Reset();
  }
  if (GUI3dUITexture* texture = m_UITexture.Get()) {
    if (engine::TextureWidget* widget = texture->GetUITexture()) widget->SetMainTexture(nullptr);
    m_UITexture.Reset();
  }
  DestroyRenderTexture();
  m_ObjectList.RemoveAll();
}

void GUI3dRender::DestroyRenderTexture() {
  if (!m_RenderTexture) return;
  // When no pool is answered, only this picture's reference is dropped.
  if (GUI3dRenderToTexturePool* pool = GUI3dRenderToTexturePool::GetIfSafe()) pool->FreeItem(m_RenderTexture);
  m_RenderTexture.reset();
}

void GUI3dRender::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

// Callers make the model while building the arguments, so `failure` is formatted on success too
// and must not depend on the outcome. The camera follows one target: with several models added,
// the last one added with the flag wins.
template <class M>
M* GUI3dRender::Added(M* model, bool isUseAnimCamera, const std::string& failure) {
  if (!model) {
    GLog::LogWarning("{0}", failure);
    return nullptr;
  }
  if (isUseAnimCamera)
    if (GUI3dRenderCamera* camera = m_RenderCamera.Get()) camera->SetAnimCameraTarget(model);
  return model;
}

GUI3dPlayer* GUI3dRender::AddPlayer(const std::shared_ptr<GPlayerData>& data, bool isUseAnimCamera) {
  // Checked before the call below, which reads the name for its failure text even if the add
  // succeeds.
  if (!data) {
    GLog::LogWarning("playerData is null.");
    return nullptr;
  }
  GUI3dPlayer* model =
      Added(m_ObjectList.AddPlayer(data), isUseAnimCamera, GFormat::Format("AddPlayer fail. Player[{0}]", data->Name));
  // Without the sockets' camera a player model is seen as the lobby camera sees it, when there is one.
  if (model && !isUseAnimCamera)
    if (GUI3dRenderCamera* camera = m_RenderCamera.Get())
      if (engine::GameObject* lobby = engine::GameObject::FindWithTag(kLobbyCameraTag))
        camera->SetTargetCamera(model, lobby->GetComponent<engine::Camera>());
  return model;
}

GUI3dMonster* GUI3dRender::AddMonster(const std::shared_ptr<GMonsterData>& data, bool isUseAnimCamera) {
  if (!data) {
    GLog::LogWarning("monsterData is null.");
    return nullptr;
  }
  // Without the flag the camera's target is left as it was; only AddPlayer has a second way to
  // place the camera.
  return Added(m_ObjectList.AddMonster(data), isUseAnimCamera, GFormat::Format("AddMonster fail. {0}", data->ObjectId));
}

GUI3dNpc* GUI3dRender::AddNpc(const std::shared_ptr<GNpcData>& data, bool isUseAnimCamera) {
  if (!data) {
    GLog::LogWarning("npcData is null.");
    return nullptr;
  }
  return Added(m_ObjectList.AddNpc(data), isUseAnimCamera, GFormat::Format("AddNpc fail. {0}", data->ObjectId));
}

GUI3dPortal* GUI3dRender::AddPortal(int32_t tableId, bool isUseAnimCamera) {
  // Id 0 never reaches the object list; it becomes a null model and gets the same warning as a
  // failed add.
  return Added(tableId != 0 ? m_ObjectList.AddPortal(tableId) : nullptr, isUseAnimCamera,
               GFormat::Format("AddPortal fail. Protal Index[{0}].", tableId));
}

engine::GameObject* GUI3dRender::AddFx(const std::string& resPath) {
  engine::GameObject* fx = m_ObjectList.AddFx(resPath);
  if (!fx) GLog::LogWarning("m_ObjectList.AddFx fail. resPath[{0}].", resPath);
  return fx;
}

void GUI3dRender::RemoveFx(engine::GameObject* fxObj) { m_ObjectList.RemoveFx(fxObj); }

void GUI3dRender::UpdateAvatarData(const std::shared_ptr<GPlayerData>& data) { m_ObjectList.UpdateAvatarData(data); }
