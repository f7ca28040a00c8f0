#pragma once
// The boss banner's shell: top layer, not modal; touch input is blocked in the
// window manager from its show to its close. Shown with { boss id (int32),
// duration (float) } it begins the banner (the boss cut-scene steps).

#include <cstdint>

#include "ui/framework/GUIWindowBase.h"

class GUIStageBossName;

class GUIWindowStageBossName : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "BF_BossName";
  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  GUIStageBossName* Banner();

 private:
  engine::Ref<GUIStageBossName> m_Banner;
};
