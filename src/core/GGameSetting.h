#pragma once
// The device settings of the client (graphics quality, frame rate, sound,
// vibration, language, country) for the whole run. Each setting lives in a
// field of Current() (the running engine's state, so that every engine starts
// as a new process does), is kept in the preferences under its "GGameSetting_" key
// (integers; truth values as 1 and 0) and is applied to the engine or to the
// service that carries it out. LoadGameSetting runs once per process, before the
// game starts; on the first start on a device it picks a quality tier from the
// graphics chip's name.
//
// Setters share one shape, SetX(value, force); `force` matters only to
// SetShadow and SetBloom (reapply an unchanged value). Main thread only.
//
// The music and sound managers, the object registry (shadows) and the game
// camera (depth of field) apply their settings through the listeners their
// subsystems set (SettingListeners); the locale and the country go to the
// publisher SDK the same way (its locale and country, and the
// GetCountryFromServer command, which stores the answer under
// "GGameSetting_Country" when it arrives).

#include <cstdint>
#include <string>
#include <string_view>

enum class DPLocale : int32_t;
enum class DPCountry : int32_t;

class GGameSetting {
 public:
  static constexpr const char* kSettingSave = "GGameSetting_m_SettingSave";
  static constexpr const char* kShadow = "GGameSetting_m_Shadow";
  static constexpr const char* kBloom = "GGameSetting_m_Bloom";
  static constexpr const char* kBlur = "GGameSetting_m_Blur";
  static constexpr const char* kFrameRate = "GGameSetting_m_FrameRate";
  static constexpr const char* kOhterPlayerSimple = "GGameSetting_m_OhterPlayerSimple";
  static constexpr const char* kPowerSave = "GGameSetting_m_PowerSave";
  static constexpr const char* kTextureQuality = "GGameSetting_m_TextureQuality";
  static constexpr const char* kShaderQuality = "GGameSetting_m_ShaderQuality";
  static constexpr const char* kBGMSound = "GGameSetting_m_BGMSound";
  static constexpr const char* kEffectSound = "GGameSetting_m_EffectSound";
  static constexpr const char* kVibe = "GGameSetting_m_Vibe";
  static constexpr const char* kLanguage = "GGameSetting_Language";
  static constexpr const char* kCountry = "GGameSetting_Country";

  // The settings of this run: the running engine's (a new engine, as a new
  // process, starts from these defaults).
  struct Values {
    bool m_bInitialization = false;  // LoadGameSetting has run
    int m_DefaultScreenHeight = 0;
    int m_DefaultScreenWidth = 0;
    float m_PlayerDistance = 0;
    float m_MonsterDistance = 0;
    float m_NpcDistance = 0;
    bool m_SettingSave = false;  // settings were stored before this start
    bool m_Shadow = true;
    bool m_DOF = true;  // depth of field; its key and its toggle say bloom
    bool m_Blur = true;
    int m_FrameRate = 0;  // 0 unlimited, 1 45 fps, 2 30 fps
    bool m_OhterPlayerSimple = false;
    bool m_PowerSave = false;
    int m_TextureQuality = 0;  // 0 full, 1 half, 2 quarter resolution
    int m_ShaderQuality = 0;   // 0 highest to 3 lowest
    bool m_BGMSound = true;
    bool m_EffectSound = true;
    bool m_Vibe = true;
    DPLocale m_Language = static_cast<DPLocale>(-1);     // ETC
    DPCountry m_Country = static_cast<DPCountry>(-1);  // ETC
    int m_ShaderLodLevel = 400;
  };
  static Values& Current();

  static void LoadGameSetting();

  static void SetShadow(bool value, bool force = false);
  static void SetBloom(bool value, bool force = false);
  static void SetBlur(bool value, bool force = false);
  static void SetFrameRate(int value, bool force = false);
  static void SetOhterPlayerSimple(bool value, bool force = false);
  static void SetPowerSave(bool value, bool force = false);
  static void SetVibe(bool value, bool force = false);
  static void SetTextureQuality(int value, bool force = false);
  static void SetShaderQuality(int value, bool force = false);
  static void SetBGMSound(bool value, bool force = false);
  static void SetEffectSound(bool value, bool force = false);
  static void UpdateShaderLod();

  static bool IsShadow() { return Current().m_Shadow; }
  static bool IsUseDOF() { return Current().m_DOF; }
  static bool IsUseBlur() { return Current().m_Blur; }

  static void SetPlayerCullDistance(float d) { Current().m_PlayerDistance = d; }
  static void SetMonsterCullDistance(float d) { Current().m_MonsterDistance = d; }
  static void SetNpcCullDistance(float d) { Current().m_NpcDistance = d; }
  static float GetPlayerCullDistance() { return Current().m_PlayerDistance; }
  static float GetMonsterCullDistance() { return Current().m_MonsterDistance; }
  static float GetNpcCullDistance() { return Current().m_NpcDistance; }

  static void SetLanguage(DPLocale locale);
  static DPLocale GetLanguage() { return Current().m_Language; }
  static void SetCountry(DPCountry country);
  static DPCountry GetCountry() { return Current().m_Country; }
  // Hands the SDK KO_KR whatever the argument.
  static void DefaultSetLanguage(DPLocale locale);
  // For no country (-1) or one beyond the table: asks the SDK for the country
  // and reads it back from "GGameSetting_Country"; otherwise nothing.
  static void DefaultSetCountry(DPCountry country);

  // First-start tier by the graphics chip's name.
  static void SetDefaultDisplay();
  // Keeps the device's screen size and lowers the resolution: 1280 wide above
  // that, else 80 %; full screen.
  static void SetDefaultScreen();

  static void SetDisplayLow();
  static void SetDisplayLowHigh();
  static void SetDisplayMiddle();
  static void SetDisplayMiddleHigh();
  static void SetDisplayHigh();

  static void GraphicsDeviceAdreno(std::string_view name);
  static void GraphicsDeviceMali(std::string_view name);
  static void GraphicsDeviceOther(std::string_view name);
  static void GraphicsDeviceIOS(std::string_view name);
  static void GraphicsDeviceEditor(std::string_view name);

  // Who applies a setting outside the store: each subsystem sets its own
  // entries at start-up (the world its shadows, the presentation the camera's
  // depth of field and the sound, the account the publisher SDK). An entry left
  // null applies nothing; the setting is still kept and stored.
  struct Listeners {
    void (*shadow)(bool on) = nullptr;
    void (*depthOfField)(bool on) = nullptr;
    void (*bgmSound)(bool on) = nullptr;
    void (*effectSound)(bool on) = nullptr;
    void (*sdkLocale)(DPLocale locale) = nullptr;
    void (*sdkCountry)(DPCountry country) = nullptr;
    // Asks the SDK for the country from the server; the answer is stored under
    // kCountry.
    void (*sdkCountryFromServer)() = nullptr;
  };
  static Listeners& SettingListeners();
};
