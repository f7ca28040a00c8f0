#pragma once
// Registers the device for push messages at launch; stays the SDK's push
// listener for the rest of the run. The sender id is the integration setting
// `pushSenderID`, read when the command is made. Notifications are logged by
// their size, never with their payload.

#include <string>

#include "account/GDPClassType.h"

class GDP_PushInit : public GDPClassType, public IDPRecvNotificationListener, public IDPGCMListener {
 public:
  std::string SENDER_ID;

  GDP_PushInit();
  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnRecvNotification(const boost::json::value& recvNotification) override;
  void OnGCMResult(int32_t errorCode) override;
};
