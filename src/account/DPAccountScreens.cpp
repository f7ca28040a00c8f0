// Platform screens, push and local notifications of the account wrapper.
#include "account/DPAccount.h"
#include "account/DPJsonNode.h"

// ---------------------------------------------------------------- platform screens

void DPAccount::ShowNotice() { CallOneWay("showNotice", ""); }

void DPAccount::ShowNotice(DPListenerHandle<IDPOnCloseListener> closeListener) {
  // The argument here is a bare word, not a JSON array. It is what sets this call apart from the
  // one-way ShowNotice, which uses the same plugin method with empty text.
  CallAnswered("showNotice", "useCloseListener", std::move(closeListener));
}

void DPAccount::ShowFAQ() { CallOneWay("showFAQ", ""); }

void DPAccount::ShowWeb(const std::string& title, const std::string& url) { CallOneWay("showWeb", DPJsonNode::ArrayText({title, url})); }

void DPAccount::ShowWeb(const std::string& title, const std::string& url, const std::optional<std::string>& postData) {
  // An absent postData is sent as an empty string, so this overload passes three arguments in
  // every case, while the one above passes two.
  CallOneWay("showWeb", DPJsonNode::ArrayText({title, url, postData.value_or(std::string())}));
}

void DPAccount::ShowEventWeb(const std::string& url) { CallOneWay("showEventWeb", DPJsonNode::ArrayText({url})); }

void DPAccount::ShowBanner(const std::string& groupCode, DPListenerHandle<IDPBannerListener> bannerListener) {
  // One call id serves the whole life of the banner: click, failure and dismissal all find this
  // listener through the same table entry.
  CallAnswered("showBanner", DPJsonNode::ArrayText({groupCode}), std::move(bannerListener));
}

void DPAccount::ShowEndingBanner(DPListenerHandle<IDPEndingBannerListener> endingBannerListener) {
  CallAnswered("showEndingBanner", "", std::move(endingBannerListener));
}

void DPAccount::DismissEndingBanner() { CallOneWay("dismissEndingBanner", ""); }

void DPAccount::ShowInputCoupon(DPListenerHandle<IDPListener> listener) {
  CallAnswered("showInputCoupon", "", std::move(listener));
}

void DPAccount::ShowCustomerService(const DPCSInfo* param) {
  // Without a listener this is a one-way call to the plugin's own customer service method. The
  // overload with a listener goes through showPlate with group 0 instead, so the two reach
  // different plugin methods.
  CallOneWay("showCustomerService", DPJsonNode::ArrayText({DPCSInfo::ToInfoText(param)}));
}

void DPAccount::ShowCustomerService(const DPCSInfo* param, DPListenerHandle<IDPPlateListener> plateListener) {
  ShowPlate(0, param, std::move(plateListener));
}

void DPAccount::ShowHelpCenter(const DPCSInfo* param) {
  CallOneWay("showHelpCenter", DPJsonNode::ArrayText({DPCSInfo::ToInfoText(param)}));
}

// The null listener still takes the answered path: a fresh call id is issued and registered, and
// the receiver later finds no interface under it and drops the answer.
void DPAccount::ShowPlate(const DPCSInfo* param) { ShowPlate(0, param, nullptr); }

void DPAccount::ShowPlate(int32_t group, const DPCSInfo* param) { ShowPlate(group, param, nullptr); }

void DPAccount::ShowPlate(int32_t group, const DPCSInfo* param, DPListenerHandle<IDPPlateListener> plateListener) {
  // The group comes first and the info text second, as the arguments are matched by position.
  CallAnswered("showPlate", DPJsonNode::ArrayText({group, DPCSInfo::ToInfoText(param)}), std::move(plateListener));
}

void DPAccount::ShowSettlementFund(const std::string& itemName, const std::string& itemPrice,
                                   DPListenerHandle<IDPListener> listener) {
  CallAnswered("showSettlementFund", DPJsonNode::ArrayText({itemName, itemPrice}), std::move(listener));
}

void DPAccount::GetPromotion(const std::string& placementId, DPListenerHandle<IDPListener> listener) {
  CallAnswered("getPromotion", DPJsonNode::ArrayText({placementId}), std::move(listener));
}

void DPAccount::ShowPromotion(const std::string& placementId, DPListenerHandle<IDPListener> listener) {
  CallAnswered("showPromotion", DPJsonNode::ArrayText({placementId}), std::move(listener));
}

void DPAccount::Share(const std::string& title, const std::string& content, const std::string& url) {
  // The plugin's name for this operation differs from the C++ one, as it does for ShowPushNSms.
  // The string is what selects the plugin method, so renaming the C++ method must leave it alone.
  CallOneWay("commonShare", DPJsonNode::ArrayText({title, content, url}));
}

// ---------------------------------------------------------------- push and local notifications

void DPAccount::pushInit(DPListenerHandle<IDPRecvNotificationListener> pushListener, const std::string& senderID) {
  // The null GCM handle means "leave it as it is" in the full overload, so calling this one later
  // doesn't remove a GCM listener set before.
  pushInit(std::move(pushListener), nullptr, false, senderID);
}

void DPAccount::pushInit(DPListenerHandle<IDPRecvNotificationListener> pushListener,
                         DPListenerHandle<IDPGCMListener> gcmListener, bool isSkip, const std::string& senderID) {
  // Listeners are set before gcmInit is sent, so they are in place for whatever the plugin reports
  // in response. A null pushListener is passed on, whereas a null gcmListener is skipped. Neither
  // gets a call id, which is why the plugin call itself is one-way.
  setPushListener(std::move(pushListener));
  if (gcmListener) setGCMListener(std::move(gcmListener));
  CallOneWay("gcmInit", DPJsonNode::ArrayText({isSkip, senderID}));
}

void DPAccount::RegisterPush(DPListenerHandle<IDPListener> listener) {
  CallAnswered("registerPush", "", std::move(listener));
}

void DPAccount::UnregisterPush(DPListenerHandle<IDPListener> listener) {
  CallAnswered("unregisterPush", "", std::move(listener));
}

void DPAccount::SetPushAgreement(DPPushAgreementType agreeStatus, DPListenerHandle<IDPListener> listener) {
  // The enum travels as its number, so the enumerator values are part of the agreement with the
  // plugin and can't be reordered freely.
  CallAnswered("setPushAgreement", DPJsonNode::ArrayText({static_cast<int32_t>(agreeStatus)}), std::move(listener));
}

void DPAccount::ShowPushNSms(DPListenerHandle<IDPListener> listener) {
  CallAnswered("showPushNSmsSetting", "", std::move(listener));
}

void DPAccount::dispatchLocalPush(const DPNotificationData& data) {
  const DPNotificationTime& t = data.time;
  // The argument is a single JSON object with a nested time object, not the usual positional
  // array, so here the key names matter and the order doesn't. time is complete before it is moved
  // into the outer object and isn't used after that.
  DPJsonNode time = DPJsonNode::Object();
  time.Add("year", t.year).Add("month", t.month).Add("day", t.day);
  time.Add("hour", t.hour).Add("minute", t.minute).Add("sec", t.sec);
  DPJsonNode object = DPJsonNode::Object();
  object.Add("notificationID", data.notificationID).Add("message", data.message).Add("meta", data.meta);
  object.Add("pushType", data.pushType).Add("time", std::move(time));
  CallOneWay("dispatchLocalPush", object.ToString());
}

// The id goes out as a one-element array, so 7 becomes ["7"]. No answer is registered, so the
// caller isn't told whether such a notification existed.
void DPAccount::cancelLocalPush(int32_t notificationID) { CallOneWay("cancelLocalPush", DPJsonNode::ArrayText({notificationID})); }

void DPAccount::cancelAllLocalPush() { CallOneWay("cancelAllLocalPush", ""); }

void DPAccount::ResetBadgeCount(int32_t) {}
