/*
 * Turns elapsed time into a sheet cell and writes it to the material. OnEnable resets the step
 * counter and the fade at each showing, while Start fetches the material and sends the sheet's
 * layout once. Each Update first works out IndexNum and then lets UpdateLoop write it, so the cell
 * sent belongs to the current frame.
 */
#include "presentation/effects/TextureSheetAnimControl.h"

#include "core/GLog.h"
#include "core/GUtil_Random.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Material.h"
#include "presentation/effects/GEffectMaterials.h"

void TextureSheetAnimControl::OnEnable() {
  isPlaying = true;
  IndexCounter = 0;
  if (RandomStartIndex) StartIndex = GUtil::Random(1, TotalCells + 1);
  IndexNum = StartIndex;
  m_TempFadeOutTime = FadeOutTime;
}

void TextureSheetAnimControl::Start() {
  mat = GEffectMaterials::RendererMaterial(gameObject());
  if (!mat) {
    GLog::LogWarning("Check Assign Shader !");
  } else if (GEffectMaterials::IsFxMaterial(*mat) && mat->GetFloat("_SpecialMode") == 1.0f) {
    mat->SetInt("_colCount", ColumnCount);
    mat->SetInt("_rowCount", RowCount);
    mat->SetFloat("_fps", static_cast<float>(FPS));
  } else {
    GLog::LogWarning("Checks parameter : [Use Texture Sheet Anim.]");
  }
  // The number of steps a sheet that does not loop may take: 16 cells with a LoopCount of 2 give
  // 32.
  MaxCount = TotalCells * LoopCount;
}

void TextureSheetAnimControl::Update() {
  // A cell count of zero must stop here, since the index is taken modulo TotalCells.
  if (!mat || TotalCells == 0) {
    GLog::LogWarning("Material is Null or TotalCellsCnt is Zero");
    return;
  }
  CalculateAnimIndex();
  UpdateLoop();
}

void TextureSheetAnimControl::CalculateAnimIndex() {
  if (!isAnimation) {
    IndexNum = StartIndex - 1;
    return;
  }
  m_TempTime += engine::Time::deltaTime();
  if (FPS > 0 && m_TempTime > 1.0f / static_cast<float>(FPS)) {
    m_TempTime = 0;  // the excess is dropped: at most one cell per frame
    ++IndexCounter;
  }
  // The 1 is taken off because StartIndex counts from 1. With 16 cells, a StartIndex of 3 and 14
  // steps, (14 + 3 - 1) % 16 wraps to cell 0.
  IndexNum = (IndexCounter + StartIndex - 1) % TotalCells;
}

void TextureSheetAnimControl::UpdateLoop() {
  if (!isPlaying) RemoveUpdate();
  if (IndexCounter < MaxCount || isLooping)
    SetMaterialData(mat, isLooping);
  else
    isPlaying = false;
}

// Runs each frame while isPlaying is false. From a FadeOutTime of 1, half a second of frames
// leaves 0.5; the value is not held at 0.
void TextureSheetAnimControl::RemoveUpdate() {
  m_TempFadeOutTime -= engine::Time::deltaTime();
  SetMaterialData(mat, isLooping);
}

void TextureSheetAnimControl::SetMaterialData(const std::shared_ptr<engine::Material>& /*material*/, bool isLoop) {
  if (!mat) return;
  mat->SetInt("_Index", IndexNum);
  if (isLoop) mat->SetFloat("_Transparency", m_TempFadeOutTime);
}
