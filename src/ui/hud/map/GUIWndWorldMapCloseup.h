#pragma once
// The close-up of a world-map area (middle layer): its part describes the
// area's field and moves the player there. The back key closes it and goes
// on to the window below.

#include <cstdint>

#include "ui/framework/GUIWindowBase.h"

namespace engine {
class TweenAlpha;
}
class GUIWorldMapCloseup;

class GUIWndWorldMapCloseup : public GUIWindow {
 public:
  engine::Ref<GUIWorldMapCloseup> m_Closeup;

  void onCreate() override;
  bool onBack() override;
  void SetInfo(int32_t id);
  engine::TweenAlpha* GetTweenAlpha() const;
};
