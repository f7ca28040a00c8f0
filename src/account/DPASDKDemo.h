#pragma once
// A test screen of the account-SDK wrapper: placed on a scene object, it draws a
// column of buttons with the engine's immediate-mode interface (engine/GUI.h),
// one per wrapper operation on four pages ("Auth", "Other", "SNSConnect",
// "GoogleGameSVC"), and shows the last answer in a text area. It is every
// listener of the wrapper and passes itself to every call. The game never makes
// it; the client makes it when started with --account-demo.
//
// Sample ids and tokens (the Kakao id and token, the platform login's id and
// password, the game service's achievement and leaderboard) are read from the
// environment when the screen starts (`kSampleVariables`); an operation whose
// sample is not set says so in the text area and is not called. The push
// sender id is the integration setting `pushSenderID`. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "account/IDPListenerType.h"
#include "engine/Component.h"
#include "engine/GUIEvents.h"
#include "engine/Math.h"

class DPAccount;

class DPASDKDemo : public engine::Behaviour,
                   public engine::GUIEventListener,
                   public IDPListener,
                   public IDPRecvNotificationListener,
                   public IDPGCMListener,
                   public IDPBannerListener,
                   public IDPEndingBannerListener,
                   public IDPOnCloseListener,
                   public IDPPlateListener,
                   public IDPRuntimePermissionListener {
 public:
  // The environment variables of the sample values.
  static constexpr const char* kKakaoId = "DPA_DEMO_KAKAO_ID";
  static constexpr const char* kKakaoToken = "DPA_DEMO_KAKAO_TOKEN";
  static constexpr const char* kLoginId = "DPA_DEMO_LOGIN_ID";
  static constexpr const char* kLoginPassword = "DPA_DEMO_LOGIN_PASSWORD";
  static constexpr const char* kAchievementId = "DPA_DEMO_ACHIEVEMENT_ID";
  static constexpr const char* kLeaderboardId = "DPA_DEMO_LEADERBOARD_ID";
  static inline const char* const kSampleVariables[] = {kKakaoId,       kKakaoToken,    kLoginId,
                                                        kLoginPassword, kAchievementId, kLeaderboardId};
  static inline const char* const kPages[] = {"Auth", "Other", "SNSConnect", "GoogleGameSVC"};

  std::string msg;
  std::string msglogin;
  engine::Vector2 scrollPosition;
  engine::Vector2 scrollPosition2;
  std::string SENDER_ID;
  float apiButtonWidth = 0;
  float apiButtonHeight = 0;
  int32_t viewMode = 0;
  DPAccount* account = nullptr;
  int32_t hasNext = 0;
  bool bFBConnect = false;
  bool bGPConnect = false;
  bool bTWConnect = false;

  void Start() override;
  void OnGUI(engine::Event& e) override;

  engine::Rect rectForButton(int cellX, int cellY) const;
  // A sample value read at start; "" when its variable is not set.
  const std::string& Sample(const char* variable) const;

  void OnResult(const DPResult& dpResult) override;
  void OnRecvNotification(const boost::json::value& recvNotification) override;
  void OnGCMResult(int32_t errorCode) override;
  void OnBannerClick(const std::string& landInfo) override;
  void OnBannerFailed(const DPResult& dpResult) override;
  void OnBannerDismiss() override;
  void OnEndingBannerClick(const std::string& landInfo) override;
  void OnEndingBannerFailed(const DPResult&) override {}
  void OnEndingBannerDismiss() override {}
  void OnEndingBannerExit() override;
  void OnClose(const DPCloseResult& dpResult) override;
  void OnActionPerformedResult(const DPResult& dpResult) override;
  void OnRequestPermissionsResult(int32_t requestCode, const std::vector<std::string>& permissions,
                                  const std::vector<int32_t>& grantResults) override;

 private:
  struct Entry {
    std::string caption;
    std::function<void()> action;
  };
  void BuildPages();
  void DrawPage(const std::vector<Entry>& page);
  void DrawSnsToggles();
  // Runs `call` with the sample when it is set; else says which variable is missing.
  void WithSample(const char* variable, const std::function<void(const std::string&)>& call);
  void WithSamples(const char* first, const char* second,
                   const std::function<void(const std::string&, const std::string&)>& call);
  bool AuthFailureText(const DPResult& r, const char* failed);

  std::vector<std::vector<Entry>> m_pages;
  std::vector<std::pair<std::string, std::string>> m_samples;
};
