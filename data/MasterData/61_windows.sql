-- Rows the windows name beyond the field's and the day's: the auras of the
-- sample stages, the stage entry's member kinds, the world map's challenges,
-- the guide tutorials' conditions, and the texts of the windows the second
-- road opens. Content texts of this file are numbered from 610001.

-- War Cry (card 5102, spell 51102) leaves its target shaken: a debuff, shown
-- on the target's aura bar with its icon and said once over the unit. The
-- battle tutorial's simulated server puts its own auras on the units of its
-- fight: the blessings and the barrier (buffs), the broken armour (a debuff),
-- the faint, knock-back, knock-down and silence (crowd control).
INSERT INTO "Spell_Aura" ("ID", "AuraDevName", "AuraName_Lang", "OpenFieldAura", "AuraType", "AuraDetail",
    "GroupID", "AuraUniqueType", "IconName", "OneshotString_Lang", "ShaderEffect", "EffectRenewal") VALUES
  (61102, 'war_cry_shaken', 610001, 0, 2, 0, 61102, 0, 'Aura_Shaken', 610002, 0, 0),
  (21601, 'tutorial_blessing_fire', 610003, 0, 1, 0, 21601, 0, 'Aura_BlessingFire', 0, 0, 0),
  (21801, 'tutorial_blessing_tree', 610004, 0, 1, 0, 21801, 0, 'Aura_BlessingTree', 0, 0, 0),
  (22001, 'tutorial_dark_prayer', 610005, 0, 1, 0, 22001, 0, 'Aura_DarkPrayer', 0, 0, 0),
  (18001, 'tutorial_physic_barrier', 610006, 0, 1, 0, 18001, 0, 'Aura_Barrier', 610006, 0, 1),
  (50401, 'tutorial_armour_break', 610007, 0, 2, 0, 50401, 0, 'Aura_ArmourBreak', 610007, 0, 0),
  (90001, 'knock_down', 610008, 0, 3, 1, 90001, 0, 'Aura_KnockDown', 0, 0, 0),
  (90002, 'knock_back', 610009, 0, 3, 2, 90002, 0, 'Aura_KnockBack', 0, 0, 0),
  (90006, 'faint', 610010, 0, 3, 6, 90006, 0, 'Aura_Faint', 610010, 0, 0),
  (90010, 'silence', 610015, 0, 3, 10, 90010, 0, 'Aura_Silence', 610015, 0, 0);

-- The kinds of the members of a stage entry, as the entry windows label them.
INSERT INTO "Type_EntryMember" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color") VALUES
  (1, 'Player', 610011, 'Player', 'FFFFFF'), (2, 'GM', 610012, 'GM', 'FFCC33'),
  (3, 'Account', 610013, 'Account', '44CCFF'), (4, 'Group', 610014, 'Group', '33CC66');

-- The states of the members of a stage entry, as the entry windows label them
-- while the members called answer.
INSERT INTO "Type_EntryMemberStatus" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color") VALUES
  (1, 'Preparing', 610016, 'Preparing', 'FFCC33'), (2, 'Ready', 610017, 'Ready', '33CC66'),
  (3, 'Reject', 610018, 'Reject', 'FF6E5A');
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (610016, '준비 중'), (610017, '준비 완료'), (610018, '거절');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (610016, 'Preparing'), (610017, 'Ready'), (610018, 'Refused');

-- The world map's challenges (the icons of its challenge screen, the level
-- gates of the arena and its ranking): the stone desert from the first level,
-- the arena from the fifth; the training rooms are not open in this world.
INSERT INTO "Map_Challenge" ("ID", "DevName", "ChallengeName_Lang", "Type", "OpenFieldID", "ModeType", "MinLevel")
VALUES
  (1, 'StoneDesert', 11001, 1, 1001, 0, 1),
  (3, 'Arena', 610021, 2, 0, 6, 5),
  (8, 'Train', 610022, 2, 0, 4, 0);

-- The guide tutorials' conditions on the opening of the inventory and of the
-- forge (no guide tutorial of the sample content starts on them yet).
INSERT INTO "Type_TutorialCondition" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color") VALUES
  (3001, 'GUIWndEquipment', 0, 'GUIWndEquipment', 'FFFFFF'),
  (4001, 'GUIWindowReinforce', 0, 'GUIWindowReinforce', 'FFFFFF');

-- The storage tutorial's line (it said the shop's).
INSERT OR REPLACE INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (1300102, '창고에 아이템을 맡겨 두고 필요할 때 찾을 수 있습니다.');
INSERT OR REPLACE INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (1300102, 'Leave items in the storage and take them back when you need them.');
UPDATE "TutorialScript" SET "Script_Lang" = 1300102 WHERE "ID" = 110001;

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (610001, '위축'), (610002, '위축!'), (610003, '불의 축복'), (610004, '나무의 축복'), (610005, '어둠의 기도'),
  (610006, '방어막'), (610007, '방어구 파괴'), (610008, '넘어짐'), (610009, '밀려남'), (610010, '기절'),
  (610015, '침묵'),
  (610011, '나'), (610012, 'GM'), (610013, '내 캐릭터'), (610014, '파티원'),
  (610021, '아레나'), (610022, '훈련장');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (610001, 'Shaken'), (610002, 'Shaken!'), (610003, 'Blessing of Fire'), (610004, 'Blessing of the Tree'),
  (610005, 'Dark Prayer'), (610006, 'Barrier'), (610007, 'Armour Break'), (610008, 'Knocked Down'),
  (610009, 'Knocked Back'), (610010, 'Faint'), (610015, 'Silence'),
  (610011, 'Me'), (610012, 'GM'), (610013, 'My character'), (610014, 'Party member'),
  (610021, 'Arena'), (610022, 'Training Grounds');

-- The card sale's question, earnings, guide and total.
INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (9000172, 'Card_CardSell_Sell_PopUp', 'Card_CardSell_Sell_PopUp', 9000172),
  (9000173, 'Card_CardSell_TotalGold_PopUp', 'Card_CardSell_TotalGold_PopUp', 9000173),
  (9000174, 'Card_CardSell_SellGuide', 'Card_CardSell_SellGuide', 9000174),
  (9000175, 'Card_CardSell_TotalGoldGuide', 'Card_CardSell_TotalGoldGuide', 9000175);
INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES
  (9000172, '선택한 카드를 판매할까요?'), (9000173, '카드를 판매하여 {0} 골드를 받았습니다.'),
  (9000174, '판매할 카드를 선택하세요.'), (9000175, '판매 금액: {0} 골드');
INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES
  (9000172, 'Sell the chosen cards?'), (9000173, 'You sold the cards for {0} gold.'),
  (9000174, 'Choose the cards to sell.'), (9000175, 'Earnings: {0} gold');

-- The forge's promotion, carving and extraction. The Warrior's gauntlet
-- starts at the last reinforcement level and is promoted into the champion's
-- gauntlet for a fortune feather and 300 gold; equipment breaks down into
-- oriharcon, relic pieces and hero stones (an accessory's first oriharcon
-- comes with a sure bonus). The stand-in game server knows the same rows
-- (tools/standins/SampleWorld.cpp).
INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang", "Job", "Category", "ItemType", "Rare", "SlotType",
  "RequireLevel", "Level", "SetID", "PhysicAp", "PhysicDp", "BuyGold", "SellGold", "MaterialEXP", "Stackable", "Icon")
  VALUES
  (14027, 'Champion_Gauntlet', 610101, 1, 2, 6, 3, 6, 1, 1, 0, 0, 9, 600, 60, 90, 0, 'Item_Gauntlet_02');
INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang", "Job", "Category", "ItemType", "Rare", "RequireLevel",
  "Level", "BuyGold", "SellGold", "Stackable", "Icon") VALUES
  (10005, 'Oriharcon', 610102, 0, 12, 25, 1, 1, 1, 50, 5, 1, 'Item_Oriharcon_01'),
  (10007, 'Relic_Piece', 610103, 0, 12, 25, 2, 1, 1, 100, 10, 1, 'Item_RelicPiece_01'),
  (10025, 'Hero_Stone', 610104, 0, 12, 25, 3, 1, 1, 200, 20, 1, 'Item_HeroStone_01');

INSERT INTO "Item_Advancement" ("ID", "Job", "ItemType", "ItemID", "TreeCount", "ResultItemID", "Material01",
  "Count01", "RequireGold") VALUES (2, 1, 6, 14025, 1, 14027, 14103, 1, 300);

INSERT INTO "Item_Decomposition" ("ID", "Category", "ItemType", "Rare", "RequireGold", "OriharconCount",
  "Oriharcon_Luck", "OriharconMin_Luck", "OriharconMax_Luck", "RelicpieceCount", "HeroStoneCount") VALUES
  (1, 1, 1, 1, 50, 1, 0, 0, 0, 0, 0), (2, 1, 1, 2, 120, 2, 0, 0, 0, 1, 0),
  (3, 2, 2, 1, 80, 1, 0, 0, 0, 1, 0), (4, 2, 3, 1, 80, 1, 0, 0, 0, 1, 0), (5, 2, 4, 1, 80, 1, 0, 0, 0, 1, 0),
  (6, 2, 5, 1, 80, 1, 0, 0, 0, 1, 0), (7, 2, 6, 1, 80, 1, 0, 0, 0, 1, 0), (8, 2, 7, 1, 80, 1, 0, 0, 0, 1, 0),
  (9, 3, 8, 1, 100, 1, 100, 1, 1, 0, 0), (10, 3, 9, 1, 100, 1, 100, 1, 1, 0, 0),
  (11, 3, 10, 1, 100, 1, 100, 1, 1, 0, 0), (12, 3, 11, 1, 100, 1, 100, 1, 1, 0, 0),
  (13, 3, 12, 1, 100, 1, 100, 1, 1, 0, 0),
  (14, 1, 1, 3, 200, 3, 0, 0, 0, 1, 1), (15, 2, 6, 3, 160, 2, 0, 0, 0, 2, 1);

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (610101, '용사의 건틀릿'), (610102, '오리하르콘'), (610103, '유물 조각'), (610104, '영웅석');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (610101, 'Champion Gauntlet'), (610102, 'Oriharcon'), (610103, 'Relic Piece'), (610104, 'Hero Stone');

-- The arena: its battle field (80001, on the sample field's map, its phase
-- graph Resources/PhaseFSM/Arena.prefab; the stand-in game server fights it
-- by data/Fights/80001.fight), the leagues, the generated challengers' names
-- and the entry rewards' steps. An entry costs 2 vitality, three a day are
-- free, then 10 crystals each.
INSERT INTO "Field" ("ID", "StageName", "StageTitle_Lang", "FieldType", "OpenFieldType", "ScenarioField",
  "MapPrefab", "MinLevel", "MaxLevel", "Script_Lang", "CameraType", "LookAtAngleXMin", "LookAtAngleXMax",
  "LookAtDistanceMin", "LookAtDistanceMax", "LookAtFov", "FieldNPCName_Lang", "SpawnData", "VitalPowerCount") VALUES
  (80001, 'Arena', 610021, 6, 0, 0, 'Field_Sample', 5, 99, 0, 1, 30, 50, 8, 14, 40, 0, 'Arena', 2);
-- The arena's bouts are of the normal difficulty (its give-up window looks it up).
UPDATE "Field" SET "Difficulty" = 1 WHERE "ID" = 80001;

INSERT INTO "Type_League" ("ID", "DevName", "Name_Lang", "Name_Ref", "LeagueIcon", "LeagueNumIcon", "Color") VALUES
  (1, 'Bronze3', 610031, 'Bronze3', 'League_Bronze', 'League_Num3', 'CD7F32'),
  (2, 'Bronze2', 610032, 'Bronze2', 'League_Bronze', 'League_Num2', 'CD7F32'),
  (3, 'Bronze1', 610033, 'Bronze1', 'League_Bronze', 'League_Num1', 'CD7F32');
INSERT INTO "ArenaLeague" ("ID", "League", "LeagueDetail", "StandardScore", "ParticipationMax",
  "ParticipationChargeTime", "PriceType", "PriceCount") VALUES
  (1, 1, 1, 0, 3, 3600000, 2, 10), (2, 2, 2, 1100, 3, 3600000, 2, 10), (3, 3, 3, 1200, 3, 3600000, 2, 10);
INSERT INTO "Type_Price" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color", "Icon") VALUES
  (1, 'Gold', 610035, 'Gold', 'FFCC33', 'Icon_Gold'), (2, 'Crystal', 610036, 'Crystal', '66CCFF', 'Icon_Crystal');
INSERT INTO "System_ArenaCharacter_Pool" ("ID", "CharacterDevName", "CharacterName_Lang", "GmCharacterType") VALUES
  (1, 'Challenger_Kael', 610041, 2), (2, 'Challenger_Sera', 610042, 2);
INSERT INTO "Reward_ArenaEntry" ("ID", "EntryOrder", "EntryCount") VALUES (1, 1, 1), (2, 2, 3), (3, 3, 5);

-- The arena's challenger, fought as a monster of the arena's field (in the
-- shape of a tall goblin: the sample content has no other fighting model).
INSERT INTO "Monster" ("ID", "DevName", "MonName_Lang", "MonsterType", "MonsterSize", "BattleReach", "BodyRadius",
  "MonsterLevel", "HPMax", "PhysicAp", "PhysicDp", "DropGold", "DropEXP", "PrefabFolder", "Prefab", "Scale",
  "WalkSpeed", "RunSpeed", "AttackInterval") VALUES
  (3003, 'Arena_Challenger', 610043, 2, 1, 1.5, 0.5, 5, 120, 10, 4, 0, 0, 'Goblin', 'Goblin_01', 1.2, 1.5, 3.0, 1500);

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (610031, '브론즈 3'), (610032, '브론즈 2'), (610033, '브론즈 1'), (610035, '골드'), (610036, '크리스탈'),
  (610041, '도전자 카엘'), (610042, '도전자 세라'), (610043, '아레나 도전자');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (610031, 'Bronze 3'), (610032, 'Bronze 2'), (610033, 'Bronze 1'), (610035, 'Gold'), (610036, 'Crystal'),
  (610041, 'Kael the Challenger'), (610042, 'Sera the Challenger'), (610043, 'Arena Challenger');

-- The adventure map of the stone desert: its area's name and picture, and
-- its one stage, the goblin cave of the scout Ria.
UPDATE "Map_Area" SET "AreaName_Lang" = 610051, "Adventure_BG" = 'Adventure_StoneDesert' WHERE "ID" = 1001;
INSERT INTO "Map_Stage" ("ID", "FieldID", "MapArea", "StageNumber", "NPCID", "PotalID") VALUES
  (10010001, 1001, 1001, 1, 2003, 0);
UPDATE "Npc" SET "Icon" = 'Face_Npc_Ria' WHERE "ID" = 2003;
UPDATE "Field" SET "StageConcept_Lang" = 610052, "StageGuide01_Lang" = 610053, "StageGuide02_Lang" = 610054
  WHERE "ID" = 2101;

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (610051, '돌의 사막 입구'), (610052, '동굴 속 고블린 소탕'), (610053, '고블린 두 마리가 동굴을 지키고 있습니다. '),
  (610054, '함성으로 적을 위축시키고 강타로 마무리하세요.');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (610051, 'Gate of the Stone Desert'), (610052, 'Clearing the cave of goblins'),
  (610053, 'Two goblins guard the cave. '), (610054, 'Shake them with War Cry and finish them with Smash.');

-- The storage: 20 slots at first, ten more for 10 crystals up to 60 (the
-- stand-in game server's storage rules).
INSERT INTO "Type_ItemStorage" ("ID", "DevName", "Name_Lang", "Name_Ref", "BasicSlot", "Color") VALUES
  (1, 'Storage', 610061, 'Storage', 20, 'FFFFFF');
INSERT INTO "Item_StorageSlot" ("ID", "StorageType", "SlotCount", "CrystalCount") VALUES
  (1, 1, 30, 10), (2, 1, 40, 10), (3, 1, 50, 10), (4, 1, 60, 10);

-- The duels' rules: ten scored duels a day, their points won and lost.
INSERT INTO "Pvp" ("ID", "DailyDuelMax", "VictoryPoints", "DefeatPoints") VALUES (1, 10, 10, 5);

-- The currencies and special items the interface shows as items (a revive's
-- price, a reward of crystals or medals, the dark stones of a card's
-- extraction, the military points of the rank page).
INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang", "Category", "Stackable", "Icon") VALUES
  (2, 'Vital', 610071, 0, 0, 'Icon_Vital'), (3, 'Crystal', 610036, 0, 0, 'Icon_Crystal'),
  (4, 'Dena', 610072, 0, 0, 'Icon_Dena'), (5, 'Medal', 610073, 0, 0, 'Icon_Medal'),
  (6, 'Mileage', 610074, 0, 0, 'Icon_Mileage');
INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang", "Category", "ItemType", "Rare", "Stackable", "Icon") VALUES
  (10001, 'VP_Potion', 610075, 12, 25, 1, 1, 'Item_VPPotion_01'),
  (10004, 'Dark_Stone', 610076, 12, 25, 1, 1, 'Item_DarkStone_01'),
  (10009, 'Military_Point', 610077, 12, 25, 1, 1, 'Item_MilitaryPoint_01'),
  (10010, 'Card_Recall', 610078, 12, 25, 1, 1, 'Item_CardRecall_01');
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (610061, '창고'), (610071, '활력'), (610072, '데나'), (610073, '우정 메달'), (610074, '마일리지'),
  (610075, '활력 물약'), (610076, '암흑석'), (610077, '군공 포인트'), (610078, '카드 회수권');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (610061, 'Storage'), (610071, 'Vitality'), (610072, 'Dena'), (610073, 'Friendship Medal'), (610074, 'Mileage'),
  (610075, 'Vitality Potion'), (610076, 'Dark Stone'), (610077, 'Military Points'), (610078, 'Card Recall');

-- The stages' difficulties, as the adventure map and the stage entry name them.
INSERT INTO "Type_DifficultyBattle" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color", "Icon") VALUES
  (1, 'Normal', 610081, 'Normal', 'FFFFFF', 'Icon_Diff_Normal'),
  (2, 'Hard', 610082, 'Hard', 'FFAA22', 'Icon_Diff_Hard'),
  (3, 'Hell', 610083, 'Hell', 'FF2244', 'Icon_Diff_Hell');
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES (610081, '보통'), (610082, '어려움'), (610083, '지옥');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES (610081, 'Normal'), (610082, 'Hard'), (610083, 'Hell');

-- The notices of another player's answers: joined the party, refused a duel.
INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (100121, 'Party_Social_RequestComplete_PopUp', 'Party_Social_RequestComplete_PopUp', 100121),
  (202017, 'Mode_Duel_PopUp_DuelReject', 'Mode_Duel_PopUp_DuelReject', 202017);
INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES
  (100121, '{0} 님이 파티에 참여했습니다.'), (202017, '상대가 결투를 거절했습니다.');
INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES
  (100121, '{0} joined the party.'), (202017, 'The opponent declined the duel.');
