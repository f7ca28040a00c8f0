#pragma once
// Steps an effect material through the cells of a sprite sheet ("_Index"), and
// for a looping sheet writes a fade value ("_Transparency") that falls by one
// per second once the sheet is told to stop (isPlaying false). The effect
// manager starts it when a looping effect begins and stops it when the loop is
// told to end.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Component.h"

namespace engine {
class Material;
}

class TextureSheetAnimControl : public engine::Behaviour {
 public:
  bool isAnimation = true;
  bool isLooping = false;
  bool isPlaying = false;
  float FadeOutTime = 1;
  bool RandomStartIndex = false;
  int StartIndex = 1;  // counted from 1
  int ColumnCount = 1;
  int RowCount = 1;
  int TotalCells = 1;
  int LoopCount = 1;
  int FPS = 30;
  BOOST_DESCRIBE_CLASS(TextureSheetAnimControl, (),
                       (isAnimation, isLooping, FadeOutTime, RandomStartIndex, StartIndex, ColumnCount, RowCount,
                        TotalCells, LoopCount, FPS), (), ())

  int IndexNum = 0;  // counted from 0
  int MaxCount = 0;
  int IndexCounter = 0;
  std::shared_ptr<engine::Material> mat;
  float m_TempTime = 0;
  float m_TempFadeOutTime = 1;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void CalculateAnimIndex();
  void UpdateLoop();
  // One fade step (nothing in the client calls it).
  void RemoveUpdate();
  void SetMaterialData(const std::shared_ptr<engine::Material>& material, bool isLoop);
};
