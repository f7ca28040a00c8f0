#pragma once
// The give-up confirmation's body: the stage's name (with its difficulty in
// the stage modes that have one; "[Error]" outside a combat field), and the
// give-up request on confirmation.

#include <boost/describe/class.hpp>

#include "ui/framework/GUIWndBase.h"

class DBC_Field;
class GUIKavraFont;

class GUIGiveup : public GUIWndBase {
 public:
  engine::Ref<GUIKavraFont> FieldName;
  BOOST_DESCRIBE_CLASS(GUIGiveup, (), (FieldName), (), ())

  const DBC_Field* m_Field = nullptr;

  void onShow(const ObjectArray& Param) override;
  void giveup_yes();
  void giveup_no();
};
