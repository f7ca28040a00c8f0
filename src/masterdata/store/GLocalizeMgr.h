#pragma once
// Text lookup in the current language.
//
// Interface texts are named by Type_UIGameString ids (the id's row in
// "Type_UIGameString" holds the key of its text), content texts by the integer
// keys of the master data's "_Lang" columns. The Korean tables serve KO_KR (the
// start value); every other locale reads the English ones, and nothing falls
// back from one language to the other. A lookup never fails outward: a miss
// gives "" and a warning (repeated on every lookup, while the tables remember
// the miss so the database is asked once per key). The manager keeps no text
// of its own; the table caches keep the rows for the run.

#include <concepts>
#include <cstdint>
#include <span>
#include <string>

#include "core/GFormat.h"
#include "core/GSingletoneByClass.h"
#include "engine/Delegate.h"
#include "masterdata/types/Type_UIGameString.h"

enum class DPLocale : int32_t;  // account/DPLocale.h

class GLocalizeMgr : public GSingletoneByClass<GLocalizeMgr> {
 public:
  // The interface text of an id; "" for None (without a lookup) and on a miss.
  std::string FindByUIString(Type_UIGameString typeUIString);

  // The interface text filled with the arguments as a composite format; with
  // no arguments the text unchanged; "" when the text is missing or does not
  // fit the arguments.
  std::string FormatByUIString(Type_UIGameString typeUIString, std::span<const GFormatArg> param);
  template <class... A>
    requires(std::constructible_from<GFormatArg, const A&> && ...)
  std::string FormatByUIString(Type_UIGameString typeUIString, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
      return FormatByUIString(typeUIString, std::span<const GFormatArg>());
    } else {
      const GFormatArg param[] = {GFormatArg(args)...};
      return FormatByUIString(typeUIString, std::span<const GFormatArg>(param, sizeof...(A)));
    }
  }

  // The content text of a key; "" for 0 (without a lookup) and on a miss.
  std::string FindByContent(int32_t tableId);

  // Makes the locale current, loads its two text tables whole, then lets the
  // windows and the world objects rebuild their texts. Always true.
  bool ChangeLanguage(DPLocale targetLang);
  DPLocale GetCurrentLang() const { return m_CurrentLang; }

  // Called by ChangeLanguage, windows first: the window manager and the object
  // registry add their OnChangeLanguage here when they are made.
  engine::MulticastDelegate<void()> m_OnChangeLanguageWindows;
  engine::MulticastDelegate<void()> m_OnChangeLanguageObjects;

 private:
  friend class GSingletoneByClass<GLocalizeMgr>;
  GLocalizeMgr();  // KO_KR

  bool IsKorean() const;

  DPLocale m_CurrentLang;
};
