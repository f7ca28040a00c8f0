/*
 * Lends out recycled balloon objects and records each in m_Ballons until it is returned.
 * CreateChatBalloon takes an object from GUIMgr, and DisposeChatBalloon hands it back there after
 * checking the record. The window itself is scaled and put on the 3D interface layer at every
 * show.
 */
#include "ui/hud/GUIWindowChatBalloon.h"

#include "engine/Camera.h"
#include "engine/Transform.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIChatBalloon.h"
#include "ui/hud/headup/GUIWndHeadup.h"
#include "world/GFieldLayers.h"

void GUIWindowChatBalloon::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_shOrder = -1;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kParts)};
  GUIWindow::onCreate();
}

void GUIWindowChatBalloon::onInitialize() {
  GUIWindow::onInitialize();
  // Without a child the reference stays empty, and CreateChatBalloon uses the window's own object
  // as the parent.
  engine::Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  m_ChatBalloonParent.Reset(first);
}

void GUIWindowChatBalloon::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  GUIWndHeadup::SetLayerRecursively(gameObject(), GFieldLayers::UI3d);
  transform()->SetLocalScale(engine::Vector3(5, 5, 5));
}

void GUIWindowChatBalloon::onUpdate() {
  GUIWindow::onUpdate();
  // Copying the camera's rotation, rather than aiming at its position, keeps the balloons parallel
  // to the screen. Without a main camera the last rotation stays.
  if (engine::Camera* cam = engine::Camera::main()) transform()->SetRotation(cam->transform()->rotation());
}

GUIChatBalloon* GUIWindowChatBalloon::CreateChatBalloon() {
  if (!GUIMgr::IsSafe()) return nullptr;
  engine::Transform* parent = m_ChatBalloonParent.Get();
  engine::GameObject* obj = GUIMgr::Get()->AllocRecycleUI(kBalloon, parent ? parent->gameObject() : gameObject());
  if (!obj) return nullptr;
  m_Ballons[obj->GetInstanceID()].Reset(obj);
  return obj->GetComponent<GUIChatBalloon>();
}

void GUIWindowChatBalloon::DisposeChatBalloon(engine::GameObject* obj) {
  if (!obj) return;
  auto it = m_Ballons.find(obj->GetInstanceID());
  // The id alone is not enough: the record must also hold this very object.
  if (it == m_Ballons.end() || it->second.Raw() != obj) return;
  // Erased before the object is released, so a second call for it, even from within Dispose, stops
  // at the check above and cannot free it twice.
  m_Ballons.erase(it);
  if (auto* balloon = obj->GetComponent<GUIChatBalloon>()) balloon->Dispose();
  if (GUIMgr::IsSafe()) GUIMgr::Get()->FreeRecycleUI(obj);
}
