-- Icons for the rows that the windows show with a picture and that came
-- without one: the faces of the NPCs and the monsters (stage information, the
-- boss's name, the NPC list and the map's marks), the open fields' chapter
-- pictures (the quest's chapter title) and the attendance calendar's rewards.
-- Every icon a row names is made by the pack tool from data/Content/Icons.json.

UPDATE "Npc" SET "Icon" = 'Face_Npc_Hans' WHERE "ID" = 2001;
UPDATE "Npc" SET "Icon" = 'Face_Npc_Mira' WHERE "ID" = 2002;

UPDATE "Monster" SET "Icon" = 'Face_Goblin' WHERE "ID" IN (3001, 3101);
UPDATE "Monster" SET "Icon" = 'Face_RockGolem' WHERE "ID" = 3002;
UPDATE "Monster" SET "Icon" = 'Face_GoblinChief' WHERE "ID" = 3199;
UPDATE "Monster" SET "Icon" = 'Face_ArenaChallenger' WHERE "ID" = 3003;

UPDATE "Field" SET "FieldImage" = 'Adventure_StoneDesert' WHERE "ID" = 1001;
UPDATE "Field" SET "FieldImage" = 'Adventure_Underground' WHERE "ID" = 1002;

-- The calendar's days give potions.
UPDATE "Reward_Attendance" SET "Reward_Icon" = 'Item_Potion_01' WHERE "AttendanceType" = 1 AND "Reward_Icon" = '';
