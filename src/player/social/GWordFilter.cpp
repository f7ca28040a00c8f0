/*
 * Turns UTF-8 text into UTF-16 units, runs them through character trees of banned words and
 * rebuilds the text from its own bytes, with stars where a word was found. Decode records where
 * each unit came from, Mask overwrites the units in place, and Encode needs the same string that
 * was decoded. Each tree keeps its nodes in step across three stores: the root bits, the child map
 * and the word marks. Filter and IsAvailabletText also store the flags that IsAvailabletInputText
 * later reads, so the order of calls changes its answer.
 */
#include "player/social/GWordFilter.h"

#include "core/GLog.h"
#include "core/Utf16.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Banned_ChatWord.h"
#include "masterdata/tables/DBC_Banned_IDWord.h"

namespace {

// A UTF-8 text as UTF-16 code units, each with the bytes of its code point, so
// that masking can give back every unmasked byte as it was.
struct Text16 {
  std::u16string units;
  std::vector<uint32_t> byteStart;  // per unit: where its code point begins
  std::vector<uint8_t> byteLen;     // per unit: its code point's byte count
  std::vector<uint8_t> masked;      // per unit

  void Decode(std::string_view s) {
    units.clear();
    byteStart.clear();
    byteLen.clear();
    for (size_t i = 0; i < s.size();) {
      const auto lead = static_cast<unsigned char>(s[i]);
      // Length by lead byte; 0 marks bytes that cannot start a sequence: continuation bytes 0x80
      // to 0xBF, 0xC0 and 0xC1, and 0xF5 upwards.
      size_t len = lead < 0x80 ? 1 : lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 && lead < 0xF0 ? 3
                                                              : lead >= 0xC2 && lead < 0xE0   ? 2
                                                                                              : 0;
      char32_t cp = 0xFFFD;
      if (len > 1 && i + len <= s.size()) {
        // Keeps the payload bits of the lead byte, then appends six bits per continuation byte.
        // For EA B0 80 the length is 3 and the mask 0x0F, so cp goes 0xA, 0x2B0, 0xAC00.
        cp = lead & (0xFF >> (len + 1));
        for (size_t k = 1; k < len; ++k) {
          const auto cc = static_cast<unsigned char>(s[i + k]);
          if ((cc & 0xC0) != 0x80) {
            len = 0;
            break;
          }
          cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values beyond the code space stand alone.
        if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) len = 0;
        if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) len = 0;
      } else if (len == 1) {
        cp = lead;
      } else {
        // Also reached when the text ends before the sequence does, so the loop above never reads
        // past the end.
        len = 0;
      }
      // Only one byte is consumed after a failure, so decoding resumes at the very next byte and a
      // valid character there is still read.
      if (len == 0) {  // a stray byte: one unit that no word holds
        cp = 0xFFFD;
        len = 1;
      }
      auto push = [&](char16_t u) {
        units.push_back(u);
        byteStart.push_back(static_cast<uint32_t>(i));
        byteLen.push_back(static_cast<uint8_t>(len));
      };
      // A surrogate pair pushes two units with the same byteStart, which is how Encode finds them
      // again. U+1F600 leaves 0xF600 after the subtraction and becomes 0xD83D, 0xDE00.
      if (cp >= 0x10000) {
        push(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
        push(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
      } else {
        push(static_cast<char16_t>(cp));
      }
      i += len;
    }
    // Reset at each Decode, because the scratch object is reused and marks of an earlier text must
    // not survive.
    masked.assign(units.size(), 0);
  }

  // One masking pass: masked units read as "*" for the next pass.
  bool Mask(const GWordFilter::FilterBase& list) {
    bool any = false;
    const size_t n = units.size();
    for (size_t i = 0; i < n;) {
      if (!list.IsRoot(units[i])) {
        ++i;
        continue;
      }
      int32_t node = 0;
      // With the words "ab" and "abcd", the text "abce" gives the path "abc" of length 3. Its node
      // is no word, so nothing is masked and the scan goes on at index 3.
      const size_t len = list.Search(units.data(), n, i, node);
      if (list.IsWord(node)) {
        for (size_t k = i; k < i + len; ++k) {
          masked[k] = 1;
          units[k] = u'*';
        }
        any = true;
      }
      // A root character has a child under node 0, so len is at least 1 here; the loop would not
      // end if a root bit were set without that child.
      i += len;
    }
    return any;
  }

  // The original bytes, with "*" for each masked unit.
  std::string Encode(std::string_view original) const {
    std::string out;
    out.reserve(original.size());
    for (size_t u = 0; u < units.size();) {
      // The units of one code point share its bytes.
      size_t count = 1;
      while (u + count < units.size() && byteStart[u + count] == byteStart[u]) ++count;
      bool anyMasked = false;
      for (size_t k = 0; k < count; ++k) anyMasked = anyMasked || masked[u + k];
      if (anyMasked) out.append(count, '*');
      else out.append(original.substr(byteStart[u], byteLen[u]));
      u += count;
    }
    return out;
  }
};

// One buffer per thread, kept so that its vectors retain their capacity between calls. The next
// Decode on the thread overwrites it, so a caller must finish with Encode before anything else
// uses it.
Text16& Scratch() {
  thread_local Text16 text;
  return text;
}

std::u16string ToUtf16(const std::string& word) {
  Text16 t;
  t.Decode(word);
  return t.units;
}

}  // namespace

// ---------------------------------------------------------------- FilterBase

int32_t GWordFilter::FilterBase::Child(int32_t node, char16_t c) const {
  auto it = m_Children.find(Key(node, c));
  return it == m_Children.end() ? 0 : it->second;
}

bool GWordFilter::FilterBase::AddData(std::u16string_view word) {
  if (word.empty()) return true;
  // Set together with the child under node 0 that the loop finds or creates; Mask relies on the
  // two agreeing.
  m_Roots.set(word[0]);
  int32_t node = 0;
  for (char16_t c : word) {
    int32_t next = Child(node, c);
    if (next == 0) {
      // The next free number is the size of m_IsWord, so the node number is also its index there.
      // In an empty list "ab" creates nodes 1 and 2 and marks 2; adding "a" later creates nothing
      // and marks 1.
      next = static_cast<int32_t>(m_IsWord.size());
      m_IsWord.push_back(false);
      m_Children.emplace(Key(node, c), next);
    }
    node = next;
  }
  if (m_IsWord[static_cast<size_t>(node)]) return false;
  m_IsWord[static_cast<size_t>(node)] = true;
  ++m_WordCount;
  return true;
}

// Follows children until the text ends or no child fits. When nothing fits, node stays 0, which
// IsWord answers with false.
size_t GWordFilter::FilterBase::Search(const char16_t* text, size_t size, size_t pos, int32_t& node) const {
  node = 0;
  size_t len = 0;
  while (pos + len < size) {
    const int32_t next = Child(node, text[pos + len]);
    if (next == 0) break;
    node = next;
    ++len;
  }
  return len;
}

void GWordFilter::FilterBase::ClearWords() {
  // Keeps the size: the child map still refers to these numbers, and AddData takes new ones from
  // the size. Words added again find their old nodes.
  m_IsWord.assign(m_IsWord.size(), false);
  m_WordCount = 0;
}

void GWordFilter::FilterBase::Clear() {
  m_Roots.reset();
  m_Children.clear();
  // One entry stays for node 0, so the first new node gets number 1 and not 0, the value for "no
  // child".
  m_IsWord.assign(1, false);
  m_WordCount = 0;
}

// ---------------------------------------------------------------- GWordFilter

void GWordFilter::OnDestroyInstance() {
  Clear();
  GSingletoneByClass<GWordFilter>::OnDestroyInstance();
}

// Adds to whatever the lists hold. Run twice without Clear between, it would warn for each
// non-empty word, as all would be listed already.
void GWordFilter::Initialize() {
  for (const DBC_Banned_ChatWord* row : DBC_Banned_ChatWord::Select()) {
    if (!m_BannedChat.AddData(ToUtf16(row->BannedWord)))
      GLog::LogWarning("Same Context in DBC_Banned_ChatWord Table. Id : {0}", row->ID);
  }
  for (const DBC_Banned_IDWord* row : DBC_Banned_IDWord::Select()) {
    if (!m_BannedId.AddData(ToUtf16(row->BannedWord)))
      GLog::LogWarning("Same Context in DBC_Banned_IDWord Table. Id : {0}", row->ID);
  }
}

void GWordFilter::Clear() {
  m_BannedChat.ClearWords();
  m_BannedId.ClearWords();
}

void GWordFilter::Cashing_BannedChatTable(const std::string& word) { m_BannedChat.AddData(ToUtf16(word)); }
void GWordFilter::Cashing_BannedIdTable(const std::string& word) { m_BannedId.AddData(ToUtf16(word)); }

// Unlike Filter, leaves m_Type and m_Word alone.
std::string GWordFilter::Convert(const std::string& text, const FilterBase& list) {
  Text16& t = Scratch();
  t.Decode(text);
  return t.Mask(list) ? t.Encode(text) : text;
}

std::string GWordFilter::Filter(const std::string& text, eType type) {
  m_Type = type | eType::English | eType::Numbelic;
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  if (texts && texts->GetCurrentLang() == DPLocale::KO_KR) m_Type |= eType::Korean;
  // Stored before the early return, so GetLastWord gives this call's text even when no list was
  // asked for.
  m_Word = text;
  const bool bad = HasFlags(type, eType::Bad);
  const bool id = HasFlags(type, eType::ID);
  if (!bad && !id) return text;
  Text16& t = Scratch();
  t.Decode(text);
  bool any = false;
  if (bad) any = t.Mask(m_BannedChat);
  // Mask stands first so that the name pass runs even when the chat pass has already found
  // something; with the operands swapped it would be skipped.
  if (id) any = t.Mask(m_BannedId) || any;
  if (any) m_Word = t.Encode(text);
  return m_Word;
}

// Compares the filtered text with the input. As the whole of Filter runs, the stored flags and
// last word change too.
bool GWordFilter::IsBadChat(const std::string& text) { return Filter(text, eType::Bad) == text; }
bool GWordFilter::IsBadId(const std::string& text) { return Filter(text, eType::ID) == text; }

bool GWordFilter::IsExceptText(const std::string& text, eType type) {
  // Tests for equality, not for a flag: Bad and ID combined match neither line and end at the log.
  if (type == eType::Bad) return IsBadChat(text);
  if (type == eType::ID) return IsBadId(text);
  GLog::Log("This word Filter Type not supported");
  return true;
}

bool GWordFilter::IsAvaliableLength(const std::string& text, size_t min, size_t max) {
  const size_t n = Utf16Length(text);
  return min <= n && n <= max;
}

bool GWordFilter::IsAvailabletText(const std::string& text) {
  // Replaces the stored flags, including what ChangeFlag had set. To check against flags of one's
  // own, call IsAvailabletInputText directly.
  m_Type = eType::English | eType::Numbelic;
  if (GLocalizeMgr* texts = GLocalizeMgr::Get()) {
    if (texts->GetCurrentLang() == DPLocale::JA_JP) m_Type |= eType::Japanese;
    else if (texts->GetCurrentLang() == DPLocale::KO_KR) m_Type |= eType::Korean;
  }
  return IsAvailabletInputText(text);
}

// Tests single units, so a character outside the basic plane fails on its first surrogate, and a
// broken byte fails as 0xFFFD. Without any of the three flags only an empty text passes.
bool GWordFilter::IsAvailabletInputText(const std::string& text) const {
  Text16 t;
  t.Decode(text);
  for (size_t i = 0; i < t.units.size(); ++i) {
    const char16_t c = t.units[i];
    const bool ok = (HasFlags(m_Type, eType::English) && IsEnglish(c)) ||
                    (HasFlags(m_Type, eType::Numbelic) && IsNumeric(c)) ||
                    (HasFlags(m_Type, eType::Korean) && IsKorean(c));
    if (!ok) return false;
  }
  return true;
}

void GWordFilter::ChangeFlag(eType flag) {
  // With only English set, toggling English and Numbelic together sets both, since not all bits
  // were there; a second toggle clears both.
  if (HasFlags(m_Type, flag)) m_Type = m_Type & ~flag;
  else m_Type |= flag;
}
