/*
 * Passes each combat record to the unit that it names, or to that unit's spell or aura control.
 * Most handlers are one call to a shared lookup, given the record type, the field that holds the
 * unit's id and the action to run. The aura handlers add one more step, from the unit to its aura
 * control. Spell casts do their own lookup, because they may end before a unit is needed.
 */
#include "handlers/SpellAuraHandlers.h"

#include "combat/auras/GAuraCtrl.h"
#include "combat/battle/GGuide_ChargingHold.h"
#include "combat/spells/GSpellCtrl.h"
#include "handlers/UnitLookup.h"
#include "net/protocol/records/CombatMessages.h"
#include "world/objects/GUnit.h"

using handlers::WithUnit;

namespace {

// The record and the aura control of the unit it names, or false.
template <class Record>
bool WithAuras(const KavraResponse& response, auto&& apply) {
  // The lambda returns nothing, so a unit without an aura control is skipped silently and the
  // result stays that of WithUnit. The record type must have an ObjectId field, as the member
  // pointer is formed from it.
  return WithUnit<Record>(response, &Record::ObjectId, [&](GUnit& unit, const Record& record) {
    if (GAuraCtrl* auras = unit.GetAuraCtrl()) apply(*auras, record);
  });
}

}  // namespace

bool Handler_SpellCast::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDSpellCast>();
  if (!data) return false;
  // A spell without a row or without any animation plays nothing: no lookup.
  if (GSpellCtrl::IsIgnoreSpell(data->SpellId)) return true;
  // Reached only for spells that are played. An ignored spell therefore counts as handled even
  // when its caster is unknown, while a played one with an unknown caster gives false.
  GUnit* unit = handlers::FindAs<GUnit>(data->ObjectId);
  if (!unit) return false;
  unit->SpellCast(*data);
  return true;
}

bool Handler_SpellFire::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithUnit<NDSpellFire>(response, &NDSpellFire::ObjectId,
                               [](GUnit& unit, const NDSpellFire& fire) { unit.SpellFire(fire); });
}

bool Handler_SpellCancle::OnHandle(KavraClient*, const KavraResponse& response) {
  // Only the spell's id reaches the unit; the rest of the record serves the lookup.
  return WithUnit<NDSpellCancel>(response, &NDSpellCancel::ObjectId,
                                 [](GUnit& unit, const NDSpellCancel& cancel) { unit.SpellCancel(cancel.SpellId); });
}

bool Handler_Damage::OnHandle(KavraClient*, const KavraResponse& response) {
  // Looked up by the attacker, not the victim: the damage goes to the spell control of the unit
  // that dealt it. An attacker without a spell control drops the record.
  return WithUnit<NDDamage>(response, &NDDamage::Attacker, [](GUnit& attacker, const NDDamage& damage) {
    if (GSpellCtrl* spells = attacker.GetSpellCtrl()) spells->AddDamageInfo(damage);
  });
}

bool Handler_Heal::OnHandle(KavraClient*, const KavraResponse& response) {
  // The opposite of damage: a heal is looked up by its victim and applied to that unit directly,
  // with no spell control between them.
  return WithUnit<NDHeal>(response, &NDHeal::Victim, [](GUnit& victim, const NDHeal& heal) { victim.Heal(heal); });
}

bool Handler_SpellChannelStart::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithUnit<NDSpellChannelStart>(response, &NDSpellChannelStart::ObjectId,
                                       [](GUnit& unit, const NDSpellChannelStart& channel) {
                                         // The unit takes the channel before the guide is told, so
                                         // the guide is notified only if a unit was found.
                                         unit.SpellChannelStart(channel);
                                         // Whichever unit channels, the charging-hold guide counts as started.
                                         GGuide_ChargingHold::OnStart();
                                       });
}

bool Handler_SpellChannelUpdate::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithUnit<NDSpellChannelUpdate>(response, &NDSpellChannelUpdate::ObjectId,
                                        [](GUnit& unit, const NDSpellChannelUpdate& channel) {
                                          unit.SpellChannelUpdate(channel);
                                        });
}

bool Handler_AuraAdd::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithAuras<NDAuraAll>(response, [](GAuraCtrl& auras, const NDAuraAll& all) {
    // Auras are added one by one in the order of the message, and those not listed are left alone.
    for (const NDAura& aura : all.Auras) auras.Add(aura);
  });
}

bool Handler_AuraRemove::OnHandle(KavraClient*, const KavraResponse& response) {
  // Uses the same record type as the add, so the entries are whole auras here too; how a match is
  // found is up to the control.
  return WithAuras<NDAuraAll>(response, [](GAuraCtrl& auras, const NDAuraAll& all) {
    for (const NDAura& aura : all.Auras) auras.Remove(aura);
  });
}

bool Handler_AuraAll::OnHandle(KavraClient*, const KavraResponse& response) {
  // The whole record goes over in a single call and not entry by entry. An empty list therefore
  // still reaches Replace, while for an add or a remove it results in no call.
  return WithAuras<NDAuraAll>(response, [](GAuraCtrl& auras, const NDAuraAll& all) { auras.Replace(all); });
}

bool Handler_AuraLink::OnHandle(KavraClient*, const KavraResponse& response) {
  // The link start needs the aura's id and its links; the stop below is matched by the id alone.
  return WithAuras<NDAuraLink>(response,
                               [](GAuraCtrl& auras, const NDAuraLink& link) { auras.LinkStart(link.AuraId, link.Links); });
}

bool Handler_AuraLinkEnd::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithAuras<NDAuraLinkStop>(response,
                                   [](GAuraCtrl& auras, const NDAuraLinkStop& stop) { auras.LinkStop(stop.AuraId); });
}
