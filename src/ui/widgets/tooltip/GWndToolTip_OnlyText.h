#pragma once
// The text tooltip: one rich-text label, wrapped at MaxWidth, its background
// fitted to the text by the template's resizer. Its own values: the text. A
// show without a Begin shows nothing new.

#include <boost/describe/class.hpp>

#include "ui/framework/GWndToolTipBase.h"

namespace engine {
class RichTextLabel;
}

class GWndToolTip_OnlyText : public GWndToolTipBase {
 public:
  engine::Ref<engine::RichTextLabel> m_Html;
  BOOST_DESCRIBE_CLASS(GWndToolTip_OnlyText, (), (m_Html), (), ())

  int m_nMaxWidth = 400;

  int MaxWidth() const { return m_nMaxWidth; }
  void SetMaxWidth(int width) { m_nMaxWidth = width; }

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
};
