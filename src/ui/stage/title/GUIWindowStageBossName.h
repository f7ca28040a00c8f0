#pragma once
// The boss banner's shell: top layer, not modal; touch input is blocked in the
// window manager from its show to its close. Begin shows it and begins the
// banner (the boss cut-scene steps); shown by class name it shows the banner
// as it stands.

#include <cstdint>

#include "ui/framework/GUIWindowBase.h"

class GUIStageBossName;
struct BossNameArgs;

class GUIWindowStageBossName : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "BF_BossName";
  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  // Shows the window and begins the banner with the boss's name for its duration.
  void Begin(const BossNameArgs& boss);
  GUIStageBossName* Banner();

 private:
  engine::Ref<GUIStageBossName> m_Banner;
};
