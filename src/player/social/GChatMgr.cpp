/*
 * Received lines and composed battle lines all pass through Receive, which flags the channel,
 * appends to the log and runs the callbacks. The view is a filter applied on reading, so changing
 * it hides or reveals stored lines without touching the log. SetChatShowType is the one place that
 * changes the view, and it rebuilds the filter and clears the flags of the channels it shows.
 * OnSend only hands text to the server and logs nothing itself.
 */
#include "player/social/GChatMgr.h"

#include "combat/spells/DamageInfo.h"
#include "player/GDataWindows.h"
#include "player/GUtil_Content.h"
#include "masterdata/enumtables/DBC_Type_Chat.h"
#include "masterdata/enumtables/DBC_Type_ChatEmoticon.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/tables/DBC_Spell_Aura.h"
#include "net/GTCPSender.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/social/GChatTipSystem.h"
#include "player/social/GChat_Battle.h"
#include "player/social/GChat_BattleAura.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GPlayer.h"

namespace {


// Called after a flag has changed, so that the badge is worked out from the new values.
void NotifyBadge() {
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnModifyData(NewMarkType::Chat);
}

}  // namespace

void GChatMgr::OnCreateInstance() {
  CacheFontColor();
  m_ChatNewFlag.clear();
  // Only these channels can carry a flag, because SetNewMark and SetChatShowType change existing
  // entries and add none. Tip and Event lines therefore never raise the badge.
  for (Type_Chat t : {Type_Chat::Normal, Type_Chat::Whisper, Type_Chat::Party, Type_Chat::Guild, Type_Chat::Battle,
                      Type_Chat::System})
    m_ChatNewFlag[t] = false;
  // The filter map is empty until this call, and an empty filter shows no line at all.
  SetChatShowType(Type_Chat::Normal);
  if (GChatTipSystem* tips = GChatTipSystem::Get()) {
    tips->InitTipMessage();
    tips->InitEventMessage();
  }
}

void GChatMgr::OnDestroyInstance() {
  if (GChatTipSystem::IsSafe()) GChatTipSystem::Get()->Dispose();
  OnCompleteEvent.Clear();
  GSingletoneByClass<GChatMgr>::OnDestroyInstance();
}

// A channel without a row falls back to white. The colours are copied once, so later reads do not
// go to the table.
void GChatMgr::CacheFontColor() {
  auto color = [](Type_Chat t) {
    const DBC_Type_Chat* row = DBC_Type_Chat::GetById(t);
    return row ? row->Color : std::string("FFFFFF");
  };
  UserColor = color(Type_Chat::User);
  PartyColor = color(Type_Chat::Who);
  EnemyColor = color(Type_Chat::Enemy);
  SpellColor = color(Type_Chat::Spell);
  BuffColor = color(Type_Chat::Buff);
  DeBuffColor = color(Type_Chat::Debuff);
  CacheEmoticonText = DBC_Type_ChatEmoticon::Select();
}

std::string GChatMgr::GetFontColor(Type_Chat t) const {
  switch (t) {
    case Type_Chat::User: return UserColor;
    case Type_Chat::Who: return PartyColor;
    case Type_Chat::Enemy: return EnemyColor;
    case Type_Chat::Spell: return SpellColor;
    case Type_Chat::Buff: return BuffColor;
    case Type_Chat::Debuff: return DeBuffColor;
    default: return "[FFFFFF]";
  }
}

// ---------------------------------------------------------------- views and flags

void GChatMgr::SetChatShowType(Type_Chat t) {
  m_ChatShowType = t;
  // Four channels start hidden and four are always shown; the switch then opens those of the view.
  // Party view shows Party, Whisper, System, Tip and Event, Normal view shows all eight, and
  // Whisper view keeps just the four that are always on.
  m_ChatFilterType.clear();
  for (Type_Chat c : {Type_Chat::Normal, Type_Chat::Party, Type_Chat::Guild, Type_Chat::Battle})
    m_ChatFilterType[c] = false;
  for (Type_Chat c : {Type_Chat::Whisper, Type_Chat::System, Type_Chat::Tip, Type_Chat::Event})
    m_ChatFilterType[c] = true;
  switch (t) {
    case Type_Chat::Normal:
      for (Type_Chat c : {Type_Chat::Normal, Type_Chat::Party, Type_Chat::Guild, Type_Chat::Battle})
        m_ChatFilterType[c] = true;
      break;
    case Type_Chat::Party: m_ChatFilterType[Type_Chat::Party] = true; break;
    case Type_Chat::Guild: m_ChatFilterType[Type_Chat::Guild] = true; break;
    case Type_Chat::Battle:
      m_ChatFilterType[Type_Chat::Battle] = true;
      m_ChatFilterType[Type_Chat::Party] = true;
      break;
    default: break;
  }
  // Clears the flag of every channel now shown, not just that of the chosen view: switching to
  // Battle also clears Party, Whisper and System.
  for (auto& [channel, shown] : m_ChatFilterType)
    if (shown)
      if (auto flag = m_ChatNewFlag.find(channel); flag != m_ChatNewFlag.end()) flag->second = false;
  NotifyBadge();
  // The callbacks come last, so a window that reads GetMessage from one already gets the new view.
  OnCompleteEvent.Invoke();
  m_ChatRefresh.RefreshChat();
}

// Calls have to come in pairs. A second true in a row would remember Battle itself as the view to
// return to.
void GChatMgr::SetBattleMode(bool entrance) {
  if (entrance) {
    m_PrevChatShowType = m_ChatShowType;
    SetChatShowType(Type_Chat::Battle);
  } else {
    SetChatShowType(m_PrevChatShowType);
  }
}

bool GChatMgr::CheckFilterMessageType(Type_Chat t) const {
  auto it = m_ChatFilterType.find(t);
  return it != m_ChatFilterType.end() && it->second;
}

std::vector<NDChatReponse> GChatMgr::GetMessage() const {
  std::vector<NDChatReponse> out;
  for (const NDChatReponse& line : m_MessageLog)
    if (CheckFilterMessageType(static_cast<Type_Chat>(line.ChatType))) out.push_back(line);
  return out;
}

// Walks back from the newest line and stops at the count, so older lines are looked at only when
// hidden ones lie in between. The pointers lead into the log, whose oldest line is destroyed when
// Receive trims it.
std::vector<const NDChatReponse*> GChatMgr::GetLastMessages(size_t count) const {
  std::vector<const NDChatReponse*> out;
  out.reserve(count);
  for (auto it = m_MessageLog.rbegin(); it != m_MessageLog.rend() && out.size() < count; ++it)
    if (CheckFilterMessageType(static_cast<Type_Chat>(it->ChatType))) out.push_back(&*it);
  return out;
}

// Ignores the view; IsCurrentFilterTypeMessage tells whether this same line is shown.
std::optional<NDChatReponse> GChatMgr::GetMessageLastOne() const {
  if (m_MessageLog.empty()) return std::nullopt;
  return m_MessageLog.back();
}

bool GChatMgr::IsCurrentFilterTypeMessage() const {
  return !m_MessageLog.empty() && CheckFilterMessageType(static_cast<Type_Chat>(m_MessageLog.back().ChatType));
}

void GChatMgr::SetNewMark(Type_Chat t) {
  auto flag = m_ChatNewFlag.find(t);
  if (flag == m_ChatNewFlag.end()) return;
  flag->second = true;
  // Only the view's own channel counts as seen, and only while the chat is visible. A Party line
  // arriving in Normal view is displayed but keeps its flag until the view is set again.
  if (t == m_ChatShowType && GDataWindows::Get().IsChatVisible()) flag->second = false;
  NotifyBadge();
}

bool GChatMgr::GetNewMark(Type_Chat t) const {
  auto flag = m_ChatNewFlag.find(t);
  return flag != m_ChatNewFlag.end() && flag->second;
}

bool GChatMgr::GetHudNewMark() const {
  for (const auto& [channel, set] : m_ChatNewFlag)
    if (set) return true;
  return false;
}

// ---------------------------------------------------------------- sending and receiving

void GChatMgr::OnSend(const std::string& text) {
  if (text.empty()) return;
  // Text cannot be sent to Battle or System, so the view itself moves to Normal first, with all
  // its callbacks, and the line goes out as Normal.
  if (m_ChatShowType == Type_Chat::Battle || m_ChatShowType == Type_Chat::System) SetChatShowType(Type_Chat::Normal);
  if (m_ChatShowType == Type_Chat::Whisper) {
    // A whisper is typed as target/message and split at the first slash: "name/a/b" sends "a/b" to
    // "name". Without a slash nothing is sent and the last target stays.
    const size_t slash = text.find('/');
    if (slash == std::string::npos) return;
    m_WhisperTargetName = text.substr(0, slash);
    GTCPSender::ChatWhisper(m_WhisperTargetName, text.substr(slash + 1));
    return;
  }
  GTCPSender::ChatSend(m_ChatShowType, GUtil::ChatFilter(text));
}

void GChatMgr::Receive(const NDChatReponse& line) {
  SetNewMark(static_cast<Type_Chat>(line.ChatType));
  // Appends before trimming, so the 501st line pushes out the oldest one. Callbacks run after both
  // and find the new line in the log.
  m_MessageLog.push_back(line);
  while (m_MessageLog.size() > kMaxLogLines) m_MessageLog.pop_front();
  OnCompleteEvent.Invoke();
}

void GChatMgr::OnChatMessage(const NDChatReponse& line) {
  Receive(line);
  // The balloon is for Normal lines whose sender is currently a known player object. For any other
  // sender the line is just logged.
  if (static_cast<Type_Chat>(line.ChatType) == Type_Chat::Normal)
    if (GObjectMgr* objects = GObjectMgr::Get())
      if (auto* player = dynamic_cast<GPlayer*>(objects->Find(line.ChattterId))) player->CreateHeadUpChatBalloon(line);
}

void GChatMgr::OnBattleMessage(GChatBattleType type, const DamageInfo& damage) {
  const DBC_Spell* spell = DBC_Spell::GetById(damage.packet.SpellId);
  // Normal attacks are dropped here, before a line is composed, and so never reach the log or the
  // flags.
  if (!spell || spell->NormalAttack) return;
  const NDChatReponse line = GChat_Battle::OnBattleMessage(type, damage);
  if (!line.Message.empty()) Receive(line);
}

void GChatMgr::OnBattleAuraMessage(int32_t spellId, int32_t auraId) {
  const DBC_Spell* spell = DBC_Spell::GetById(spellId);
  const DBC_Spell_Aura* aura = DBC_Spell_Aura::GetById(auraId);
  // The spell must have its first connecting aura set; the other conditions are that both rows
  // exist. An empty composed message is then dropped as well.
  if (!spell || spell->ConnectingAura01 == 0 || !aura) return;
  const NDChatReponse line = GChat_BattleAura::OnBattleAuraMessage(*spell, *aura);
  if (!line.Message.empty()) Receive(line);
}

// Working byte by byte is fine for UTF-8, since the byte of "[" never occurs inside a multi-byte
// character. Each "[" adds three bytes, so "[b]" grows from 3 to 6. Applying it twice inserts a
// second space, so escape once, when the line is composed.
std::string GChatMgr::EscapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '[') out += "\xE2\x80\x8B";  // U+200B
  }
  return out;
}
