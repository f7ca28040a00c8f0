-- The game-master characters a party leader may take into a stage while the
-- game masters play (at the evening's hours, or any time in the lost castle):
-- one of each class at every level the sample characters reach, so that each
-- class finds two of the other classes at its own level.
INSERT INTO "System_GmCharacter" ("ID", "CharacterDevName", "CharacterName_Lang", "GmCharacterType", "Job", "Level")
  VALUES
  (1, 'GM_Bram_1', 620001, 1, 1, 1), (2, 'GM_Ila_1', 620002, 1, 2, 1), (3, 'GM_Ren_1', 620003, 1, 3, 1),
  (4, 'GM_Bram_2', 620001, 1, 1, 2), (5, 'GM_Ila_2', 620002, 1, 2, 2), (6, 'GM_Ren_2', 620003, 1, 3, 2),
  (7, 'GM_Bram_3', 620001, 1, 1, 3), (8, 'GM_Ila_3', 620002, 1, 2, 3), (9, 'GM_Ren_3', 620003, 1, 3, 3),
  (10, 'GM_Bram_4', 620001, 1, 1, 4), (11, 'GM_Ila_4', 620002, 1, 2, 4), (12, 'GM_Ren_4', 620003, 1, 3, 4),
  (13, 'GM_Bram_5', 620001, 1, 1, 5), (14, 'GM_Ila_5', 620002, 1, 2, 5), (15, 'GM_Ren_5', 620003, 1, 3, 5),
  (16, 'GM_Bram_6', 620001, 1, 1, 6), (17, 'GM_Ila_6', 620002, 1, 2, 6), (18, 'GM_Ren_6', 620003, 1, 3, 6),
  (19, 'GM_Bram_7', 620001, 1, 1, 7), (20, 'GM_Ila_7', 620002, 1, 2, 7), (21, 'GM_Ren_7', 620003, 1, 3, 7),
  (22, 'GM_Bram_8', 620001, 1, 1, 8), (23, 'GM_Ila_8', 620002, 1, 2, 8), (24, 'GM_Ren_8', 620003, 1, 3, 8),
  (25, 'GM_Bram_9', 620001, 1, 1, 9), (26, 'GM_Ila_9', 620002, 1, 2, 9), (27, 'GM_Ren_9', 620003, 1, 3, 9),
  (28, 'GM_Bram_10', 620001, 1, 1, 10), (29, 'GM_Ila_10', 620002, 1, 2, 10), (30, 'GM_Ren_10', 620003, 1, 3, 10);

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (620001, '수호기사 브람'), (620002, '마법사 일라'), (620003, '그림자 렌');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (620001, 'Bram the Warden'), (620002, 'Ila the Mage'), (620003, 'Ren the Shadow');

-- The patch page's pictures, shown in turn while the bundles download: the
-- places of the sample world, each under its name (the pictures are files of
-- the client's own resources under UI/Map/; a name without one shows the name alone).
INSERT INTO "Loading_Resources" ("ID", "DevName", "Name_Lang", "LoadingOrder", "IntervalTime", "BG_Image") VALUES
  (1, 'StoneDesert', 11001, 1, 3000, ''), (2, 'Underground', 11002, 2, 3000, ''), (3, 'GoblinCave', 11101, 3, 3000, '');
