-- The tutorials: the battle tutorial (1000, started when the tutorial field
-- begins) with the lines, monsters, spells, cards and signals of its fight, and
-- the first guide tutorial of the game (1100, the first visit to the store).
-- Rows may already stand in a larger set of master data: they are replaced.

INSERT OR REPLACE INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (1300001, '{0}, 정신이 드셨군요! 몬스터가 몰려옵니다.'),
  (1300002, '몬스터에게 맞았습니다. 카드로 반격하세요!'),
  (1300003, '잘하셨습니다. 남은 몬스터를 모두 물리치세요.'),
  (1300004, '거대한 보스가 나타났습니다!'),
  (1300005, '해냈습니다! 이제 진짜 모험을 시작하세요.'),
  (1300006, '땅을 터치하면 그곳으로 걸어갑니다.'),
  (1300007, '조이스틱을 누른 채로 움직여 보세요.'),
  (1300008, '여기를 터치하면 손에 든 카드를 새로 섞습니다.'),
  (1300009, '빛나는 카드를 터치한 다음, 고블린이 있는 땅을 터치하세요.'),
  (1300010, '고블린들이 몰려옵니다. 싸울 준비를 하세요!'),
  (1300101, '상점에서는 물약과 장비를 살 수 있습니다.'),
  (13101, '훈련용 고블린'), (13199, '고블린 대장'),
  (1301001, '방패 전술'), (1301002, '회오리 베기'), (1301003, '방패 치기'), (1301004, '분노의 강타'),
  (1301005, '흡혈 일격');
INSERT OR REPLACE INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (1300001, '{0}, you are awake! Monsters are coming.'),
  (1300002, 'A monster hit you. Strike back with your cards!'),
  (1300003, 'Well done. Defeat the monsters that are left.'),
  (1300004, 'A huge boss appears!'),
  (1300005, 'You made it! Now your real adventure begins.'),
  (1300006, 'Touch the ground to walk there.'),
  (1300007, 'Hold the joystick and steer.'),
  (1300008, 'Touch here to shuffle new cards into your hand.'),
  (1300009, 'Touch the glowing card, then touch the ground where the goblins stand.'),
  (1300010, 'The goblins are coming. Get ready to fight!'),
  (1300101, 'The store sells potions and equipment.'),
  (13101, 'Training Goblin'), (13199, 'Goblin Chief'),
  (1301001, 'Shield Tactics'), (1301002, 'Whirlwind'), (1301003, 'Shield Blow'), (1301004, 'Rage Smash'),
  (1301005, 'Steal Blow');

INSERT OR REPLACE INTO "Type_TutorialCondition" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color") VALUES
  (1003, 'GModeTutorialField', 0, 'GModeTutorialField', 'F25808'),
  (3003, 'GUIWndStore', 0, 'GUIWndStore', '3357B8');

INSERT OR REPLACE INTO "Tutorial" ("ID", "TutorialName", "PreConditionID", "LevelCondition", "QuestCondition",
    "QuestProgressCondition", "EventType", "EventCondition") VALUES
  (1000, 'BattleTutorial', 0, 1, 0, 0, 1, 1003),
  (1100, 'Store', 1000, 1, 0, 0, 11, 3003);

-- Speaker 0: the player's own character, playing its clip "CH_<Job>_<Animation>"; ScriptType 1: {0} is
-- the character's name.
INSERT OR REPLACE INTO "TutorialScript" ("ID", "TutorialID", "Script_Lang", "Speaker", "Buttontype", "ScriptType",
    "Animation") VALUES
  (100001, 1000, 1300001, 0, 1, 1, 'Common_Emotion_Stand'),
  (100002, 1000, 1300002, 0, 1, 0, 'Common_Emotion_Stand'),
  (100003, 1000, 1300003, 0, 1, 0, 'Common_Emotion_Stand'),
  (100004, 1000, 1300004, 0, 1, 0, 'Common_Emotion_Stand'),
  (100005, 1000, 1300005, 0, 1, 0, 'Common_Emotion_Stand'),
  (100006, 1000, 1300006, 0, 1, 0, 'Common_Emotion_Stand'),
  (100007, 1000, 1300007, 0, 1, 0, 'Common_Emotion_Stand'),
  (100008, 1000, 1300008, 0, 0, 0, ''),
  (100009, 1000, 1300009, 0, 0, 0, ''),
  (100010, 1000, 1300010, 0, 0, 0, ''),
  (110001, 1100, 1300101, 0, 0, 0, '');

-- The tutorial field, on the sample field's map.
INSERT OR REPLACE INTO "Field" ("ID", "StageName", "StageTitle_Lang", "FieldType", "OpenFieldType",
    "ScenarioField", "MapPrefab", "MinLevel", "MaxLevel", "CameraType", "LookAtAngleXMin", "LookAtAngleXMax",
    "LookAtDistanceMin", "LookAtDistanceMax", "LookAtFov", "BossBGM") VALUES
  (120001, 'TutorialField', 0, 10, 0, 0, 'Field_Sample', 1, 1, 1, 30, 50, 8, 14, 40, 'BGM_Boss');

-- The fight's monsters: training goblins and their chief (a boss, type 3).
INSERT OR REPLACE INTO "Monster" ("ID", "DevName", "MonName_Lang", "MonsterType", "MonsterSize", "BattleReach",
    "BodyRadius", "MonsterLevel", "HPMax", "PhysicAp", "PhysicDp", "DropGold", "DropEXP", "PrefabFolder", "Prefab",
    "Scale", "WalkSpeed", "RunSpeed", "AttackInterval") VALUES
  (3101, 'Tutorial_Goblin', 13101, 1, 1, 1.5, 0.5, 1, 60, 6, 2, 0, 0, 'Goblin', 'Goblin_01', 1.0, 1.5, 3.0, 1500),
  (3199, 'Tutorial_GoblinChief', 13199, 3, 2, 2.0, 0.8, 3, 400, 12, 6, 0, 0, 'Goblin', 'Goblin_01', 1.5, 1.5, 3.0,
   2000);

-- The Warrior's three attacks of the tutorial and the monsters' spells; 451601
-- is the chief's smash that the boss fight waits for.
INSERT OR REPLACE INTO "Spell" ("ID", "SpellDevName", "GroupID", "Level", "NormalAttack", "BattleControl",
    "CardUseStop", "IsPhysicDamage", "Melee", "AreaDamage", "CastingTime", "Dmg01", "Dmg02", "Radius",
    "AttackRange", "AggroValue", "ScriptID", "School", "FireAniStart") VALUES
  (10101, 'tutorial_w_hit1', 10101, 1, 1, 0, 0, 1, 1, 0, 0, 20, 10, 1, 1.5, 10, 'Warrior_Hit1', 1, 'Atk1'),
  (10601, 'tutorial_w_hit2', 10601, 1, 1, 0, 0, 1, 1, 0, 0, 24, 10, 1, 1.5, 10, 'Warrior_Hit2', 1, 'Atk2'),
  (10801, 'tutorial_w_hit3', 10801, 1, 1, 0, 0, 1, 1, 0, 0, 30, 10, 1, 1.5, 10, 'Warrior_Hit3', 1, 'Atk3'),
  (451001, 'tutorial_goblin_hit', 451001, 1, 1, 0, 0, 1, 1, 0, 0, 6, 0, 0, 1.5, 8, 'Mob_Hit1', 1, 'Atk1'),
  (451002, 'tutorial_goblin_hit4', 451002, 1, 1, 0, 0, 1, 1, 0, 0, 10, 0, 0, 1.5, 10, 'Mob_Hit4', 1, 'Atk4'),
  (451601, 'tutorial_chief_smash', 451601, 1, 0, 0, 0, 1, 1, 1, 0, 20, 0, 3, 2.0, 0, 'Mob_HalfCircle_Hit3', 1,
   'Half');

-- The spells of the tutorial's cards. The whirlwind (10201), the card the
-- tutorial guides, is aimed at a point of the ground (battle control 4) within 8
-- of the Warrior, given 5 s to aim (then the Warrior's own place): it runs 3
-- toward that point, striking all around it six times. The shield tactics
-- (10202) is the defence card: a barrier of three blows on the Warrior.
INSERT OR REPLACE INTO "Spell" ("ID", "SpellDevName", "GroupID", "Level", "BattleControl", "BattleControlDefault",
    "BattleControlTime", "BattelContorolRange", "CardUseStop", "IsPhysicDamage", "Melee", "AreaDamage", "Dmg01",
    "Radius", "MoveDistance", "AttackRange", "AggroValue", "AuraChance01", "AuraTime01", "AuraValue01", "AuraDistance01",
    "ScriptID", "School", "FireAniStart") VALUES
  (10201, 'tutorial_w_whirlwind', 10201, 1, 4, 1, 5000, 8, 0, 1, 1, 1, 60, 3, 3, 1.5, 60, 0, 0, 0, 0,
   'Warrior_WheelWind', 1, 'Wheel'),
  (10202, 'tutorial_w_shield_tactics', 10202, 1, 8, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1.5, 0, 100, 4000, 3, 0,
   'Warrior_ShieldTactics', 1, 'ShieldTactics'),
  (10203, 'tutorial_w_shield_blow', 10203, 1, 0, 0, 0, 0, 1, 1, 1, 0, 40, 0, 0, 1.5, 10, 100, 1500, 0, 0,
   'Warrior_ShieldBlow', 1, 'ShieldBlow'),
  (10204, 'tutorial_w_rage_smash', 10204, 1, 0, 0, 0, 0, 0, 1, 1, 0, 50, 0, 0, 1.5, 10, 100, 0, 0, 2,
   'Warrior_RageSmash', 1, 'RageSmash'),
  (10205, 'tutorial_w_steal_blow', 10205, 1, 0, 0, 0, 0, 0, 1, 1, 0, 40, 0, 0, 1.5, 10, 0, 0, 0, 0,
   'Warrior_StealBlow', 1, 'StealBlow');

-- The Warrior's deck of the tutorial (card 14001 is the defence card of the
-- first-use funnel).
INSERT OR REPLACE INTO "Card" ("ID", "CardDevName", "CardName_Lang", "GroupId", "Job", "CardRare", "CardLevel",
    "UsageType", "CardFaction", "CardSchool", "ConsumeMP", "SpellID", "IconName") VALUES
  (14001, 'Tutorial_ShieldTactics', 1301001, 14001, 1, 1, 1, 2, 2, 1, 2, 10202, 'Card_IronWall'),
  (14002, 'Tutorial_Whirlwind', 1301002, 14002, 1, 1, 1, 1, 2, 1, 3, 10201, 'Card_Smash'),
  (14003, 'Tutorial_ShieldBlow', 1301003, 14003, 1, 1, 1, 1, 2, 1, 2, 10203, 'Card_Smash'),
  (14004, 'Tutorial_RageSmash', 1301004, 14004, 1, 1, 1, 1, 2, 1, 3, 10204, 'Card_Smash'),
  (14005, 'Tutorial_StealBlow', 1301005, 14005, 1, 1, 1, 1, 2, 1, 2, 10205, 'Card_Smash');

INSERT OR REPLACE INTO "TutorialSignal" ("ID", "Name", "AnimationName", "AniLength", "SignalType") VALUES
  (91001, 'hit', 'CH_Warrior_Atk1', 300, 2), (91002, 'shot_end', 'CH_Warrior_Atk1', 600, 29),
  (91003, 'hit', 'CH_Warrior_Atk2', 300, 2), (91004, 'shot_end', 'CH_Warrior_Atk2', 700, 29),
  (91005, 'hit', 'CH_Warrior_Atk3', 300, 2), (91006, 'shot_end', 'CH_Warrior_Atk3', 800, 29),
  (91101, 'hit', 'Goblin_Atk1', 300, 2), (91102, 'end', 'Goblin_Atk1', 900, 1),
  (91103, 'hit', 'Goblin_Atk4', 100, 2), (91104, 'end', 'Goblin_Atk4', 600, 1),
  (91105, 'hit', 'Goblin_Half', 400, 2), (91106, 'end', 'Goblin_Half', 1000, 1),
  (91019, 'hit2', 'CH_Warrior_Atk2', 450, 3), (91020, 'hit2', 'CH_Warrior_Atk3', 450, 3),
  (91021, 'hit3', 'CH_Warrior_Atk3', 600, 4),
  (91107, 'shot_end', 'Goblin_Atk1', 700, 29),
  (91108, 'hit2', 'Goblin_Atk4', 250, 3), (91109, 'hit3', 'Goblin_Atk4', 400, 4), (91110, 'hit4', 'Goblin_Atk4', 500, 5),
  (91111, 'shot_end', 'Goblin_Atk4', 550, 29),
  (91112, 'hit2', 'Goblin_Half', 550, 3), (91113, 'hit3', 'Goblin_Half', 700, 4), (91114, 'shot_end', 'Goblin_Half', 900, 29),
  (91007, 'rush', 'CH_Warrior_Wheel', 100, 12), (91008, 'shot_end', 'CH_Warrior_Wheel', 400, 29),
  (91009, 'hit', 'CH_Warrior_ShieldTactics', 100, 2), (91010, 'shot_end', 'CH_Warrior_ShieldTactics', 300, 29),
  (91011, 'hit', 'CH_Warrior_ShieldBlow', 300, 2), (91012, 'shot_end', 'CH_Warrior_ShieldBlow', 600, 29),
  (91013, 'hit', 'CH_Warrior_RageSmash', 200, 2), (91014, 'hit', 'CH_Warrior_RageSmash', 400, 3),
  (91015, 'shot_end', 'CH_Warrior_RageSmash', 700, 29),
  (91016, 'hit', 'CH_Warrior_StealBlow', 200, 2), (91017, 'hit', 'CH_Warrior_StealBlow', 400, 3),
  (91018, 'shot_end', 'CH_Warrior_StealBlow', 600, 29);
