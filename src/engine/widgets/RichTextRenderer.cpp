/*
 * Keeps the hover colour, the pressed factor and the device flag in one RichTextState that every
 * call fetches from the running engine, so a value set here is seen by the next getter.
 */
#include "engine/widgets/RichTextRenderer.h"

#include "engine/Engine.h"
#include "engine/widgets/TextMeasure.h"

namespace engine {

namespace {
struct RichTextState {
  bool device = false;
  Color hover = Color::white();
  float pressed = 1.0f;
};
RichTextState& State() { return Engine::CurrentServiceState<RichTextState>(); }
}  // namespace

void RichTextRenderer::RegisterDrawingDevice() { State().device = true; }
bool RichTextRenderer::drawingDeviceRegistered() { return State().device; }
const Color& RichTextRenderer::linkHoverColor() { return State().hover; }
void RichTextRenderer::SetLinkHoverColor(const Color& color) { State().hover = color; }

bool RichTextRenderer::SetLinkHoverColor(std::string_view html) {
  Color c;
  // ParseHexColor wants bare digits, so the '#' is checked and cut off here. Parsing goes into a
  // local, which leaves the stored colour alone on failure.
  if (html.empty() || html.front() != '#' || !TextMeasure::ParseHexColor(html.substr(1), c)) return false;
  State().hover = c;
  return true;
}

float RichTextRenderer::pressedLinkFactor() { return State().pressed; }
void RichTextRenderer::SetPressedLinkFactor(float factor) { State().pressed = factor; }

}  // namespace engine
