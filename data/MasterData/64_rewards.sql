-- What the level-up result shows for the next level of each class: potions,
-- and an enchant stone every fifth level.
INSERT INTO "Reward_PlayerLevel" ("ID", "Job", "Level", "Item01", "Count01", "Item02", "Count02", "Item03", "Count03",
  "Item04", "Count04", "Card05", "Card06") VALUES
  (1, 1, 2, 14004, 2, 0, 0, 0, 0, 0, 0, 0, 0), (2, 1, 3, 14004, 3, 0, 0, 0, 0, 0, 0, 0, 0), (3, 1, 4, 14004, 4, 0, 0, 0, 0, 0, 0, 0, 0),
  (4, 1, 5, 14004, 5, 14101, 1, 0, 0, 0, 0, 0, 0), (5, 1, 6, 14004, 6, 0, 0, 0, 0, 0, 0, 0, 0), (6, 1, 7, 14004, 7, 0, 0, 0, 0, 0, 0, 0, 0),
  (7, 1, 8, 14004, 8, 0, 0, 0, 0, 0, 0, 0, 0), (8, 1, 9, 14004, 9, 0, 0, 0, 0, 0, 0, 0, 0), (9, 1, 10, 14004, 10, 14101, 1, 0, 0, 0, 0, 0, 0),
  (10, 2, 2, 14004, 2, 0, 0, 0, 0, 0, 0, 0, 0), (11, 2, 3, 14004, 3, 0, 0, 0, 0, 0, 0, 0, 0), (12, 2, 4, 14004, 4, 0, 0, 0, 0, 0, 0, 0, 0),
  (13, 2, 5, 14004, 5, 14101, 1, 0, 0, 0, 0, 0, 0), (14, 2, 6, 14004, 6, 0, 0, 0, 0, 0, 0, 0, 0), (15, 2, 7, 14004, 7, 0, 0, 0, 0, 0, 0, 0, 0),
  (16, 2, 8, 14004, 8, 0, 0, 0, 0, 0, 0, 0, 0), (17, 2, 9, 14004, 9, 0, 0, 0, 0, 0, 0, 0, 0), (18, 2, 10, 14004, 10, 14101, 1, 0, 0, 0, 0, 0, 0),
  (19, 3, 2, 14004, 2, 0, 0, 0, 0, 0, 0, 0, 0), (20, 3, 3, 14004, 3, 0, 0, 0, 0, 0, 0, 0, 0), (21, 3, 4, 14004, 4, 0, 0, 0, 0, 0, 0, 0, 0),
  (22, 3, 5, 14004, 5, 14101, 1, 0, 0, 0, 0, 0, 0), (23, 3, 6, 14004, 6, 0, 0, 0, 0, 0, 0, 0, 0), (24, 3, 7, 14004, 7, 0, 0, 0, 0, 0, 0, 0, 0),
  (25, 3, 8, 14004, 8, 0, 0, 0, 0, 0, 0, 0, 0), (26, 3, 9, 14004, 9, 0, 0, 0, 0, 0, 0, 0, 0), (27, 3, 10, 14004, 10, 14101, 1, 0, 0, 0, 0, 0, 0);

-- The arena's entry rewards (after 1, 3 and 5 entries of the day): potions,
-- then an enchant stone, then spirit dust, the same for every class.
UPDATE "Reward_ArenaEntry" SET "RewardItem_Warrior" = 14004, "ItemCount_Warrior" = 3, "RewardItem_Magician" = 14004,
  "ItemCount_Magician" = 3, "RewardItem_Assassin" = 14004, "ItemCount_Assassin" = 3 WHERE "ID" = 1;
UPDATE "Reward_ArenaEntry" SET "RewardItem_Warrior" = 14101, "ItemCount_Warrior" = 1, "RewardItem_Magician" = 14101,
  "ItemCount_Magician" = 1, "RewardItem_Assassin" = 14101, "ItemCount_Assassin" = 1 WHERE "ID" = 2;
UPDATE "Reward_ArenaEntry" SET "RewardItem_Warrior" = 14102, "ItemCount_Warrior" = 2, "RewardItem_Magician" = 14102,
  "ItemCount_Magician" = 2, "RewardItem_Assassin" = 14102, "ItemCount_Assassin" = 2 WHERE "ID" = 3;
