#pragma once
// The scenario loading page: a story quote and its writer, from the loading
// texts 4 and 5 chosen at random.

#include "ui/lobby/loading/GUILoadingBase.h"

class GUIKavraFont;

class GUILoadingPageScenario : public GUILoadingBase {
 public:
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;

  engine::Ref<GUIKavraFont> m_Story;
  engine::Ref<GUIKavraFont> m_Writer;
  BOOST_DESCRIBE_CLASS(GUILoadingPageScenario, (), (m_Story, m_Writer), (), ())

 protected:
  const char* PageName() const override { return "UILoadingPageScenario"; }
};
