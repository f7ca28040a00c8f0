-- A weapon per class, a potion, and one card per class.

INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang", "Job", "Category", "ItemType", "Rare", "SlotType",
  "RequireLevel", "Level", "PhysicAp", "MagicAp", "BuyGold", "SellGold", "Stackable", "Icon") VALUES
  (14001, 'Old_Sword', 14001, 1, 1, 1, 1, 1, 1, 1, 10, 0, 100, 10, 0, 'Item_Sword_01'),
  (14002, 'Apprentice_Staff', 14002, 2, 1, 1, 1, 1, 1, 1, 0, 10, 100, 10, 0, 'Item_Staff_01'),
  (14003, 'Dagger', 14003, 3, 1, 1, 1, 1, 1, 1, 9, 0, 100, 10, 0, 'Item_Dagger_01'),
  (14004, 'Healing_Potion', 14004, 0, 5, 18, 1, 0, 1, 1, 0, 0, 20, 2, 99, 'Item_Potion_01');

INSERT INTO "Card" ("ID", "CardDevName", "CardName_Lang", "GroupId", "Job", "CardRare", "CardLevel", "CardFaction",
  "ConsumeMP", "SellGold", "CardScore", "IconName") VALUES
  (5001, 'Smash', 15001, 5001, 1, 1, 1, 2, 10, 10, 1, 'Card_Smash'),
  (5002, 'Fireball', 15002, 5002, 2, 1, 1, 1, 12, 10, 1, 'Card_Fireball'),
  (5003, 'Shadow_Slash', 15003, 5003, 3, 1, 1, 7, 8, 10, 1, 'Card_ShadowSlash');
