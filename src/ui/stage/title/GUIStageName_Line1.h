#pragma once
// The title banner with one line; its lines in label order.

#include <boost/describe/class.hpp>

#include "ui/stage/title/GUIStageNameBase.h"

class GUIKavraFont;

class GUIStageName_Line1 : public GUIStageNameBase {
 public:
  engine::Ref<GUIKavraFont> Label;
  BOOST_DESCRIBE_CLASS(GUIStageName_Line1, (), (Label), (), ())

 protected:
  void SetLines(const StageTitleArgs& title) override;
};
