#pragma once
// The map window: a tab bar (GUIMapFlag) over one content window at a time
// (the local map, the world map or the NPC list), which is its sub-window.
// Opens on the local map; closing it closes the content.

#include "ui/framework/GUIWindowBase.h"

enum class PrefabName : int32_t;
class GUIMapFlag;

class GUIWndMapFlag : public GUIWindow {
 public:
  engine::Ref<GUIWindowBase> m_PrevWnd;
  engine::Ref<GUIMapFlag> m_Flag;

  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onBack() override;

  // Shows the content window of the template name (LocalMap, MapWorld or
  // MapNPCList) and marks its tab.
  void SetContent(PrefabName name);
  void ClosePrev();
};
