/*
 * Every route here ends in Select: creation and each show map the stored setting to a toggle
 * index, and the six button handlers pass a fixed one. Select lights that toggle and stores its
 * language, and a button press goes on to the text language.
 */
#include "ui/lobby/options/GUIGameLanguage.h"

#include "account/DPLocale.h"
#include "core/GGameSetting.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "ui/widgets/button/GUIMainOptionToggle.h"

namespace {
// Indexed by the same number as the toggles array in Select, so the two orders must change
// together: index 3 is both DE_DE and m_German.
constexpr DPLocale kLocales[] = {DPLocale::KO_KR, DPLocale::EN_US, DPLocale::ZH_HK,
                                 DPLocale::DE_DE, DPLocale::TR_TR, DPLocale::VI_VN};
}  // namespace

void GUIGameLanguage::onCreate() {
  GUIWndBase::onCreate();
  SelectStored();
}

void GUIGameLanguage::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  SelectStored();
}

void GUIGameLanguage::SelectStored() {
  switch (GGameSetting::GetLanguage()) {
    case DPLocale::ZH_HK: Select(2, false); break;
    case DPLocale::KO_KR: Select(0, false); break;
    case DPLocale::DE_DE: Select(3, false); break;
    case DPLocale::VI_VN: Select(5, false); break;
    case DPLocale::TR_TR: Select(4, false); break;
    // EN_US arrives here too, as does a value with no case, which Select then overwrites with
    // EN_US.
    default: Select(1, false); break;
  }
}

// The index is used on both arrays unchecked, so it must be 0 to 5.
void GUIGameLanguage::Select(int language, bool fromButton) {
  const Toggle* toggles[] = {&m_Korean, &m_English, &m_Chinese, &m_German, &m_Turkish, &m_Vietnamese};
  for (int i = 0; i < 6; ++i)
    if (GUIMainOptionToggle* t = toggles[i]->Get()) i == language ? t->OnBtn() : t->OffBtn();
  GGameSetting::SetLanguage(kLocales[language]);
  // SelectStored stops here, so creating or showing the page does not set off the rebuild below.
  if (!fromButton) return;
  // Rebuilds every window, this one included: nothing of the page is used after it.
  if (GLocalizeMgr* localize = GLocalizeMgr::Get())
    localize->ChangeLanguage(language == 0 ? DPLocale::KO_KR : DPLocale::EN_US);
}

void GUIGameLanguage::OnKorean() { Select(0, true); }
void GUIGameLanguage::OnEnglish() { Select(1, true); }
void GUIGameLanguage::OnChinese() { Select(2, true); }
void GUIGameLanguage::OnGerman() { Select(3, true); }
void GUIGameLanguage::OnTurkish() { Select(4, true); }
void GUIGameLanguage::OnVietnamese() { Select(5, true); }
