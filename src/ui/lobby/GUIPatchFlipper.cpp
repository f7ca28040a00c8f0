/*
 * Steps through the loading pictures in a ring. Enable picks the start and shows the first
 * picture, and every Flipping shows the current row and moves on.
 */
#include "ui/lobby/GUIPatchFlipper.h"

#include "core/GLog.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Loading_Resources.h"

bool GUIPatchFlipper::Enable() {
  m_CurCount = 0;
  // The table is read once, even if it turns out empty.
  if (!m_Loaded) {
    m_Loaded = true;
    m_LoadingResources = DBC_Loading_Resources::Select();
  }
  if (m_LoadingResources.empty()) {
    GLog::LogWarning("GUIPatchFlipper - LoadingResources Count is Zero");
    return false;
  }
  m_MaxCount = static_cast<int>(m_LoadingResources.size());
  m_CurCount = engine::Random::Range(0, m_MaxCount);
  Flipping();
  return true;
}

void GUIPatchFlipper::Flipping() {
  if (m_CurCount < 0 || m_CurCount >= m_MaxCount) return;
  const DBC_Loading_Resources* row = m_LoadingResources[static_cast<size_t>(m_CurCount)];
  // The interval is in milliseconds: 2500 gives 2.5 seconds.
  m_WaitSeconds = static_cast<float>(row->IntervalTime) / 1000.0f;
  if (engine::Label* name = m_CharName.Get()) name->SetText(row->Name());
  if (engine::TextureWidget* picture = m_BGTexture.Get())
    picture->SetMainTexture(engine::Resources::Load<engine::Texture>(kPicturePath + row->BG_Image));
  // m_CurCount now names the next picture; with 5 rows, 4 wraps to 0.
  m_CurCount = (m_CurCount + 1) % m_MaxCount;
}
