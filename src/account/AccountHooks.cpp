#include "account/AccountHooks.h"

#include "account/DPCountry.h"
#include "account/GAnalyticsListeners.h"
#include "account/DPLocale.h"
#include "account/GDPCtrl.h"
#include "core/GGameSetting.h"

// The device settings hand the SDK this locale by its number.
static_assert(static_cast<int32_t>(DPLocale::KO_KR) == 9);

void RegisterAccountHooks() {
  // The analytics and the ad-tracking hear the game's events.
  RegisterAnalyticsListeners();
  GGameSetting::Listeners& listeners = GGameSetting::SettingListeners();
  listeners.sdkLocale = [](DPLocale locale) {
    if (GDPCtrl* sdk = GDPCtrl::Get()) sdk->SetLocale(locale);
  };
  listeners.sdkCountry = [](DPCountry country) {
    if (GDPCtrl* sdk = GDPCtrl::Get()) sdk->SetCountry(country);
  };
  listeners.sdkCountryFromServer = [] {
    if (GDPCtrl* sdk = GDPCtrl::Get()) sdk->OnExec(eDPClassType::GetCountryFromServer);
  };
}
