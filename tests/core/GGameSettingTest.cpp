#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "account/DPAccountSettings.h"
#include "account/GDPCtrl.h"
#include "core/GGameSetting.h"
#include "core/GKeyboardOption.h"
#include "core/GUtil_Prefs.h"
#include "engine/Application.h"
#include "engine/android/AccountPluginStandIn.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "presentation/sound/GBgmMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "support/EngineTest.h"

using G = GGameSetting;

// Records what the settings ask of the publisher SDK (the account plugin's
// stand-in behind its controller); the music and sound switches are read off
// their managers.
class GGameSettingTest : public testsupport::EngineTest {
 protected:
  static constexpr const char* kPlugin = "com.test.settings.AccountPlugin";

  void SetUp() override {
    EngineTest::SetUp();
    engine::AccountPluginConfig config;
    config.serverCountry = 7;
    // Registered before StartSdk, because the controller is initialized with this class name and
    // must find a plugin behind it.
    m_plugin = engine::AccountPluginStandIn::Register(kPlugin, config);
    StartSdk();
  }
  void TearDown() override {
    engine::AccountPluginStandIn::Unregister(kPlugin);
    EngineTest::TearDown();
  }
  static void StartSdk() {
    // The class name has to be in place before Init. A restart of the engine needs both steps
    // again, which is why NewProcess calls this too.
    DPAccountSettings::Get()->pluginClassName = kPlugin;
    GDPCtrl::Get()->Init();
  }
  // The SDK's calls since the last look: "locale 9", "country 7", "ask country".
  const std::vector<std::string>& Calls() {
    // Translates only the SDK calls not seen before and appends them to the calls field, so the
    // result grows until a test clears it. From the arguments it keeps just digits and minus
    // signs, joined together, which suits calls that carry a single number. Methods other than
    // these three are passed over but still count as seen.
    const auto& sdk = m_plugin->calls();
    for (; m_seenSdkCalls < sdk.size(); ++m_seenSdkCalls) {
      const auto& c = sdk[m_seenSdkCalls];
      std::string digits;
      for (char ch : c.args)
        if ((ch >= '0' && ch <= '9') || ch == '-') digits.push_back(ch);
      if (c.method == "setLocale") calls.push_back("locale " + digits);
      else if (c.method == "setCountry") calls.push_back("country " + digits);
      else if (c.method == "getCountryFromServer") calls.push_back("ask country");
    }
    return calls;
  }
  static bool MusicOn() { return GBgmMgr::Get()->IsEnable(); }
  static bool SoundOn() { return GSoundMgr::Get()->IsEnable(); }

  // Describes the simulated device. It has to run before the settings are loaded or the defaults
  // chosen, since both read the chip name and the screen size.
  void Device(const std::string& chip, int width, int height) {
    auto& s = m_engine->settings();
    s.graphicsDeviceName = chip;
    s.screenWidth = width;
    s.screenHeight = height;
  }
  // A new process on the same device: the engine restarts with the stored preferences.
  void NewProcess() {
    RestartEngine();  // its settings start from the defaults
    StartSdk();
  }
  std::vector<std::string> calls;
  std::shared_ptr<engine::AccountPluginStandIn> m_plugin;
  // Index of the first SDK call not yet translated. Clearing calls doesn't move it, so old calls
  // don't come back.
  size_t m_seenSdkCalls = 0;
};

TEST_F(GGameSettingTest, TheFirstStartOnAStrongChipChoosesHighAndThenHalfTextures) {
  Device("Adreno (TM) 530", 2560, 1440);
  G::LoadGameSetting();
  EXPECT_TRUE(G::Current().m_bInitialization);
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
  // The high tier alone would give texture quality 0, as the tier table further down shows. A full
  // load ends at 1 instead, while shader quality 0 and blur remain as the high tier sets them.
  EXPECT_EQ(G::Current().m_TextureQuality, 1);
  EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), 1);
  EXPECT_TRUE(G::Current().m_Blur);
  EXPECT_EQ(G::Current().m_FrameRate, 0);
  // Frame rate choice 0 sets no limit of its own: -1 is the engine's value for the platform
  // default.
  EXPECT_EQ(engine::Application::targetFrameRate(), -1);
  EXPECT_EQ(G::Current().m_ShaderQuality, 0);
  EXPECT_EQ(engine::Shader::globalMaximumLOD(), 1400);
  EXPECT_FALSE(G::Current().m_Shadow);
  EXPECT_FALSE(G::Current().m_DOF);
  EXPECT_FALSE(G::Current().m_OhterPlayerSimple);
  EXPECT_TRUE(G::Current().m_BGMSound && G::Current().m_EffectSound && G::Current().m_Vibe);
  EXPECT_EQ(G::Current().m_DefaultScreenWidth, 2560);
  EXPECT_EQ(engine::Screen::width(), 1280);
  EXPECT_EQ(engine::Screen::height(), 720);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"locale 9"}));
  EXPECT_TRUE(MusicOn() && SoundOn());
  EXPECT_EQ(GUtil_Prefs::GetInt(G::kSettingSave, 0), 1);
  // The defaults for language and country are used without being stored, so a later start can
  // still tell that the player has chosen neither.
  EXPECT_FALSE(GUtil_Prefs::HasKey(G::kLanguage));
  EXPECT_FALSE(GUtil_Prefs::HasKey(G::kCountry));

  // The next start reads back what this one showed, blur included.
  NewProcess();
  // Reads and discards the calls made so far, so the check below covers only what the second load
  // sends.
  Calls();
  calls.clear();
  G::LoadGameSetting();
  EXPECT_TRUE(G::Current().m_SettingSave);
  EXPECT_TRUE(G::Current().m_Blur);
  EXPECT_EQ(G::Current().m_TextureQuality, 1);
  EXPECT_FALSE(G::Current().m_Shadow);
  EXPECT_EQ(engine::Shader::globalMaximumLOD(), 1400);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"locale 9"}));
  EXPECT_TRUE(MusicOn() && SoundOn());
}

TEST_F(GGameSettingTest, StoredSettingsComeBackAndAreAppliedOnTheNextStart) {
  Device("Mali-400 MP", 1280, 720);
  G::LoadGameSetting();
  // Each setter writes its own preference right away. Nothing is saved separately before the
  // restart, so whatever comes back below was stored by these calls.
  G::SetShadow(true);
  G::SetFrameRate(2);
  G::SetShaderQuality(2);
  G::SetBGMSound(false);
  G::SetVibe(false);
  G::SetLanguage(DPLocale::EN_US);
  G::SetCountry(DPCountry::Korea);
  NewProcess();
  Calls();
  calls.clear();
  G::LoadGameSetting();
  EXPECT_TRUE(G::Current().m_Shadow);
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  EXPECT_EQ(engine::Shader::globalMaximumLOD(), 1200);
  // This chip belongs to the low tier, whose own texture quality is 2, yet the limit after loading
  // is 1, as it is for the strong chip in the test above.
  EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), 1);
  EXPECT_FALSE(G::Current().m_BGMSound);
  EXPECT_FALSE(G::Current().m_Vibe);
  EXPECT_EQ(G::GetLanguage(), DPLocale::EN_US);
  EXPECT_EQ(G::GetCountry(), DPCountry::Korea);
  // The stored language is kept, but the SDK is always told Korean at start.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"locale 9"}));
  EXPECT_FALSE(MusicOn());
  EXPECT_TRUE(SoundOn());
  // 1024x576 is 80 percent of 1280x720, the rule for screens no wider than 1280.
  EXPECT_EQ(engine::Screen::width(), 1024);
  EXPECT_EQ(engine::Screen::height(), 576);
}

TEST_F(GGameSettingTest, TheChipNameChoosesTheTier) {
  // What a chip class is expected to get. Lower numbers mean better textures and shaders; simple
  // stands for the reduced display of other players.
  struct Tier {
    int texture, shader;
    bool blur, simple;
  };
  const Tier low{2, 3, false, true}, lowHigh{2, 2, false, true}, middle{1, 1, false, false},
      middleHigh{0, 1, false, false}, high{0, 0, true, false};
  struct Case {
    const char* chip;
    int screenWidth;
    Tier tier;
  };
  // The digits in an Adreno or Mali name select the tier, and close neighbours can differ: 305
  // gets lowHigh, 304 only low. Names without digits, or with a number too large for an int, end
  // up low even on a wide screen. PowerVR names are judged by screen width instead: 1920 and above
  // is high, 1280 is low.
  const Case cases[] = {
      {"Adreno (TM) 305", 1280, lowHigh}, {"Adreno (TM) 330", 1280, middle}, {"Adreno (TM) 505", 1280, middle},
      {"Adreno (TM) 418", 1280, middleHigh}, {"Adreno (TM) 430", 1280, high}, {"Adreno (TM) 540", 1280, high},
      {"Adreno (TM) 225", 1280, low},       {"Adreno (TM) 304", 1280, low},  {"Adreno", 2560, low},
      {"Adreno 99999999999", 2560, low},    {"Mali-400 MP", 1280, low},      {"Mali-T628", 1280, lowHigh},
      {"Mali-T628 MP6", 1280, high},  // the core count joins the digits: 6286
      {"Mali-T760 MP2", 1280, high},        {"Mali-T678", 1280, middle},     {"Mali-T720", 1280, middleHigh},
      {"Mali-T658", 1280, low},             {"PowerVR Rogue", 2560, high},   {"PowerVR Rogue", 1920, high},
      {"PowerVR Rogue", 1280, low},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.chip) + " " + std::to_string(c.screenWidth));
    // The values are shared by the whole process, so without this reset the tier of the previous
    // case would carry over into the next.
    G::Current() = G::Values{};  // what a new process holds
    Device(c.chip, c.screenWidth, 720);
    G::SetDefaultDisplay();
    EXPECT_EQ(G::Current().m_TextureQuality, c.tier.texture);
    EXPECT_EQ(G::Current().m_ShaderQuality, c.tier.shader);
    EXPECT_EQ(G::Current().m_Blur, c.tier.blur);
    EXPECT_EQ(G::Current().m_OhterPlayerSimple, c.tier.simple);
    EXPECT_FALSE(G::Current().m_Shadow || G::Current().m_DOF || G::Current().m_PowerSave);
    EXPECT_EQ(G::Current().m_FrameRate, 0);
  }
  G::Current() = G::Values{};
  G::GraphicsDeviceIOS("Apple A9 GPU");
  EXPECT_EQ(G::Current().m_ShaderQuality, 0);
  EXPECT_TRUE(G::Current().m_Blur);
}

TEST_F(GGameSettingTest, TheScreenIsLoweredTo1280WideOrTo80Percent) {
  struct Case {
    int w, h, expectW, expectH;
  };
  // Screens wider than 1280 shrink to 1280 with the height in proportion, cut to a whole number:
  // 1080 * 1280 / 2220 is 622.7 and becomes 622. Screens of 1280 or less go to 80 percent, so
  // 1280x720 becomes 1024x576 and 800x480 becomes 640x384.
  for (const Case& c : {Case{2560, 1440, 1280, 720}, Case{1920, 1080, 1280, 720}, Case{1280, 720, 1024, 576},
                        Case{2220, 1080, 1280, 622}, Case{800, 480, 640, 384}}) {
    Device("x", c.w, c.h);
    // Puts the screen at the device's full size without full screen, so both the smaller size and
    // the full screen mode must come from SetDefaultScreen.
    engine::Screen::SetResolution(c.w, c.h, false);
    G::SetDefaultScreen();
    // The original size is remembered apart from the lowered one, so it is still known after the
    // resolution changes.
    EXPECT_EQ(G::Current().m_DefaultScreenWidth, c.w);
    EXPECT_EQ(G::Current().m_DefaultScreenHeight, c.h);
    EXPECT_EQ(engine::Screen::width(), c.expectW) << c.w;
    EXPECT_EQ(engine::Screen::height(), c.expectH) << c.w;
    EXPECT_TRUE(engine::Screen::fullScreen());
  }
}

TEST_F(GGameSettingTest, SettersStoreWriteAndApplyByTheirOwnRules) {
  G::SetShadow(true, false);  // already on: nothing
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(GUtil_Prefs::HasKey(G::kShadow));
  G::SetShadow(true, true);  // reapplied to the world objects (see the world tests) without writing
  EXPECT_FALSE(GUtil_Prefs::HasKey(G::kShadow));
  G::SetShadow(false);
  EXPECT_EQ(GUtil_Prefs::GetInt(G::kShadow, -1), 0);
  EXPECT_FALSE(G::IsShadow());

  struct Rate {
    int choice, target;
  };
  // The order matters: 0 comes just before 7, so the target is -1 when the unknown choice arrives
  // and is expected to stay there. The unknown choice is still written to the preferences.
  for (const Rate& r : {Rate{1, 45}, Rate{2, 30}, Rate{0, -1}, Rate{7, -1}}) {
    G::SetFrameRate(r.choice);
    EXPECT_EQ(GUtil_Prefs::GetInt(G::kFrameRate, -9), r.choice);
    EXPECT_EQ(engine::Application::targetFrameRate(), r.target) << r.choice;  // 7 leaves the target as it was
  }
  struct Lod {
    int quality, lod;
  };
  // Each quality step lowers the shader level by 100, from 1400 down to 1100. An unknown quality
  // falls back to 1400; coming right after 1100, that result can't be a leftover.
  for (const Lod& l : {Lod{0, 1400}, Lod{1, 1300}, Lod{2, 1200}, Lod{3, 1100}, Lod{9, 1400}}) {
    G::SetShaderQuality(l.quality);
    EXPECT_EQ(G::Current().m_ShaderLodLevel, l.lod);
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), l.lod);
  }
  G::SetPlayerCullDistance(30);
  G::SetNpcCullDistance(12.5f);
  EXPECT_EQ(G::GetPlayerCullDistance(), 30);
  EXPECT_EQ(G::GetNpcCullDistance(), 12.5f);
  // Each kind of character has a distance of its own: setting the player's and the NPC's leaves
  // the monster's at 0.
  EXPECT_EQ(G::GetMonsterCullDistance(), 0);
}

TEST_F(GGameSettingTest, CountryAndLanguageGoToThePublisherSdk) {
  // Some countries are settled without the SDK: this one sends no call, while 117 and ETC below
  // both make it ask the server.
  G::DefaultSetCountry(static_cast<DPCountry>(5));
  EXPECT_TRUE(Calls().empty());
  // The country is asked for and read back at once: the answer comes later, so
  // this read sees what was stored before (nothing yet)...
  G::DefaultSetCountry(static_cast<DPCountry>(117));
  EXPECT_EQ(G::GetCountry(), DPCountry::ETC);
  // The server's answer arrives during this frame and is written to the preferences, where the
  // next read finds it.
  Step();
  EXPECT_EQ(GUtil_Prefs::GetInt(G::kCountry, -1), 7);
  // ... and the next read the answer of the one before.
  G::DefaultSetCountry(DPCountry::ETC);
  EXPECT_EQ(G::GetCountry(), DPCountry::Korea);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ask country", "ask country"}));
  calls.clear();
  // The default form sends locale 9 even though English is passed in. SetLanguage below sends the
  // language it is given, 8 for Japanese, and stores it.
  G::DefaultSetLanguage(DPLocale::EN_US);
  G::SetLanguage(DPLocale::JA_JP);
  G::SetCountry(DPCountry::Japan);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"locale 9", "locale 8", "country 6"}));
  EXPECT_EQ(GUtil_Prefs::GetInt(G::kLanguage, 0), 8);
}

TEST_F(GGameSettingTest, KeyboardOptionsReachTheSoftKeyboard) {
  auto* opt = engine::GameObject::Create("Input")->AddComponent<GKeyboardOption>();
  opt->m_SoftInputMode = engine::SoftInputMode::Resize;
  opt->m_NoSuggestions = true;
  opt->Apply();
  EXPECT_EQ(engine::SoftKeyboard::options().softInputMode, engine::SoftInputMode::Resize);
  EXPECT_TRUE(engine::SoftKeyboard::options().noSuggestions);
  // The component's fields still hold Resize and true, so Pan and false show that the defaults
  // don't come from them.
  opt->ApplyDefault();
  EXPECT_EQ(engine::SoftKeyboard::options().softInputMode, engine::SoftInputMode::Pan);
  EXPECT_FALSE(engine::SoftKeyboard::options().noSuggestions);
}
