#pragma once
// A label for rich text: tags in angle brackets (<b>, <color=...>, <a href=...>,
// <br> for a line break) and the entities &lt; &gt; &amp; &quot; are read, not
// shown. The text wraps at `maxLineWidth` (0: never) and the widget takes the
// size of the printed text. Links take the renderer's hover colour under the
// finger (RichTextRenderer).

#include <boost/describe/class.hpp>

#include <string>

#include "engine/widgets/TextMeasure.h"
#include "engine/widgets/Widget.h"

namespace engine {

class RichTextLabel : public Widget {
 public:
  const std::string& text() const { return m_text; }
  void SetText(std::string text);
  int maxLineWidth() const { return m_maxLineWidth; }
  void SetMaxLineWidth(int width);
  int fontSize() const { return m_fontSize; }
  void SetFontSize(int size);
  std::string font = "Dynamic";
  BOOST_DESCRIBE_CLASS(RichTextLabel, (), (font), (), ())

  // The text without tags, as shown.
  std::string plainText() const;
  const TextLayout& layout() const { return m_layout; }

  const void* drawKey() const override;
  const char* kind() const override { return "RichText"; }
  std::string dumpText() const override { return plainText(); }

 protected:
  void OnFill(WidgetGeometry& geometry) override;

 private:
  void Relayout();
  std::string m_text;
  int m_maxLineWidth = 0;
  int m_fontSize = 20;
  TextLayout m_layout;
};

}  // namespace engine
