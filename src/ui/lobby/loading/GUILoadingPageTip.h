#pragma once
// The tip loading page: one of the loading texts 1 and 2, chosen at random.

#include "ui/lobby/loading/GUILoadingBase.h"

class GUIKavraFont;

class GUILoadingPageTip : public GUILoadingBase {
 public:
  void onShow(const ObjectArray& Param) override;

  engine::Ref<GUIKavraFont> m_Script01;
  engine::Ref<GUIKavraFont> m_Script02;
  BOOST_DESCRIBE_CLASS(GUILoadingPageTip, (), (m_Script01, m_Script02), (), ())

  // Fills the two labels from the loading-text row `id`; false (warned) without one.
  static bool FillTexts(int32_t id, GUIKavraFont* first, GUIKavraFont* second);

 protected:
  const char* PageName() const override { return "GUILoadingPageTip"; }
};
