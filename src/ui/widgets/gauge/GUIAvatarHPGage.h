/*
 * Adds a text to the base bar's int update; the float overload, kept visible by the using
 * declaration, leaves the text unchanged.
 */
#pragma once
// A proportional bar with an "amount / max" text.

#include <boost/describe/class.hpp>

#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIAvatarHPGage : public GUIGageBase {
 public:
  engine::Ref<GUIKavraFont> m_GText;
  BOOST_DESCRIBE_CLASS(GUIAvatarHPGage, (), (m_GText), (), ())

  using GUIGageBase::UpdateData;
  void UpdateData(int amount, bool useWidth, int max) override;

 protected:
  void OnCreate() override;
};
