#pragma once
// Fixture of the SDK-command tests: the account fixture's device and plugin
// stand-in, plus the stand-ins of the ad tracker, the crash reporter and the
// offer-wall SDK under the class names of the integration settings, the
// command controller initialised, and what the commands reach bound to a
// record: the login page of a launcher (its state is read), the
// Login mode (an instant stand-in, current from the start), and the game
// start's tutorial question.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountTest.h"
#include "account/DLAds.h"
#include "account/GDPCtrl.h"
#include "core/GSeams.h"
#include "engine/NativeDialog.h"
#include "engine/android/OfferWallPluginStandIn.h"
#include "engine/android/StaticPluginStandIn.h"
#include "net/GConnectStatus.h"
#include "startup/GLauncherGameMgr.h"
#include "startup/eModeType.h"
#include "ui/lobby/GUILogin.h"
#include "support/InstantModes.h"

namespace accounttest {

inline constexpr const char* kAdsClass = "com.publisher.ads.TestAdTracking";
inline constexpr const char* kCrashClass = "com.crashes.TestCrashReporter";
inline constexpr const char* kOfferWallClass = "com.offers.TestOfferWall";
inline constexpr const char* kOfferWallKey = "test-offer-key";

class CommandTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    DPAccountSettings* settings = DPAccountSettings::Get();
    settings->adTrackingClassName = kAdsClass;
    settings->crashReporterClassName = kCrashClass;
    settings->offerWallClassName = kOfferWallClass;
    settings->offerWallKey = kOfferWallKey;
    settings->pushSenderID = "123456789012";
    m_ads = engine::StaticPluginStandIn::Register(kAdsClass, engine::StaticPluginStandIn::kAdTrackingMethods);
    m_crash = engine::StaticPluginStandIn::Register(kCrashClass, engine::StaticPluginStandIn::kCrashReporterMethods);
    m_offers = engine::OfferWallPluginStandIn::Register(kOfferWallClass, {});
    BindSeams();
    GConnectStatus::Current().DpaCode.clear();
    GConnectStatus::Current().LoginID.clear();
    Ctrl().Init();
  }
  void TearDown() override {
    engine::StaticPluginStandIn::Unregister(kAdsClass);
    engine::StaticPluginStandIn::Unregister(kCrashClass);
    engine::OfferWallPluginStandIn::Unregister(kOfferWallClass);
    GConnectStatus::Current().DpaCode.clear();
    GConnectStatus::Current().LoginID.clear();
    AccountTest::TearDown();
  }
  void BindSeams() {
    // The launcher as the pre-game chain leaves it, its start-up already run
    // (an inactive object: it starts nothing).
    engine::GameObject* launcherObject = engine::GameObject::Create(GLauncherGameMgr::kSceneName);
    launcherObject->SetActive(false);
    auto* launcher = launcherObject->AddComponent<GLauncherGameMgr>();
    launcher->m_Login = engine::GameObject::Create("Login", launcherObject->transform());
    m_loginPage.Reset(launcher->m_Login->AddComponent<GUILogin>());
    // The game is in the Login mode.
    testsupport::UseInstantMode(eModeType::Login)->onBegin = [this](const std::any& data) {
      const bool* logout = std::any_cast<bool>(&data);
      record.push_back("ChangeMode Login" + std::string(logout && *logout ? " logout" : ""));
    };
    EXPECT_TRUE(testsupport::EnterInstantMode(eModeType::Login));
    record.clear();
  }
  // The game leaves the Login mode.
  void EnterMode(eModeType mode) { ASSERT_TRUE(testsupport::EnterInstantMode(mode)); }

  // The plugin answers from a configuration file with "key=value" settings
  // over it, from now on (the plugin object the wrapper made stays).
  void UsePluginWith(const std::string& configFile, const std::vector<std::string>& settings) {
    std::string error;
    auto config = engine::AccountPluginConfig::LoadFile(Fixture(configFile), error);
    ASSERT_TRUE(config) << error;
    for (const std::string& s : settings) ASSERT_TRUE(config->SetFromArgument(s, error)) << error;
    m_plugin->config() = *config;
  }

  // The scene object of the ad-tracking bridge, as the launcher scene carries it.
  DorlaAds::DLAds* MakeAdsBridge(bool debug = false) {
    engine::GameObject* go = engine::GameObject::Create("DLAds");
    go->SetActive(false);
    auto* ads = go->AddComponent<DorlaAds::DLAds>();
    ads->enableDebug = debug;
    go->SetActive(true);
    return ads;
  }
  // The ad-tracking events sent so far.
  std::vector<std::string> AdEvents() const { return m_ads->CallTexts("trackingEvent"); }

  GDPCtrl& Ctrl() { return *GDPCtrl::Get(); }
  void Exec(eDPClassType type, const std::any& arg1 = {}, const std::any& arg2 = {}) {
    Ctrl().OnExec(type, arg1, arg2);
  }
  // The plugin methods called so far, in order.
  std::vector<std::string> PluginMethods() const {
    std::vector<std::string> out;
    for (const auto& c : m_plugin->calls()) out.push_back(c.method);
    return out;
  }
  std::vector<std::string> ArgsOf(const std::string& method) const {
    std::vector<std::string> out;
    for (const auto& c : m_plugin->CallsOf(method)) out.push_back(c.args);
    return out;
  }

  // The open native alert on top as "title / text"; "" when none is open.
  static std::string TopAlert() {
    engine::NativeDialogRecord top;
    return engine::NativeDialog::Top(top) ? top.title + " / " + top.text : std::string();
  }
  // Presses the alert's OK; its action runs in the next frame.
  void PressOK() {
    EXPECT_TRUE(engine::NativeDialog::PressPositive());
    Step();
  }
  // The events the offer-wall SDK tracked: "category/name" or, with
  // parameters, "category/name p1 | p2".
  std::vector<std::string> TrackedEvents() const {
    std::vector<std::string> out;
    for (const auto& e : m_offers->events())
      out.push_back(e.category + "/" + e.name +
                    (e.withParameters ? " " + e.parameter1 + " | " + e.parameter2 : std::string()));
    return out;
  }

  // The launcher's login page.
  GUILogin& LoginPage() { return *m_loginPage.Get(); }

  std::vector<std::string> record;
  engine::Ref<GUILogin> m_loginPage;
  std::shared_ptr<engine::StaticPluginStandIn> m_ads;
  std::shared_ptr<engine::StaticPluginStandIn> m_crash;
  std::shared_ptr<engine::OfferWallPluginStandIn> m_offers;
};

}  // namespace accounttest
