/*
 * Turns crowd-control flags into clips by comparing the new flags with the last ones kept in
 * m_UnitFlag. OnBegin feeds the first flags through the same UpdateUnitFlags that later changes
 * use, and OnEnd clears them.
 */
#include "world/players/states/GPlayerStateReactionStart.h"

#include "world/players/GPlayer.h"

void GPlayerStateReactionStart::OnBegin(const std::any& customData) {
  UnitFlags flags = UnitFlags::None;
  // any_cast needs the exact type, so the enum and its plain integer form are tried in turn; other
  // data counts as no flags and gives the stand loop.
  if (const auto* f = std::any_cast<UnitFlags>(&customData)) flags = *f;
  else if (const auto* i = std::any_cast<int32_t>(&customData)) flags = static_cast<UnitFlags>(*i);
  UpdateUnitFlags(flags);
  ReportBegin();
}

void GPlayerStateReactionStart::OnEnd() {
  // Without this, a second entry with Floating would see no change and skip the float start clip.
  m_UnitFlag = UnitFlags::None;
  ReportEnd();
}

void GPlayerStateReactionStart::UpdateUnitFlags(UnitFlags unitFlags) {
  const UnitFlags previous = m_UnitFlag;
  m_UnitFlag = unitFlags;
  const bool isFloating = gflags::HasAny(unitFlags, UnitFlags::Floating);
  if (gflags::HasAny(previous, UnitFlags::Floating) != isFloating) {
    if (isFloating) {
      ChangeMotion(eAnim::Battle_Float_Start, false, [this](bool /*isSkip*/) {
        // Reads the member, not the argument, because Floating may have gone while the start clip
        // played.
        if (gflags::HasAny(m_UnitFlag, UnitFlags::Floating)) ChangeMotion(eAnim::Battle_Float_Loop, true);
      });
    } else {
      ChangeMotion(eAnim::Battle_Float_End, false, [](bool /*isSkip*/) {});
    }
    // Keeps the stand or faint loop from replacing the float clip just started.
    return;
  }
  if (gflags::HasAny(unitFlags, UnitFlags::Stunned))
    ChangeMotion(eAnim::Battle_Faint_Loop, true);
  else
    ChangeMotion(eAnim::Battle_Stand, true);
}
