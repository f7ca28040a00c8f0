#pragma once
// A widget that shows a text in a font (by name) at a size, measured by
// TextMeasure (deterministic, see there). Colour markup is read when
// `supportEncoding` is on.
//
// Overflow: ShrinkContent scales the font down (to at least 1) until the text
// fits the rectangle; ClampContent leaves out the lines that do not fit;
// ResizeFreely makes the rectangle the text's size; ResizeHeight keeps the width
// and makes the height fit.
//
// The geometry is one quad per run of one colour on each printed line.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/EngineEnum.h"
#include "engine/widgets/TextMeasure.h"
#include "engine/widgets/Widget.h"

namespace engine {

#define ENGINE_LABEL_OVERFLOW_VALUES(X) \
  X(ShrinkContent, 0)                   \
  X(ClampContent, 1)                    \
  X(ResizeFreely, 2)                    \
  X(ResizeHeight, 3)
ENGINE_ENUM(LabelOverflow, int, ENGINE_LABEL_OVERFLOW_VALUES)
#define ENGINE_TEXT_ALIGNMENT_VALUES(X) \
  X(Left, 0)                            \
  X(Center, 1)                          \
  X(Right, 2)
ENGINE_ENUM(TextAlignment, int, ENGINE_TEXT_ALIGNMENT_VALUES)

class Label : public Widget {
 public:
  const std::string& text() const { return m_text; }
  void SetText(std::string text);
  const std::string& font() const { return m_font; }
  void SetFont(std::string font);
  // A dynamic font renders glyphs on demand (a font name of its own); an empty
  // font name is a bitmap font fixed with the atlas.
  bool isDynamic() const { return m_dynamic; }
  void SetDynamic(bool value);
  int fontSize() const { return m_fontSize; }
  void SetFontSize(int size);
  LabelOverflow overflow() const { return m_overflow; }
  void SetOverflow(LabelOverflow overflow);
  TextAlignment alignment = TextAlignment::Left;
  BOOST_DESCRIBE_CLASS(Label, (), (alignment), (), ())

  int maxLineCount() const { return m_maxLines; }
  void SetMaxLineCount(int lines);
  float spacingX() const { return m_spacingX; }
  float spacingY() const { return m_spacingY; }
  void SetSpacing(float x, float y);
  bool supportEncoding() const { return m_encoding; }
  void SetSupportEncoding(bool value);
  bool multiLine() const { return m_multiLine; }
  void SetMultiLine(bool value);

  // The text as printed: its lines and size at the size it is printed with.
  const TextLayout& layout() const;
  Vector2 printedSize() const { return layout().size; }
  int finalFontSize() const;
  // The text without markup.
  std::string strippedText() const { return TextMeasure::StripMarkup(m_text); }
  // Lines as printed, without markup, joined by newlines.
  std::string processedText() const;

  // Takes up the current settings for printing (after changes made directly).
  void UpdatePrintSettings();
  // Asks the font for the glyphs of the text at `printSize` ahead of drawing
  // (dynamic fonts only); remembered for inspection.
  void PrepareGlyphs(int printSize);
  int preparedGlyphSize() const { return m_preparedSize; }

  const void* drawKey() const override;
  // The rectangle becomes the text's natural size.
  void MakePixelPerfect() override;
  const char* kind() const override { return "Label"; }
  std::string dumpText() const override { return m_text; }

 protected:
  void OnFill(WidgetGeometry& geometry) override;
  void OnResize() override;
  void OnColorChanged() override { m_processed = false; }

 private:
  void Changed();
  // Resize overflows: the rectangle takes the text's size.
  void FitToText();
  void Process() const;

  std::string m_text;
  std::string m_font = "Dynamic";
  bool m_dynamic = true;
  int m_fontSize = 20;
  LabelOverflow m_overflow = LabelOverflow::ShrinkContent;
  int m_maxLines = 0;
  float m_spacingX = 0, m_spacingY = 0;
  bool m_encoding = true;
  bool m_multiLine = true;
  int m_preparedSize = 0;
  mutable bool m_processed = false;
  mutable bool m_resizing = false;
  mutable TextLayout m_layout;
  mutable int m_finalSize = 20;
  mutable std::vector<float> m_runWidths;  // each run's drawn width, in the layout's order
};

}  // namespace engine
