#pragma once
// Developer tool window around GUI_DialogNpcTest: covers the windows below,
// modal, layer eTop, template "Test_NpcDialog"; the back key closes it
// without destroying it. Built only with the developer tools.

#include "engine/Object.h"
#include "ui/framework/GUIWindowBase.h"

class GUI_DialogNpcTest;

class GUIDialogNpcTestWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Test_NpcDialog";

  engine::Ref<GUI_DialogNpcTest> m_Content;

  void onCreate() override;
  void onInitialize() override;
  bool onBack() override;
  GUI_DialogNpcTest* GetContent() const { return m_Content.Get(); }
};
