/*
 * Turns a new set of unit flags into calls on the owning character. UpdateData stores the set
 * first and then visits the flags that differ, so the handlers it calls read the new state through
 * Has. Without an owner the flags are still stored and still answer the queries, while the
 * reactions do nothing.
 */
#include "combat/auras/GCrowdCtrl.h"

#include "core/EnumFlags.h"
#include "core/GLog.h"
#include "world/objects/GCharacter.h"
#include "world/objects/GObjectResProxy.h"

namespace {

// A flag left out of this list is still stored, but its change is neither logged nor acted on. The
// list order is the order of the reactions.
constexpr UnitFlags kAllFlags[] = {
    UnitFlags::Stunned,  UnitFlags::KnockDown, UnitFlags::Immuned,   UnitFlags::Freeze,   UnitFlags::Floating,
    UnitFlags::NotAttackable, UnitFlags::NotSelectable, UnitFlags::AniReset, UnitFlags::Silenced,
    UnitFlags::CardBlock, UnitFlags::Stealthed, UnitFlags::PvP, UnitFlags::SystemBot};

bool IsSet(UnitFlags flags, UnitFlags flag) { return gflags::HasAll(flags, flag); }

}  // namespace

bool GCrowdCtrl::Create(GCharacter* owner) {
  m_Owner = owner;
  return true;
}

bool GCrowdCtrl::Has(UnitFlags flag) const { return IsSet(m_UnitFlags, flag); }

bool GCrowdCtrl::CanMove() const {
  return !Has(UnitFlags::Stunned) && !Has(UnitFlags::KnockDown) && !Has(UnitFlags::Freeze) &&
         !Has(UnitFlags::Floating);
}

// A stun alone fails CanMove but passes here.
bool GCrowdCtrl::CanHit() const {
  return !Has(UnitFlags::KnockDown) && !Has(UnitFlags::Freeze) && !Has(UnitFlags::Floating);
}

void GCrowdCtrl::UpdateData(UnitFlags flags) {
  if (flags == m_UnitFlags) return;
  const UnitFlags old = m_UnitFlags;
  m_UnitFlags = flags;
  bool refresh = false;
  for (UnitFlags flag : kAllFlags) {
    const bool now = IsSet(flags, flag);
    if (now == IsSet(old, flag)) continue;
    GLog::LogGameDesign(now ? "UnitFlags {0}_{1} On" : "UnitFlags {0}_{1} Off",
                        m_Owner ? m_Owner->GetDevName() : std::string(), static_cast<int32_t>(flag));
    // Stunned and Floating only mark the refresh, so both changing in one call still give a single
    // RefreshReaction after the loop.
    switch (flag) {
      case UnitFlags::Stunned:
      case UnitFlags::Floating: refresh = true; break;
      case UnitFlags::Freeze: UpdateFreeze(); break;
      case UnitFlags::Silenced: UpdateSilenced(); break;
      case UnitFlags::PvP:
        if (m_Owner) m_Owner->PvpChatPopup(now);
        break;
      default: break;
    }
  }
  if (refresh) RefreshReaction();
}

void GCrowdCtrl::UpdateFreeze() {
  if (!m_Owner) return;
  if (Has(UnitFlags::Freeze)) {
    m_Owner->SetAnimationPause(true);
    if (GObjectResProxy* proxy = m_Owner->GetObjectRes()) proxy->ExitSignal();
  } else {
    m_Owner->SetAnimationPause(false);
    m_Owner->Stand();
  }
}

void GCrowdCtrl::UpdateSilenced() {
  if (m_Owner) m_Owner->OnUpdateSilenced();
}

void GCrowdCtrl::RefreshReaction() {
  if (!m_Owner) return;
  const bool reacting = m_Owner->IsReactionState();
  // The whole set decides, not just the stun: if Stunned goes off while Silenced stays on, a
  // reacting owner gets ReactionUpdate, and ReactionEnd waits until no flag is left.
  if (m_UnitFlags != UnitFlags::None) {
    if (reacting)
      m_Owner->ReactionUpdate(m_UnitFlags);
    else
      m_Owner->ReactionStart(m_UnitFlags);
  } else if (reacting) {
    m_Owner->ReactionEnd();
  }
}
