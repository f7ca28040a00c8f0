-- The names and short texts the sample rows show but did not carry: the spells'
-- names (the battle log writes them), the monsters' titles, the NPCs' names over
-- their heads, the stages' mission lines, the floating texts of auras, the bags'
-- names, the cards' short texts and descriptions and the items' descriptions.
-- Spells a card casts, NPC names and aura names reuse the texts already there.
-- It runs after the files that make the rows.

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (181001, '베기'),
  (181002, '연속 베기'),
  (181003, '내려 베기'),
  (181004, '몽둥이질'),
  (181005, '몽둥이 휘두르기'),
  (181006, '대장의 강타'),
  (182001, '동굴의 약탈자'),
  (182002, '사막의 문지기'),
  (182003, '훈련 상대'),
  (182004, '고블린 무리의 우두머리'),
  (182005, '명예를 좇는 자'),
  (184001, '첫 전투'),
  (184002, '물이 흐르는 어두운 길입니다.'),
  (184011, '고블린 동굴 소탕'),
  (184012, '고블린을 모두 물리치기'),
  (184013, '캐릭터가 쓰러지면 실패'),
  (186001, '무기'),
  (186002, '방어구'),
  (186003, '장신구'),
  (186004, '아바타'),
  (186005, '소모품'),
  (187001, '단일 공격'),
  (187002, '원거리 공격'),
  (187003, '기습 공격'),
  (187004, '방어'),
  (187005, '위축'),
  (187006, '강화'),
  (187007, '회피'),
  (187008, '회복'),
  (187009, '광역 공격'),
  (187010, '강력한 공격'),
  (187011, '흡수 공격'),
  (187012, '기습'),
  (187101, '적 하나를 힘껏 내리쳐 물리 피해를 줍니다.'),
  (187102, '불덩이를 날려 적에게 마법 피해를 줍니다.'),
  (187103, '그림자 속에서 파고들어 적의 급소를 벱니다.'),
  (187104, '방패를 세워 적을 밀쳐 내고 몸을 지킵니다.'),
  (187105, '크게 외쳐 적을 위축시키고 피해를 줍니다.'),
  (187106, '서리 방패가 받는 피해를 줄여 줍니다.'),
  (187107, '모아 둔 마력을 풀어 다음 마법을 강하게 합니다.'),
  (187108, '연기를 퍼뜨려 적의 눈을 가립니다.'),
  (187109, '몸을 숨겼다가 다가온 적을 덮칩니다.'),
  (187110, '상처를 감싸 HP를 조금 되찾습니다.'),
  (187111, '무기를 높이 들어 적을 내려찍습니다.'),
  (187112, '단련된 일격으로 적을 더 세게 내려찍습니다.'),
  (187113, '방패로 몸을 가리고 다음 공격에 대비합니다.'),
  (187114, '몸을 돌려 주위의 적을 모두 벱니다.'),
  (187115, '방패로 적을 쳐서 방어구를 부숩니다.'),
  (187116, '분노를 실어 적을 강하게 내리칩니다.'),
  (187117, '적을 베고 준 피해만큼 HP를 되찾습니다.'),
  (188001, '강화와 제작, 상점에서 쓰는 기본 화폐입니다.'),
  (188002, '전투에 들어갈 때 쓰는 힘입니다.'),
  (188003, '귀한 상품과 슬롯 확장에 쓰는 보석입니다.'),
  (188004, '신석과 특별한 거래에 쓰는 화폐입니다.'),
  (188005, '친구와 주고받는 우정의 증표입니다.'),
  (188006, '구매할 때마다 쌓이는 점수입니다.'),
  (188007, '마시면 활력이 찹니다.'),
  (188008, '카드를 강화하는 검은 돌입니다.'),
  (188009, '오리하르콘 상점에서 쓰는 귀한 금속입니다.'),
  (188010, '모으면 유물 상자를 열 수 있습니다.'),
  (188011, '군공을 세워 얻은 포인트입니다. 계급을 올릴 때 씁니다.'),
  (188012, '전투에서 손에 든 카드를 다시 뽑게 해 줍니다.'),
  (188013, '영웅의 힘이 깃든 돌입니다.'),
  (188014, '오래 쓴 흔적이 남은 검입니다.'),
  (188015, '마법을 배우는 이가 드는 지팡이입니다.'),
  (188016, '가볍고 날카로운 단검입니다.'),
  (188017, '마시면 HP를 되찾습니다.'),
  (188018, '기사가 쓰던 곧은 검입니다.'),
  (188019, '용사만이 들 수 있는 검입니다.'),
  (188020, '훈련할 때 쓰는 무딘 검입니다.'),
  (188021, '관문 수비대의 투구입니다.'),
  (188022, '관문 수비대의 견갑입니다.'),
  (188023, '관문 수비대의 갑옷입니다.'),
  (188024, '관문 수비대의 허리띠입니다.'),
  (188025, '관문 수비대의 건틀릿입니다.'),
  (188026, '관문 수비대의 장화입니다.'),
  (188027, '용사가 끼던 건틀릿입니다.'),
  (188028, '구리로 만든 소박한 반지입니다.'),
  (188029, '구리로 만든 귀걸이입니다.'),
  (188030, '구리로 만든 목걸이입니다.'),
  (188031, '가벼운 깃털로 만든 장식입니다.'),
  (188032, '행운을 불러온다는 부적입니다.'),
  (188033, '행사 때 드는 화려한 검입니다.'),
  (188034, '행사 때 입는 화려한 갑옷입니다.'),
  (188035, '행사 때 다는 화려한 날개입니다.'),
  (188036, '장비를 강화하는 재료입니다.'),
  (188037, '정령의 힘이 남은 가루입니다. 승급 재료입니다.'),
  (188038, '행운이 깃든 깃털입니다. 승급 재료입니다.'),
  (188039, '불의 힘이 깃든 신석입니다. 장비에 장착합니다.'),
  (188040, '전사에게 맞는 장비가 든 상자입니다.'),
  (188041, '전사의 카드가 든 카드팩입니다.');

INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (181001, 'Slash'),
  (181002, 'Double Slash'),
  (181003, 'Down Slash'),
  (181004, 'Club Blow'),
  (181005, 'Club Swing'),
  (181006, 'Chief''s Smash'),
  (182001, 'Cave Raider'),
  (182002, 'Desert Warden'),
  (182003, 'Sparring Foe'),
  (182004, 'Head of the Goblin Band'),
  (182005, 'Seeker of Glory'),
  (184001, 'The First Battle'),
  (184002, 'A dark way where water runs.'),
  (184011, 'Clear the Goblin Cave'),
  (184012, 'Defeat every goblin'),
  (184013, 'Fails if your character falls'),
  (186001, 'Weapons'),
  (186002, 'Armour'),
  (186003, 'Accessories'),
  (186004, 'Avatar'),
  (186005, 'Consumables'),
  (187001, 'Single strike'),
  (187002, 'Ranged attack'),
  (187003, 'Surprise attack'),
  (187004, 'Guard'),
  (187005, 'Daunt'),
  (187006, 'Empower'),
  (187007, 'Evade'),
  (187008, 'Heal'),
  (187009, 'Area attack'),
  (187010, 'Heavy strike'),
  (187011, 'Draining strike'),
  (187012, 'Ambush'),
  (187101, 'Strikes one enemy hard for physical damage.'),
  (187102, 'Hurls a ball of fire for magic damage.'),
  (187103, 'Slips out of the shadows and cuts a weak spot.'),
  (187104, 'Raises the shield, shoves the enemy and stands firm.'),
  (187105, 'A great shout that hurts and daunts the enemy.'),
  (187106, 'A shield of frost softens the blows you take.'),
  (187107, 'Releases stored mana to strengthen the next spell.'),
  (187108, 'Spreads smoke that blinds the enemy.'),
  (187109, 'Hides, then falls on the enemy who comes close.'),
  (187110, 'Binds a wound and gets back some HP.'),
  (187111, 'Lifts the weapon high and brings it down on the enemy.'),
  (187112, 'A trained blow that hits down even harder.'),
  (187113, 'Hides behind the shield, ready for the next blow.'),
  (187114, 'Spins round and cuts every enemy nearby.'),
  (187115, 'Bashes with the shield and breaks the armour.'),
  (187116, 'Puts all the rage into one heavy blow.'),
  (187117, 'Cuts the enemy and heals by the damage dealt.'),
  (188001, 'The common coin for enchanting, making and shopping.'),
  (188002, 'The strength spent to enter battles.'),
  (188003, 'A gem spent on rare goods and more slots.'),
  (188004, 'Coin for holy stones and special trades.'),
  (188005, 'A token friends give each other.'),
  (188006, 'Points that grow with every purchase.'),
  (188007, 'Drink it to refill your vitality.'),
  (188008, 'A black stone that enchants cards.'),
  (188009, 'A rare metal for the oriharcon shop.'),
  (188010, 'Gather enough to open a relic box.'),
  (188011, 'Earned by deeds in battle; raises your military rank.'),
  (188012, 'Lets you draw your hand again in battle.'),
  (188013, 'A stone that holds a hero''s might.'),
  (188014, 'A sword worn by long use.'),
  (188015, 'The staff of one who learns magic.'),
  (188016, 'A light, sharp dagger.'),
  (188017, 'Drink it to get back HP.'),
  (188018, 'A straight sword a knight once bore.'),
  (188019, 'A sword only a champion may bear.'),
  (188020, 'A blunt sword for practice.'),
  (188021, 'A helm of the gate guard.'),
  (188022, 'A pauldron of the gate guard.'),
  (188023, 'Mail of the gate guard.'),
  (188024, 'A belt of the gate guard.'),
  (188025, 'Gauntlets of the gate guard.'),
  (188026, 'Boots of the gate guard.'),
  (188027, 'Gauntlets a champion once wore.'),
  (188028, 'A plain copper ring.'),
  (188029, 'A copper earring.'),
  (188030, 'A copper necklace.'),
  (188031, 'A trinket of light feathers.'),
  (188032, 'A charm said to bring luck.'),
  (188033, 'A showy sword for parades.'),
  (188034, 'Showy armour for parades.'),
  (188035, 'Showy wings for parades.'),
  (188036, 'Material that reinforces gear.'),
  (188037, 'Dust that keeps a spirit''s power; used to promote gear.'),
  (188038, 'A lucky feather; used to promote gear.'),
  (188039, 'A holy stone of fire, set into gear.'),
  (188040, 'A box of gear fit for a warrior.'),
  (188041, 'A pack of warrior cards.');


UPDATE "Spell" SET "SpellName_Lang" = 181001 WHERE "ID" = 10101;
UPDATE "Spell" SET "SpellName_Lang" = 181002 WHERE "ID" = 10601;
UPDATE "Spell" SET "SpellName_Lang" = 181003 WHERE "ID" = 10801;
UPDATE "Spell" SET "SpellName_Lang" = 181004 WHERE "ID" = 451001;
UPDATE "Spell" SET "SpellName_Lang" = 181005 WHERE "ID" = 451002;
UPDATE "Spell" SET "SpellName_Lang" = 181006 WHERE "ID" = 451601;
UPDATE "Spell" SET "SpellName_Lang" = 181004 WHERE "ID" = 53001;
UPDATE "Spell" SET "SpellName_Lang" = 1301002 WHERE "ID" = 10201;
UPDATE "Spell" SET "SpellName_Lang" = 1301001 WHERE "ID" = 10202;
UPDATE "Spell" SET "SpellName_Lang" = 1301003 WHERE "ID" = 10203;
UPDATE "Spell" SET "SpellName_Lang" = 1301004 WHERE "ID" = 10204;
UPDATE "Spell" SET "SpellName_Lang" = 1301005 WHERE "ID" = 10205;
UPDATE "Spell" SET "SpellName_Lang" = 15001 WHERE "ID" = 51001;
UPDATE "Spell" SET "SpellName_Lang" = 15101 WHERE "ID" = 51101;
UPDATE "Spell" SET "SpellName_Lang" = 15102 WHERE "ID" = 51102;

UPDATE "Monster" SET "SubName_Lang" = 182001 WHERE "ID" = 3001;
UPDATE "Monster" SET "SubName_Lang" = 182002 WHERE "ID" = 3002;
UPDATE "Monster" SET "SubName_Lang" = 182003 WHERE "ID" = 3101;
UPDATE "Monster" SET "SubName_Lang" = 182004 WHERE "ID" = 3199;
UPDATE "Monster" SET "SubName_Lang" = 182005 WHERE "ID" = 3003;

UPDATE "Npc" SET "FieldName_Lang" = 12001 WHERE "ID" = 2001;
UPDATE "Npc" SET "FieldName_Lang" = 12002 WHERE "ID" = 2002;
UPDATE "Npc" SET "FieldName_Lang" = 12003 WHERE "ID" = 2003;

UPDATE "Field" SET "StageTitle_Lang" = 184001 WHERE "ID" = 120001;
UPDATE "Field" SET "Script_Lang" = 184002 WHERE "ID" = 1002;
UPDATE "Field" SET "StageMissionScript_Lang" = 184011 WHERE "ID" = 2101;
UPDATE "Field" SET "SuccessConditionScript_Lang" = 184012 WHERE "ID" = 2101;
UPDATE "Field" SET "FailedConditionScript_Lang" = 184013 WHERE "ID" = 2101;
UPDATE "Field" SET "FieldNPCName_Lang" = 12003 WHERE "ID" = 2101;

UPDATE "Type_ItemInven" SET "Name_Lang" = 186001 WHERE "ID" = 1;
UPDATE "Type_ItemInven" SET "Name_Lang" = 186002 WHERE "ID" = 2;
UPDATE "Type_ItemInven" SET "Name_Lang" = 186003 WHERE "ID" = 3;
UPDATE "Type_ItemInven" SET "Name_Lang" = 186004 WHERE "ID" = 4;
UPDATE "Type_ItemInven" SET "Name_Lang" = 186005 WHERE "ID" = 5;

UPDATE "Spell_Aura" SET "OneshotString_Lang" = 610003 WHERE "ID" = 21601;
UPDATE "Spell_Aura" SET "OneshotString_Lang" = 610004 WHERE "ID" = 21801;
UPDATE "Spell_Aura" SET "OneshotString_Lang" = 610005 WHERE "ID" = 22001;
UPDATE "Spell_Aura" SET "OneshotString_Lang" = 610008 WHERE "ID" = 90001;
UPDATE "Spell_Aura" SET "OneshotString_Lang" = 610009 WHERE "ID" = 90002;

UPDATE "Card" SET "CardDefShort_Lang" = 187001 WHERE "ID" = 5001;
UPDATE "Card" SET "CardDefinition_Lang" = 187101 WHERE "ID" = 5001;
UPDATE "Card" SET "CardDefShort_Lang" = 187002 WHERE "ID" = 5002;
UPDATE "Card" SET "CardDefinition_Lang" = 187102 WHERE "ID" = 5002;
UPDATE "Card" SET "CardDefShort_Lang" = 187003 WHERE "ID" = 5003;
UPDATE "Card" SET "CardDefinition_Lang" = 187103 WHERE "ID" = 5003;
UPDATE "Card" SET "CardDefShort_Lang" = 187004 WHERE "ID" = 5101;
UPDATE "Card" SET "CardDefinition_Lang" = 187104 WHERE "ID" = 5101;
UPDATE "Card" SET "CardDefShort_Lang" = 187005 WHERE "ID" = 5102;
UPDATE "Card" SET "CardDefinition_Lang" = 187105 WHERE "ID" = 5102;
UPDATE "Card" SET "CardDefShort_Lang" = 187004 WHERE "ID" = 5201;
UPDATE "Card" SET "CardDefinition_Lang" = 187106 WHERE "ID" = 5201;
UPDATE "Card" SET "CardDefShort_Lang" = 187006 WHERE "ID" = 5202;
UPDATE "Card" SET "CardDefinition_Lang" = 187107 WHERE "ID" = 5202;
UPDATE "Card" SET "CardDefShort_Lang" = 187007 WHERE "ID" = 5301;
UPDATE "Card" SET "CardDefinition_Lang" = 187108 WHERE "ID" = 5301;
UPDATE "Card" SET "CardDefShort_Lang" = 187012 WHERE "ID" = 5302;
UPDATE "Card" SET "CardDefinition_Lang" = 187109 WHERE "ID" = 5302;
UPDATE "Card" SET "CardDefShort_Lang" = 187008 WHERE "ID" = 5401;
UPDATE "Card" SET "CardDefinition_Lang" = 187110 WHERE "ID" = 5401;
UPDATE "Card" SET "CardDefShort_Lang" = 187001 WHERE "ID" = 5011;
UPDATE "Card" SET "CardDefinition_Lang" = 187111 WHERE "ID" = 5011;
UPDATE "Card" SET "CardDefShort_Lang" = 187001 WHERE "ID" = 5012;
UPDATE "Card" SET "CardDefinition_Lang" = 187112 WHERE "ID" = 5012;
UPDATE "Card" SET "CardDefShort_Lang" = 187004 WHERE "ID" = 14001;
UPDATE "Card" SET "CardDefinition_Lang" = 187113 WHERE "ID" = 14001;
UPDATE "Card" SET "CardDefShort_Lang" = 187009 WHERE "ID" = 14002;
UPDATE "Card" SET "CardDefinition_Lang" = 187114 WHERE "ID" = 14002;
UPDATE "Card" SET "CardDefShort_Lang" = 187001 WHERE "ID" = 14003;
UPDATE "Card" SET "CardDefinition_Lang" = 187115 WHERE "ID" = 14003;
UPDATE "Card" SET "CardDefShort_Lang" = 187010 WHERE "ID" = 14004;
UPDATE "Card" SET "CardDefinition_Lang" = 187116 WHERE "ID" = 14004;
UPDATE "Card" SET "CardDefShort_Lang" = 187011 WHERE "ID" = 14005;
UPDATE "Card" SET "CardDefinition_Lang" = 187117 WHERE "ID" = 14005;

UPDATE "Item" SET "Script_Lang" = 188001 WHERE "ID" = 1;
UPDATE "Item" SET "Script_Lang" = 188002 WHERE "ID" = 2;
UPDATE "Item" SET "Script_Lang" = 188003 WHERE "ID" = 3;
UPDATE "Item" SET "Script_Lang" = 188004 WHERE "ID" = 4;
UPDATE "Item" SET "Script_Lang" = 188005 WHERE "ID" = 5;
UPDATE "Item" SET "Script_Lang" = 188006 WHERE "ID" = 6;
UPDATE "Item" SET "Script_Lang" = 188007 WHERE "ID" = 10001;
UPDATE "Item" SET "Script_Lang" = 188008 WHERE "ID" = 10004;
UPDATE "Item" SET "Script_Lang" = 188009 WHERE "ID" = 10005;
UPDATE "Item" SET "Script_Lang" = 188010 WHERE "ID" = 10007;
UPDATE "Item" SET "Script_Lang" = 188011 WHERE "ID" = 10009;
UPDATE "Item" SET "Script_Lang" = 188012 WHERE "ID" = 10010;
UPDATE "Item" SET "Script_Lang" = 188013 WHERE "ID" = 10025;
UPDATE "Item" SET "Script_Lang" = 188014 WHERE "ID" = 14001;
UPDATE "Item" SET "Script_Lang" = 188015 WHERE "ID" = 14002;
UPDATE "Item" SET "Script_Lang" = 188016 WHERE "ID" = 14003;
UPDATE "Item" SET "Script_Lang" = 188017 WHERE "ID" = 14004;
UPDATE "Item" SET "Script_Lang" = 188018 WHERE "ID" = 14011;
UPDATE "Item" SET "Script_Lang" = 188019 WHERE "ID" = 14012;
UPDATE "Item" SET "Script_Lang" = 188020 WHERE "ID" = 14013;
UPDATE "Item" SET "Script_Lang" = 188021 WHERE "ID" = 14021;
UPDATE "Item" SET "Script_Lang" = 188022 WHERE "ID" = 14022;
UPDATE "Item" SET "Script_Lang" = 188023 WHERE "ID" = 14023;
UPDATE "Item" SET "Script_Lang" = 188024 WHERE "ID" = 14024;
UPDATE "Item" SET "Script_Lang" = 188025 WHERE "ID" = 14025;
UPDATE "Item" SET "Script_Lang" = 188026 WHERE "ID" = 14026;
UPDATE "Item" SET "Script_Lang" = 188027 WHERE "ID" = 14027;
UPDATE "Item" SET "Script_Lang" = 188028 WHERE "ID" = 14031;
UPDATE "Item" SET "Script_Lang" = 188029 WHERE "ID" = 14032;
UPDATE "Item" SET "Script_Lang" = 188030 WHERE "ID" = 14033;
UPDATE "Item" SET "Script_Lang" = 188031 WHERE "ID" = 14034;
UPDATE "Item" SET "Script_Lang" = 188032 WHERE "ID" = 14035;
UPDATE "Item" SET "Script_Lang" = 188033 WHERE "ID" = 14041;
UPDATE "Item" SET "Script_Lang" = 188034 WHERE "ID" = 14042;
UPDATE "Item" SET "Script_Lang" = 188035 WHERE "ID" = 14043;
UPDATE "Item" SET "Script_Lang" = 188036 WHERE "ID" = 14101;
UPDATE "Item" SET "Script_Lang" = 188037 WHERE "ID" = 14102;
UPDATE "Item" SET "Script_Lang" = 188038 WHERE "ID" = 14103;
UPDATE "Item" SET "Script_Lang" = 188039 WHERE "ID" = 14201;
UPDATE "Item" SET "Script_Lang" = 188040 WHERE "ID" = 14301;
UPDATE "Item" SET "Script_Lang" = 188041 WHERE "ID" = 14302;
