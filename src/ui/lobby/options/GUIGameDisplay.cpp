/*
 * Edits a pending copy of the display settings and writes it back only in OnOk. Each option
 * handler does three things in order: it lights its toggle, stores its field and calls
 * RecomputePreset, which compares all pending values with the presets. Loading and the preset
 * buttons go through these same handlers, so toggles and values change together. The handlers for
 * pairs and for numbered choices are generated by two macros further down.
 */
#include "ui/lobby/options/GUIGameDisplay.h"

#include <initializer_list>

#include "core/GGameSetting.h"
#include "ui/framework/GUIMgr.h"
#include "ui/lobby/options/GUIGameOptionWindow.h"
#include "ui/widgets/button/GUIMainOptionToggle.h"

namespace {

using Toggle = GUIGameDisplay::Toggle;

// Lights the toggle at `index` of the group and turns the others off; an index
// outside the group turns them all off.
void Light(std::initializer_list<const Toggle*> group, int index) {
  int i = 0;
  for (const Toggle* t : group) {
    if (GUIMainOptionToggle* toggle = t->Get()) i == index ? toggle->OnBtn() : toggle->OffBtn();
    // Counts empty references too, so an index keeps its meaning when a toggle is not set.
    ++i;
  }
}

}  // namespace

void GUIGameDisplay::onCreate() {
  GUIWndBase::onCreate();
  LoadFromSettings();
}

void GUIGameDisplay::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // Loading again drops choices left from a showing that ended without OnOk.
  LoadFromSettings();
}

// The values are filled by position, so this order must follow the members of Values; m_DOF is the
// one that lands in bloom.
GUIGameDisplay::Values GUIGameDisplay::Pending() const {
  return {m_Shadow, m_DOF, m_Blur, m_FrameRate, m_OhterPlayerSimple, m_PowerSave, m_TextureQuality, m_ShaderQuality};
}

void GUIGameDisplay::LoadFromSettings() {
  const GGameSetting::Values& s = GGameSetting::Current();
  m_Shadow = s.m_Shadow;
  m_DOF = s.m_DOF;
  m_Blur = s.m_Blur;
  m_FrameRate = s.m_FrameRate;
  m_OhterPlayerSimple = s.m_OhterPlayerSimple;
  m_PowerSave = s.m_PowerSave;
  m_TextureQuality = s.m_TextureQuality;
  m_ShaderQuality = s.m_ShaderQuality;
  // The fields already hold the settings here. The handlers below store the same values again, and
  // are run for their effect on the toggles and the preset lights.
  const Values stored = Pending();
  stored.shadow ? OnShadow() : OffShadow();
  stored.bloom ? OnBloom() : OffBloom();
  stored.blur ? OnBlur() : OffBlur();
  // A number outside 0 to 2 stays in m_FrameRate, so OnOk would write it back unchanged unless the
  // player picks a rate.
  switch (stored.frameRate) {
    case 0: FrameRateHigh(); break;
    case 1: FrameRateMiddle(); break;
    case 2: FrameRateLow(); break;
    default: break;  // the toggles stay as they are
  }
  stored.otherPlayerSimple ? OnOhterPlayerSimple() : OffOhterPlayerSimple();
  stored.powerSave ? OnPowerSave() : OffPowerSave();
  switch (stored.texture) {
    case 0: TextureHigh(); break;
    case 1: TextureMiddle(); break;
    case 2: TextureLow(); break;
    default:
      // No handler fits an unknown quality, so the group is darkened with -1 and the preset check,
      // normally done by the handler, is run here. The unknown number itself stays pending.
      Light({&m_TextureHigh, &m_TextureMiddle, &m_TextureLow}, -1);
      RecomputePreset();
      break;
  }
  switch (stored.shader) {
    case 0: ShaderHigh(); break;
    case 1: ShaderMiddle(); break;
    case 2: ShaderLow(); break;
    case 3: ShaderVeryLow(); break;
    default:
      Light({&m_ShaderHigh, &m_ShaderMiddle, &m_ShaderLow, &m_ShaderVeryLow}, -1);
      RecomputePreset();
      break;
  }
}

// The preset lights may change after each handler while the values are still mixed; the state
// after the last one, the shader, is what remains. Unlike loading, an out-of-range number falls to
// the last choice: a frame rate of 5 becomes Low, a shader of 7 VeryLow.
void GUIGameDisplay::ApplyControls(const Values& v) {
  v.shadow ? OnShadow() : OffShadow();
  v.bloom ? OnBloom() : OffBloom();
  v.blur ? OnBlur() : OffBlur();
  v.frameRate == 0 ? FrameRateHigh() : v.frameRate == 1 ? FrameRateMiddle() : FrameRateLow();
  v.otherPlayerSimple ? OnOhterPlayerSimple() : OffOhterPlayerSimple();
  v.powerSave ? OnPowerSave() : OffPowerSave();
  v.texture == 0 ? TextureHigh() : v.texture == 1 ? TextureMiddle() : TextureLow();
  v.shader == 0 ? ShaderHigh() : v.shader == 1 ? ShaderMiddle() : v.shader == 2 ? ShaderLow() : ShaderVeryLow();
}

// All eight values must match for a preset to light. With the default fields, turning power save
// on after pressing High matches none, so lit is -1 and all three go dark; turning it off lights
// High again. If two presets hold equal values, the earlier one wins.
void GUIGameDisplay::RecomputePreset() {
  const Values pending = Pending();
  const Values high{m_HighShadow, m_HighBloom, m_HighBlur, m_HighFrameRate, m_HighOhterPlayerSimple,
                    m_HighPowerSave, m_HighTextureQuality, m_HighShaderQuality};
  const Values middle{m_MiddleShadow, m_MiddleBloom, m_MiddleBlur, m_MiddleFrameRate, m_MiddleOhterPlayerSimple,
                      m_MiddlePowerSave, m_MiddleTextureQuality, m_MiddleShaderQuality};
  const Values low{m_LowShadow, m_LowBloom, m_LowBlur, m_LowFrameRate, m_LowOhterPlayerSimple,
                   m_LowPowerSave, m_LowTextureQuality, m_LowShaderQuality};
  const int lit = pending == high ? 0 : pending == middle ? 1 : pending == low ? 2 : -1;
  Light({&m_DisplayHigh, &m_DisplayMiddle, &m_DisplayLow}, lit);
}

// The presets' own values, whatever the template set in the preset fields.
void GUIGameDisplay::DisplayHigh() {
  // This light is only provisional, because each handler in ApplyControls compares the presets
  // anew. High stays lit at the end only if the preset fields equal the fixed values below; with
  // m_HighFrameRate set to 1, for instance, it would go dark.
  Light({&m_DisplayHigh, &m_DisplayMiddle, &m_DisplayLow}, 0);
  ApplyControls({true, true, true, 0, false, false, 0, 0});
}
void GUIGameDisplay::DisplayMiddle() {
  Light({&m_DisplayHigh, &m_DisplayMiddle, &m_DisplayLow}, 1);
  // In the order of Values: shadow on, bloom and blur off, middle frame rate, both switches off,
  // middle texture. The shader is 2, which is ShaderLow and not ShaderMiddle.
  ApplyControls({true, false, false, 1, false, false, 1, 2});
}
void GUIGameDisplay::DisplayLow() {
  Light({&m_DisplayHigh, &m_DisplayMiddle, &m_DisplayLow}, 2);
  ApplyControls({false, false, false, 2, true, false, 2, 3});
}

// The handler's name also forms its toggle's name: OnShadow lights m_OnShadow and turns
// m_OffShadow off. The field must be stored before RecomputePreset, which reads it through
// Pending.
#define G_DISPLAY_PAIR(OnName, OffName, field)     \
  void GUIGameDisplay::OnName() {                  \
    Light({&m_##OnName, &m_##OffName}, 0);         \
    field = true;                                  \
    RecomputePreset();                             \
  }                                                \
  void GUIGameDisplay::OffName() {                 \
    Light({&m_##OnName, &m_##OffName}, 1);         \
    field = false;                                 \
    RecomputePreset();                             \
  }
G_DISPLAY_PAIR(OnShadow, OffShadow, m_Shadow)
G_DISPLAY_PAIR(OnBloom, OffBloom, m_DOF)
G_DISPLAY_PAIR(OnBlur, OffBlur, m_Blur)
G_DISPLAY_PAIR(OnOhterPlayerSimple, OffOhterPlayerSimple, m_OhterPlayerSimple)
G_DISPLAY_PAIR(OnPowerSave, OffPowerSave, m_PowerSave)
#undef G_DISPLAY_PAIR

#define G_DISPLAY_CHOICE(Name, field, value, ...) \
  void GUIGameDisplay::Name() {                   \
    Light({__VA_ARGS__}, value);                  \
    field = value;                                \
    RecomputePreset();                            \
  }
G_DISPLAY_CHOICE(FrameRateHigh, m_FrameRate, 0, &m_FrameRateHigh, &m_FrameRateMiddle, &m_FrameRateLow)
G_DISPLAY_CHOICE(FrameRateMiddle, m_FrameRate, 1, &m_FrameRateHigh, &m_FrameRateMiddle, &m_FrameRateLow)
G_DISPLAY_CHOICE(FrameRateLow, m_FrameRate, 2, &m_FrameRateHigh, &m_FrameRateMiddle, &m_FrameRateLow)
G_DISPLAY_CHOICE(TextureHigh, m_TextureQuality, 0, &m_TextureHigh, &m_TextureMiddle, &m_TextureLow)
G_DISPLAY_CHOICE(TextureMiddle, m_TextureQuality, 1, &m_TextureHigh, &m_TextureMiddle, &m_TextureLow)
G_DISPLAY_CHOICE(TextureLow, m_TextureQuality, 2, &m_TextureHigh, &m_TextureMiddle, &m_TextureLow)
G_DISPLAY_CHOICE(ShaderHigh, m_ShaderQuality, 0, &m_ShaderHigh, &m_ShaderMiddle, &m_ShaderLow, &m_ShaderVeryLow)
G_DISPLAY_CHOICE(ShaderMiddle, m_ShaderQuality, 1, &m_ShaderHigh, &m_ShaderMiddle, &m_ShaderLow, &m_ShaderVeryLow)
G_DISPLAY_CHOICE(ShaderLow, m_ShaderQuality, 2, &m_ShaderHigh, &m_ShaderMiddle, &m_ShaderLow, &m_ShaderVeryLow)
G_DISPLAY_CHOICE(ShaderVeryLow, m_ShaderQuality, 3, &m_ShaderHigh, &m_ShaderMiddle, &m_ShaderLow, &m_ShaderVeryLow)
#undef G_DISPLAY_CHOICE

void GUIGameDisplay::OnOk() {
  if (GUIMgr* windows = GUIMgr::Get()) windows->CloseUI<GUIGameOptionWindow>(false);
  // All eight values are written, changed or not; until this point the page has only read the
  // settings.
  GGameSetting::SetShadow(m_Shadow);
  GGameSetting::SetBloom(m_DOF);
  GGameSetting::SetBlur(m_Blur);
  GGameSetting::SetFrameRate(m_FrameRate);
  GGameSetting::SetOhterPlayerSimple(m_OhterPlayerSimple);
  GGameSetting::SetPowerSave(m_PowerSave);
  GGameSetting::SetTextureQuality(m_TextureQuality);
  GGameSetting::SetShaderQuality(m_ShaderQuality);
}
