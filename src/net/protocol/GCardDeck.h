#pragma once
// A card deck: its id (decks are found by it), the card indexes of its cards
// (CardGuid::CardIndex) and its number.

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

struct GCardDeck {
  std::string Id;
  std::vector<uint32_t> Cards;
  int32_t Index = 0;
};
BOOST_DESCRIBE_STRUCT(GCardDeck, (), (Id, Cards, Index))
