#pragma once
// The language page of the options window: one toggle per language. Showing
// the page selects the stored language (Chinese, Korean, German, Vietnamese,
// Turkish; English for any other value) and stores that choice; a language
// button also switches the text language (Korean for Korean, English for the
// others), which rebuilds every window.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

enum class DPLocale : int32_t;
class GUIMainOptionToggle;

class GUIGameLanguage : public GUIWndBase {
 public:
  using Toggle = engine::Ref<GUIMainOptionToggle>;

  void onCreate() override;
  void onShow(const ObjectArray& Param) override;

  void OnKorean();
  void OnEnglish();
  void OnChinese();
  void OnGerman();
  void OnTurkish();
  void OnVietnamese();

  Toggle m_Korean, m_English, m_Chinese, m_German, m_Turkish, m_Vietnamese;
  BOOST_DESCRIBE_CLASS(GUIGameLanguage, (), (m_Korean, m_English, m_Chinese, m_German, m_Turkish, m_Vietnamese), (),
                       ())

 private:
  // Korean 0, English 1, Chinese 2, German 3, Turkish 4, Vietnamese 5.
  void Select(int language, bool fromButton);
  void SelectStored();
};
