/*
 * Shows one text in a rich-text label and fits the background around it. onShow sets the text
 * first, lets the resizer measure it, then places the label from the measured size, so these steps
 * must keep their order.
 */
#include "ui/widgets/tooltip/GWndToolTip_OnlyText.h"

#include <algorithm>
#include <string>

#include "engine/Messages.h"
#include "engine/Transform.h"
#include "engine/widgets/RichTextLabel.h"
#include "engine/widgets/RichTextRenderer.h"
#include "ui/widgets/GUIWidgetResizer.h"

void GWndToolTip_OnlyText::onInitialize() {
  engine::RichTextRenderer::RegisterDrawingDevice();
  engine::RichTextRenderer::SetLinkHoverColor(std::string_view("#FF4444"));
  engine::RichTextRenderer::SetPressedLinkFactor(0.5f);
  GWndToolTipBase::onInitialize();
}

void GWndToolTip_OnlyText::onShow(const ObjectArray& Param) {
  if (!Next()) return;
  GUIWidgetResizer* resizer = GetComponentInChildren<GUIWidgetResizer>(true);
  if (!resizer) return;
  std::string text;
  // Content that is empty or does not start with a std::string gives an empty text.
  if (const ObjectArray& values = Next()->content; !values.empty())
    if (const auto* s = std::any_cast<std::string>(&values.front())) text = *s;
  engine::RichTextLabel* html = m_Html.Get();
  if (html) {
    html->transform()->SetLocalPosition({0, 0, 0});
    html->SetMaxLineWidth(std::max(0, m_nMaxWidth));
    html->SetText(text);
  }
  resizer->Resize(0);
  if (html) {
    const float minW = static_cast<float>(resizer->MinWidth()), minH = static_cast<float>(resizer->MinHeight());
    const float w = static_cast<float>(resizer->Width()), h = static_cast<float>(resizer->Height());
    // Shifts the label by half the growth over the minimum, less a quarter of the minimum: widths
    // 100 and 300 give x = -125, heights 40 and 80 give y = 10.
    html->transform()->SetLocalPosition({(minW - w) * 0.5f - minW * 0.25f, (h - minH) * 0.5f - minH * 0.25f, 0});
    html->gameObject()->SetActive(false);
  }
  engine::BroadcastMessage(gameObject(), "UpdateAnchors", {}, engine::SendMessageOptions::DontRequireReceiver);
  if (html) html->gameObject()->SetActive(true);
  GWndToolTipBase::onShow(Param);
}
