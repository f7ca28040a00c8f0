#pragma once
// The analytics events of cards: card operations answered by the server
// ("Card"/"Management") and a card played in battle ("Card"/"Use").

#include <string>

class DBC_Card;

class GTapjoyIndicatorCard {
 public:
  GTapjoyIndicatorCard() = delete;
  static constexpr const char* EMPTY = "NULL";

  // `type` is the operation ("카드획득", "카드판매", "마석추출", "신석추출",
  // "카드각성", "카드합성", "카드제작", "강화"); fields not given are "NULL".
  static void Indicate(const std::string& type, const std::string& cardInfo_1 = EMPTY,
                       const std::string& cardInfo_2 = EMPTY, const std::string& option = EMPTY,
                       const std::string& useditem_1 = EMPTY, const std::string& useditem_2 = EMPTY,
                       const std::string& useditem_3 = EMPTY);
  // A card the server confirmed as played in the current battle field; nothing
  // outside the fields that have a mode text.
  static void Use(const DBC_Card& cardMDB);
};
