/*
 * Turns UTF-8 text with square-bracket markup into coloured runs, estimated widths and wrapped
 * lines. ParseMarkup splits the text by colour; Layout decodes those runs into glyphs, breaks them
 * into lines and merges them back into runs per line. Widths come from a fixed rule in Advance,
 * not from font data, and Width and Layout both use it, so their results agree for the same plain
 * text. Decode moves forward on every call, which is what lets the loops over text end.
 */
#include "engine/widgets/TextMeasure.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

namespace {

// One code point of UTF-8 at `i` (advanced); invalid bytes read as U+FFFD.
char32_t Decode(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  // Checks the length before reading, so a sequence cut off at the end of the text is treated as
  // invalid.
  auto cont = [&](size_t k) { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  if ((b0 & 0xE0) == 0xC0 && cont(1)) {
    char32_t c = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
    i += 2;
    // A value that would have fitted a shorter form is rejected, but both of its bytes are
    // consumed.
    return c >= 0x80 ? c : 0xFFFD;
  }
  if ((b0 & 0xF0) == 0xE0 && cont(1) && cont(2)) {
    char32_t c = ((b0 & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
    i += 3;
    return c >= 0x800 ? c : 0xFFFD;
  }
  if ((b0 & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
    char32_t c = ((b0 & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
    i += 4;
    return (c >= 0x10000 && c <= 0x10FFFF) ? c : 0xFFFD;
  }
  // Only the bad byte is skipped, so decoding picks up again at the next valid lead byte.
  ++i;
  return 0xFFFD;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsStyleTag(std::string_view tag) {
  static constexpr std::string_view kTags[] = {"b", "/b", "i", "/i", "u", "/u", "s", "/s", "c", "/c"};
  return std::find(std::begin(kTags), std::end(kTags), tag) != std::end(kTags);
}

}  // namespace

// Decides two things: the advance of a character and whether a line may break next to it without a
// space.
bool TextMeasure::IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) ||   // Hangul jamo
         (c >= 0x2E80 && c <= 0x303E) ||   // CJK radicals, symbols and punctuation
         (c >= 0x3041 && c <= 0x33FF) ||   // kana, compatibility jamo, CJK letters
         (c >= 0x3400 && c <= 0x4DBF) ||   // CJK extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||   // CJK ideographs
         (c >= 0xA960 && c <= 0xA97F) ||   // Hangul jamo extended A
         (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||   // CJK compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||   // CJK compatibility forms
         (c >= 0xFF00 && c <= 0xFF60) ||   // full-width forms
         (c >= 0xFFE0 && c <= 0xFFE6);
}

float TextMeasure::Advance(char32_t c, int fontSize) {
  const float s = static_cast<float>(fontSize);
  if (c < 0x20 || c == 0x7F) return 0;
  if (IsWide(c)) return s;
  // At size 20 a Latin letter takes 10 and a wide character 20. Other characters from U+10000 up
  // count as two halves, so also 20.
  return (c >= 0x10000 ? 2.0f : 1.0f) * s * 0.5f;
}

const void* TextMeasure::FontKey(const std::string& name) {
  static std::unordered_set<std::string> names;
  // Elements of an unordered_set keep their address when it grows, so equal names give the same
  // pointer for the life of the program.
  return &*names.insert(name).first;
}

size_t TextMeasure::Utf16Length(std::string_view text) {
  size_t n = 0;
  // Code points from U+10000 up need a surrogate pair in UTF-16, hence 2.
  for (size_t i = 0; i < text.size();) n += Decode(text, i) >= 0x10000 ? 2 : 1;
  return n;
}

bool TextMeasure::ParseHexColor(std::string_view hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  // Alpha starts at 255, so six digits give an opaque colour: "FF8000" reads as 255, 128, 0, 255.
  // `out` is written only once every digit has been accepted.
  int v[4] = {0, 0, 0, 255};
  for (size_t k = 0; k < hex.size() / 2; ++k) {
    int hi = HexDigit(hex[2 * k]), lo = HexDigit(hex[2 * k + 1]);
    if (hi < 0 || lo < 0) return false;
    v[k] = hi * 16 + lo;
  }
  out = Color(static_cast<float>(v[0]) / 255.0f, static_cast<float>(v[1]) / 255.0f, static_cast<float>(v[2]) / 255.0f,
              static_cast<float>(v[3]) / 255.0f);
  return true;
}

std::vector<TextRun> TextMeasure::ParseMarkup(std::string_view text, const Color& base, bool encoding) {
  std::vector<TextRun> runs;
  std::vector<Color> stack{base};
  std::string cur;
  auto flush = [&] {
    if (cur.empty()) return;
    // Text in the same colour as the last run joins it, so redundant colour tags do not split
    // runs.
    if (!runs.empty() && runs.back().color == stack.back()) runs.back().text += cur;
    else runs.push_back({cur, stack.back()});
    cur.clear();
  };
  for (size_t i = 0; i < text.size();) {
    if (encoding && text[i] == '[') {
      size_t close = text.find(']', i + 1);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        Color c;
        if (tag == "-") {
          flush();
          // The base colour stays at the bottom of the stack, so a surplus [-] has no effect and
          // back() is always valid.
          if (stack.size() > 1) stack.pop_back();
          i = close + 1;
          continue;
        }
        if (ParseHexColor(tag, c)) {
          flush();
          // Multiplied by the base alpha, not the enclosing tag's, so nested colours do not fade
          // further: [FF000080] on a base alpha of 0.5 gives about 0.25.
          c.a *= base.a;
          stack.push_back(c);
          i = close + 1;
          continue;
        }
        // Style tags are dropped without any effect on the runs; other bracketed text falls
        // through and is shown as written.
        if (IsStyleTag(tag)) {
          i = close + 1;
          continue;
        }
      }
    }
    // Copying single bytes is fine for UTF-8, as '[' and ']' never occur inside a multi-byte
    // sequence.
    cur += text[i];
    ++i;
  }
  flush();
  return runs;
}

std::string TextMeasure::StripMarkup(std::string_view text) {
  std::string out;
  for (const TextRun& r : ParseMarkup(text, Color::white(), true)) out += r.text;
  return out;
}

std::string TextLine::plain() const {
  std::string out;
  for (const auto& r : runs) out += r.text;
  return out;
}

float TextMeasure::Width(std::string_view text, int fontSize, float spacingX) {
  float widest = 0, line = 0;
  bool empty = true;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = Decode(text, i);
    if (c == '\n') {
      widest = std::max(widest, line);
      line = 0;
      empty = true;
      continue;
    }
    // Spacing goes between characters, so the first one on a line adds none. Markup is not read
    // here: tags count as text.
    line += Advance(c, fontSize) + (empty ? 0 : spacingX);
    empty = false;
  }
  return std::max(widest, line);
}

TextLayout TextMeasure::Layout(std::string_view text, const TextSettings& st) {
  TextLayout layout;
  const float lineHeight = static_cast<float>(st.fontSize) + st.spacingY;
  std::vector<TextRun> runs = ParseMarkup(text, st.color, st.encoding);

  // Characters with their colours, then lines.
  struct Glyph {
    // A view into `runs`, which must therefore stay alive and unchanged until the lines are built.
    std::string_view bytes;  // in its run's text
    char32_t c;
    Color color;
    float advance;
  };
  std::vector<Glyph> glyphs;
  // A glyph takes at least one byte, so this is enough. The lines later hold pointers into the
  // vector, which must not grow from then on.
  glyphs.reserve(text.size());
  for (const TextRun& r : runs)
    for (size_t i = 0; i < r.text.size();) {
      size_t start = i;
      char32_t c = Decode(r.text, i);
      glyphs.push_back({std::string_view(r.text).substr(start, i - start), c, r.color, Advance(c, st.fontSize)});
    }

  std::vector<std::vector<const Glyph*>> lines(1);
  std::vector<float> widths(1, 0.0f);
  size_t lastBreak = 0;  // index in the current line after which it may break
  bool hasBreak = false;
  for (const Glyph& g : glyphs) {
    if (g.c == '\n') {
      // In single-line mode a newline is dropped without leaving a space.
      if (!st.multiLine) continue;
      lines.emplace_back();
      widths.push_back(0);
      hasBreak = false;
      continue;
    }
    auto& line = lines.back();
    const float add = g.advance + (line.empty() ? 0 : st.spacingX);
    // A space never starts a new line, and an empty line takes any glyph, so one wider than
    // maxWidth still gets placed.
    if (st.maxWidth > 0 && st.multiLine && !line.empty() && widths.back() + add > st.maxWidth && g.c != ' ') {
      std::vector<const Glyph*> carry;
      // A word that overflows moves down whole. With "ab cd" at size 20 and maxWidth 45, 'd' would
      // reach 50, so "c" is carried over, the first line shrinks to "ab" (20) and 'd' joins "c".
      // Without a break point, or next to a wide character or space, the line breaks right before
      // the glyph.
      if (hasBreak && !IsWide(g.c) && !IsWide(line.back()->c) && line.back()->c != ' ') {
        carry.assign(line.begin() + static_cast<long>(lastBreak), line.end());
        line.resize(lastBreak);
      }
      while (!line.empty() && line.back()->c == ' ') line.pop_back();
      float w = 0;
      for (size_t k = 0; k < line.size(); ++k) w += line[k]->advance + (k ? st.spacingX : 0);
      widths.back() = w;
      lines.emplace_back(carry);
      float cw = 0;
      for (size_t k = 0; k < carry.size(); ++k) cw += carry[k]->advance + (k ? st.spacingX : 0);
      widths.push_back(cw);
      // The carried part begins after the last break point, so it contains none itself.
      hasBreak = false;
    }
    // Fetched again because adding a line can move the vectors and leave `line` dangling.
    auto& target = lines.back();
    widths.back() += g.advance + (target.empty() ? 0 : st.spacingX);
    target.push_back(&g);
    if (g.c == ' ' || IsWide(g.c)) {
      lastBreak = target.size();
      hasBreak = true;
    }
  }

  for (size_t i = 0; i < lines.size(); ++i) {
    if (st.maxLines > 0 && static_cast<int>(i) >= st.maxLines) {
      layout.clipped = true;
      break;
    }
    // The gap after the last line is not counted: two lines of size 20 with spacing 4 need 44. The
    // first line is kept even if it is too high.
    if (st.maxHeight > 0 && static_cast<float>(i + 1) * lineHeight - st.spacingY > st.maxHeight + 0.01f && i > 0) {
      layout.clipped = true;
      break;
    }
    TextLine line;
    line.width = widths[i];
    for (const Glyph* g : lines[i]) {
      if (!line.runs.empty() && line.runs.back().color == g->color) line.runs.back().text += g->bytes;
      else line.runs.push_back({std::string(g->bytes), g->color});
    }
    layout.size.x = std::max(layout.size.x, line.width);
    layout.lines.push_back(std::move(line));
  }
  const float n = static_cast<float>(layout.lines.size());
  layout.size.y = n > 0 ? n * lineHeight - st.spacingY : 0;
  // Empty text still yields one empty line, which would otherwise give the layout a height.
  if (text.empty()) layout.size = Vector2::zero();
  return layout;
}

}  // namespace engine
