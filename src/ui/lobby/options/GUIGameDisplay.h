#pragma once
// The display page of the options window: shadow, bloom and blur, frame rate,
// simple other players, power save, texture and shader quality, and three
// presets. Touches change only the pending values (and the toggles); OnOk
// closes the window and applies them to the game settings. The preset buttons
// light when the pending values equal a preset (High first, then Middle, then
// Low); pressing one sets the fixed values of the preset. Showing the page
// loads the pending values from the settings again.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GUIMainOptionToggle;

class GUIGameDisplay : public GUIWndBase {
 public:
  using Toggle = engine::Ref<GUIMainOptionToggle>;

  void onCreate() override;
  void onShow(const ObjectArray& Param) override;

  void DisplayHigh();
  void DisplayMiddle();
  void DisplayLow();
  void OnShadow();
  void OffShadow();
  void OnBloom();
  void OffBloom();
  void OnBlur();
  void OffBlur();
  void FrameRateHigh();
  void FrameRateMiddle();
  void FrameRateLow();
  void OnOhterPlayerSimple();
  void OffOhterPlayerSimple();
  void OnPowerSave();
  void OffPowerSave();
  void TextureHigh();
  void TextureMiddle();
  void TextureLow();
  void ShaderHigh();
  void ShaderMiddle();
  void ShaderLow();
  void ShaderVeryLow();
  void OnOk();

  Toggle m_DisplayHigh, m_DisplayMiddle, m_DisplayLow;
  Toggle m_ShaderHigh, m_ShaderMiddle, m_ShaderLow, m_ShaderVeryLow;
  Toggle m_TextureHigh, m_TextureMiddle, m_TextureLow;
  Toggle m_OnShadow, m_OffShadow, m_OnBloom, m_OffBloom, m_OnBlur, m_OffBlur;
  Toggle m_FrameRateHigh, m_FrameRateMiddle, m_FrameRateLow;
  Toggle m_OnOhterPlayerSimple, m_OffOhterPlayerSimple, m_OnPowerSave, m_OffPowerSave;

  // The pending values.
  bool m_Shadow = true;
  bool m_DOF = true;
  bool m_Blur = true;
  int m_FrameRate = 0;
  bool m_OhterPlayerSimple = false;
  bool m_PowerSave = false;
  int m_TextureQuality = 0;
  int m_ShaderQuality = 0;

  // The presets the buttons light for (a template may change them).
  bool m_HighShadow = true, m_HighBloom = true, m_HighBlur = true;
  int m_HighFrameRate = 0;
  bool m_HighOhterPlayerSimple = false, m_HighPowerSave = false;
  int m_HighTextureQuality = 0, m_HighShaderQuality = 0;
  bool m_MiddleShadow = true, m_MiddleBloom = false, m_MiddleBlur = false;
  int m_MiddleFrameRate = 1;
  bool m_MiddleOhterPlayerSimple = false, m_MiddlePowerSave = false;
  int m_MiddleTextureQuality = 1, m_MiddleShaderQuality = 2;
  bool m_LowShadow = false, m_LowBloom = false, m_LowBlur = false;
  int m_LowFrameRate = 2;
  bool m_LowOhterPlayerSimple = true, m_LowPowerSave = false;
  int m_LowTextureQuality = 2, m_LowShaderQuality = 3;

  BOOST_DESCRIBE_CLASS(GUIGameDisplay, (),
                       (m_DisplayHigh, m_DisplayMiddle, m_DisplayLow, m_ShaderHigh, m_ShaderMiddle, m_ShaderLow,
                        m_ShaderVeryLow, m_TextureHigh, m_TextureMiddle, m_TextureLow, m_OnShadow, m_OffShadow,
                        m_OnBloom, m_OffBloom, m_OnBlur, m_OffBlur, m_FrameRateHigh, m_FrameRateMiddle,
                        m_FrameRateLow, m_OnOhterPlayerSimple, m_OffOhterPlayerSimple, m_OnPowerSave, m_OffPowerSave,
                        m_HighShadow, m_HighBloom, m_HighBlur, m_HighFrameRate, m_HighOhterPlayerSimple,
                        m_HighPowerSave, m_HighTextureQuality, m_HighShaderQuality, m_MiddleShadow, m_MiddleBloom,
                        m_MiddleBlur, m_MiddleFrameRate, m_MiddleOhterPlayerSimple, m_MiddlePowerSave,
                        m_MiddleTextureQuality, m_MiddleShaderQuality, m_LowShadow, m_LowBloom, m_LowBlur,
                        m_LowFrameRate, m_LowOhterPlayerSimple, m_LowPowerSave, m_LowTextureQuality,
                        m_LowShaderQuality),
                       (), ())

 private:
  struct Values {
    bool shadow, bloom, blur;
    int frameRate;
    bool otherPlayerSimple, powerSave;
    int texture, shader;
    bool operator==(const Values&) const = default;
  };
  Values Pending() const;
  void LoadFromSettings();
  // Runs the eight handlers with the values, in the order of the page.
  void ApplyControls(const Values& v);
  void RecomputePreset();
};
