/*
 * Turns one SDK request into one preference write; the preference is the only result, and the
 * caller gets nothing back.
 */
#include "account/GDP_CountryFromServer.h"

#include "account/DPAccount.h"
#include "account/DPResult.h"
#include "core/GLog.h"
#include "core/GUtil_Prefs.h"

void GDP_CountryFromServer::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  if (m_Account) m_Account->GetCountryFromServer(Listener<IDPListener>());
}

void GDP_CountryFromServer::OnResult(const DPResult& result) {
  // The tag is tested before the error code, so a failed answer to another request cannot
  // overwrite the stored country with Korea.
  if (result.requestTag != DPRequestTypeTag::DPRequestTypeGetCountry) return;
  if (result.errorCode != 0) {
    GUtil_Prefs::SetInt(kCountryPref, static_cast<int>(DPCountry::Korea));
    return;
  }
  const int32_t country = result.ReadInt({"result", "countryCode"});
  GUtil_Prefs::SetInt(kCountryPref, country);
  GLog::Log("countryCode :{0}", country);
}
