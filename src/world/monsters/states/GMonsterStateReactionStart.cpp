/*
 * Picks a motion clip from the unit flags. OnBegin and later UpdateUnitFlags calls share one path,
 * which compares the new flags with the stored ones. OnEnd clears the stored flags, so an entry
 * with Floating set counts as a rise.
 */
#include "world/monsters/states/GMonsterStateReactionStart.h"

#include "world/monsters/GMonster.h"

void GMonsterStateReactionStart::OnBegin(const std::any& customData) {
  UnitFlags flags = UnitFlags::None;
  // The pointer form gives null for an empty or differently typed payload, so the flags stay None
  // and the stand loop plays.
  if (const auto* f = std::any_cast<UnitFlags>(&customData)) flags = *f;
  UpdateUnitFlags(flags);
  ReportBegin();
}

void GMonsterStateReactionStart::OnEnd() {
  m_UnitFlag = UnitFlags::None;
  ReportEnd();
}

void GMonsterStateReactionStart::UpdateUnitFlags(UnitFlags unitFlags) {
  const UnitFlags previous = m_UnitFlag;
  m_UnitFlag = unitFlags;
  const bool wasFloating = gflags::HasAny(previous, UnitFlags::Floating);
  const bool isFloating = gflags::HasAny(unitFlags, UnitFlags::Floating);
  if (wasFloating != isFloating) {
    if (isFloating) {
      ChangeMotion(GMonsterAnimName::eAnim::Battle_Float_Start, false, [this](bool /*isSkip*/) {
        // Flags can change while the start clip runs, so the loop follows only if Floating is
        // still set.
        if (gflags::HasAny(m_UnitFlag, UnitFlags::Floating))
          ChangeMotion(GMonsterAnimName::eAnim::Battle_Float_Loop, true);
      });
    } else {
      ChangeMotion(GMonsterAnimName::eAnim::Battle_Float_End, false);
    }
    return;
  }
  if (gflags::HasAny(unitFlags, UnitFlags::Stunned))
    ChangeMotion(GMonsterAnimName::eAnim::Battle_Faint_Loop, true);
  else
    ChangeMotion(GMonsterAnimName::eAnim::Battle_Stand, true);
}
