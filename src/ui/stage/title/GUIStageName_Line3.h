#pragma once
// The title banner with the mode's name, the boss's name and its sub name; its lines in label order.

#include <boost/describe/class.hpp>

#include "ui/stage/title/GUIStageNameBase.h"

class GUIKavraFont;

class GUIStageName_Line3 : public GUIStageNameBase {
 public:
  engine::Ref<GUIKavraFont> ModeName;
  engine::Ref<GUIKavraFont> FieldName;
  engine::Ref<GUIKavraFont> SubName;
  BOOST_DESCRIBE_CLASS(GUIStageName_Line3, (), (ModeName, FieldName, SubName), (), ())

 protected:
  void SetLines(const StageTitleArgs& title) override;
};
