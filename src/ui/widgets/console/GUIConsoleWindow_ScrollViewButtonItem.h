#pragma once
// A button row of the console: a plain button turns on, a check button flips,
// a radio button turns on as the only one on among the rows beside it.

#include <boost/describe/class.hpp>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/widgets/console/GUIConsoleRow.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class GUIConsoleWindow_ScrollViewButtonItem : public GUIScrollViewItemBase {
 public:
  engine::Ref<engine::Label> btnText;
  engine::Ref<engine::Sprite> sprON;
  engine::Ref<engine::Sprite> sprOFF;
  bool isRadioButton = false;
  bool isCheckButton = false;
  BOOST_DESCRIBE_CLASS(GUIConsoleWindow_ScrollViewButtonItem, (),
                       (btnText, sprON, sprOFF, isRadioButton, isCheckButton), (), ())

  bool m_bON = false;

  void SetValue(const ObjectArray& Param) override { GUIConsoleRow::Fill(btnText.Get(), m_listItem, Param); }
  bool State() const { return m_bON; }
  void SetState(bool value);
  void OnBtnClick();
};
