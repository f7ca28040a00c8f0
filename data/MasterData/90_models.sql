-- The models the rows name, once every row is in: the classes' basic body and
-- weapons (templates of Resources/Player/<Job>/, worn by every character that
-- has not equipped a piece of its own), and the clip names of the monsters and
-- NPCs (AnimationName: the prefix of their clips, "<AnimationName>_<Motion>";
-- AnimationFolder: the folder under Monster/ of their animation sets
-- "<AnimationName>_Common", "_World", "_Battle").

UPDATE "Player" SET "BasicBody" = 'W_Body', "BasicWeaponRight" = 'W_Sword', "BasicWeaponLeft" = 'W_Shield' WHERE "Job" = 1;
UPDATE "Player" SET "BasicBody" = 'M_Body', "BasicWeaponRight" = 'M_Staff', "BasicWeaponLeft" = '' WHERE "Job" = 2;
UPDATE "Player" SET "BasicBody" = 'A_Body', "BasicWeaponRight" = 'A_Dagger_R', "BasicWeaponLeft" = 'A_Dagger_L'
  WHERE "Job" = 3;

UPDATE "Monster" SET "AnimationFolder" = 'Goblin', "AnimationName" = 'Goblin' WHERE "PrefabFolder" = 'Goblin';
UPDATE "Monster" SET "AnimationFolder" = 'Golem', "AnimationName" = 'Golem' WHERE "PrefabFolder" = 'Golem';
UPDATE "Npc" SET "AnimationFolder" = 'Npc', "AnimationName" = 'NPC_Gate' WHERE "Prefab" = 'Npc_Gate';

-- The bones the pieces hang on (empty: the piece binds itself to the skeleton
-- or goes under the character's root).
INSERT INTO "Type_AvatarEquipPosition" ("ID", "DevName", "Name_Lang", "Name_Ref", "BoneName") VALUES
  (1, 'AvatarWeaponRight', 0, 'AvatarWeaponRight', 'Bip001 R Hand'),
  (2, 'AvatarWeaponLeft', 0, 'AvatarWeaponLeft', 'Bip001 L Hand'),
  (3, 'AvatarBody', 0, 'AvatarBody', ''),
  (4, 'AvatarBooster', 0, 'AvatarBooster', '');

-- The stages' spells (the game server announces each cast before its fire):
-- the caster holds its attack's clip while the cast is announced.
UPDATE "Spell" SET "CastingAniLoop" = "FireAniStart" WHERE "ID" IN (51001, 51101, 51102, 53001);
