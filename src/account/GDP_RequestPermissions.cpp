/*
 * Sends the permission request with a Korean text that gives the reason: in order to proceed with
 * the game.
 */
#include "account/GDP_RequestPermissions.h"

#include "account/DPAccount.h"

void GDP_RequestPermissions::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  if (m_Account)
    m_Account->RequestPermissions({}, kRequestCode, std::string("게임을 진행 하기 위하여"),
                                  Listener<IDPRuntimePermissionListener>());
}
