/*
 * Gives the plate's material its grid size once at start and the cell to show on each frame.
 */
#include "ui/stage/train/TrainRoomNumberControl.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void TrainRoomNumberControl::Start() {
  engine::Renderer* renderer = gameObject()->GetComponent<engine::Renderer>();
  mat = renderer ? renderer->material() : nullptr;
  if (!mat) return;
  mat->SetFloat("_colCount", ColumnCount);
  mat->SetFloat("_rowCount", RowCount);
  mat->SetFloat("_fps", 0.0f);
}

void TrainRoomNumberControl::Update() {
  const float cells = ColumnCount * RowCount;
  // Wraps and stores back: with 5 x 2 cells, 12 becomes 2. Zero cells would make fmod return NaN.
  if (cells != 0) IndexNum = std::fmod(IndexNum, cells);
  if (mat) mat->SetFloat("_Index", IndexNum);
}
