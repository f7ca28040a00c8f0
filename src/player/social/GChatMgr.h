#pragma once
// GChatMgr: the chat model. One log of the chat lines received or made on the
// device (the newest 500 are kept), the view the player chose (which channels
// the chat windows show), a new-line flag per player channel that drives the
// chat badge, the last whisper target, the colours of battle lines, and the
// sending of the player's own text (masked by the chat word filter, except
// whispers). The sender's own line enters the log only when the server
// delivers it back.
//
// Text written by other players is kept as received; whoever composes it into
// coloured lines escapes it first (EscapeMarkup), as the chat block and the
// player's speech balloon do.
//
// Lifetime: a plain singleton created on first use; creation caches the
// colours and emoticons, clears the flags, shows the Normal view and starts
// the chat tips (GChatTipSystem). Destruction stops the tips; the next use
// starts with an empty log. Callbacks run only when someone subscribed.
// Main thread only.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "engine/Delegate.h"
#include "masterdata/types/Type_Chat.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/social/GChatRefresh.h"

class DBC_Type_ChatEmoticon;
struct DamageInfo;

enum class GChatBattleType : int32_t { Mine = 0, Monster = 1 };

class GChatMgr : public GSingletoneByClass<GChatMgr> {
 public:
  static constexpr size_t kMaxLogLines = 500;

  void OnCreateInstance() override;
  void OnDestroyInstance() override;

  // Sends the player's line in the current view.
  void OnSend(const std::string& text);
  // Takes a received or generated line into the log.
  void OnChatMessage(const NDChatReponse& line);
  // A battle damage line (GChat_Battle) of the damage's spell, unless the
  // spell is a normal attack or has no row.
  void OnBattleMessage(GChatBattleType type, const DamageInfo& damage);
  void OnBattleAuraMessage(int32_t spellId, int32_t auraId);

  void SetChatShowType(Type_Chat t);
  Type_Chat GetChatShowType() const { return m_ChatShowType; }
  // true: remembers the view and shows Battle; false: back to the remembered view.
  void SetBattleMode(bool entrance);

  // The lines the current view shows, in log order.
  std::vector<NDChatReponse> GetMessage() const;
  // The last `count` lines of GetMessage, newest first, without copying them:
  // valid until the next line arrives.
  std::vector<const NDChatReponse*> GetLastMessages(size_t count) const;
  std::optional<NDChatReponse> GetMessageLastOne() const;
  int32_t GetMessageLogCount() const { return static_cast<int32_t>(m_MessageLog.size()); }
  bool IsCurrentFilterTypeMessage() const;
  bool CheckFilterMessageType(Type_Chat t) const;

  void SetNewMark(Type_Chat t);
  bool GetNewMark(Type_Chat t) const;
  // Some channel has a line not seen yet.
  bool GetHudNewMark() const;

  std::string GetFontColor(Type_Chat t) const;
  const std::vector<const DBC_Type_ChatEmoticon*>& GetCacheEmotionDB() const { return CacheEmoticonText; }

  void AddEvent(engine::Action callback) { OnCompleteEvent.Add(std::move(callback)); }
  void RemoveEvent(const engine::Action& callback) { OnCompleteEvent.Remove(callback); }
  void OnEvent() const { OnCompleteEvent.Invoke(); }
  void AddRefreshEvent(engine::Action callback) { m_ChatRefresh.AddRefreshAction(std::move(callback)); }
  void RemoveRefreshEvent(const engine::Action& callback) { m_ChatRefresh.RemoveRefreshAction(callback); }

  // Text with its colour markup made inert: every "[" is followed by a
  // zero-width space, so no tag of the player's text is read as one.
  static std::string EscapeMarkup(std::string_view text);

  std::string m_WhisperTargetName;

 private:
  friend class GSingletoneByClass<GChatMgr>;
  GChatMgr() = default;
  void CacheFontColor();
  void Receive(const NDChatReponse& line);

  engine::MulticastDelegate<void()> OnCompleteEvent;
  std::deque<NDChatReponse> m_MessageLog;
  std::map<Type_Chat, bool> m_ChatFilterType;
  std::map<Type_Chat, bool> m_ChatNewFlag;
  Type_Chat m_ChatShowType = Type_Chat::Normal;
  Type_Chat m_PrevChatShowType = Type_Chat::Normal;
  GChatRefresh m_ChatRefresh;
  std::string UserColor, PartyColor, EnemyColor, SpellColor, BuffColor, DeBuffColor;
  std::vector<const DBC_Type_ChatEmoticon*> CacheEmoticonText;
};
