#pragma once
// Deterministic text measuring for labels (there is no font rasteriser here).
//
// Advance of a character at font size s: s for wide characters (Hangul, kana,
// CJK ideographs and symbols, full-width forms), s / 2 for every UTF-16 unit of
// any other character (so a character outside the basic plane, two units, is s
// wide), 0 for control characters. A line is s high, plus the spacing.
//
// Colour markup (with encoding on): "[rrggbb]" or "[rrggbbaa]" (hex digits)
// starts a colour, "[-]" returns to the one before; "[b]", "[i]", "[u]", "[s]",
// "[c]" and their closing forms are style tags. Tags are read, never shown, and
// take no room; anything else in brackets is ordinary text.
//
// Wrapping at a maximum width breaks after spaces, between wide characters, and
// inside a word that does not fit a line on its own.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct TextRun {
  std::string text;
  Color color;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
  std::string plain() const;
};

struct TextLayout {
  std::vector<TextLine> lines;
  Vector2 size;  // widest line by the lines' total height
  bool clipped = false;  // lines beyond maxLines (or the height) were left out
};

struct TextSettings {
  int fontSize = 20;
  float maxWidth = 0;   // 0: no wrapping
  float maxHeight = 0;  // 0: no limit
  int maxLines = 0;     // 0: no limit
  float spacingX = 0;
  float spacingY = 0;
  bool encoding = true;
  bool multiLine = true;
  Color color = Color::white();
};

class TextMeasure {
 public:
  static float Advance(char32_t c, int fontSize);
  static bool IsWide(char32_t c);
  // Splits markup into runs of one colour; newlines stay in the text.
  static std::vector<TextRun> ParseMarkup(std::string_view text, const Color& base, bool encoding = true);
  // The text without its markup.
  static std::string StripMarkup(std::string_view text);
  // Parses "rrggbb" or "rrggbbaa"; false for anything else.
  static bool ParseHexColor(std::string_view hex, Color& out);
  static TextLayout Layout(std::string_view text, const TextSettings& settings);
  // The width Layout gives a text without markup, wrapping or a height limit
  // (its widest line), measured without laying it out.
  static float Width(std::string_view text, int fontSize, float spacingX);
  // The draw key of a font: one stable address per font name.
  static const void* FontKey(const std::string& name);
  // Number of UTF-16 units of a UTF-8 text (invalid bytes count one each).
  static size_t Utf16Length(std::string_view text);
};

}  // namespace engine
