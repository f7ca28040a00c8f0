#pragma once
// GWordFilter: masks banned words in player text and checks proposed names.
//
// Two independent lists come from the master data: banned chat words
// (DBC_Banned_ChatWord) and banned name words (DBC_Banned_IDWord). Each list is
// a character tree keyed by the words' characters, whose nodes also say which
// paths are exactly a listed word. Masking scans the text once: at a position
// whose character begins some word it walks the tree as far as the text
// follows it, masks that whole path with one "*" per character when the path
// is a listed word, and resumes after the path, masked or not. Matching is
// exact and contiguous (letter case counts, nothing is skipped or normalised),
// and only the longest path from a position is tested, so a shorter listed
// prefix of it, or a word that begins inside it, is not found.
//
// Characters are UTF-16 code units, as the lists were written for: a Hangul
// syllable is one, a character outside the basic plane two (masked "**"). A
// text without a masked character comes back byte for byte, broken UTF-8
// included.
//
// Lifetime: a plain singleton; its creation reads both lists once, its
// destruction empties them, and the next use builds them again. A change of
// language leaves the lists as they are (only the letter sets follow it, read
// anew at each call). Main thread only: the flags of the last call are scratch
// state of one call at a time.

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "account/DPLocale.h"
#include "core/EnumFlags.h"
#include "core/GSingletoneByClass.h"

class GWordFilter : public GSingletoneByClass<GWordFilter> {
 public:
  enum class eType : int32_t {
    None = 0,
    Bad = 1,  // the chat list
    Except = 2,
    Similar = 4,
    Korean = 8,
    English = 16,
    Numbelic = 32,
    Japanese = 64,
    ID = 128,  // the name list
  };

  // One word list: the character tree and, per node, whether the path to it
  // is a listed word. Node 0 stands above the roots.
  class FilterBase {
   public:
    // Adds a word (UTF-16); an empty word is ignored. False when the word was
    // listed already (the tree is walked again, harmlessly).
    bool AddData(std::u16string_view word);
    // The length of the longest path that the text follows from `pos`; 0 when
    // the character at `pos` begins no word. `node` receives the path's end.
    size_t Search(const char16_t* text, size_t size, size_t pos, int32_t& node) const;
    bool IsWord(int32_t node) const { return node > 0 && m_IsWord[static_cast<size_t>(node)]; }
    bool IsRoot(char16_t c) const { return m_Roots.test(c); }
    // Forgets which paths are words; the tree stays.
    void ClearWords();
    void Clear();
    size_t WordCount() const { return m_WordCount; }

   private:
    int32_t Child(int32_t node, char16_t c) const;
    static uint64_t Key(int32_t node, char16_t c) { return (static_cast<uint64_t>(node) << 16) | c; }

    std::bitset<65536> m_Roots;
    std::unordered_map<uint64_t, int32_t> m_Children;
    std::vector<bool> m_IsWord{false};
    size_t m_WordCount = 0;
  };

  void OnCreateInstance() override { Initialize(); }
  void OnDestroyInstance() override;

  // Masks with the chat list when `type` has Bad, then with the name list
  // when it has ID (on the result of the first pass when it has both).
  std::string Filter(const std::string& text, eType type);
  // True when the list finds no banned word in the text (the text is clean).
  bool IsBadChat(const std::string& text);
  bool IsBadId(const std::string& text);
  // Bad: IsBadChat; ID: IsBadId; any other value logs and counts as clean.
  bool IsExceptText(const std::string& text, eType type);
  // min ≤ length ≤ max, the length in UTF-16 code units.
  static bool IsAvaliableLength(const std::string& text, size_t min, size_t max);
  // Every character an ASCII letter or digit, or a Hangul syllable while the
  // language is Korean (the flags of the language are stored first); an empty
  // text passes.
  bool IsAvailabletText(const std::string& text);
  // The same check against the flags the last call left.
  bool IsAvailabletInputText(const std::string& text) const;
  static bool IsKorean(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }
  static bool IsEnglish(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
  static bool IsNumeric(char32_t c) { return c >= U'0' && c <= U'9'; }
  static bool HasFlags(eType value, eType flag) { return gflags::HasAll(value, flag); }
  // Clears the flag in the current flags when all its bits are set, else sets it.
  void ChangeFlag(eType flag);
  std::string ConvertExcept(const std::string&) { return ""; }
  std::string ConvertSimilar(const std::string&) { return ""; }
  // The lists do not depend on the language: nothing to do.
  void OnChangeLanguage(DPLocale) {}

  // Builds both lists from the master data (repeats warn and are kept once).
  void Initialize();
  void Clear();
  void Cashing_BannedChatTable(const std::string& word);
  void Cashing_BannedIdTable(const std::string& word);
  // One masking pass of a list over the text.
  static std::string Convert(const std::string& text, const FilterBase& list);

  eType GetFlags() const { return m_Type; }
  const std::string& GetLastWord() const { return m_Word; }
  const FilterBase& ChatList() const { return m_BannedChat; }
  const FilterBase& IdList() const { return m_BannedId; }

 private:
  friend class GSingletoneByClass<GWordFilter>;
  GWordFilter() = default;

  FilterBase m_BannedChat;
  FilterBase m_BannedId;
  eType m_Type = eType::None;
  std::string m_Word;
};
G_ENUM_FLAGS(GWordFilter::eType)
