#pragma once
// Analytics events of the offer-wall SDK, in the game's one text layout. Every
// event has a category, a name, a first parameter, a second parameter and a
// 64-bit value; the second parameter is a parameter text followed by a number
// text:
//   parameter text (Param_Str)  exactly 16 fields, each ended by ";": the items
//                               in order (null: an empty field), "NULL;" for each
//                               missing one; items beyond the 16th are dropped
//   number text (Param_Num)     the items, each ended by ";", at most 9; nothing
//                               for missing ones, "" for none
//   phrase (BuildPhrase)        the items joined by "_"; no list at all: "NULL;"
// Builders of one game area each live in the GTapjoyIndicator* classes; they
// read the game state straight from the managers that own it (the player data
// store, the avatar, the items, the card decks, the stage entry, the arena and
// PvP, the auto play), and master-data rows by id: a missing card or item row
// gives "NULL;" with a warning. Events go out through GTapjoyMgr's SDK client; they are logged
// in the analytics log category. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "masterdata/types/Type_Price.h"

class GTapjoyIndicator {
 public:
  GTapjoyIndicator() = delete;

  // One item of a text form: a text, a number, or null.
  struct Item {
    Item(std::nullptr_t) {}
    Item(const char* text) : value(text ? std::optional<std::string>(text) : std::nullopt) {}
    Item(std::string text) : value(std::move(text)) {}
    Item(std::optional<std::string> text) : value(std::move(text)) {}
    template <class N, class = std::enable_if_t<std::is_arithmetic_v<N>>>
    Item(N number) : value(NumberText(number)) {}
    std::optional<std::string> value;

   private:
    template <class N>
    static std::string NumberText(N n) {
      if constexpr (std::is_same_v<N, bool>) return n ? "True" : "False";
      else return std::to_string(n);
    }
  };
  using Items = std::vector<Item>;

  static constexpr int STR_MAX = 16;
  static constexpr int NUM_MAX = 9;
  static constexpr const char* EMPTY = "NULL;";
  static constexpr const char* SEMICOLUMN = ";";
  static constexpr const char* UNDERLINE = "_";
  static constexpr const char* EMPTY_ONLY = "NULL";
  // The running number of quest-funnel events: 9 when the engine run starts.
  static int32_t& m_QuestHead();
  static constexpr size_t kLongLogLength = 270;

  // ---- sending
  static void TrackEvent(const std::string& category, const std::string& name, int64_t value);
  static void TrackEvent(const std::string& category, const std::string& eventName, const std::string& param1,
                         const std::string& param_str, const std::optional<std::string>& pram_num, int64_t value);
  static void SetUserID(const std::string& id);
  static void SetUserLevel(int32_t lv);
  static void SetUserFriendCount(int32_t friendCount);
  static void SetUserCohortVariable(int32_t variable, const std::string& value);

  // ---- text forms
  static std::string Param1(const std::string& text) { return text; }
  static std::string Param_Str(const Items& items);
  static std::string Param_Num(const Items& items);
  static std::string BuildPhrase(const Items& items);
  static std::string BuildPhrase(std::nullptr_t) { return EMPTY; }
  // The avatar's player id and job: "id_job".
  static std::string GetPlayerIdClass();
  // Combat point, VP, gold, crystal, Dena, medals, 0 and, unless option is -1,
  // option: a number text of 7 or 8 numbers.
  static std::string GetAvatarNUM(int32_t option);
  // "id_rarity_level" of a card row; CardNameStr puts the card's name first.
  static std::string CardStr(int32_t tableId);
  static std::string CardNameStr(int32_t tableId);
  // "name_rarity_lv" of an item row; ItemUseStr: "id_name_count".
  static std::string ItemStr(int32_t tableId, int32_t lv);
  static std::string ItemUseStr(int32_t tableId, int32_t count);
  // The avatar's level in decimal, and the phrase of its player id and job.
  static std::string Level();
  static std::string PlayerPhrase();
  // The development name of the currency; "계급포인트" for 0, "소분류 에러" when
  // the row is missing.
  static std::string CurrencyName(Type_Price category);

  // ---- events
  static void EarnCommodity(Type_Price category, const std::string& path, int32_t amount);
  static void UseCommodity(Type_Price category, const std::string& path, int32_t amount);
  static void UseCommodityAddCharSlot(Type_Price category, const std::string& path, int32_t amount);
  static void GainMilPoint(const std::string& context, int32_t amount);
  static void GainMedal(int32_t amount);
  static void QuestTrackEvent(int32_t index, int64_t value, int32_t limitVal);
};
