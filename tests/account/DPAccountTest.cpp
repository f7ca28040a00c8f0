// The wrapper's life: its scene object, the plugin object, call ids, the
// integration settings, other platforms and a broken bridge.

#include "account/AccountTest.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace {

using accounttest::AccountTest;

TEST_F(AccountTest, TheWrapperMakesItsSceneObjectAndThePluginWithTheCurrentActivity) {
  DPAccount& account = Account();
  engine::GameObject* go = engine::GameObject::Find("DPAccount");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go, account.gameObject());
  EXPECT_NE(go->GetComponent<DPAccountReceiver>(), nullptr);
  EXPECT_EQ(DPAccount::Instance(), &account);

  EXPECT_EQ(m_plugin->constructions(), 1);
  ASSERT_EQ(m_plugin->constructorArgs().size(), 1u);  // no service id: the activity alone
  // The activity is read from the player class a second time, and the raw objects are compared.
  // The plugin must have been given that very Java object, and another instance of the same class
  // would not pass.
  auto activity = engine::AndroidJavaClass(engine::AndroidJava::kPlayerClass)
                      .GetStatic<engine::AndroidJavaObject>("currentActivity");
  EXPECT_EQ(std::get<engine::JavaObjectPtr>(m_plugin->constructorArgs()[0]), activity->GetRawObject());

  // The scene object survives a scene load, and so do the listeners.
  account.GetUserInfo(m_listener);
  // The builder leaves the new scene empty, so an object found by name after the load can only
  // have been carried over from the scene before it.
  m_engine->scenes().RegisterBuilder("LauncherGame", [](engine::Scene&) {});
  ASSERT_TRUE(m_engine->scenes().LoadScene("LauncherGame"));
  Step();
  EXPECT_EQ(engine::GameObject::Find("DPAccount"), go);
  // The request was made before the load and its answer is counted after it. A receiver rebuilt
  // with the new scene would have lost the listener, and the count would be 0.
  EXPECT_EQ(m_listener->results.size(), 1u);
}

TEST_F(AccountTest, AServiceIdOfTheIntegrationIsGivenToThePlugin) {
  // Set before Account(), because that call makes the plugin object and hands over its constructor
  // arguments. With a service id there are two of them, the activity at index 0 and the id at
  // index 1.
  DPAccountSettings::Get()->serviceID = "svc-77";
  Account();
  ASSERT_EQ(m_plugin->constructorArgs().size(), 2u);
  EXPECT_EQ(std::get<std::string>(m_plugin->constructorArgs()[1]), "svc-77");
}

TEST_F(AccountTest, CallIdsStartAtId2InEveryRun) {
  Account().Logout(m_listener);
  Account().Logout(m_listener);
  // One counter serves all calls with a listener, so the first Logout took Id2 and the second Id3.
  EXPECT_EQ(LastCall().callId, "Id3");
  RestartEngine();
  // After a restart the integration settings are read afresh, so the test has to name its plugin
  // class again before the wrapper is made.
  DPAccountSettings::Get()->pluginClassName = accounttest::kPluginClass;
  m_plugin->ClearCalls();
  Account().Logout(m_listener);
  EXPECT_EQ(LastCall().callId, "Id2");
  // m_plugin outlives the restart and counts on: one construction per run makes 2. ClearCalls()
  // dropped the calls only.
  EXPECT_EQ(m_plugin->constructions(), 2);
}

TEST_F(AccountTest, OffAndroidListenersAreRegisteredButNothingIsSentAndReadsGiveDefaults) {
  // The platform has to be changed before Account(), which would otherwise construct the plugin
  // object straight away.
  m_engine->settings().platform = engine::RuntimePlatform::LinuxPlayer;
  DPAccount& account = Account();
  ASSERT_NE(account.gameObject(), nullptr);
  EXPECT_TRUE(account.GetAccount().IsNull());
  EXPECT_EQ(m_plugin->constructions(), 0);

  account.GetUserInfo(m_listener);
  account.ShowNotice(m_listener);
  // The listener is registered and its id used up before the platform matters. Both entries
  // therefore stay in the table under Id2 and Id3, though no answer will come for them.
  EXPECT_EQ(Receiver().dpaListenerTable.count("Id2"), 1u);
  EXPECT_EQ(Receiver().dpaListenerTable.count("Id3"), 1u);
  EXPECT_EQ(account.GetLoginType(), DPLoginType::DPLoginTypeDefault);
  EXPECT_EQ(account.getCountry(), DPCountry::UnitedStates);
  EXPECT_EQ(account.getLocale(), DPLocale::EN_US);
  EXPECT_EQ(account.getUUID(), "");
  EXPECT_FALSE(account.IsEnableGamePlatform());
  EXPECT_FALSE(account.isAuthCrashError(5004));
  // No plugin object exists here, so the yes for 5001 is decided in the wrapper itself, while 5004
  // gets the default answer, false.
  EXPECT_TRUE(account.isAuthCrashError(5001));
  // The friend list is refused locally, as the login type reads 0.
  account.GetFriends(0, DPAccount::FRIEND_FILTER_TYPE_ALL, m_listener);
  // The refusal is there without a Step(), unlike answers from the plugin, which the other tests
  // wait for. A caller must be ready to have its listener run inside GetFriends.
  ASSERT_EQ(m_listener->results.size(), 1u);
  EXPECT_EQ(m_listener->results[0].errorCode, 91005);
  // Further steps show that the refusal is delivered once and that the two earlier requests remain
  // unanswered.
  Step(3);
  EXPECT_EQ(m_listener->results.size(), 1u);
  EXPECT_TRUE(m_plugin->calls().empty());
}

TEST_F(AccountTest, WithoutAPluginClassTheOperationsWarnAndDoNothing) {
  // An empty name and the name of a class that does not exist must end alike: a null account
  // object, default reads and a warning for each operation tried. Every pass needs its own run, as
  // the wrapper and its settings last for a whole one.
  for (const char* className : {"", "com.publisher.account.Missing"}) {
    SCOPED_TRACE(className);
    RestartEngine();
    EnableLog();
    m_console->Clear();
    DPAccountSettings::Get()->pluginClassName = className;
    DPAccount& account = Account();
    EXPECT_TRUE(account.GetAccount().IsNull());
    account.GetUserInfo(m_listener);
    EXPECT_EQ(account.GetLoginType(), DPLoginType::DPLoginTypeDefault);
    Step();
    EXPECT_TRUE(m_listener->results.empty());
    EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DPAccount.getUserInfo: there is no account plugin"));
  }
  // The console is cleared at the start of each pass, so these two checks see the log of the last
  // pass alone, the one with the missing class. The Java exception is reported besides the
  // wrapper's own warning.
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning,
                                  "the account plugin com.publisher.account.Missing could not be made"));
  EXPECT_TRUE(m_console->Contains("java.lang.ClassNotFoundException: com.publisher.account.Missing"));
}

TEST_F(AccountTest, ABrokenBridgeDuringACallIsReportedAndTheGameGoesOn) {
  EnableLog();
  DPAccount& account = Account();
  using engine::AndroidJava;
  // Kept aside because unregistering the player class takes the static field with it. The same
  // value is put back further down to mend the bridge.
  engine::JavaValue activity = AndroidJava::GetStaticField(AndroidJava::kPlayerClass, "currentActivity").value;
  // The plugin object already exists at this point. What fails is the look-up of the activity that
  // every call makes anew, so the wrapper must not rely on a check made only at construction.
  AndroidJava::UnregisterClass(AndroidJava::kPlayerClass);
  account.GetUserInfo(m_listener);
  EXPECT_EQ(account.GetLoginType(), DPLoginType::DPLoginTypeDefault);
  AndroidJava::SetStaticField(AndroidJava::kPlayerClass, "currentActivity", activity);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DPAccount.getUserInfo: no current activity"));
  EXPECT_TRUE(m_plugin->calls().empty());
  // A request that failed for want of an activity is dropped, not queued: neither this step nor
  // the mended bridge brings an answer to it. The single result counted at the end belongs to the
  // later request.
  Step();
  EXPECT_TRUE(m_listener->results.empty());
  // With the bridge back, the next call goes through.
  account.GetUserInfo(m_listener);
  Step();
  EXPECT_EQ(m_listener->results.size(), 1u);
}

TEST_F(AccountTest, IntegrationSettingsAreReadFromTheBuiltInResource) {
  auto write = [](const std::string& text) {
    // The file lies below the resource root with the ending .txt, while the settings ask for it as
    // Settings/DPAccountSettings, without an ending.
    return engine::File::WriteAllBytesAtomic(engine::Resources::RootFolder() + "/Settings/DPAccountSettings.txt", text);
  };
  // The restart comes before the file is written, so the first Get() of the new run reads the new
  // text and not settings already held in memory.
  RestartEngine();
  ASSERT_TRUE(write(R"({"pluginClassName":"com.publisher.account.TestPlugin","serviceID":"svc","pushSenderID":"123456789012"})"));
  const DPAccountSettings& s = *DPAccountSettings::Get();
  EXPECT_EQ(s.pluginClassName, accounttest::kPluginClass);
  EXPECT_EQ(s.serviceID, "svc");
  EXPECT_EQ(s.pushSenderID, "123456789012");
  Account();
  EXPECT_EQ(m_plugin->constructorArgs().size(), 2u);

  EnableLog();
  // The first text is not JSON at all; the second is valid JSON with a number where a string
  // belongs. Both are treated alike: a warning, and an empty class name instead of an exception.
  for (const char* bad : {"{broken", R"({"pluginClassName": 5})"}) {
    RestartEngine();
    EnableLog();
    ASSERT_TRUE(write(bad));
    EXPECT_EQ(DPAccountSettings::Get()->pluginClassName, "") << bad;
    EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Settings/DPAccountSettings ignored")) << bad;
  }
  RestartEngine();
  EnableLog();
  engine::File::Delete(engine::Resources::RootFolder() + "/Settings/DPAccountSettings.txt");
  // Without the file the service id has no value at all, which is what makes the wrapper pass the
  // activity alone to the plugin's constructor.
  EXPECT_FALSE(DPAccountSettings::Get()->serviceID.has_value());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "no resource Settings/DPAccountSettings"));
}

}  // namespace
