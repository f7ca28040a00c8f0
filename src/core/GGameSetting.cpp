/*
 * Loads, stores and applies the client's device settings. LoadGameSetting is the entry point: it
 * either reads back the stored preferences or lets the graphics chip's name choose a tier, and
 * both ways run through the same public setters. A setter updates the field in Current(), writes
 * the preference and, where something must act on the value, calls the engine or a listener.
 * Listeners have to be set before loading to receive the values applied there. The screen
 * resolution is lowered last, after the tier choice has looked at the screen width.
 */
#include "core/GGameSetting.h"

#include <charconv>
#include <optional>

#include "core/GUtil_Prefs.h"
#include "engine/Engine.h"
#include "engine/Application.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"

namespace {

void WriteBool(const char* key, bool value) { GUtil_Prefs::SetInt(key, value ? 1 : 0); }
// A key that was never stored reads as false, even for settings whose default in Values is true.
bool ReadBool(const char* key) { return GUtil_Prefs::GetInt(key, 0) != 0; }

// The locale the game hands the publisher SDK on loading and by default (KO_KR
// of account/DPLocale.h).
constexpr DPLocale kGameLocale = static_cast<DPLocale>(9);

// The publisher SDK's locale, through the account's listener.
void SdkSetLocale(DPLocale locale) {
  // With no listener set the call is dropped and nothing is kept to replay later.
  if (auto* apply = GGameSetting::SettingListeners().sdkLocale) apply(locale);
}

// The digits of a chip name joined into one number ("Mali-T628 MP6" gives 6286);
// none when there are no digits or they do not fit a 32-bit number.
std::optional<int32_t> ChipNumber(std::string_view name) {
  std::string digits;
  for (char c : name)
    if (c >= '0' && c <= '9') digits.push_back(c);
  int32_t n = 0;
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Digits that overflow 32 bits set r.ec, so the caller gets no number rather than a truncated
  // one.
  if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return std::nullopt;
  return n;
}

}  // namespace

GGameSetting::Listeners& GGameSetting::SettingListeners() {
  // One table for the whole process, created on first use, while Current() belongs to the running
  // engine.
  static Listeners listeners;
  return listeners;
}

GGameSetting::Values& GGameSetting::Current() { return engine::Engine::CurrentServiceState<Values>(); }

void GGameSetting::LoadGameSetting() {
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  // Set before anything is loaded, so listeners called by the setters below already see it as
  // true.
  Current().m_bInitialization = true;
  Current().m_SettingSave = ReadBool(kSettingSave);
  if (Current().m_SettingSave) {
    Current().m_Shadow = ReadBool(kShadow);
    Current().m_DOF = ReadBool(kBloom);
    Current().m_Blur = ReadBool(kBlur);
    Current().m_FrameRate = GUtil_Prefs::GetInt(kFrameRate, 0);
    Current().m_OhterPlayerSimple = ReadBool(kOhterPlayerSimple);
    Current().m_PowerSave = ReadBool(kPowerSave);
    Current().m_TextureQuality = GUtil_Prefs::GetInt(kTextureQuality, 0);
    Current().m_ShaderQuality = GUtil_Prefs::GetInt(kShaderQuality, 0);
    Current().m_BGMSound = ReadBool(kBGMSound);
    Current().m_EffectSound = ReadBool(kEffectSound);
    Current().m_Vibe = ReadBool(kVibe);
    // Language and country are only read into their fields here; the locale handed to the SDK
    // below is the fixed one.
    Current().m_Language = static_cast<DPLocale>(GUtil_Prefs::GetInt(kLanguage, -1));
    Current().m_Country = static_cast<DPCountry>(GUtil_Prefs::GetInt(kCountry, -1));
    // The field already holds the loaded value, so without force SetShadow would return before
    // telling its listener; the same goes for SetBloom.
    SetShadow(Current().m_Shadow, true);
    SetBloom(Current().m_DOF, true);
    SetBlur(Current().m_Blur);
    SetFrameRate(Current().m_FrameRate);
    SetOhterPlayerSimple(Current().m_OhterPlayerSimple);
    SetPowerSave(Current().m_PowerSave);
    SetTextureQuality(Current().m_TextureQuality);
    SetShaderQuality(Current().m_ShaderQuality);
    SetBGMSound(Current().m_BGMSound);
    SetEffectSound(Current().m_EffectSound);
    SetVibe(Current().m_Vibe);
  } else {
    // The tier must come first, because the calls after it override parts of it: a High tier sets
    // texture quality 0, then SetTextureQuality(1) leaves 1 in force and stored. The tier's shader
    // quality stays.
    SetDefaultDisplay();
    SetBGMSound(true);
    SetEffectSound(true);
    SetTextureQuality(1);
    SetShadow(false, true);
    SetBloom(false, true);
    SetVibe(true);
    // Written after the defaults are stored, so the next start takes the branch that reads them
    // back. m_SettingSave itself stays false for this run.
    GUtil_Prefs::SetInt(kSettingSave, 1);
  }
  SdkSetLocale(kGameLocale);
  SetDefaultScreen();
}

// The preference is written only on a change; force with an equal value just calls the listener
// again. On a first start the field is true, so the tier's false is written once and the second
// forced call only reapplies it.
void GGameSetting::SetShadow(bool value, bool force) {
  if (value != Current().m_Shadow) {
    Current().m_Shadow = value;
    WriteBool(kShadow, value);
  } else if (!force) {
    return;
  }
  if (auto* apply = SettingListeners().shadow) apply(Current().m_Shadow);
}

void GGameSetting::SetBloom(bool value, bool force) {
  if (value != Current().m_DOF) {
    Current().m_DOF = value;
    WriteBool(kBloom, value);
  } else if (!force) {
    return;
  }
  if (auto* apply = SettingListeners().depthOfField) apply(Current().m_DOF);
}

void GGameSetting::SetBlur(bool value, bool) {
  // A value equal to the one in force is written too while the key was never
  // stored, so that the next start reads back what this one showed.
  if (value == Current().m_Blur && GUtil_Prefs::HasKey(kBlur)) return;
  Current().m_Blur = value;
  WriteBool(kBlur, value);
}

void GGameSetting::SetFrameRate(int value, bool) {
  Current().m_FrameRate = value;
  GUtil_Prefs::SetInt(kFrameRate, value);
  switch (value) {
    case 0: engine::Application::SetTargetFrameRate(-1); break;
    case 1: engine::Application::SetTargetFrameRate(45); break;
    case 2: engine::Application::SetTargetFrameRate(30); break;
    // Other values are kept and stored but leave the engine's frame rate target as it was.
    default: break;
  }
}

void GGameSetting::SetOhterPlayerSimple(bool value, bool) {
  Current().m_OhterPlayerSimple = value;
  WriteBool(kOhterPlayerSimple, value);
}

void GGameSetting::SetPowerSave(bool value, bool) {
  Current().m_PowerSave = value;
  WriteBool(kPowerSave, value);
}

void GGameSetting::SetVibe(bool value, bool) {
  Current().m_Vibe = value;
  WriteBool(kVibe, value);
}

void GGameSetting::SetTextureQuality(int value, bool) {
  Current().m_TextureQuality = value;
  GUtil_Prefs::SetInt(kTextureQuality, value);
  engine::QualitySettings::SetMasterTextureLimit(value);
}

void GGameSetting::SetShaderQuality(int value, bool) {
  Current().m_ShaderQuality = value;
  GUtil_Prefs::SetInt(kShaderQuality, value);
  switch (value) {
    case 1: Current().m_ShaderLodLevel = 1300; break;
    case 2: Current().m_ShaderLodLevel = 1200; break;
    case 3: Current().m_ShaderLodLevel = 1100; break;
    // Covers 0 and any value outside 1 to 3. The level must be set before UpdateShaderLod, which
    // passes on the field.
    default: Current().m_ShaderLodLevel = 1400; break;
  }
  UpdateShaderLod();
}

void GGameSetting::SetBGMSound(bool value, bool) {
  Current().m_BGMSound = value;
  WriteBool(kBGMSound, value);
  if (auto* apply = SettingListeners().bgmSound) apply(value);
}

void GGameSetting::SetEffectSound(bool value, bool) {
  Current().m_EffectSound = value;
  WriteBool(kEffectSound, value);
  if (auto* apply = SettingListeners().effectSound) apply(value);
}

void GGameSetting::UpdateShaderLod() { engine::Shader::SetGlobalMaximumLOD(Current().m_ShaderLodLevel); }

void GGameSetting::SetLanguage(DPLocale locale) {
  Current().m_Language = locale;
  GUtil_Prefs::SetInt(kLanguage, static_cast<int>(locale));
  SdkSetLocale(locale);
}

void GGameSetting::SetCountry(DPCountry country) {
  Current().m_Country = country;
  GUtil_Prefs::SetInt(kCountry, static_cast<int>(country));
  if (auto* apply = SettingListeners().sdkCountry) apply(country);
}

void GGameSetting::DefaultSetLanguage(DPLocale) { SdkSetLocale(kGameLocale); }

void GGameSetting::DefaultSetCountry(DPCountry country) {
  const int c = static_cast<int>(country);
  // Values from 0 to 116 count as known and change nothing, not even the field.
  if (c != -1 && c <= 116) return;
  if (auto* ask = SettingListeners().sdkCountryFromServer) ask();
  // Reads what is stored at this moment, or -1 if nothing is; an answer arriving later is not seen
  // by this read.
  Current().m_Country = static_cast<DPCountry>(GUtil_Prefs::GetInt(kCountry, -1));
}

void GGameSetting::SetDefaultDisplay() {
  const std::string& name = engine::SystemInfo::graphicsDeviceName();
  // The search is case-sensitive, and a name with neither word is judged by screen width.
  if (name.find("Adreno") != std::string::npos)
    GraphicsDeviceAdreno(name);
  else if (name.find("Mali") != std::string::npos)
    GraphicsDeviceMali(name);
  else
    GraphicsDeviceOther(name);
}

void GGameSetting::SetDefaultScreen() {
  // The size is taken before the resolution changes. If width() then reports the reduced size, a
  // second call would shrink it again: 1280x720 becomes 1024x576, then 819x460.
  Current().m_DefaultScreenHeight = engine::Screen::height();
  Current().m_DefaultScreenWidth = engine::Screen::width();
  const float w = static_cast<float>(Current().m_DefaultScreenWidth);
  const float h = static_cast<float>(Current().m_DefaultScreenHeight);
  // A 2560x1440 screen gives 1280 / 2560 * 1440, so 1280x720; the ratio is kept, with fractions
  // cut off.
  if (Current().m_DefaultScreenWidth > 1280)
    engine::Screen::SetResolution(1280, static_cast<int>(1280.0f / w * h), true);
  else
    engine::Screen::SetResolution(static_cast<int>(0.8f * w), static_cast<int>(0.8f * h), true);
}

namespace {
// One tier: shadow and bloom off (forced), then the other settings in order.
void ApplyTier(bool blur, bool otherPlayersSimple, int texture, int shader) {
  // Forced so that the listeners hear the value even when the field is already false.
  GGameSetting::SetShadow(false, true);
  GGameSetting::SetBloom(false, true);
  GGameSetting::SetBlur(blur);
  GGameSetting::SetFrameRate(0);
  GGameSetting::SetOhterPlayerSimple(otherPlayersSimple);
  GGameSetting::SetPowerSave(false);
  GGameSetting::SetTextureQuality(texture);
  GGameSetting::SetShaderQuality(shader);
}
}  // namespace

// The arguments are blur, simple other players, texture and shader quality; for the last two a
// higher number means lower quality. Low therefore ends at shader level 1100 and High at 1400.
void GGameSetting::SetDisplayLow() { ApplyTier(false, true, 2, 3); }
void GGameSetting::SetDisplayLowHigh() { ApplyTier(false, true, 2, 2); }
void GGameSetting::SetDisplayMiddle() { ApplyTier(false, false, 1, 1); }
void GGameSetting::SetDisplayMiddleHigh() { ApplyTier(false, false, 0, 1); }
void GGameSetting::SetDisplayHigh() { ApplyTier(true, false, 0, 0); }

// A chip name whose digits give no number is taken as the weakest chip.
void GGameSetting::GraphicsDeviceAdreno(std::string_view name) {
  std::optional<int32_t> n = ChipNumber(name);
  if (!n) return SetDisplayLow();
  switch (*n) {
    case 305: case 306: return SetDisplayLowHigh();
    case 320: case 330: case 505: return SetDisplayMiddle();
    case 405: case 418: case 420: return SetDisplayMiddleHigh();
    case 430: case 506: case 510: return SetDisplayHigh();
    // Only unlisted numbers reach this threshold: 540 gives High and 225 gives Low, while 506 and
    // 510 are High by their own case although below 530.
    default: return *n >= 530 ? SetDisplayHigh() : SetDisplayLow();
  }
}

void GGameSetting::GraphicsDeviceMali(std::string_view name) {
  std::optional<int32_t> n = ChipNumber(name);
  if (!n) return SetDisplayLow();
  switch (*n) {
    case 622: case 624: case 628: return SetDisplayLowHigh();
    case 678: return SetDisplayMiddle();
    case 720: return SetDisplayMiddleHigh();
    case 760: case 820: case 830: case 860: return SetDisplayHigh();
    // Works as for Adreno with a limit of 880, so a number such as 450 falls to Low.
    default: return *n >= 880 ? SetDisplayHigh() : SetDisplayLow();
  }
}

void GGameSetting::GraphicsDeviceOther(std::string_view) {
  // Relies on the width before SetDefaultScreen reduces it to 1280 or less, which is why loading
  // picks the tier first.
  if (engine::Screen::width() >= 1920)
    SetDisplayHigh();
  else
    SetDisplayLow();
}

void GGameSetting::GraphicsDeviceIOS(std::string_view) { SetDisplayHigh(); }
void GGameSetting::GraphicsDeviceEditor(std::string_view) { SetDisplayHigh(); }
