#pragma once
// The chat balloons' window: drawn in 3D with the world and turned towards
// the main camera every frame; it hands out recycled balloons under one
// parent and takes back only those it handed out.

#include <cstdint>
#include <map>

#include "ui/framework/GUIWindowBase.h"

class GUIChatBalloon;

class GUIWindowChatBalloon : public GUIWindow {
 public:
  static constexpr const char* kParts = "Chat_BalloonUIs";
  static constexpr const char* kBalloon = "Chat_Balloon";

  engine::Ref<engine::Transform> m_ChatBalloonParent;
  // The balloons handed out, by their object's instance id.
  std::map<int32_t, engine::Ref<engine::GameObject>> m_Ballons;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onUpdate() override;
  bool onBack() override { return false; }

  GUIChatBalloon* CreateChatBalloon();
  void DisposeChatBalloon(engine::GameObject* obj);
};
