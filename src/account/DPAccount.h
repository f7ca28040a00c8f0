#pragma once
// The game's one road to the publisher's Android account plugin.
//
// `DPAccount::Instance()` makes the wrapper on first use: a scene object
// "DPAccount" (kept across scene loads) with its `DPAccountReceiver`, and, on
// Android, the plugin object of the configured class (DPAccountSettings), made
// with the current activity and the service id when the integration has one.
// It lives until the singletons are cleared at quit; call ids restart with it.
//
// Every operation is one call of the plugin's "ExecuteMethod" with the plugin
// method name, the argument text (DPJsonNode: a JSON array of strings, one per
// argument in order; the empty text when there are none) and a call id:
//   answered   a fresh call id ("Id2", "Id3", ...); the listener is registered
//              under it first, also when it is null or no answer will come; the
//              answer arrives in a later frame through the receiver
//   one-way    the empty call id; nothing is registered
//   read       the plugin refreshes a public field, which is then read
// Off Android nothing reaches the plugin: listeners are still registered and
// never called, and the reads return their defaults (0, 86, 114, "", false). A
// failed bridge call (no plugin class, no activity) is reported as a warning and
// the operation ends there.
//
// Main thread only. Listeners: see DPListenerHandle (IDPListenerType.h).

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/DPCSInfo.h"
#include "account/DPCountry.h"
#include "account/DPDictionary.h"
#include "account/DPLocale.h"
#include "account/DPLoginType.h"
#include "account/DPNotificationData.h"
#include "account/DPPushAgreementType.h"
#include "account/DPSnsType.h"
#include "account/IDPListenerType.h"
#include "core/GSingletoneByClass.h"
#include "engine/Object.h"
#include "engine/android/AndroidJava.h"

namespace engine {
class GameObject;
}
class DPAccountReceiver;

class DPAccount : public GSingletoneByClass<DPAccount> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_2, "", true)
 public:
  static inline const std::string FRIEND_FILTER_TYPE_FRIENDS = "friends";
  static inline const std::string FRIEND_FILTER_TYPE_INVITES = "invites";
  static inline const std::string FRIEND_FILTER_TYPE_ALL = "";
  static constexpr int32_t LOCAL_PUSH_TYPE_ON = 0;
  static constexpr int32_t LOCAL_PUSH_TYPE_AFTER = 1;
  static constexpr int32_t LOCAL_PUSH_TYPE_NOW = 2;
  static constexpr bool isDebug = false;
  static constexpr const char* kGameObjectName = "DPAccount";

  // The wrapper; null only while the singletons are being cleared.
  static DPAccount* Instance() { return Get(); }

  // ---- sign-in and account
  void Login(DPListenerHandle<IDPListener> listener);
  void Login(DPLoginType loginType, DPListenerHandle<IDPListener> listener);
  void LoginForKakao(const std::string& kakaoID, const std::string& accessToken, DPListenerHandle<IDPListener> listener);
  void DLLogin(const std::string& id, const std::string& pw, DPListenerHandle<IDPListener> listener);
  void Logout(DPListenerHandle<IDPListener> listener);
  void GetUserInfo(DPListenerHandle<IDPListener> listener);
  void GetDorlaSN(DPListenerHandle<IDPListener> listener);
  void GetLoginType(DPListenerHandle<IDPListener> listener);
  DPLoginType GetLoginType();
  void UnregisterService(DPListenerHandle<IDPListener> listener);
  void RecoverUser(DPListenerHandle<IDPListener> listener);
  void ResolveAlreadyLoginedUser(DPListenerHandle<IDPListener> listener);
  void EnterHub(DPListenerHandle<IDPListener> listener);
  void ShowTermsOfAgree(DPListenerHandle<IDPListener> listener);
  void GetServiceInfo(DPListenerHandle<IDPListener> listener);
  void GetAdvertisingId(DPListenerHandle<IDPListener> listener);
  std::string getUUID();
  void GetCountryFromServer(DPListenerHandle<IDPListener> listener);
  void setCountry(DPCountry country);
  DPCountry getCountry();
  void setLocale(DPLocale locale);
  DPLocale getLocale();
  void ShowDataBackup(DPListenerHandle<IDPListener> listener);
  void ShowDataBackup(const std::string& title, DPListenerHandle<IDPListener> listener);
  void ShowDataRestore(DPListenerHandle<IDPListener> listener);
  void ShowDataRestore(const std::string& title, DPListenerHandle<IDPListener> listener);
  void RequestPermissions(const std::vector<std::string>& permissions, int32_t requestCode,
                          const std::optional<std::string>& rationaleMsg,
                          DPListenerHandle<IDPRuntimePermissionListener> listener);
  // True for the auth-crash codes 5001, 5002, 5003, 90502 and 90707, after asking
  // the plugin to initialise the account again.
  bool isAuthCrashError(int32_t errorCode);
  static bool isSnsType(DPLoginType loginType);
  // Disabling login types has no plugin method: the list is built and not sent.
  void SetDisableLoginTypes(const std::vector<int32_t>& loginTypes);

  // ---- platform screens
  void ShowNotice();
  void ShowNotice(DPListenerHandle<IDPOnCloseListener> closeListener);
  void ShowFAQ();
  void ShowWeb(const std::string& title, const std::string& url);
  void ShowWeb(const std::string& title, const std::string& url, const std::optional<std::string>& postData);
  void ShowEventWeb(const std::string& url);
  void ShowBanner(const std::string& groupCode, DPListenerHandle<IDPBannerListener> bannerListener);
  void ShowEndingBanner(DPListenerHandle<IDPEndingBannerListener> endingBannerListener);
  void DismissEndingBanner();
  void ShowInputCoupon(DPListenerHandle<IDPListener> listener);
  void ShowCustomerService(const DPCSInfo* param);
  void ShowCustomerService(const DPCSInfo* param, DPListenerHandle<IDPPlateListener> plateListener);
  void ShowHelpCenter(const DPCSInfo* param);
  void ShowPlate(const DPCSInfo* param);
  void ShowPlate(int32_t group, const DPCSInfo* param);
  void ShowPlate(int32_t group, const DPCSInfo* param, DPListenerHandle<IDPPlateListener> plateListener);
  void ShowSettlementFund(const std::string& itemName, const std::string& itemPrice,
                          DPListenerHandle<IDPListener> listener);
  void GetPromotion(const std::string& placementId, DPListenerHandle<IDPListener> listener);
  void ShowPromotion(const std::string& placementId, DPListenerHandle<IDPListener> listener);
  void Share(const std::string& title, const std::string& content, const std::string& url);

  // ---- push and local notifications
  void pushInit(DPListenerHandle<IDPRecvNotificationListener> pushListener, const std::string& senderID);
  void pushInit(DPListenerHandle<IDPRecvNotificationListener> pushListener, DPListenerHandle<IDPGCMListener> gcmListener,
                bool isSkip, const std::string& senderID);
  void RegisterPush(DPListenerHandle<IDPListener> listener);
  void UnregisterPush(DPListenerHandle<IDPListener> listener);
  void SetPushAgreement(DPPushAgreementType agreeStatus, DPListenerHandle<IDPListener> listener);
  void ShowPushNSms(DPListenerHandle<IDPListener> listener);
  void dispatchLocalPush(const DPNotificationData& data);
  void cancelLocalPush(int32_t notificationID);
  void cancelAllLocalPush();
  // The application badge has no plugin method: nothing is sent.
  void ResetBadgeCount(int32_t count);

  // ---- game service
  void showAchievement(DPListenerHandle<IDPListener> gameServiceCloseListener);
  void setStepsAchievement(const std::string& achievementID, int32_t steps);
  void setStepsAchievementImmediate(const std::string& achievementID, int32_t steps,
                                    DPListenerHandle<IDPListener> listener);
  void unlockAchievement(const std::string& achievementID);
  void unlockAchievementImmediate(const std::string& achievementID, DPListenerHandle<IDPListener> listener);
  void incrementAchievement(const std::string& achievementID, int32_t increment);
  void incrementAchievementImmediate(const std::string& achievementID, int32_t increment,
                                     DPListenerHandle<IDPListener> listener);
  void loadAchievementData(bool forceReload, DPListenerHandle<IDPListener> listener);
  void showAllLeaderBoard(DPListenerHandle<IDPListener> gameServiceCloseListener);
  void showLeaderBoard(const std::string& leaderBoardID, DPListenerHandle<IDPListener> gameServiceCloseListener);
  void submitScore(const std::string& leaderBoardID, int64_t score);
  void submitScoreImmediate(const std::string& leaderBoardID, int64_t score, DPListenerHandle<IDPListener> listener);
  void loadCurrentPlayerLeaderboardScore(const std::string& leaderBoardID, int32_t span,
                                         int32_t leaderboardCollection, DPListenerHandle<IDPListener> listener);
  void ConnectGamePlatform(DPListenerHandle<IDPListener> listener);
  void DisconnectGamePlatform(DPListenerHandle<IDPListener> listener);
  void LogoutGamePlatform(DPListenerHandle<IDPListener> listener);
  bool IsEnableGamePlatform();
  void ScreenCapture(DPListenerHandle<IDPListener> listener);
  void GetPlayerStats(bool forceReload, DPListenerHandle<IDPListener> listener);

  // ---- social networks, app events, analytics
  void snsConnect(DPSnsType snsType, DPListenerHandle<IDPListener> listener);
  void snsDisconnect(DPSnsType snsType, DPListenerHandle<IDPListener> listener);
  void getSnsConnectionStatus(DPListenerHandle<IDPListener> listener);
  void getSnsUserInfo(DPSnsType snsType, DPListenerHandle<IDPListener> listener);
  void getSnsTokenList(DPListenerHandle<IDPListener> listener);
  // Refused at once (tag 13, error 91005, inside the call) unless the account
  // signed in with a social network; then asks for that network's friends.
  void GetFriends(int32_t next, const std::string& filterType, DPListenerHandle<IDPListener> listener);
  void GetFriends(DPSnsType snsType, int32_t next, const std::string& filterType, DPListenerHandle<IDPListener> listener);
  void Post(const std::string& msg, const std::string& description, const std::string& link,
            DPListenerHandle<IDPListener> listener);
  void PostImage(const std::string& msg, const std::string& imageURL, DPListenerHandle<IDPListener> listener);
  void FBLogPurchase(double purchaseAmount, const std::string& currency, const DPDictionary* param);
  void FBLogEvent(const std::string& eventName);
  void FBLogEvent(const std::string& eventName, const DPDictionary* param);
  void FBLogEvent(const std::string& eventName, double valueToSum);
  void FBLogEvent(const std::string& eventName, double valueToSum, const DPDictionary* param);
  void FBActivateApp();
  void FBDeactivateApp();
  void FBFetchDeferredAppLink(DPListenerHandle<IDPListener> listener);
  void FBAppInvite(const std::string& appLinkUrl, const std::string& previewImageUrl,
                   DPListenerHandle<IDPListener> listener);
  void FBShare(const std::string& title, const std::string& description, const std::optional<std::string>& contentUrl,
               const std::optional<std::string>& imageUrl, DPListenerHandle<IDPListener> listener);
  void FBGetFriends(int32_t nextPage, DPListenerHandle<IDPListener> listener);
  void FBSetIsDebugEnabled(bool enabled);
  void SendEvent(const std::string& category, const std::string& action, const std::string& label,
                 const std::string& value);
  void SendScreen(const std::string& screenName);
  void SendEcommerceTransaction(const std::string& transactionID, const std::string& affiliation, double revenue,
                                double tax, double shipping, const std::string& currencyCode);
  void SendEcommerceItem(const std::string& transactionID, const std::string& name, const std::string& sku,
                         const std::string& category, double price, int64_t quantity, const std::string& currencyCode);
  void StartSession();
  void EndSession();

  // ---- the wrapper itself
  const std::string& gameObjectName() const { return m_gameObjectName; }
  engine::GameObject* gameObject() const { return m_gameObject.Get(); }
  DPAccountReceiver* receiver() const;
  // The plugin object; null off Android or when it could not be made.
  const engine::AndroidJavaObject& GetAccount() const { return account; }

  void OnCreateInstance() override;
  void OnDestroyInstance() override;

 private:
  friend class GSingletoneByClass<DPAccount>;
  DPAccount() = default;

  std::string generateCallId();
  void setListener(DPListenerHandle<IDPListenerType> listener, const std::string& callId);
  void setPushListener(DPListenerHandle<IDPRecvNotificationListener> listener);
  void setGCMListener(DPListenerHandle<IDPGCMListener> listener);
  void callJavaMethod(const std::string& method, const std::string& args, const std::string& callId);
  void callIOSMethod(const std::string& method, const std::string& args, const std::string& callId);

  // The three shapes of an operation.
  void CallAnswered(const std::string& method, const std::string& args, DPListenerHandle<IDPListenerType> listener);
  void CallOneWay(const std::string& method, const std::string& args);
  template <class T>
  T ReadField(const std::string& loadMethod, const std::string& field, T offAndroid);

  std::string m_gameObjectName = kGameObjectName;
  engine::Ref<engine::GameObject> m_gameObject;
  engine::AndroidJavaObject account;
  // The last call id issued; reset when the wrapper is made, so the first id of a
  // run is "Id2".
  static inline std::atomic<int32_t> incrementCallIdValue{1};
};
