#pragma once
// The character lighting values of a field scene, read by the environment
// settings. Set in the scene; no behaviour of its own.

#include <vector>

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Math.h"

struct CharacterEnvironmentData {
  engine::Color CharacterAmbientColor;
  float CharacterBrightness = 0;
  float CharacterBrightnessLOD2 = 0;
  float CharacterBrightnessLOD3 = 0;
  engine::Color CharacterLightColor;
  float CharacterLightIntensity = 0;
  float CharacterLightIntensityLOD2 = 0;
  float CharacterLightIntensityLOD3 = 0;
};
BOOST_DESCRIBE_STRUCT(CharacterEnvironmentData, (),
                      (CharacterAmbientColor, CharacterBrightness, CharacterBrightnessLOD2, CharacterBrightnessLOD3,
                       CharacterLightColor, CharacterLightIntensity, CharacterLightIntensityLOD2,
                       CharacterLightIntensityLOD3))

class GCharacterEnvData : public engine::Behaviour {
 public:
  engine::Vector3 CharacterLightDirection;
  engine::Vector3 LobbyLightDirection;
  std::vector<CharacterEnvironmentData> characterEnvDatas;

  BOOST_DESCRIBE_CLASS(GCharacterEnvData, (), (CharacterLightDirection, LobbyLightDirection, characterEnvDatas), (), ())
};
