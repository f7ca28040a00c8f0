/*
 * Applies the server's movement, displacement and state messages to the units they name. Most go
 * through the shared lookup with a small action on the unit; knocks have a fallback for a missing
 * attacker, and a pull needs no lookup here at all. The force-stop release concerns the player's
 * own avatar and reads nothing from its message.
 */
#include "handlers/UnitActionHandlers.h"

#include "combat/spells/GSpellCtrl.h"
#include "combat/spells/GSpellDamageCtrl.h"
#include "combat/auras/GCrowdCtrl.h"
#include "handlers/UnitLookup.h"
#include "net/protocol/records/CombatMessages.h"
#include "player/GUserDataMgr.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GCharacter.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"
#include "world/players/GPlayer.h"

using handlers::FindAs;
using handlers::WithUnit;

namespace {

// A knock of the target by the attacker's hit: through the attacker's spell
// control, or, when the attacker is gone, the global form (which still moves
// the target) and false.
template <class Record>
bool Knock(const KavraResponse& response, void (GSpellCtrl::*viaSpell)(const Record&),
           void (*global)(const Record&)) {
  // Both function pointers take the same Record, so a knock-back cannot be paired with a
  // knock-down function by mistake. Without a record neither form runs.
  auto data = response.Parsing<Record>();
  if (!data) return false;
  GUnit* attacker = FindAs<GUnit>(data->Attacker);
  // An attacker that exists but has no spell control is treated like one that is gone. The false
  // returned after the global call therefore does not mean that the knock was dropped.
  if (!attacker || !attacker->GetSpellCtrl()) {
    global(*data);
    return false;
  }
  (attacker->GetSpellCtrl()->*viaSpell)(*data);
  return true;
}

}  // namespace

bool Handler_KnockBack::OnHandle(KavraClient*, const KavraResponse& response) {
  // The two knock handlers differ only in the record and in the pair of functions that they name.
  return Knock<NDKnockBack>(response, &GSpellCtrl::AddKnockBack, &GSpellDamageCtrl::GlobalKnockBack);
}

bool Handler_KnockDown::OnHandle(KavraClient*, const KavraResponse& response) {
  return Knock<NDKnockDown>(response, &GSpellCtrl::AddKnockDown, &GSpellDamageCtrl::GlobalKnockDown);
}

bool Handler_Rush::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithUnit<NDRush>(response, &NDRush::ObjectId, [](GUnit& unit, const NDRush& rush) {
    // A rush is looked up by the unit that moves and goes to its own spell control; without one it
    // is dropped.
    if (GSpellCtrl* spells = unit.GetSpellCtrl()) spells->AddRushInfo(rush);
  });
}

bool Handler_Teleport::OnHandle(KavraClient*, const KavraResponse& response) {
  // A teleport is a stop at the destination, with true as the second argument, where an ordinary
  // stop passes false.
  return WithUnit<NDTeleport>(response, &NDTeleport::ObjectId,
                              [](GUnit& unit, const NDTeleport& t) { unit.MoveStop(t.DestPos, true); });
}

bool Handler_UnitFlags::OnHandle(KavraClient*, const KavraResponse& response) {
  // The lookup asks for a GCharacter because the crowd control is reached through that type.
  return WithUnit<NDUnitFlags, GCharacter>(response, &NDUnitFlags::ObjectId,
                                           [](GCharacter& character, const NDUnitFlags& f) {
                                             // The flags are handed over as a whole, not as single
                                             // changes, and a character without a crowd control
                                             // ignores them.
                                             if (GCrowdCtrl* crowd = character.GetCrowdCtrl()) crowd->UpdateData(f.Flags);
                                           });
}

bool Handler_Pull::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDPull>();
  if (!data) return false;
  // The static function gets the whole record and no unit is looked up here, so the handler
  // answers true whenever the body parses.
  GSpellDamageCtrl::GlobalPull(*data);
  return true;
}

bool Handler_FallDown::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithUnit<NDFallDown>(response, &NDFallDown::ObjectId, [](GUnit& unit, const NDFallDown& f) {
    // The down time is divided by 1000 in floating point, which keeps the fraction: 1500 becomes
    // 1.5, where integer division would give 1.
    unit.FallDown(static_cast<float>(f.DownTime) / 1000.0f);
  });
}

bool Handler_UnitRevival::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithUnit<NDPlayerRevival, GPlayer>(response, &NDPlayerRevival::ObjectId,
                                            [](GPlayer& player, const NDPlayerRevival&) {
                                              // IsSafe comes first, as the avatar is read only
                                              // after it has passed. The order value rises only
                                              // for the player's own revival, not for that of
                                              // other players.
                                              if (GAvatar::IsSafe() && player.GetPlayerId() == GAvatar::Get()->GetPlayerId())
                                                GUserDataMgr::Get()->IncreaseReviveOrderValue();
                                              // Outside the condition: any player found is
                                              // revived, own or other.
                                              player.Revive();
                                            });
}

bool Handler_MoveTo::OnHandle(KavraClient*, const KavraResponse& response) {
  // The unit gets its current position along with the destination, so the move starts from where
  // the server has it.
  return WithUnit<NDMoveTo>(response, &NDMoveTo::ObjectId,
                            [](GUnit& unit, const NDMoveTo& m) { unit.Move(m.CurrentPos, m.Destination); });
}

bool Handler_MoveStrafe::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithUnit<NDMoveTo>(response, &NDMoveTo::ObjectId, [](GUnit& unit, const NDMoveTo& m) {
    // Uses the same record as the plain move, but also hands over its flag and speed, which that
    // one leaves out.
    unit.MoveStrafe(m.CurrentPos, m.Destination, m.MoveFlag, m.MoveSpeed);
  });
}

bool Handler_MoveStop::OnHandle(KavraClient*, const KavraResponse& response) {
  // The unit stops at the position the server sent, not wherever it happens to stand.
  return WithUnit<NDMoveStop>(response, &NDMoveStop::ObjectId,
                              [](GUnit& unit, const NDMoveStop& m) { unit.MoveStop(m.Pos, false); });
}

bool Handler_MoveStick::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithUnit<NDStickMove>(response, &NDStickMove::ObjectId, [](GUnit& unit, const NDStickMove& m) {
    // Stick movement has a direction and no destination: the position is converted to the engine's
    // vector type, and the two direction values form a 2D vector.
    unit.JoystickMove(static_cast<engine::Vector3>(m.CurrPos), engine::Vector2(m.DirX, m.DirY));
  });
}

bool Handler_MoveAuto::OnHandle(KavraClient*, const KavraResponse& response) {
  (void)response.Parsing<NDMoveAuto>();
  return true;
}

bool Handler_MoveAutoResume::OnHandle(KavraClient*, const KavraResponse&) {
  // Guards against a message that arrives before the avatar exists; it is then handled without
  // effect.
  if (GAvatar::IsCreated()) GAvatar::Get()->SetForceMoveStop(false);
  return true;
}
