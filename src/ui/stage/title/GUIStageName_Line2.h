#pragma once
// The title banner with the mode's name and the field's title; its lines in label order.

#include <boost/describe/class.hpp>

#include "ui/stage/title/GUIStageNameBase.h"

class GUIKavraFont;

class GUIStageName_Line2 : public GUIStageNameBase {
 public:
  engine::Ref<GUIKavraFont> ModeName;
  engine::Ref<GUIKavraFont> FieldName;
  BOOST_DESCRIBE_CLASS(GUIStageName_Line2, (), (ModeName, FieldName), (), ())

 protected:
  void SetLines(const StageTitleArgs& title) override;
};
