/*
 * Drives the HP bar and school mark over a monster. Create binds the owner through the base, shows
 * a full bar and sets the mark; UpdateData later replaces that with the owner's real HP. Bar
 * widths are worked out from the stored full width, so it must be known before the first UpdateHP.
 */
#include "ui/hud/headup/GUIEnemyHeadup.h"

#include <algorithm>
#include <cmath>

#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_School.h"
#include "net/protocol/GUnitData.h"
#include "world/monsters/GMonster.h"

int GUIEnemyHeadup::BarWidth(int32_t CurHP, int32_t MaxHP, float fullWidth) {
  // No maximum shows an empty bar; a late raised maximum never a wider one.
  if (MaxHP <= 0) return 0;
  const float share = std::clamp(static_cast<float>(CurHP) / static_cast<float>(MaxHP), 0.0f, 1.0f);
  // Cuts the fraction off: 45 of 60 HP on a bar 82 wide is 0.75 * 82 = 61.5, giving 61.
  return static_cast<int>(std::trunc(share * fullWidth));
}

void GUIEnemyHeadup::onCreate() {
  GUIHeadupBase::onCreate();
  // Read before any UpdateHP shrinks the bar; a shortened width taken as the full one would keep
  // later bars too small.
  if (engine::Widget* bar = m_HealthBarWidget.Get()) m_HPMaxWidth = static_cast<float>(bar->width());
}

void GUIEnemyHeadup::CheckObject() {
  GUtil::UGIsNull(m_HealthBarWidget, "m_HealthBarWidget");
  GUtil::UGIsNull(Property, "Property");
}

void GUIEnemyHeadup::Create(GCharacter* Owner) {
  auto* monster = dynamic_cast<GMonster*>(Owner);
  // Any other owner is turned away before the base Create, so the earlier binding stays as it was.
  if (!monster) {
    GLog::LogWarning("Owner Type is not GMonster, {0}", Owner ? ToString(Owner->GetObjectType()) : std::string("null"));
    return;
  }
  GUIHeadupBase::Create(Owner);
  // The full width is the template's, read once from a fresh object.
  if (engine::Widget* bar = m_HealthBarWidget.Get(); bar && m_HPMaxWidth <= 0) m_HPMaxWidth = static_cast<float>(bar->width());
  // Equal values draw a full bar until UpdateData brings the real HP. It comes after the base
  // Create, which sets the active state that UpdateHP checks.
  UpdateHP(100, 100);
  const std::shared_ptr<GUnitData> data = monster->GetUnitData();
  UpdateSchool(data ? data->School : 0);
  Resize();
}

void GUIEnemyHeadup::UpdateHP(int32_t CurHP, int32_t MaxHP) {
  if (!gameObject()->activeSelf()) return;
  if (engine::Widget* bar = m_HealthBarWidget.Get()) bar->SetWidth(BarWidth(CurHP, MaxHP, m_HPMaxWidth));
}

void GUIEnemyHeadup::UpdateSchool(int32_t school) {
  const DBC_Type_School* row = DBC_Type_School::GetById(school);
  // A school without a table row leaves the sprite unchanged.
  if (engine::Sprite* mark = Property.Get(); mark && row) mark->SetSpriteName(row->Icon);
}

void GUIEnemyHeadup::UpdateData() {
  GCharacter* owner = m_OwnerChar.Get();
  if (!owner) return;
  const std::shared_ptr<GUnitData> data = owner->GetUnitData();
  // Without unit data the maximum is 0, which draws an empty bar.
  UpdateHP(owner->GetHp(), data ? data->HpMax : 0);
}
