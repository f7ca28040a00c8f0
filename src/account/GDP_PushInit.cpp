/*
 * Registers for push messages with the sender id taken from the settings, then logs what the SDK
 * reports back.
 */
#include "account/GDP_PushInit.h"

#include <boost/json.hpp>

#include "account/DPAccount.h"
#include "account/DPAccountSettings.h"
#include "core/GLog.h"

GDP_PushInit::GDP_PushInit() {
  // Read once, at construction: a later change of the settings does not reach this instance, and
  // without settings the id stays empty.
  if (const DPAccountSettings* settings = DPAccountSettings::Get()) SENDER_ID = settings->pushSenderID;
}

void GDP_PushInit::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  if (m_Account) m_Account->pushInit(Listener<IDPRecvNotificationListener>(), SENDER_ID);
}

void GDP_PushInit::OnRecvNotification(const boost::json::value& recvNotification) {
  GLog::Log("GDP_PushInit notification received ({0} bytes)", boost::json::serialize(recvNotification).size());
}

void GDP_PushInit::OnGCMResult(int32_t errorCode) { GLog::Log("OnGCMResult = {0}", errorCode); }
