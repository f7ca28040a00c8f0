/*
 * Shows text with simple tags and entities by reducing it to plain text and drawing one quad per
 * line. Changes to text, width or font size go through Relayout, which measures at once and
 * resizes the widget; OnFill only reads the stored layout.
 */
#include "engine/widgets/RichTextLabel.h"

#include <cmath>

namespace engine {

void RichTextLabel::SetText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  Relayout();
}

void RichTextLabel::SetMaxLineWidth(int width) {
  m_maxLineWidth = std::max(0, width);
  Relayout();
}

void RichTextLabel::SetFontSize(int size) {
  m_fontSize = std::max(1, size);
  Relayout();
}

// One pass from left to right: "a<br>b &lt;c" gives a, a newline, then "b <c". Other closed tags
// vanish, and a "<" with no ">" after it stays as text. Decoded characters are not read again, so
// "&amp;lt;" yields "&lt;".
std::string RichTextLabel::plainText() const {
  std::string out;
  const std::string& s = m_text;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '<') {
      size_t close = s.find('>', i);
      if (close != std::string::npos) {
        std::string tag = s.substr(i + 1, close - i - 1);
        if (tag == "br" || tag == "br/" || tag == "br /") out += '\n';
        i = close + 1;
        continue;
      }
    }
    if (s[i] == '&') {
      static constexpr std::pair<std::string_view, char> kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}};
      bool done = false;
      for (auto [name, c] : kEntities)
        if (s.compare(i, name.size(), name) == 0) {
          out += c;
          i += name.size();
          done = true;
          break;
        }
      if (done) continue;
    }
    out += s[i++];
  }
  return out;
}

void RichTextLabel::Relayout() {
  TextSettings st;
  st.fontSize = m_fontSize;
  st.maxWidth = static_cast<float>(m_maxLineWidth);
  // Tags are already resolved, so what remains, decoded brackets included, must be measured as
  // literal text.
  st.encoding = false;
  m_layout = TextMeasure::Layout(plainText(), st);
  SetDimensions(static_cast<int>(std::ceil(m_layout.size.x)), static_cast<int>(std::ceil(m_layout.size.y)));
  MarkAsChanged();
}

const void* RichTextLabel::drawKey() const { return TextMeasure::FontKey(font); }

void RichTextLabel::OnFill(WidgetGeometry& g) {
  const Color c = drawingColor();
  const Vector4 d = drawingDimensions();
  float y = d.w;
  for (const TextLine& line : m_layout.lines) {
    const float h = static_cast<float>(m_fontSize);
    g.verts.insert(g.verts.end(), {Vector3{d.x, y - h, 0}, Vector3{d.x, y, 0}, Vector3{d.x + line.width, y, 0}, Vector3{d.x + line.width, y - h, 0}});
    g.uvs.insert(g.uvs.end(), {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}});
    g.cols.insert(g.cols.end(), {c, c, c, c});
    // With size 20 and a top of 40, the lines span 40 to 20 and 20 to 0.
    y -= h;
  }
}

}  // namespace engine
