#pragma once
// The game-wide unit constants and names, and the texts of master-data numbers:
// amounts with thousands separators, item percentages (integers over
// 1,000,000), spell percentages (over 100), millisecond times and distances.
// Every text goes through the bounds-checked composite formatter (GFormat).

#include <cstdint>
#include <string>
#include <string_view>

class GGameConst {
 public:
  static constexpr float m_ItemPercentUnit = 1000000.0f;
  static constexpr float m_SpellPercentUnit = 100.0f;
  static constexpr float m_TimeUnit = 1000.0f;
  static constexpr int32_t m_TimeUnitByInt = 1000;
  // Tag of the trigger volumes that switch the game camera to a camera route.
  static constexpr std::string_view CameraRouteTagName = "CameraGroup";
  // Tag given to NPC trigger menus and looked for by the character trigger.
  static constexpr std::string_view NpcTriggerTagName = "TriggerMenu";
  // Layer of the NPC trigger menus.
  static constexpr std::string_view BgTriggerLayerName = "BG_Trigger";
  // A shader whose name contains one of these is an effect or environment shader.
  static constexpr std::string_view FxShaderName = "Tulvo/FX/";
  static constexpr std::string_view EnvShaderName = "Tulvo/Environment/";
  // Field of view of the game camera while it rides a camera animation, degrees.
  static constexpr float AnimationCameraFov = 33.0f;

  // -- conversions
  static float ConvertItemPercent(int32_t data);
  static float ConvertSpellPercent(int32_t data);
  // Milliseconds to seconds.
  static float ConvertTime(int32_t data);
  // Whole hours (not wrapped at a day), minutes within the hour and seconds
  // within the minute of a millisecond count.
  static int64_t ConvertTimeHour(int64_t value);
  static int64_t ConvertTimeMinute(int64_t value);
  static int64_t ConvertTimeSecond(int64_t value);

  // -- texts
  static std::string TostringByGold(int64_t value, int64_t limitednum);
  static std::string TostringByGold(int64_t value);
  static std::string TostringByDistance(float value);
  static std::string TostringByPercnet(int32_t value);
  static std::string TostringByPercnet(float value);
  static std::string TostringByIntegerPercnet(int32_t value);
  static std::string TostringByItemPercent(int32_t value);
  static std::string TostringBySpellPercent(int32_t value);
  static std::string TostringBySpellPercent(float value);
  static std::string TostringBySpellPercentFloat0(float value);
  static std::string TostringByTime(int32_t value);
  static std::string TostringByTime(float value);
  static std::string TostringByTimeHour(int32_t value);
  static std::string TostringByTimeMinute(int32_t value);
  static std::string TostringByTimeSecond(int32_t value);
  static std::string TostringByFloat1(float value);
  static std::string TostringByFloat2(float value);
  // "0:00" for 0; otherwise two-digit minutes within the hour, ": " and
  // two-digit seconds ("01: 05" for 65).
  static std::string ToTimebySecond(int32_t value);
};
