#pragma once
// The world of the project's sample content as the stand-in game server keeps
// it: where new characters begin, and the NPCs and monsters of each field.
// The ids are those of the sample master data (data/MasterData/).

#include "StandInWorld.h"

namespace standins {

WorldSettings SampleWorldSettings();
// The quest line, the missions and the attendance calendar of the sample content.
QuestRules SampleQuestRules();

// The cards and items of the sample master data (data/MasterData/25_day_items.sql)
// as the server knows them, with the Warrior's start content.
ItemRules SampleItemRules();

// The training floors, the raid, the weekday dungeons and the duel of the
// sample content (data/MasterData/71_modes.sql), with their rewards.
ModesRules SampleModesRules();
// The characters' vitality in the sample world: its maximum, its regain and
// the costs of the modes' fields (their VitalPowerCount).
VitalityRules SampleVitalityRules();
// The arena's daily entries and its leagues' scores of the sample content.
void SampleArenaLeagues(ArenaRules& arena);
// The keepers north of the gate (the NPC shops and the card maker): their
// places in the field, and their goods, cards and growth rules.
void AddSampleKeepers(WorldSettings& settings);
void AddSampleKeeperRules(ItemRules& rules);

// The experience of each level of the sample master data's level table
// (data/MasterData/03_players.sql), from level 1.
std::vector<int32_t> SampleLevelExp();

// Reads the fight scripts of `folder` (default: the sample stages' fights,
// data/Fights) into the settings; false with the file and the reason.
bool LoadFights(WorldSettings& settings, std::string& error, const std::string& folder = STANDIN_SAMPLE_FIGHTS);

// Reads the social content (the second player, rankings, the rank table, prices;
// default: the sample content's data/Social/social.json) into the settings;
// false with the file and the reason. The second player's worn items are
// checked against the settings' item kinds: read it after they are set.
bool LoadSocial(WorldSettings& settings, std::string& error, const std::string& file = STANDIN_SAMPLE_SOCIAL);

}  // namespace standins
