/*
 * Resolves text keys to strings of the current language. An interface id takes two steps, first
 * its own row and then the text row that Name_Lang points to, while a content key goes straight to
 * the text table. Both kinds of lookup choose the table through IsKorean, which reads
 * m_CurrentLang, the state that ChangeLanguage sets before it calls the two delegates. Texts are
 * returned as copies.
 */
#include "masterdata/store/GLocalizeMgr.h"

#include "core/GLog.h"
#include "masterdata/store/DBC_Lang_ContentString_Eng.h"
#include "masterdata/store/DBC_Lang_ContentString_Kor.h"
#include "masterdata/store/DBC_Lang_UIString_Eng.h"
#include "masterdata/store/DBC_Lang_UIString_Kor.h"
#include "masterdata/store/DBC_Type_UIGameString.h"

namespace {
// The game's own language (KO_KR of account/DPLocale.h, by its number).
constexpr DPLocale kKorean = static_cast<DPLocale>(9);
}  // namespace

GLocalizeMgr::GLocalizeMgr() : m_CurrentLang(kKorean) {}

bool GLocalizeMgr::IsKorean() const { return m_CurrentLang == kKorean; }

std::string GLocalizeMgr::FindByUIString(Type_UIGameString typeUIString) {
  if (typeUIString == Type_UIGameString::None) return {};
  const DBC_Type_UIGameString* entry = DBC_Type_UIGameString::GetById(typeUIString);
  if (!entry) {
    // Without the id's row there is no text key, so neither language table is asked.
    GLog::LogWarning("DBC_Type_UIGameString Find Fail. [{0}]", typeUIString);
    return {};
  }
  if (IsKorean()) {
    if (const DBC_Lang_UIString_Kor* text = DBC_Lang_UIString_Kor::GetById(entry->Name_Lang)) return text->Text;
    GLog::LogWarning("DBC_Lang_UIString_Kor Find Fail. [{0} {1}]", typeUIString, entry->Name_Lang);
  } else {
    if (const DBC_Lang_UIString_Eng* text = DBC_Lang_UIString_Eng::GetById(entry->Name_Lang)) return text->Text;
    GLog::LogWarning("DBC_Lang_UIString_Eng Find Fail. [{0} {1}]", typeUIString, entry->Name_Lang);
  }
  return {};
}

std::string GLocalizeMgr::FormatByUIString(Type_UIGameString typeUIString, std::span<const GFormatArg> param) {
  std::string text = FindByUIString(typeUIString);
  if (text.empty()) {
    // FindByUIString has already warned about a miss; for None, or a row whose text is empty, this
    // is the only warning.
    GLog::LogWarning("Type_UIGameString[{0}] Find Fail.", typeUIString);
    return {};
  }
  // Without arguments the formatter is skipped, so a text holding "{0}" comes back with the "{0}"
  // still in it.
  if (param.empty()) return text;
  std::string out;
  std::string error;
  if (!GFormat::TryFormat(text, param, out, &error)) {
    GLog::LogWarning("Type_UIGameString FormatException [{0}]. {1} ", typeUIString, error);
    return {};
  }
  return out;
}

std::string GLocalizeMgr::FindByContent(int32_t tableId) {
  if (tableId == 0) return {};
  if (IsKorean()) {
    if (const DBC_Lang_ContentString_Kor* text = DBC_Lang_ContentString_Kor::GetById(tableId)) return text->Text;
    GLog::LogWarning("DBC_Lang_ContentString_Kor Find Fail. [{0}]", tableId);
  } else {
    if (const DBC_Lang_ContentString_Eng* text = DBC_Lang_ContentString_Eng::GetById(tableId)) return text->Text;
    GLog::LogWarning("DBC_Lang_ContentString_Eng Find Fail. [{0}]", tableId);
  }
  return {};
}

bool GLocalizeMgr::ChangeLanguage(DPLocale targetLang) {
  // Set first: IsKorean below picks the tables by it, and listeners that look up texts when the
  // delegates run must get the new language.
  m_CurrentLang = targetLang;
  if (IsKorean()) {
    DBC_Lang_ContentString_Kor::CheckCache();
    DBC_Lang_UIString_Kor::CheckCache();
  } else {
    DBC_Lang_ContentString_Eng::CheckCache();
    DBC_Lang_UIString_Eng::CheckCache();
  }
  m_OnChangeLanguageWindows();
  m_OnChangeLanguageObjects();
  return true;
}
