#pragma once
// The overlay window of the head-ups: drawn in 3D with the world and turned
// towards the main camera every frame, with one parent per head-up kind
// (players, NPCs, enemies) whose activation shows or hides every head-up of
// it at once (HeadupActive).

#include <cstdint>
#include <string>

#include "ui/framework/GUIWindowBase.h"
#include "ui/hud/headup/GHeadupUIMgr.h"

class GUIWndHeadup : public GUIWindow {
 public:
  static constexpr const char* kUserParts = "OF_UserHeadUPUI";
  static constexpr const char* kNpcParts = "OF_NPCHeadUPUI";
  static constexpr const char* kEnemyParts = "BF_EnemyHeadUPUI";

  engine::Ref<engine::Transform> m_UserHeadupParent;
  engine::Ref<engine::Transform> m_NPCHeadupParent;
  engine::Ref<engine::Transform> m_EnemyHeadupParent;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onUpdate() override;
  bool onBack() override { return false; }

  // The head-up template of a kind and sub-kind; empty for another kind.
  static std::string TemplateOf(Type_HeadupUI type, int32_t subType);
  engine::GameObject* CreateHeadupUI(Type_HeadupUI type, int32_t SubType);
  void Hide(engine::GameObject* obj);
  void HeadupActive(bool isActive);

  // Puts an object and everything under it on a rendering layer (the world
  // overlays draw on the "3dUI" layer).
  static void SetLayerRecursively(engine::GameObject* go, int layer);
};
