#include "core/GGameSetting.h"

#include <charconv>
#include <optional>

#include "account/GDPCtrl.h"
#include "core/GSeams.h"
#include "core/GUtil_Prefs.h"
#include "engine/Application.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "world/objects/GObjectMgr.h"

namespace {

void WriteBool(const char* key, bool value) { GUtil_Prefs::SetInt(key, value ? 1 : 0); }
bool ReadBool(const char* key) { return GUtil_Prefs::GetInt(key, 0) != 0; }

// The publisher SDK's locale, through its command controller.
void SdkSetLocale(DPLocale locale) {
  if (GDPCtrl* sdk = GDPCtrl::Get()) sdk->SetLocale(locale);
}

// The digits of a chip name joined into one number ("Mali-T628 MP6" gives 6286);
// none when there are no digits or they do not fit a 32-bit number.
std::optional<int32_t> ChipNumber(std::string_view name) {
  std::string digits;
  for (char c : name)
    if (c >= '0' && c <= '9') digits.push_back(c);
  int32_t n = 0;
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return std::nullopt;
  return n;
}

}  // namespace

void GGameSetting::LoadGameSetting() {
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  m_bInitialization = true;
  m_SettingSave = ReadBool(kSettingSave);
  if (m_SettingSave) {
    m_Shadow = ReadBool(kShadow);
    m_DOF = ReadBool(kBloom);
    m_Blur = ReadBool(kBlur);
    m_FrameRate = GUtil_Prefs::GetInt(kFrameRate, 0);
    m_OhterPlayerSimple = ReadBool(kOhterPlayerSimple);
    m_PowerSave = ReadBool(kPowerSave);
    m_TextureQuality = GUtil_Prefs::GetInt(kTextureQuality, 0);
    m_ShaderQuality = GUtil_Prefs::GetInt(kShaderQuality, 0);
    m_BGMSound = ReadBool(kBGMSound);
    m_EffectSound = ReadBool(kEffectSound);
    m_Vibe = ReadBool(kVibe);
    m_Language = static_cast<DPLocale>(GUtil_Prefs::GetInt(kLanguage, -1));
    m_Country = static_cast<DPCountry>(GUtil_Prefs::GetInt(kCountry, -1));
    SetShadow(m_Shadow, true);
    SetBloom(m_DOF, true);
    SetBlur(m_Blur);
    SetFrameRate(m_FrameRate);
    SetOhterPlayerSimple(m_OhterPlayerSimple);
    SetPowerSave(m_PowerSave);
    SetTextureQuality(m_TextureQuality);
    SetShaderQuality(m_ShaderQuality);
    SetBGMSound(m_BGMSound);
    SetEffectSound(m_EffectSound);
    SetVibe(m_Vibe);
  } else {
    SetDefaultDisplay();
    SetBGMSound(true);
    SetEffectSound(true);
    SetTextureQuality(1);
    SetShadow(false, true);
    SetBloom(false, true);
    SetVibe(true);
    GUtil_Prefs::SetInt(kSettingSave, 1);
  }
  SdkSetLocale(DPLocale::KO_KR);
  SetDefaultScreen();
}

void GGameSetting::SetShadow(bool value, bool force) {
  if (value != m_Shadow) {
    m_Shadow = value;
    WriteBool(kShadow, value);
  } else if (!force) {
    return;
  }
  if (GObjectMgr::IsSafe()) GObjectMgr::Get()->ModifyShadowSetting(m_Shadow);
}

void GGameSetting::SetBloom(bool value, bool force) {
  if (value != m_DOF) {
    m_DOF = value;
    WriteBool(kBloom, value);
  } else if (!force) {
    return;
  }
  GSeams::GameCamera().SetDOFFx(m_DOF);
}

void GGameSetting::SetBlur(bool value, bool) {
  // A value equal to the one in force is written too while the key was never
  // stored, so that the next start reads back what this one showed.
  if (value == m_Blur && GUtil_Prefs::HasKey(kBlur)) return;
  m_Blur = value;
  WriteBool(kBlur, value);
}

void GGameSetting::SetFrameRate(int value, bool) {
  m_FrameRate = value;
  GUtil_Prefs::SetInt(kFrameRate, value);
  switch (value) {
    case 0: engine::Application::SetTargetFrameRate(-1); break;
    case 1: engine::Application::SetTargetFrameRate(45); break;
    case 2: engine::Application::SetTargetFrameRate(30); break;
    default: break;
  }
}

void GGameSetting::SetOhterPlayerSimple(bool value, bool) {
  m_OhterPlayerSimple = value;
  WriteBool(kOhterPlayerSimple, value);
}

void GGameSetting::SetPowerSave(bool value, bool) {
  m_PowerSave = value;
  WriteBool(kPowerSave, value);
}

void GGameSetting::SetVibe(bool value, bool) {
  m_Vibe = value;
  WriteBool(kVibe, value);
}

void GGameSetting::SetTextureQuality(int value, bool) {
  m_TextureQuality = value;
  GUtil_Prefs::SetInt(kTextureQuality, value);
  engine::QualitySettings::SetMasterTextureLimit(value);
}

void GGameSetting::SetShaderQuality(int value, bool) {
  m_ShaderQuality = value;
  GUtil_Prefs::SetInt(kShaderQuality, value);
  switch (value) {
    case 1: m_ShaderLodLevel = 1300; break;
    case 2: m_ShaderLodLevel = 1200; break;
    case 3: m_ShaderLodLevel = 1100; break;
    default: m_ShaderLodLevel = 1400; break;
  }
  UpdateShaderLod();
}

void GGameSetting::SetBGMSound(bool value, bool) {
  m_BGMSound = value;
  WriteBool(kBGMSound, value);
  GBgmSeam& bgm = GSeams::Bgm();
  if (value) {
    bgm.SetEnable(true);
    bgm.TogglePlay(true);
  } else {
    bgm.TogglePlay(false);
    bgm.SetEnable(false);
  }
}

void GGameSetting::SetEffectSound(bool value, bool) {
  m_EffectSound = value;
  WriteBool(kEffectSound, value);
  GSeams::Sound().SetEnable(value);
}

void GGameSetting::UpdateShaderLod() { engine::Shader::SetGlobalMaximumLOD(m_ShaderLodLevel); }

void GGameSetting::SetLanguage(DPLocale locale) {
  m_Language = locale;
  GUtil_Prefs::SetInt(kLanguage, static_cast<int>(locale));
  SdkSetLocale(locale);
}

void GGameSetting::SetCountry(DPCountry country) {
  m_Country = country;
  GUtil_Prefs::SetInt(kCountry, static_cast<int>(country));
  if (GDPCtrl* sdk = GDPCtrl::Get()) sdk->SetCountry(country);
}

void GGameSetting::DefaultSetLanguage(DPLocale) { SdkSetLocale(DPLocale::KO_KR); }

void GGameSetting::DefaultSetCountry(DPCountry country) {
  const int c = static_cast<int>(country);
  if (c != -1 && c <= 116) return;
  if (GDPCtrl* sdk = GDPCtrl::Get()) sdk->OnExec(eDPClassType::GetCountryFromServer);
  m_Country = static_cast<DPCountry>(GUtil_Prefs::GetInt(kCountry, -1));
}

void GGameSetting::SetDefaultDisplay() {
  const std::string& name = engine::SystemInfo::graphicsDeviceName();
  if (name.find("Adreno") != std::string::npos)
    GraphicsDeviceAdreno(name);
  else if (name.find("Mali") != std::string::npos)
    GraphicsDeviceMali(name);
  else
    GraphicsDeviceOther(name);
}

void GGameSetting::SetDefaultScreen() {
  m_DefaultScreenHeight = engine::Screen::height();
  m_DefaultScreenWidth = engine::Screen::width();
  const float w = static_cast<float>(m_DefaultScreenWidth);
  const float h = static_cast<float>(m_DefaultScreenHeight);
  if (m_DefaultScreenWidth > 1280)
    engine::Screen::SetResolution(1280, static_cast<int>(1280.0f / w * h), true);
  else
    engine::Screen::SetResolution(static_cast<int>(0.8f * w), static_cast<int>(0.8f * h), true);
}

namespace {
// One tier: shadow and bloom off (forced), then the other settings in order.
void ApplyTier(bool blur, bool otherPlayersSimple, int texture, int shader) {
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
    default: return *n >= 880 ? SetDisplayHigh() : SetDisplayLow();
  }
}

void GGameSetting::GraphicsDeviceOther(std::string_view) {
  if (engine::Screen::width() >= 1920)
    SetDisplayHigh();
  else
    SetDisplayLow();
}

void GGameSetting::GraphicsDeviceIOS(std::string_view) { SetDisplayHigh(); }
void GGameSetting::GraphicsDeviceEditor(std::string_view) { SetDisplayHigh(); }
