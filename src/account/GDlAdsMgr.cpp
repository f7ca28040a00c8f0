/*
 * Passes the user id and the milestones on to the bridge, looking its instance up again on each
 * call; nothing is kept for sending later.
 */
#include "account/GDlAdsMgr.h"

#include "account/DLAds.h"
#include "core/GLog.h"

void GDlAdsMgr::SetUserID(const std::string& userID) {
  DorlaAds::DLAds* ads = DorlaAds::DLAds::instance();
  if (!ads) {
    GLog::LogWarning("GDlAdsMgr: no ad-tracking bridge; the user id is not sent");
    return;
  }
  ads->setUserId(userID);
}

void GDlAdsMgr::Send(const char* eventName) {
  DorlaAds::DLAds* ads = DorlaAds::DLAds::instance();
  if (!ads) {
    GLog::LogWarning("GDlAdsMgr: no ad-tracking bridge; {0} is not sent", eventName);
    return;
  }
  ads->trackingEvent(eventName);
}
