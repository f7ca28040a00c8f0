/*
 * Lays out a text lazily and turns the result into one quad per colour run. Setters drop the
 * cached layout through Changed; the next reader of the layout, or the next fill, calls Process,
 * which refills the mutable cache (layout, final font size, run widths) from const methods. In the
 * resize modes FitToText reads the layout at once and sets the rectangle from it, so size and text
 * depend on each other, and m_resizing breaks that loop.
 */
#include "engine/widgets/Label.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

void Label::Changed() {
  m_processed = false;
  MarkAsChanged();
  FitToText();
}

void Label::FitToText() {
  // The flag makes OnResize return early while SetDimensions runs here. The layout just measured
  // stays valid: ResizeFreely does not measure against the rectangle, and ResizeHeight passes its
  // own width back. Sizes round up, so a text 40.2 wide gets 41 and is not cut short.
  if (m_resizing || (m_overflow != LabelOverflow::ResizeFreely && m_overflow != LabelOverflow::ResizeHeight)) return;
  m_resizing = true;
  Vector2 s = layout().size;
  int w = m_overflow == LabelOverflow::ResizeFreely ? static_cast<int>(std::ceil(s.x)) : width();
  SetDimensions(w, static_cast<int>(std::ceil(s.y)));
  m_resizing = false;
}

// A new width can wrap the text differently, so the layout is dropped before fitting; with
// ResizeHeight the height then follows the width.
void Label::OnResize() {
  if (m_resizing) return;
  m_processed = false;
  FitToText();
}

void Label::SetText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  Changed();
}
void Label::SetFont(std::string font) {
  if (font == m_font) return;
  m_font = std::move(font);
  Changed();
}
void Label::SetDynamic(bool value) {
  m_dynamic = value;
  Changed();
}
void Label::SetFontSize(int size) {
  // Clamping comes before the comparison, so asking for 0 when the size is already 1 changes
  // nothing.
  size = std::max(1, size);
  if (size == m_fontSize) return;
  m_fontSize = size;
  Changed();
}
void Label::SetOverflow(LabelOverflow overflow) {
  m_overflow = overflow;
  Changed();
}
void Label::SetMaxLineCount(int lines) {
  m_maxLines = std::max(0, lines);
  Changed();
}
void Label::SetSpacing(float x, float y) {
  m_spacingX = x;
  m_spacingY = y;
  Changed();
}
void Label::SetSupportEncoding(bool value) {
  m_encoding = value;
  Changed();
}
void Label::SetMultiLine(bool value) {
  m_multiLine = value;
  Changed();
}

void Label::UpdatePrintSettings() { Changed(); }

void Label::PrepareGlyphs(int printSize) {
  if (m_dynamic) m_preparedSize = printSize;
}

void Label::Process() const {
  if (m_processed) return;
  m_processed = true;
  TextSettings st;
  st.fontSize = m_fontSize;
  st.spacingX = m_spacingX;
  st.spacingY = m_spacingY;
  st.encoding = m_encoding;
  st.multiLine = m_multiLine;
  st.maxLines = m_maxLines;
  st.color = Color(color().r, color().g, color().b, 1.0f);  // the alpha applies when drawn
  const bool fixedWidth = m_overflow != LabelOverflow::ResizeFreely;
  const bool fixedHeight = m_overflow == LabelOverflow::ShrinkContent || m_overflow == LabelOverflow::ClampContent;
  // ResizeFreely passes 0 instead of the current width, because there the rectangle follows the
  // text.
  st.maxWidth = fixedWidth ? static_cast<float>(width()) : 0.0f;
  if (m_overflow == LabelOverflow::ClampContent) st.maxHeight = static_cast<float>(height());
  m_layout = TextMeasure::Layout(m_text, st);
  m_finalSize = m_fontSize;
  if (m_overflow == LabelOverflow::ShrinkContent) {
    // Each step lays the whole text out again, since a smaller font may also wrap differently. The
    // 0.01 tolerance absorbs rounding: a height of 50.005 still fits in 50. At size 1 the loop
    // ends whether or not the text fits.
    while (m_finalSize > 1 && (m_layout.size.y > static_cast<float>(height()) + 0.01f ||
                               m_layout.size.x > static_cast<float>(width()) + 0.01f)) {
      st.fontSize = --m_finalSize;
      m_layout = TextMeasure::Layout(m_text, st);
    }
  }
  (void)fixedHeight;
  // The width each run is drawn with, measured once per layout rather than on
  // every fill (a fade refills the label every frame).
  m_runWidths.clear();
  // Measured at the final size, so this must follow the shrinking above. OnFill reads the list
  // with one running index and relies on this same line and run order.
  for (const TextLine& line : m_layout.lines)
    for (const TextRun& run : line.runs) m_runWidths.push_back(TextMeasure::Width(run.text, m_finalSize, m_spacingX));
}

const TextLayout& Label::layout() const {
  Process();
  return m_layout;
}

int Label::finalFontSize() const {
  Process();
  return m_finalSize;
}

std::string Label::processedText() const {
  std::string out;
  const auto& l = layout();
  for (size_t i = 0; i < l.lines.size(); ++i) {
    if (i) out += '\n';
    out += l.lines[i].plain();
  }
  return out;
}

const void* Label::drawKey() const { return TextMeasure::FontKey(m_font); }

void Label::MakePixelPerfect() {
  // The mode is swapped directly, as SetOverflow would trigger a fit of its own. The layout is
  // dropped before, so that it is measured freely, and again after, so that the next reader
  // measures under the restored mode.
  LabelOverflow keep = m_overflow;
  m_overflow = LabelOverflow::ResizeFreely;
  m_processed = false;
  FitToText();
  m_overflow = keep;
  m_processed = false;
}

void Label::OnFill(WidgetGeometry& g) {
  Process();
  const Vector4 d = drawingDimensions();
  const Color base = drawingColor();
  const float lineHeight = static_cast<float>(m_finalSize) + m_spacingY;
  float y = d.w;
  size_t runIndex = 0;
  for (const TextLine& line : m_layout.lines) {
    float x = d.x;
    if (alignment == TextAlignment::Center) x = (d.x + d.z - line.width) * 0.5f;
    else if (alignment == TextAlignment::Right) x = d.z - line.width;
    for (const TextRun& run : line.runs) {
      // The index must advance once for each run, so a run skipped before this point would shift
      // the widths of those after it.
      const float w = m_runWidths[runIndex++];
      Color c = run.color;
      c.a *= base.a;
      if (grayscale()) {
        float gr = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
        c = {gr, gr, gr, c.a};
      }
      // Applied after the grey conversion, so a label with both set gets a brighter grey: 0.5
      // becomes 0.75, and 0.8 stops at 1.
      if (bright()) c = {std::min(1.0f, c.r * 1.5f), std::min(1.0f, c.g * 1.5f), std::min(1.0f, c.b * 1.5f), c.a};
      g.verts.insert(g.verts.end(), {Vector3{x, y - lineHeight, 0}, Vector3{x, y, 0}, Vector3{x + w, y, 0}, Vector3{x + w, y - lineHeight, 0}});
      g.uvs.insert(g.uvs.end(), {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}});
      g.cols.insert(g.cols.end(), {c, c, c, c});
      x += w;
    }
    // Lines go down from the top edge. With size 20, spacing 2 and a top of 50, the first spans 50
    // to 28 and the second 28 to 6.
    y -= lineHeight;
  }
}

}  // namespace engine
