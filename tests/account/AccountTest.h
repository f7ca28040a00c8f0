#pragma once
// Fixture of the account tests: an Android device whose account plugin is the
// stand-in, registered under the class name of the integration settings, and a
// listener that records everything it is told.

#include <boost/json.hpp>
#include <memory>
#include <string>
#include <vector>

#include "account/DPAccount.h"
#include "account/DPAccountReceiver.h"
#include "account/DPAccountSettings.h"
#include "account/DPResult.h"
#include "engine/android/AccountPluginStandIn.h"
#include "support/EngineTest.h"

namespace accounttest {

inline constexpr const char* kPluginClass = "com.publisher.account.TestPlugin";

inline std::string Fixture(const std::string& name) { return std::string(TEST_FIXTURES_DIR) + "/account/" + name; }

// One recorder for the listener interfaces the wrapper answers through. The events list holds the
// callbacks in order; the other lists grow only for callbacks that carry such data, so their
// indexes do not match those of the events.
struct RecordingListener : IDPListener,
                           IDPRecvNotificationListener,
                           IDPGCMListener,
                           IDPBannerListener,
                           IDPEndingBannerListener,
                           IDPOnCloseListener,
                           IDPPlateListener,
                           IDPRuntimePermissionListener {
  std::vector<std::string> events;
  std::vector<DPResult> results;
  std::vector<std::string> screenNames;
  std::vector<std::string> notifications;
  std::vector<int32_t> gcmCodes;
  int32_t requestCode = 0;
  std::vector<std::string> permissions;
  std::vector<int32_t> grantResults;

  void OnResult(const DPResult& r) override { Record("OnResult", r); }
  // Kept as serialized text so that a test can compare a whole notification with one string.
  void OnRecvNotification(const boost::json::value& n) override {
    events.push_back("OnRecvNotification");
    notifications.push_back(boost::json::serialize(n));
  }
  void OnGCMResult(int32_t code) override {
    events.push_back("OnGCMResult");
    gcmCodes.push_back(code);
  }
  void OnBannerClick(const std::string& land) override { events.push_back("OnBannerClick " + land); }
  void OnBannerFailed(const DPResult& r) override { Record("OnBannerFailed", r); }
  void OnBannerDismiss() override { events.push_back("OnBannerDismiss"); }
  void OnEndingBannerClick(const std::string& land) override { events.push_back("OnEndingBannerClick " + land); }
  void OnEndingBannerFailed(const DPResult& r) override { Record("OnEndingBannerFailed", r); }
  void OnEndingBannerDismiss() override { events.push_back("OnEndingBannerDismiss"); }
  void OnEndingBannerExit() override { events.push_back("OnEndingBannerExit"); }
  // The result list keeps only the DPResult part of the close result, so the screen name goes into
  // its own list.
  void OnClose(const DPCloseResult& r) override {
    Record("OnClose", r);
    screenNames.push_back(r.screenName);
  }
  void OnActionPerformedResult(const DPResult& r) override { Record("OnActionPerformedResult", r); }
  void OnRequestPermissionsResult(int32_t code, const std::vector<std::string>& names,
                                  const std::vector<int32_t>& grants) override {
    events.push_back("OnRequestPermissionsResult");
    // Overwritten by each answer, unlike the lists above: only the latest permission request can
    // be checked.
    requestCode = code;
    permissions = names;
    grantResults = grants;
  }

 private:
  void Record(const char* what, const DPResult& r) {
    events.push_back(what);
    results.push_back(r);
  }
};

class AccountTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UsePlugin("guest.json");
  }
  void TearDown() override {
    engine::AccountPluginStandIn::Unregister(kPluginClass);
    EngineTest::TearDown();
  }

  // Registers the stand-in with a configuration file of tests/fixtures/account.
  void UsePlugin(const std::string& configFile) {
    std::string error;
    auto config = engine::AccountPluginConfig::LoadFile(Fixture(configFile), error);
    // A fatal failure leaves only this helper, but gtest skips the test body when it happens
    // during SetUp.
    ASSERT_TRUE(config) << error;
    m_plugin = engine::AccountPluginStandIn::Register(kPluginClass, *config);
    DPAccountSettings::Get()->pluginClassName = kPluginClass;
  }
  DPAccount& Account() { return *DPAccount::Instance(); }
  DPAccountReceiver& Receiver() { return *Account().receiver(); }
  // Needs at least one recorded call, since back() on an empty container is undefined. Use the
  // reference before the calls are cleared or another one is made.
  const engine::AccountPluginStandIn::Call& LastCall() { return m_plugin->calls().back(); }
  // Sends a text message to the wrapper's scene object as the plugin would.
  void SendFromPlugin(const std::string& method, const std::string& message) {
    engine::AndroidJava::SendMessage(DPAccount::kGameObjectName, method, message);
  }

  std::shared_ptr<engine::AccountPluginStandIn> m_plugin;
  // gtest builds a new fixture for each test, so the recorder starts empty.
  std::shared_ptr<RecordingListener> m_listener = std::make_shared<RecordingListener>();
};

}  // namespace accounttest
