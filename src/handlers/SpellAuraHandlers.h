#pragma once
// Handlers of the server's spells and auras: casts, fires, cancels, channels,
// damage and heals, and the auras units gain, lose, replace and link. Each
// finds the unit the record names (any registered unit) and hands the record
// to the unit's spell operations, its spell control or its aura control,
// which play animations, shots, numbers and aura effects. A unit that is not
// registered ends the handler with false and nothing else; a cast of a spell
// the client does not play is dropped before the lookup (true). None tests
// the return code.

#include "handlers/KavraHandlerDecl.h"

G_KAVRA_HANDLER(Handler_SpellCast, OperationCode::SPELL_CAST, false)
G_KAVRA_HANDLER(Handler_SpellFire, OperationCode::SPELL_FIRE, false)
G_KAVRA_HANDLER(Handler_SpellCancle, OperationCode::SPELL_CANCEL, false)
G_KAVRA_HANDLER(Handler_Damage, OperationCode::SPELL_DAMAGE, false)
G_KAVRA_HANDLER(Handler_Heal, OperationCode::SPELL_HEAL, false)
G_KAVRA_HANDLER(Handler_SpellChannelStart, OperationCode::SPELL_CHANNEL_START, false)
G_KAVRA_HANDLER(Handler_SpellChannelUpdate, OperationCode::SPELL_CHANNEL_UPDATE, false)
G_KAVRA_HANDLER(Handler_AuraAdd, OperationCode::AURA_ADD, false)
G_KAVRA_HANDLER(Handler_AuraRemove, OperationCode::AURA_REMOVE, false)
G_KAVRA_HANDLER(Handler_AuraAll, OperationCode::AURA_ALL, false)
G_KAVRA_HANDLER(Handler_AuraLink, OperationCode::AURA_LINK, false)
G_KAVRA_HANDLER(Handler_AuraLinkEnd, OperationCode::AURA_LINK_END, false)
