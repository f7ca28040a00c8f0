// Name tables of the chat and mail enumerations.

#include "masterdata/types/Type_Chat.h"
#include "masterdata/types/Type_ChatEmoticon.h"
#include "masterdata/types/Type_ChatMessage.h"
#include "masterdata/types/Type_Mail.h"
#include "masterdata/types/Type_MailAccount.h"

// Gives generic code one function name for reaching the rows of each chat and mail enum. The
// overload is chosen at compile time from the argument's enum type; the parameter is unnamed, so
// its value has no effect. Each overload keeps its rows in a constant local table and returns a
// view of it, so the functions share no state and can be called in any order. The tables are plain
// lists, so a new enumerator needs its row added by hand.
std::span<const EnumNameEntry> EnumNameEntries(Type_Chat) noexcept {
  // The static keyword keeps the returned view valid: an automatic array would be gone once the
  // function returns, and the span would point at dead storage.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Chat, None),
      G_ENUM_ENTRY(Type_Chat, Normal),
      G_ENUM_ENTRY(Type_Chat, Whisper),
      G_ENUM_ENTRY(Type_Chat, Party),
      G_ENUM_ENTRY(Type_Chat, Guild),
      G_ENUM_ENTRY(Type_Chat, Battle),
      G_ENUM_ENTRY(Type_Chat, System),
      G_ENUM_ENTRY(Type_Chat, User),
      G_ENUM_ENTRY(Type_Chat, Enemy),
      G_ENUM_ENTRY(Type_Chat, Friend),
      G_ENUM_ENTRY(Type_Chat, Spell),
      G_ENUM_ENTRY(Type_Chat, Buff),
      G_ENUM_ENTRY(Type_Chat, Debuff),
      G_ENUM_ENTRY(Type_Chat, Who),
      G_ENUM_ENTRY(Type_Chat, Where),
      G_ENUM_ENTRY(Type_Chat, What),
      G_ENUM_ENTRY(Type_Chat, Notice),
      G_ENUM_ENTRY(Type_Chat, Tip),
      G_ENUM_ENTRY(Type_Chat, Event),
      G_ENUM_ENTRY(Type_Chat, Error),
      G_ENUM_ENTRY(Type_Chat, Max),
  };
  // The array converts to a span whose length comes from the array type, so no count is kept by
  // hand: 21 rows here, from None at index 0 to Max at index 20.
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_ChatEmoticon) noexcept {
  // The row for love starts in lower case, unlike its neighbours; C++ is case-sensitive, so it
  // must follow the enumerator's exact spelling.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_ChatEmoticon, None),
      G_ENUM_ENTRY(Type_ChatEmoticon, Smile),
      G_ENUM_ENTRY(Type_ChatEmoticon, Cry),
      G_ENUM_ENTRY(Type_ChatEmoticon, Shame),
      G_ENUM_ENTRY(Type_ChatEmoticon, Strong),
      G_ENUM_ENTRY(Type_ChatEmoticon, Hope),
      G_ENUM_ENTRY(Type_ChatEmoticon, Wink),
      G_ENUM_ENTRY(Type_ChatEmoticon, Lovely),
      G_ENUM_ENTRY(Type_ChatEmoticon, Surprise),
      G_ENUM_ENTRY(Type_ChatEmoticon, love),
      G_ENUM_ENTRY(Type_ChatEmoticon, Opposition),
      G_ENUM_ENTRY(Type_ChatEmoticon, GoodBye),
      G_ENUM_ENTRY(Type_ChatEmoticon, Curious),
      G_ENUM_ENTRY(Type_ChatEmoticon, Outcry),
      G_ENUM_ENTRY(Type_ChatEmoticon, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_ChatMessage) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_ChatMessage, None),
      G_ENUM_ENTRY(Type_ChatMessage, TipChatMessage),
      G_ENUM_ENTRY(Type_ChatMessage, EventChatMessage),
      G_ENUM_ENTRY(Type_ChatMessage, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_Mail) noexcept {
  // FriendMail also occurs in Type_MailAccount. The type argument of each row keeps the two apart,
  // so a row copied between these tables needs that argument changed.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Mail, None),
      G_ENUM_ENTRY(Type_Mail, Attendance),
      G_ENUM_ENTRY(Type_Mail, AttendanceEvent),
      G_ENUM_ENTRY(Type_Mail, AttendanceGuild),
      G_ENUM_ENTRY(Type_Mail, MailEvent),
      G_ENUM_ENTRY(Type_Mail, CouponReward),
      G_ENUM_ENTRY(Type_Mail, CheckingReward),
      G_ENUM_ENTRY(Type_Mail, ItemInvenLack),
      G_ENUM_ENTRY(Type_Mail, CardInvenLack),
      G_ENUM_ENTRY(Type_Mail, CurrencyInvenLack),
      G_ENUM_ENTRY(Type_Mail, StoreBuyGoods),
      G_ENUM_ENTRY(Type_Mail, FriendMail),
      G_ENUM_ENTRY(Type_Mail, Levelup),
      G_ENUM_ENTRY(Type_Mail, Ranking),
      G_ENUM_ENTRY(Type_Mail, Mission),
      G_ENUM_ENTRY(Type_Mail, MonsterBook),
      G_ENUM_ENTRY(Type_Mail, Train),
      G_ENUM_ENTRY(Type_Mail, StarCount),
      G_ENUM_ENTRY(Type_Mail, StageEnter),
      G_ENUM_ENTRY(Type_Mail, AreaClearReward),
      G_ENUM_ENTRY(Type_Mail, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_MailAccount) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_MailAccount, None),
      G_ENUM_ENTRY(Type_MailAccount, CharacterMail),
      G_ENUM_ENTRY(Type_MailAccount, AccountMail),
      G_ENUM_ENTRY(Type_MailAccount, FriendMail),
      G_ENUM_ENTRY(Type_MailAccount, Max),
  };
  return kEntries;
}
