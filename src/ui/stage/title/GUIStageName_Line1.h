#pragma once
// The title banner with one line: Param[0] the field
// type, then the texts in label order.

#include <boost/describe/class.hpp>

#include "ui/stage/title/GUIStageNameBase.h"

class GUIKavraFont;

class GUIStageName_Line1 : public GUIStageNameBase {
 public:
  engine::Ref<GUIKavraFont> Label;
  BOOST_DESCRIBE_CLASS(GUIStageName_Line1, (), (Label), (), ())

  void onShow(const ObjectArray& Param) override;
};
