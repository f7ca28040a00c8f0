/*
 * Passes itself to the SDK as the listener of the banner it requests.
 */
#include "account/GDP_Banner.h"

#include "account/DPAccount.h"

void GDP_Banner::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  if (m_Account) m_Account->ShowBanner("1", Listener<IDPBannerListener>());
}
