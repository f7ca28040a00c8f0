/*
 * Runs the window that holds the head-ups: it picks a template by kind and sub-kind and takes the
 * object from the recycle pool, under the parent of its kind. onCreate lists three prefabs,
 * onInitialize finds the parents by the same three names, and onShow puts the tree on the 3D UI
 * layer and activates the parents. Hide gives a head-up back to the pool.
 */
#include "ui/hud/headup/GUIWndHeadup.h"

#include "engine/Camera.h"
#include "engine/Transform.h"
#include "masterdata/types/Type_Monster.h"
#include "masterdata/types/Type_NPC.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "world/GFieldLayers.h"

// Needs a non-null object. Only children present at the call are reached, not ones attached later.
void GUIWndHeadup::SetLayerRecursively(engine::GameObject* go, int layer) {
  go->SetLayer(layer);
  for (engine::Transform* child : go->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

void GUIWndHeadup::onCreate() {
  m_bIs3DUI = true;
  m_eZLayer = eZLayer::eBottom;
  m_bAutoSelection = false;
  m_shOrder = -1;
  GPathUtil* paths = GPathUtil::Get();
  m_listPrefabPath = {paths->BuildUIPath(kUserParts), paths->BuildUIPath(kNpcParts), paths->BuildUIPath(kEnemyParts)};
  GUIWindow::onCreate();
}

void GUIWndHeadup::onInitialize() {
  GUIWindow::onInitialize();
  auto parent = [this](const char* name) {
    engine::GameObject* go = FindGameObjectInChildrenByName(name);
    // A name that is not found gives an empty Ref: CreateHeadupUI then uses the window itself as
    // parent, and HeadupActive skips it.
    return engine::Ref<engine::Transform>(go ? go->transform() : nullptr);
  };
  m_UserHeadupParent = parent(kUserParts);
  m_NPCHeadupParent = parent(kNpcParts);
  m_EnemyHeadupParent = parent(kEnemyParts);
}

void GUIWndHeadup::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  SetLayerRecursively(gameObject(), GFieldLayers::UI3d);
  HeadupActive(true);
}

void GUIWndHeadup::onUpdate() {
  GUIWindow::onUpdate();
  // Copies the camera's rotation instead of aiming at its position, so the window stays parallel
  // to the screen.
  if (engine::Camera* cam = engine::Camera::main()) transform()->SetRotation(cam->transform()->rotation());
}

std::string GUIWndHeadup::TemplateOf(Type_HeadupUI type, int32_t subType) {
  switch (type) {
    case Type_HeadupUI::Player: return "OF_UserName";
    case Type_HeadupUI::Enemy:
      if (subType == static_cast<int32_t>(Type_Monster::Boss)) return "BF_EnemyBossHPGuage";
      if (subType == static_cast<int32_t>(Type_Monster::Elite)) return "BF_EnemyEliteHPGuage";
      // Any other monster sub-type, known or not, gets the normal gauge.
      return "BF_EnemyNormalHPGuage";
    case Type_HeadupUI::NPC:
      return subType == static_cast<int32_t>(Type_NPC::NPC_OpenFieldMonster) ? "OF_NPCMonsterName" : "OF_NPCNormalName";
    default: return {};
  }
}

engine::GameObject* GUIWndHeadup::CreateHeadupUI(Type_HeadupUI type, int32_t SubType) {
  const std::string name = TemplateOf(type, SubType);
  // An empty name marks a kind without a template, so nothing is requested from the pool and the
  // caller gets null.
  if (name.empty() || !GUIMgr::IsSafe()) return nullptr;
  const engine::Ref<engine::Transform>& parent = type == Type_HeadupUI::Player ? m_UserHeadupParent
                                                 : type == Type_HeadupUI::Enemy ? m_EnemyHeadupParent
                                                                                : m_NPCHeadupParent;
  engine::Transform* p = parent.Get();
  return GUIMgr::Get()->AllocRecycleUI(name, p ? p->gameObject() : gameObject());
}

void GUIWndHeadup::Hide(engine::GameObject* obj) {
  // The object is recycled and may be handed out again, so callers must drop their pointer after
  // this.
  if (obj && GUIMgr::IsSafe()) GUIMgr::Get()->FreeRecycleUI(obj);
}

void GUIWndHeadup::HeadupActive(bool isActive) {
  // Switches the parents only; each head-up keeps its own active flag.
  for (const auto* parent : {&m_UserHeadupParent, &m_NPCHeadupParent, &m_EnemyHeadupParent})
    if (engine::Transform* t = parent->Get()) t->gameObject()->SetActive(isActive);
}
