// The social area of the stand-in world (see StandInSocial.h).
//
//   MAIL_EXIST_PLAYER (a name)        -> MAIL_EXIST_PLAYER (isExist)
//   MAIL_SEND (name, text)            -> MAIL_SEND (the mail's id, the free mails used); the
//                                        scripted player answers with a mail carrying gold
//   MAIL_SEND_GUILDMEMEBER (text)     -> MAIL_SEND_GUILDMEMEBER (the mails' ids), master and vice only
//   MAIL_LIST                         -> MAIL_LIST
//   MAIL_MARK_READ, MAIL_DELETE       -> the same with the mail's id (a mail whose attachment
//                                        waits is not deleted)
//   MAIL_TAKE_ITEM                    -> MAIL_TAKE_ITEM, UPDATE_OBJECT (the avatar's gold)
//   MSN_LIST, MSN_READY_TO_ACCEPT, MSN_READY_TO_REQUEST, MSN_SUGGEST, MSN_FIND
//                                     -> the lists (friends, requests received and sent, players
//                                        to befriend, a player by name)
//   MSN_REQUEST, MSN_ACCEPT, MSN_DECLINE, MSN_CANCEL, MSN_DELETE
//                                     -> bare answers; the scripted player accepts at once
//   MSN_GIVE_MEDAL, MSN_TAKE_MEDAL    -> the answer, UPDATE_OBJECT (the avatar's medals)
//   PLAYER_DETAIL (an object id)      -> PLAYER_DETAIL (the scripted player's, or a character's of
//                                        the world, with the items it wears and its attack, defence
//                                        and combat points)
//   RANK_COMBAT, RANK_TRAIN, RANK_RAID, RANK_ARENA, RANK_FAME
//                                     -> the ranking of the content with the player's own place
//   GUILD_CREATE                      -> UPDATE_OBJECT (the avatar's guild, grade and gold), or
//                                        GUILD_CREATE with the refusal
//   GUILD_INFO, GUILD_QUERY, GUILD_FIND, GUILD_MOD_INFO
//   CHAT_MESSAGE                      -> the line back on its channel (a whisper to a name
//                                        nobody has: Chat_NoExistPlayer)
//   GROUP_INVITE (the scripted player)-> GROUP_INVITE_ACCEPT, GROUP_UPDATE
//   GROUP_LEAVE, GROUP_DESTROY        -> GROUP_DESTROY
//   MILITARY_GROW (an ability)        -> MILITARY_GROW, UPDATE_OBJECT (the avatar's military values)
//   PVP_SOCIAL_SUGGEST, PVP_SOCIAL_FRIEND, PVP_SOCIAL_SEARCH
//                                     -> the duel lists (the scripted player; a friend only among the
//                                        friends; a name of the own account: Msn_IsMyAccountChar)
//   PVP_REQUEST (the scripted player) -> PVP_REQUEST (no record: the proposer waits), then
//                                        PVP_REQUEST_DECLINE (her refusal; at once: a road runs the
//                                        client's clock ahead of the wall clock, and the proposer's wait
//                                        would end before a pause of the server's did)

#include "StandInSocial.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <map>
#include <stdexcept>
#include <string_view>

#include <boost/json.hpp>

#include "StandInWorld.h"
#include "WorldReplies.h"
#include "core/Utf16.h"
#include "engine/File.h"
#include "net/protocol/ErrorCode.h"
#include "core/codec/GDateTime.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ModelEnums.h"
#include "net/protocol/ObjectGuid.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/records/GuildMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/SocialMessages.h"

namespace standins {

namespace {

namespace json = boost::json;
using testsupport::ServerFrame;
using testsupport::ServerReply;
using Replies = std::vector<ServerReply>;

// The kind a saved mail takes in FromJson when its record names none.
constexpr int32_t kMailFromPlayer = 11;
// Grades as the handlers test them: the guild's details change for grade 1 alone, and the letter
// to the guild is refused to grade 3 alone. A grade 2 therefore may write to the guild but not
// change it.
constexpr int32_t kGuildMaster = 1, kGuildMember = 3;
constexpr int32_t kChatWhisper = 2;

// Wall-clock time, because the values made from it (mail expiry, day numbers) are saved and
// compared again after a restart. A steady clock would have no meaning across runs.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}
// Whole days since 1970 in UTC, so the day turns at midnight UTC and not at local midnight:
// 90,000,000 ms divided by 86,400,000 gives day 1. Stored day fields hold this number, and 0 in
// them serves as "not yet".
int32_t Today() { return static_cast<int32_t>(NowMs() / (24LL * 60 * 60 * 1000)); }

// An absent key gives the fallback, but a key that is present with a value of the wrong type still
// throws. Callers must therefore run inside a try block, as both readers here do.
template <class T>
T Get(const json::object& o, const char* key, T fallback) {
  const json::value* v = o.if_contains(key);
  return v ? json::value_to<T>(*v) : fallback;
}
// Goes through to_number so that a coordinate written as a whole number, such as 12, reads as well
// as 12.5. An absent key is 0, and a value that is no number throws.
float GetFloat(const json::object& o, const char* key) {
  const json::value* v = o.if_contains(key);
  return v ? static_cast<float>(v->to_number<double>()) : 0.0f;
}

// Ids and IdsOf are a pair for saving and reading id lists. A missing key reads as the empty list,
// so such a list is optional in the file.
json::array Ids(const std::vector<uint32_t>& ids) { return json::array(ids.begin(), ids.end()); }
std::vector<uint32_t> IdsOf(const json::object& o, const char* key) {
  const json::value* v = o.if_contains(key);
  return v ? json::value_to<std::vector<uint32_t>>(*v) : std::vector<uint32_t>{};
}

// UPDATE_OBJECT of the avatar's properties (name -> value).
// A refusal that carries a body, for the answers whose handler reads the body before the code.
template <class T>
ServerReply RefuseWith(OperationCode op, ErrorCode code, const T& record) {
  // GUILD_QUERY passes an empty record here, and GUILD_FIND passes the keyword with an empty list,
  // so the body parses although the code is a refusal.
  return {Op(op), Code(code), protojson::Write(record)};
}

// The military abilities in the answer's order, by Type_Ability value (Strength 1,
// Intelligence 2, Vitality 3, Wisdom 4, Concentration 5); -1 for another value.
int AbilityIndex(int32_t ability) {
  // The result indexes milAbilities, and the updates of the avatar name the same positions: 0
  // strength, 1 vitality, 2 wisdom, 3 concentration, 4 intelligence. Ability 2 therefore lands at
  // index 4, not 1. A change of this order must be made in militaryUpdate, in the LOAD_FIELD_OK
  // handler and for saved files too.
  switch (ability) {
    case 1: return 0;
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    case 2: return 4;
    default: return -1;
  }
}

// A guild name: 2 to 8 UTF-16 units, no blank at either end and none alone.
bool UsableGuildName(const std::string& name) {
  // Counted in UTF-16 units and not in bytes: a name of eight Hangul syllables is 24 bytes of
  // UTF-8 but 8 units, and passes.
  const size_t units = Utf16Length(name);
  if (units < 2 || units > 8) return false;
  // The search covers the whole name, so a blank in the middle refuses it too: "Red Fox" has 7
  // units and is still not usable.
  return name.find_first_of(" \t\r\n") == std::string::npos;
}

// The character's gold, which mail, guilds and the shop share.
int32_t& Gold(WorldCharacter& c) { return c.gold; }

}  // namespace

// Writes the two id counters, the characters' records and the guilds. Parties are left out, so
// they last no longer than the running world. The key names must stay the same as those FromJson
// reads.
json::value SocialState::ToJson() const {
  json::array chars;
  // The player id is the map's key and not part of the record, so it is written beside the
  // record's fields and becomes the key again on reading.
  for (const auto& [id, c] : characters) {
    json::array mails;
    for (const SocialMail& m : c.mails)
      mails.push_back({{"id", m.id}, {"mailType", m.mailType}, {"itemId", m.itemId}, {"itemCount", m.itemCount},
                       {"gold", m.gold}, {"taken", m.taken}, {"read", m.read}, {"body", m.body},
                       {"senderName", m.senderName}, {"senderJob", m.senderJob}, {"expireAtMs", m.expireAtMs}});
    json::array friends;
    for (const SocialFriend& f : c.friends)
      friends.push_back({{"playerId", f.playerId}, {"medalSentDay", f.medalSentDay}, {"medalWaiting", f.medalWaiting}});
    chars.push_back({{"playerId", id}, {"mails", mails}, {"mailDay", c.mailDay}, {"freeMailsUsed", c.freeMailsUsed},
                     {"freeGuildMailsUsed", c.freeGuildMailsUsed}, {"friends", friends},
                     {"requestsSent", Ids(c.requestsSent)}, {"requestsReceived", Ids(c.requestsReceived)},
                     {"medal", c.medal}, {"guildId", c.guildId}, {"guildGrade", c.guildGrade},
                     {"milGrade", c.milGrade}, {"milPoint", c.milPoint},
                     {"milAbilities", json::array(c.milAbilities.begin(), c.milAbilities.end())}});
  }
  // Guilds keep their own id, so the map's key need not be written separately.
  json::array guildList;
  for (const auto& [id, g] : guilds)
    guildList.push_back({{"id", g.id}, {"name", g.name}, {"emblem", g.emblem}, {"freeJoin", g.freeJoin},
                         {"comment", g.comment}, {"level", g.level}, {"members", Ids(g.members)}});
  return json::object{{"nextMailId", nextMailId}, {"nextGuildId", nextGuildId}, {"characters", chars},
                      {"guilds", guildList}};
}

// Reads all or nothing: on failure it returns false, describes the reason in error if the caller
// gave one, and leaves out as it was. Keys read with at() must be there; those read with Get or
// IdsOf may be absent.
bool SocialState::FromJson(const json::value& v, SocialState& out, std::string* error) {
  try {
    // Everything is gathered in a local state, so an exception halfway through cannot leave the
    // caller with half of the characters.
    SocialState s;
    const json::object& root = v.as_object();
    s.nextMailId = json::value_to<int64_t>(root.at("nextMailId"));
    s.nextGuildId = json::value_to<uint32_t>(root.at("nextGuildId"));
    for (const auto& cv : root.at("characters").as_array()) {
      const json::object& co = cv.as_object();
      SocialCharacter c;
      for (const auto& mv : co.at("mails").as_array()) {
        const json::object& mo = mv.as_object();
        SocialMail m;
        m.id = json::value_to<int64_t>(mo.at("id"));
        m.mailType = Get<int32_t>(mo, "mailType", kMailFromPlayer);
        m.itemId = Get<int32_t>(mo, "itemId", 0);
        m.itemCount = Get<int32_t>(mo, "itemCount", 0);
        m.gold = Get<int32_t>(mo, "gold", 0);
        m.taken = Get<bool>(mo, "taken", false);
        m.read = Get<bool>(mo, "read", false);
        m.body = Get<std::string>(mo, "body", "");
        m.senderName = Get<std::string>(mo, "senderName", "");
        m.senderJob = Get<int32_t>(mo, "senderJob", 0);
        m.expireAtMs = Get<int64_t>(mo, "expireAtMs", 0);
        // Keeps the counter above the ids in use, even if the file's counter lags: a stored 5 with
        // a mail of id 9 becomes 10. Without it a new mail could share an id with an old one, and
        // findMail would return whichever comes first.
        s.nextMailId = std::max(s.nextMailId, m.id + 1);
        c.mails.push_back(std::move(m));
      }
      c.mailDay = Get<int32_t>(co, "mailDay", 0);
      c.freeMailsUsed = Get<int32_t>(co, "freeMailsUsed", 0);
      c.freeGuildMailsUsed = Get<int32_t>(co, "freeGuildMailsUsed", 0);
      // The friends list itself is required, though it may be empty; within an entry only the
      // player id is.
      for (const auto& fv : co.at("friends").as_array()) {
        const json::object& fo = fv.as_object();
        c.friends.push_back({json::value_to<uint32_t>(fo.at("playerId")), Get<int32_t>(fo, "medalSentDay", 0),
                             Get<bool>(fo, "medalWaiting", false)});
      }
      c.requestsSent = IdsOf(co, "requestsSent");
      c.requestsReceived = IdsOf(co, "requestsReceived");
      c.medal = Get<int32_t>(co, "medal", 0);
      c.guildId = Get<uint32_t>(co, "guildId", 0);
      c.guildGrade = Get<int32_t>(co, "guildGrade", 0);
      c.milGrade = Get<int32_t>(co, "milGrade", 0);
      c.milPoint = Get<int32_t>(co, "milPoint", 0);
      // Copies as many values as both sides have. A shorter list leaves the remaining abilities at
      // their starting value, and a longer one has its extra values dropped instead of writing
      // past the end.
      if (const auto* a = co.if_contains("milAbilities")) {
        const auto values = json::value_to<std::vector<int32_t>>(*a);
        for (size_t i = 0; i < values.size() && i < c.milAbilities.size(); ++i) c.milAbilities[i] = values[i];
      }
      // If two records carry the same player id, the later one replaces the earlier.
      s.characters[json::value_to<uint32_t>(co.at("playerId"))] = std::move(c);
    }
    for (const auto& gv : root.at("guilds").as_array()) {
      const json::object& go = gv.as_object();
      SocialGuild g;
      g.id = json::value_to<uint32_t>(go.at("id"));
      g.name = json::value_to<std::string>(go.at("name"));
      g.emblem = Get<int32_t>(go, "emblem", 0);
      g.freeJoin = Get<bool>(go, "freeJoin", false);
      g.comment = Get<std::string>(go, "comment", "");
      g.level = Get<int32_t>(go, "level", 1);
      g.members = IdsOf(go, "members");
      // The same guard as for mails: a new guild must not take the id of one read here, since
      // storing it under that id would overwrite the old guild.
      s.nextGuildId = std::max(s.nextGuildId, g.id + 1);
      s.guilds[g.id] = std::move(g);
    }
    // Reached only when the whole document has been read, so this is the single point where the
    // caller's state changes.
    out = std::move(s);
  } catch (const std::exception& e) {
    if (error) *error = std::string("social: ") + e.what();
    return false;
  }
  return true;
}

namespace {

// The scripted player's worn items ("equipItems": [{"tableId": ID, "level": N}]):
// kinds of the world that its class wears, one a slot, at a level the
// reinforcement reaches. Each is an item of its own bag slot, worn in the first set.
std::vector<WorldItem> ReadWornItems(const json::value& v, const ItemRules& rules, int32_t job) {
  // Throws a runtime_error on the first item that breaks a rule. The caller's catch turns it into
  // the error text with the file's name in front.
  std::vector<WorldItem> out;
  // Remembers the kind as well as the slot, so that the message about a slot used twice can name
  // the item that holds it.
  std::map<int32_t, int32_t> bySlot;  // equipment slot -> the kind worn there
  for (const json::value& iv : v.as_array()) {
    const json::object& io = iv.as_object();
    if (!io.contains("tableId")) throw std::runtime_error("a worn item of the player needs a tableId");
    WorldItem i;
    i.tableId = json::value_to<int32_t>(io.at("tableId"));
    i.level = Get<int32_t>(io, "level", 0);
    const std::string what = "the player's worn item " + std::to_string(i.tableId);
    const ItemRow* row = rules.Item(i.tableId);
    if (!row) throw std::runtime_error(what + " is no item kind of the world");
    // Worn kinds have a slot type from 1 to 15; a kind outside that range cannot be equipped.
    if (row->slotType < 1 || row->slotType > 15) throw std::runtime_error(what + " is not worn");
    // Class 0 on an item row means that every class may wear it, so only a non-zero class is
    // compared with the player's.
    if (row->job != 0 && row->job != job)
      throw std::runtime_error(what + " is of class " + std::to_string(row->job) + ", not the player's");
    // Both ends are allowed: with a reinforceMaxLevel of 10, the levels 0 and 10 pass while -1 and
    // 11 throw.
    if (i.level < 0 || i.level > rules.reinforceMaxLevel)
      throw std::runtime_error(what + " has the level " + std::to_string(i.level) + ", outside 0 to " +
                               std::to_string(rules.reinforceMaxLevel));
    // emplace does not overwrite: when the slot is taken, fresh is false and at points to the
    // earlier entry. Two items of slot type 3 therefore throw at the second one, naming the first.
    if (const auto [at, fresh] = bySlot.emplace(row->slotType, i.tableId); !fresh)
      throw std::runtime_error(what + " goes in slot " + std::to_string(row->slotType) + ", which " +
                               std::to_string(at->second) + " takes already");
    // Numbers run from 1 in the order of the file, since out holds only the items accepted before:
    // the first gets serial 1, the third gets 3. The bag slot repeats the serial, so no two items
    // share one.
    i.serial = static_cast<uint32_t>(out.size()) + 1;
    i.slot = static_cast<int32_t>(i.serial);
    i.flags = static_cast<int32_t>(ItemFlags::Equipped | ItemFlags::Equip1);
    out.push_back(i);
  }
  return out;
}

}  // namespace

// The item rules must be loaded before this is called, because the scripted player's worn items
// are checked against them. As with the saved state, out changes only on success; on failure error
// holds the file's name and the reason.
bool ReadSocialContent(const std::string& file, const ItemRules& items, SocialContent& out, std::string& error) {
  auto text = engine::File::ReadAllBytes(file);
  if (!text) {
    error = file + ": cannot be read";
    return false;
  }
  try {
    // Held as an object of its own and not as a reference, because the value that parse returns is
    // gone at the end of this statement.
    const json::object root = json::parse(*text).as_object();
    SocialContent c;
    if (const auto* p = root.if_contains("player")) {
      const json::object& po = p->as_object();
      ScriptedPlayer& o = c.other;
      // The id, the name and the field have no usable default, so their absence fails the whole
      // file. The other details of the player fall back to plain values.
      o.playerId = json::value_to<uint32_t>(po.at("playerId"));
      o.name = json::value_to<std::string>(po.at("name"));
      o.job = Get<int32_t>(po, "job", 1);
      o.level = Get<int32_t>(po, "level", 1);
      o.fieldId = json::value_to<int32_t>(po.at("fieldId"));
      o.x = GetFloat(po, "x"), o.y = GetFloat(po, "y"), o.z = GetFloat(po, "z");
      o.guildName = Get<std::string>(po, "guildName", "");
      o.combatScore = Get<int32_t>(po, "combatScore", 0);
      o.militaryRank = Get<int32_t>(po, "militaryRank", 0);
      o.pkWin = Get<int32_t>(po, "pkWin", 0);
      o.pkLose = Get<int32_t>(po, "pkLose", 0);
      o.pkScore = Get<int32_t>(po, "pkScore", 0);
      o.honorScore = Get<int32_t>(po, "honorScore", 0);
      o.atk = GetFloat(po, "atk"), o.def = GetFloat(po, "def");
      if (const auto* cards = po.if_contains("cardTypes")) o.cardTypes = json::value_to<std::vector<int32_t>>(*cards);
      o.replyBody = Get<std::string>(po, "replyBody", "");
      o.replyGold = Get<int32_t>(po, "replyGold", 0);
      // An id of 0 is how the handlers recognise that there is no scripted player, so a player
      // that is configured may not have it. An empty name could not be found by mail, chat or
      // search.
      if (o.playerId == 0 || o.name.empty()) throw std::runtime_error("the player needs an id and a name");
      // Must come after the job has been read, since each item's class is compared with it.
      if (const auto* worn = po.if_contains("equipItems")) o.equipItems = ReadWornItems(*worn, items, o.job);
    }
    if (const auto* m = root.if_contains("mail")) {
      const json::object& mo = m->as_object();
      // The fallback is the value the field already has, so a section may give only the numbers it
      // wants to change. The friends and guild sections work the same way.
      c.freeMails = Get<int32_t>(mo, "freeMails", c.freeMails);
      c.mailPrice = Get<int32_t>(mo, "price", c.mailPrice);
      c.mailMaxLength = Get<int32_t>(mo, "maxLength", c.mailMaxLength);
    }
    // The letters a new character finds in its mailbox: each of a kind (Type_Mail) and a sender, with gold.
    if (const auto* m = root.if_contains("mail"); m && m->as_object().if_contains("welcome"))
      for (const auto& wv : m->as_object().at("welcome").as_array()) {
        const json::object& wo = wv.as_object();
        // The letter has no id yet. It is a pattern, copied and numbered for each character when
        // its social record is made.
        SocialMail letter;
        letter.mailType = json::value_to<int32_t>(wo.at("mailType"));
        letter.senderName = json::value_to<std::string>(wo.at("sender"));
        letter.body = Get<std::string>(wo, "body", "");
        letter.gold = Get<int32_t>(wo, "gold", 0);
        // Negative gold is refused under the same message as a missing sender. Gold of 0 is
        // allowed and makes a letter with nothing to take.
        if (letter.senderName.empty() || letter.gold < 0) throw std::runtime_error("a welcome letter needs a sender");
        c.welcomeMails.push_back(std::move(letter));
      }
    if (const auto* f = root.if_contains("friends")) {
      const json::object& fo = f->as_object();
      c.maxFriends = Get<int32_t>(fo, "max", c.maxFriends);
      c.medalGift = Get<int32_t>(fo, "medalGift", c.medalGift);
      c.medalMax = Get<int32_t>(fo, "medalMax", c.medalMax);
    }
    if (const auto* g = root.if_contains("guild")) {
      const json::object& go = g->as_object();
      c.guildPrice = Get<int32_t>(go, "price", c.guildPrice);
      c.guildLevel = Get<int32_t>(go, "level", c.guildLevel);
      c.guildMembers = Get<int32_t>(go, "members", c.guildMembers);
    }
    if (const auto* mil = root.if_contains("military")) {
      const json::object& mo = mil->as_object();
      c.startMilPoint = Get<int32_t>(mo, "startPoint", 0);
      // The ranks are required once there is a military section, while startPoint may be left out.
      for (const auto& rv : mo.at("ranks").as_array()) {
        const json::object& ro = rv.as_object();
        MilitaryRankRow r{json::value_to<int32_t>(ro.at("order")), json::value_to<int32_t>(ro.at("maxGrade")),
                          json::value_to<int32_t>(ro.at("requirePoint"))};
        // MILITARY_GROW uses a character's grade directly as an index into this list, so the rows
        // must be complete and in order. With two rows read, the next must have order 3; a 4 or a
        // second 2 throws.
        if (r.order != static_cast<int32_t>(c.ranks.size()) + 1)
          throw std::runtime_error("military ranks go in order from 1 (rank " + std::to_string(r.order) + ")");
        c.ranks.push_back(r);
      }
    }
    if (const auto* r = root.if_contains("rankings")) {
      // The numbers are the keys under which the ranking handlers look up their rows, so they must
      // match the kinds passed to ranking() in InstallSocial.
      static const std::pair<const char*, int32_t> kinds[] = {
          {"BP", 0}, {"Train", 1}, {"Raid", 2}, {"Arena", 3}, {"Fame", 4}};
      for (const auto& kv : r->as_object()) {
        // Named, not a structured binding: the lambda below captures the name.
        const std::string_view name = kv.key();
        const json::value& rows = kv.value();
        const auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                                       [&](const auto& k) { return name == k.first; });
        // An unknown name is an error and not skipped, so a misspelt ranking shows up at loading
        // and not as a refusal in play.
        if (kind == std::end(kinds)) throw std::runtime_error("no ranking " + std::string(name));
        RankingRows& dest = c.rankings[kind->second];
        const json::object& ro = rows.as_object();
        dest.seasonLeftSeconds = Get<int32_t>(ro, "seasonLeftSeconds", 0);
        for (const auto& row : ro.at("top").as_array()) {
          // The row goes back to text because protojson::Parse reads text. That way a row in the
          // file has the same form as the RankInfo the client receives.
          auto info = protojson::Parse<RankInfo>(json::serialize(row));
          if (!info) throw std::runtime_error("a row of the ranking " + std::string(name) + " does not read");
          // The place follows from the position in the file, so a Ranking written in the row has
          // no effect: the first row is 1, the third is 3.
          info->Ranking = static_cast<int32_t>(dest.top.size()) + 1;
          dest.top.push_back(*info);
        }
      }
    }
    out = std::move(c);
  } catch (const std::exception& e) {
    error = file + ": " + e.what();
    return false;
  }
  return true;
}

// Returns a copy made under the lock, so the caller can look at it at leisure while the world goes
// on changing its own state.
SocialState StandInWorld::Social() const {
  std::lock_guard lock(m_mutex);
  return m_social;
}

void StandInWorld::InstallSocial() {
  // content and other refer into m_settings, so handlers that capture them by reference remain
  // valid after this function returns, provided m_settings is neither moved nor replaced. A plain
  // [=] copies the object behind the reference: a lambda that uses other that way holds its own
  // copy of the player from the time of installing.
  const SocialContent& content = m_settings.social;
  const ScriptedPlayer& other = content.other;

  // The world's characters, by id and by name; the scripted player is none of them.
  auto characterById = [this](uint32_t id) -> WorldCharacter* {
    // Passes over characters marked for deletion (deleteAtMs set), so to the social area they no
    // longer exist. The pointer leads into the account's character list and must not be kept
    // beyond the request.
    for (auto& [login, account] : m_accounts)
      for (WorldCharacter& c : account.characters)
        if (c.playerId == id && !c.deleteAtMs) return &c;
    return nullptr;
  };
  // Compares the exact spelling, and like the search by id it does not find a character marked for
  // deletion.
  auto characterByName = [this](const std::string& name) -> WorldCharacter* {
    for (auto& [login, account] : m_accounts)
      for (WorldCharacter& c : account.characters)
        if (c.name == name && !c.deleteAtMs) return &c;
    return nullptr;
  };
  // Unlike the searches above this does not look at the deletion mark: a character awaiting
  // deletion still counts as the account's own. Without an account the answer is false.
  auto sameAccount = [this](const Session& s, uint32_t id) {
    const WorldAccount* a = AccountOf(s);
    return a && std::any_of(a->characters.begin(), a->characters.end(),
                            [&](const WorldCharacter& c) { return c.playerId == id; });
  };
  // Without a configured player the id is 0. The first test keeps a request for id 0 from matching
  // it, and the same goes for the name.
  auto isOther = [&other](uint32_t id) { return other.playerId != 0 && id == other.playerId; };
  auto isOtherName = [&other](const std::string& name) { return other.playerId != 0 && name == other.name; };
  // The social record of a character, made with the content's starting values.
  // A character's own record also finds the content's welcome letters.
  auto record = [this, &content, &other](uint32_t id) -> SocialCharacter& {
    // try_emplace leaves an existing record alone and reports whether it made one, so starting
    // points and welcome letters are given once per character. Handlers hold one such reference
    // while asking for a second record, so the container must keep references valid when it grows.
    auto [it, made] = m_social.characters.try_emplace(id);
    if (made) {
      it->second.milPoint = content.startMilPoint;
      // The scripted player's mailbox is read by nobody, so its record gets no letters.
      if (id != other.playerId)
        for (SocialMail letter : content.welcomeMails) {
          // letter is a copy, so the pattern in the content stays without an id. With two letters
          // and a counter at 7, the first character gets the mails 7 and 8, and the next one 9 and
          // 10.
          letter.id = m_social.nextMailId++;
          it->second.mails.push_back(std::move(letter));
        }
    }
    return it->second;
  };
  // Null when the two are not friends. The pointer leads into the friends vector, so adding or
  // removing a friend makes it invalid.
  auto friendOf = [](SocialCharacter& c, uint32_t id) -> SocialFriend* {
    for (SocialFriend& f : c.friends)
      if (f.playerId == id) return &f;
    return nullptr;
  };
  // Removing an id that is not in the list does nothing, so callers can clear the other side's
  // list without looking first.
  auto remove = [](std::vector<uint32_t>& ids, uint32_t id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  };
  auto contains = [](const std::vector<uint32_t>& ids, uint32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  // Null stands for "in no guild" in the handlers: it is the result whenever the character's
  // guildId matches no stored guild.
  auto guildOf = [this](const SocialCharacter& c) -> SocialGuild* {
    auto it = m_social.guilds.find(c.guildId);
    return it == m_social.guilds.end() ? nullptr : &it->second;
  };
  // The summary of a character (or of the scripted player) in friend and member lists.
  auto summary = [this, &other, characterById, guildOf](uint32_t id) {
    // Builds on whatever is known of the id: an id that is neither the scripted player's nor a
    // character's comes back with PlayerId alone, and the caller gets no error.
    GFriendInfo info;
    info.PlayerId = id;
    // The second test matters when no player is configured, as id 0 would otherwise match the
    // unset one.
    if (id == other.playerId && other.playerId) {
      info.Name = other.name;
      info.Level = other.level;
      info.Job = other.job;
      info.FieldId = other.fieldId;
      info.ChannelId = 1;
      info.GuildName = other.guildName;
      return info;
    }
    if (const WorldCharacter* c = characterById(id)) {
      info.Name = c->name;
      info.Level = c->level;
      info.Job = c->job;
      info.FieldId = c->fieldId;
      info.ChannelId = 1;
      // Online while one of the connections has it selected.
      const bool online = std::any_of(m_sessions.begin(), m_sessions.end(),
                                      [&](const auto& s) { return s.second.playerId == id; });
      // 0 tells the client that the character is online, so an offline one must never show it. The
      // time is in seconds and raised to at least 1: a character with lastLogoutMs 0 gives 1, and
      // 5,500 ms gives 5.
      info.LogoutTime = online ? 0 : static_cast<uint32_t>(std::max<int64_t>(c->lastLogoutMs / 1000, 1));
      // Uses find and not record(), so that merely listing a character does not create its social
      // record and hand out its welcome letters.
      auto it = m_social.characters.find(id);
      if (it != m_social.characters.end())
        if (const SocialGuild* g = guildOf(it->second)) info.GuildName = g->name;
    }
    return info;
  };
  auto mailRecord = [](const SocialMail& m) {
    GMailMessage r;
    r.EntityId = m.id;
    r.MailType = m.mailType;
    r.ItemId = m.itemId;
    r.ItemCount = m.itemCount;
    r.Gold = m.gold;
    r.IsTaken = m.taken;
    r.IsRead = m.read;
    r.Body = m.body;
    r.SenderName = m.senderName;
    r.SenderJob = m.senderJob;
    // An expireAtMs of 0 means that the mail does not expire, and ExpireTime then stays unset.
    // Converting the 0 would show a date in 1970.
    if (m.expireAtMs) r.ExpireTime = GDateTime::FromUnixMs(m.expireAtMs);
    return r;
  };
  // Returns an iterator, so the caller can erase the mail with it. It must be compared with
  // mails.end() before use.
  auto findMail = [](SocialCharacter& c, int64_t id) {
    return std::find_if(c.mails.begin(), c.mails.end(), [&](const SocialMail& m) { return m.id == id; });
  };
  // The free sends are counted per day.
  auto countToday = [](SocialCharacter& c) {
    // Must run before the counters are read. It resets both of them when the stored day is not
    // today: 5 mails used yesterday become 0 at the first mail request of the new day. Later calls
    // on the same day change nothing.
    if (c.mailDay != Today()) c.mailDay = Today(), c.freeMailsUsed = c.freeGuildMailsUsed = 0;
  };
  // The sender's name and class are stored in the mail itself, so it can still be shown when the
  // sender is gone. Nothing is attached, and the returned id goes into the sender's answer.
  auto deliver = [this](SocialCharacter& to, const WorldCharacter& from, const std::string& body) {
    SocialMail m;
    m.id = m_social.nextMailId++;
    m.body = body;
    m.senderName = from.name;
    m.senderJob = from.job;
    to.mails.push_back(m);
    return m.id;
  };
  auto guildData = [this, summary](const SocialGuild& g) {
    GGuildData d;
    d.GuildId = g.id;
    d.Name = g.name;
    d.Emblem = g.emblem;
    d.Level = g.level;
    d.IsFreeJoin = g.freeJoin;
    d.Comment = g.comment;
    d.MemberCountCur = static_cast<int32_t>(g.members.size());
    d.MemberCountMax = m_settings.social.guildMembers;
    // The place is the guild's position in the stored map, not a score: the first guild in it
    // ranks 1. Taking g.id from a guild that is not stored would give one more than the number of
    // guilds.
    d.Ranking = static_cast<int32_t>(std::distance(m_social.guilds.begin(), m_social.guilds.find(g.id))) + 1;
    for (uint32_t id : g.members) {
      GGuildMemberInfo member;
      // Assigns just the NDSessionInfo part that both records share; the grade is not in a summary
      // and is filled in below.
      static_cast<NDSessionInfo&>(member) = summary(id);
      auto it = m_social.characters.find(id);
      // A member without a social record counts as a plain member. find is used again so that
      // showing a guild creates no records.
      member.Grade = it == m_social.characters.end() ? kGuildMember : it->second.guildGrade;
      d.Members.push_back(member);
    }
    return d;
  };
  auto guildSummary = [](const SocialGuild& g) {
    // The values are given by position, so they depend on the order of the fields in
    // GGuildSummary.
    return GGuildSummary{g.id, g.emblem, g.name, g.freeJoin, false, g.level, g.comment};
  };
  // Sends absolute values and not differences, so it can follow any change of the military values.
  // The positions in a are those AbilityIndex returns.
  auto militaryUpdate = [](uint32_t id, const SocialCharacter& c) {
    const auto& a = c.milAbilities;
    return AvatarUpdate(id, {{"MilGrade", c.milGrade}, {"MilPoint", c.milPoint}, {"MilStrength", a[0]},
                             {"MilVitality", a[1]}, {"MilWisdom", a[2]}, {"MilConcentration", a[3]},
                             {"MilIntelligence", a[4]}});
  };

  // The avatar's social values follow its own object into the open field, and
  // the scripted player stands in its field.
  Handler loadField = m_handlers[OperationCode::LOAD_FIELD_OK].handle;
  // Wraps the handler that was installed for this message before, so the area that answers the
  // field's load has to be installed first. If there was none, loadField is empty and the replies
  // start out empty.
  On(OperationCode::LOAD_FIELD_OK, [=, this, &other](Session& s, const ServerFrame& f) {
    // The earlier replies stay in front: the client needs the avatar's object before an update can
    // refer to it.
    Replies out = loadField ? loadField(s, f) : Replies{};
    WorldCharacter* c = Selected(s);
    // If the load did not end with the character in a field, the earlier answer goes out
    // unchanged.
    if (!c || !s.inField) return out;
    SocialCharacter& me = record(c->playerId);
    const auto& a = me.milAbilities;
    // Only values that differ from a new object's.
    const bool plain = !me.guildId && !me.medal && !me.milGrade && !me.milPoint &&
                       std::all_of(a.begin(), a.end(), [](int32_t v) { return v == 0; });
    // A character with no guild, medals, rank, points or abilities matches a new object, so
    // nothing is sent. One of these alone, say 10 starting points, is enough to send the whole
    // set.
    if (!plain)
      out.push_back(AvatarUpdate(c->playerId, {{"GuildId", static_cast<int32_t>(me.guildId)},
                                             {"GuildGrade", me.guildGrade}, {"Medal", me.medal},
                                             {"MilGrade", me.milGrade}, {"MilPoint", me.milPoint},
                                             {"MilStrength", a[0]}, {"MilVitality", a[1]}, {"MilWisdom", a[2]},
                                             {"MilConcentration", a[3]}, {"MilIntelligence", a[4]}}));
    // She stands in her open field, not in the stages fought from it.
    if (other.playerId && other.fieldId == c->fieldId && !s.battle) {
      // A temporary character that belongs to no account. Passing it through PlayerModel gives the
      // scripted player an object of the same form as that of a real character.
      WorldCharacter standing;
      standing.playerId = other.playerId;
      standing.name = other.name;
      standing.job = other.job;
      standing.level = other.level;
      standing.x = other.x, standing.y = other.y, standing.z = other.z;
      const GPlayerData p = PlayerModel(standing, m_settings);
      out.push_back({Op(OperationCode::CREATE_OBJECT), 0,
                     "{\"Objects\":{\"" + std::to_string(p.ObjectId) + "\":" + protojson::Write(p) + "}}"});
    }
    return out;
  });

  // Mail.
  On(OperationCode::MAIL_EXIST_PLAYER, [=](Session&, const ServerFrame& f) {
    // PlayerId carries a name in this message, despite what it is called. The request record
    // itself goes back as the answer with isExist filled in.
    auto req = protojson::Parse<NDMailExistPlayer>(f.body);
    if (!req) return Replies{Refuse(OperationCode::MAIL_EXIST_PLAYER, ErrorCode::WrongRequest)};
    req->isExist = isOtherName(req->PlayerId) || characterByName(req->PlayerId) != nullptr;
    return Replies{Reply(OperationCode::MAIL_EXIST_PLAYER, *req)};
  });
  On(OperationCode::MAIL_SEND, [=, this, &content, &other](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::MAIL_SEND;
    auto req = protojson::Parse<NDMailSend>(f.body);
    WorldCharacter* c = Selected(s);
    // The limit applies to UTF-16 units, as for guild names. A text of exactly mailMaxLength units
    // is still accepted.
    if (!c || !req || Utf16Length(req->body) > static_cast<size_t>(content.mailMaxLength))
      return Replies{Refuse(op, ErrorCode::WrongRequest)};
    // Null for the scripted player, who is no character of the world; the next test tells that
    // case from a name nobody has. Writing to oneself is refused with the same code as an unknown
    // name.
    WorldCharacter* to = characterByName(req->RecvPlayerId);
    if ((!to && !isOtherName(req->RecvPlayerId)) || to == c) return Replies{Refuse(op, ErrorCode::NotExistPlayer)};
    SocialCharacter& me = record(c->playerId);
    countToday(me);
    Replies out;
    // The free mails are used up first. If freeMails is 5, the first five of a day raise the
    // counter to 5, and the sixth costs mailPrice and leaves it at 5. A refusal for lack of gold
    // takes nothing and sends nothing.
    if (me.freeMailsUsed >= content.freeMails) {
      if (Gold(*c) < content.mailPrice) return Replies{Refuse(op, ErrorCode::NotEnoughGold)};
      Gold(*c) -= content.mailPrice;
      out.push_back(AvatarUpdate(c->playerId, {{"Gold", Gold(*c)}}));
    } else {
      ++me.freeMailsUsed;
    }
    NDMailSend sent;
    sent.RecvPlayerId = req->RecvPlayerId;
    sent.FreeSendCount = me.freeMailsUsed;
    if (to) {
      // Two records are in use here, the sender's as me and the receiver's, which is made now if
      // the receiver had none.
      sent.entityId = deliver(record(to->playerId), *c, req->body);
    } else {
      // The scripted player reads it at once and answers with gold.
      sent.entityId = m_social.nextMailId++;
      // The mail sent is stored nowhere but still uses an id, since the sender's answer must name
      // one. With the counter at 7, the sent mail is 7, the reply in the sender's own mailbox is
      // 8, and the counter ends at 9.
      SocialMail answer;
      answer.id = m_social.nextMailId++;
      answer.body = other.replyBody;
      answer.gold = other.replyGold;
      answer.senderName = other.name;
      answer.senderJob = other.job;
      me.mails.push_back(answer);
    }
    Changed();
    // The gold update may already be in out, so the answer is put in front of it: the client gets
    // the result first and then the new gold.
    out.insert(out.begin(), Reply(op, sent));
    return out;
  });
  On(OperationCode::MAIL_SEND_GUILDMEMEBER, [=, this, &content](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::MAIL_SEND_GUILDMEMEBER;
    auto req = protojson::Parse<NDMailSendToGuildMember>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req || Utf16Length(req->body) > static_cast<size_t>(content.mailMaxLength))
      return Replies{Refuse(op, ErrorCode::WrongRequest)};
    SocialCharacter& me = record(c->playerId);
    const SocialGuild* g = guildOf(me);
    if (!g) return Replies{Refuse(op, ErrorCode::Guild_NotMember)};
    if (me.guildGrade == kGuildMember) return Replies{Refuse(op, ErrorCode::Guild_NoPermission)};
    countToday(me);
    // The sender is one of the members and is not written to. The subtraction relies on that: the
    // member list must hold at least the sender.
    const size_t others = g->members.size() - 1;
    Replies out;
    if (me.freeGuildMailsUsed >= content.freeMails) {
      // Past the free sends the letter is paid per addressee: at a price of 10 in a guild of five,
      // the four others cost 40.
      const int32_t price = content.mailPrice * static_cast<int32_t>(others);
      if (Gold(*c) < price) return Replies{Refuse(op, ErrorCode::NotEnoughGold)};
      Gold(*c) -= price;
      out.push_back(AvatarUpdate(c->playerId, {{"Gold", Gold(*c)}}));
    } else {
      // A letter to the whole guild uses up one free send, however many members receive it.
      ++me.freeGuildMailsUsed;
    }
    NDMailSendToGuildMember sent;
    sent.FreeGuildSendCount = me.freeGuildMailsUsed;
    const std::vector<uint32_t> members = g->members;
    // Each receiver gets a mail of its own with its own id, so one member's reading or deleting
    // does not touch another's. Members whose character is gone or marked for deletion are passed
    // over.
    for (uint32_t id : members)
      if (id != c->playerId && characterById(id)) sent.entityId.push_back(deliver(record(id), *c, req->body));
    Changed();
    out.insert(out.begin(), Reply(op, sent));
    return out;
  });
  On(OperationCode::MAIL_LIST, [=, this](Session& s, const ServerFrame&) {
    WorldCharacter* c = Selected(s);
    if (!c) return Replies{Refuse(OperationCode::MAIL_LIST, ErrorCode::WrongRequest)};
    SocialCharacter& me = record(c->playerId);
    countToday(me);
    // Mails past their time are gone.
    const int64_t now = NowMs();
    // An expireAtMs of 0 marks a mail without an end and is kept. A mail whose time is exactly now
    // already counts as past.
    auto gone = std::remove_if(me.mails.begin(), me.mails.end(),
                               [&](const SocialMail& m) { return m.expireAtMs && m.expireAtMs <= now; });
    // Changed() is called only if something was removed, so that looking at an unchanged mailbox
    // does not count as a change of the world.
    if (gone != me.mails.end()) {
      me.mails.erase(gone, me.mails.end());
      Changed();
    }
    NDMailList list;
    for (const SocialMail& m : me.mails) list.Mails.push_back(mailRecord(m));
    list.FreeSendMailCount = me.freeMailsUsed;
    list.FreeGuildSendMailCount = me.freeGuildMailsUsed;
    return Replies{Reply(OperationCode::MAIL_LIST, list)};
  });
  On(OperationCode::MAIL_MARK_READ, [=, this](Session& s, const ServerFrame& f) {
    auto req = protojson::Parse<NDMailMarkRead>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req) return Replies{Refuse(OperationCode::MAIL_MARK_READ, ErrorCode::WrongRequest)};
    SocialCharacter& me = record(c->playerId);
    auto it = findMail(me, req->MailId);
    if (it == me.mails.end()) return Replies{Refuse(OperationCode::MAIL_MARK_READ, ErrorCode::Mail_NotExistMail)};
    // Marking a mail twice succeeds both times, but only the first one counts as a change.
    if (!it->read) {
      it->read = true;
      Changed();
    }
    return Replies{Reply(OperationCode::MAIL_MARK_READ, *req)};
  });
  On(OperationCode::MAIL_DELETE, [=, this](Session& s, const ServerFrame& f) {
    auto req = protojson::Parse<NDMailDelete>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req) return Replies{Refuse(OperationCode::MAIL_DELETE, ErrorCode::WrongRequest)};
    SocialCharacter& me = record(c->playerId);
    auto it = findMail(me, req->MailId);
    if (it == me.mails.end()) return Replies{Refuse(OperationCode::MAIL_DELETE, ErrorCode::Mail_NotExistMail)};
    // An attachment not taken would be lost with its mail.
    if (!it->taken && (it->itemId > 0 || it->gold > 0))
      return Replies{Refuse(OperationCode::MAIL_DELETE, ErrorCode::WrongRequest)};
    // Erasing invalidates the iterator, so the answer is built from the request, which still holds
    // the mail's id.
    me.mails.erase(it);
    Changed();
    return Replies{Reply(OperationCode::MAIL_DELETE, *req)};
  });
  On(OperationCode::MAIL_TAKE_ITEM, [=, this](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::MAIL_TAKE_ITEM;
    auto req = protojson::Parse<NDMailTakeItem>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    SocialCharacter& me = record(c->playerId);
    auto it = findMail(me, req->MailId);
    // Refusals carry no body, as the world's others do (the client's take-all
    // moves past the mail it asked for either way).
    if (it == me.mails.end()) return Replies{Refuse(op, ErrorCode::Mail_NotExistMail)};
    if (it->taken) return Replies{Refuse(op, ErrorCode::Mail_AlreadyTakeItem)};
    // Only gold is ever attached here: the world's characters hold no items of the mail's.
    if (it->gold <= 0) return Replies{Refuse(op, ErrorCode::ItemNotFound)};
    // The mail stays in the box and is only marked. The mark turns a second attempt away with
    // Mail_AlreadyTakeItem and lets MAIL_DELETE accept the mail from now on.
    it->taken = true;
    Gold(*c) += it->gold;
    Changed();
    // The update carries the new total and not the amount taken, so the client can simply replace
    // its value.
    return Replies{Reply(op, *req), AvatarUpdate(c->playerId, {{"Gold", Gold(*c)}})};
  });

  // Friends and medals.
  auto friendList = [=, this](OperationCode op) {
    // One handler body serves the four list messages. op is captured by value, so each installed
    // copy knows which list it answers.
    On(op, [=, this](Session& s, const ServerFrame&) {
      WorldCharacter* c = Selected(s);
      if (!c) return Replies{Refuse(op, ErrorCode::WrongRequest)};
      SocialCharacter& me = record(c->playerId);
      NDMsnList list;
      if (op == OperationCode::MSN_LIST) {
        for (const SocialFriend& f : me.friends) {
          GFriendInfo info = summary(f.playerId);
          // The day of the last gift is compared with today, so the mark clears by itself when the
          // day turns and needs no reset.
          info.IsSent = f.medalSentDay == Today();
          info.Medal = f.medalWaiting;
          list.Infos.push_back(info);
        }
      } else if (op == OperationCode::MSN_SUGGEST) {
        // Players to befriend: the scripted one and other accounts' characters not yet asked.
        auto open = [&](uint32_t id) {
          // Someone already befriended, or with a request open in either direction, is not
          // suggested. The account test also removes the asking character itself.
          return !friendOf(me, id) && !contains(me.requestsSent, id) && !contains(me.requestsReceived, id) &&
                 !sameAccount(s, id);
        };
        // Comes first, so the scripted player is in the list even when the world has more than ten
        // candidates.
        if (other.playerId && open(other.playerId)) list.Infos.push_back(summary(other.playerId));
        // The limit of ten counts the scripted player too: with it in the list, at most nine
        // characters follow. The loop runs on after that but adds nothing.
        for (const auto& [login, account] : m_accounts)
          for (const WorldCharacter& w : account.characters)
            if (list.Infos.size() < 10 && !w.deleteAtMs && open(w.playerId)) list.Infos.push_back(summary(w.playerId));
      } else {
        // What is left are the two request lists: those waiting for this character's answer, and
        // otherwise those it sent itself.
        for (uint32_t id : op == OperationCode::MSN_READY_TO_ACCEPT ? me.requestsReceived : me.requestsSent)
          list.Infos.push_back(summary(id));
      }
      return Replies{Reply(op, list)};
    });
  };
  for (OperationCode op : {OperationCode::MSN_LIST, OperationCode::MSN_READY_TO_ACCEPT,
                           OperationCode::MSN_READY_TO_REQUEST, OperationCode::MSN_SUGGEST})
    friendList(op);
  // The scripted player's name is tried before the characters' names, so it wins if a character
  // has the same one. The account test comes last because it needs the id of the character found.
  On(OperationCode::MSN_FIND, [=](Session& s, const ServerFrame& f) {
    auto req = protojson::Parse<NDMsnFind>(f.body);
    if (!req) return Replies{Refuse(OperationCode::MSN_FIND, ErrorCode::WrongRequest)};
    if (isOtherName(req->Keyword)) return Replies{Reply(OperationCode::MSN_FIND, summary(other.playerId))};
    const WorldCharacter* w = characterByName(req->Keyword);
    if (!w) return Replies{Refuse(OperationCode::MSN_FIND, ErrorCode::Msn_NotExistPlayer)};
    if (sameAccount(s, w->playerId)) return Replies{Refuse(OperationCode::MSN_FIND, ErrorCode::Msn_IsMyAccountChar)};
    return Replies{Reply(OperationCode::MSN_FIND, summary(w->playerId))};
  });
  On(OperationCode::MSN_REQUEST, [=, this, &content](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::MSN_REQUEST;
    auto req = protojson::Parse<NDMsnRequest>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    // The order of the tests below decides which refusal the client shows when several apply: an
    // existing friend is reported as such even when the friends list is full.
    const uint32_t id = req->PlayerId;
    if (!isOther(id) && !characterById(id)) return Replies{Refuse(op, ErrorCode::Msn_NotExistPlayer)};
    if (sameAccount(s, id)) return Replies{Refuse(op, ErrorCode::Msn_IsMyAccountChar)};
    SocialCharacter& me = record(c->playerId);
    if (friendOf(me, id)) return Replies{Refuse(op, ErrorCode::Msn_AlreadyFriend)};
    if (contains(me.requestsSent, id)) return Replies{Refuse(op, ErrorCode::Msn_AlreadyRequest)};
    if (static_cast<int32_t>(me.friends.size()) >= content.maxFriends)
      return Replies{Refuse(op, ErrorCode::Msn_MaxFriendCount)};
    // A friendship with the scripted player is written on the asking side alone. The values are
    // the id, no medal sent yet, and one waiting to be taken.
    if (isOther(id)) {
      // The scripted player accepts at once and sends its medal.
      me.friends.push_back({id, 0, true});
    } else if (contains(me.requestsReceived, id)) {
      // Both asked: they are friends.
      remove(me.requestsReceived, id);
      // The earlier request came from the other side, so it lies in two places: this character's
      // received list and the other's sent list. Both are cleared, or a request would be left over
      // between friends.
      SocialCharacter& them = record(id);
      remove(them.requestsSent, c->playerId);
      me.friends.push_back({id});
      them.friends.push_back({c->playerId});
    } else {
      // A request is kept twice, as sent here and as received there. The handlers for accepting,
      // declining and cancelling depend on the two entries matching, so a change to one list needs
      // the same change to the other.
      me.requestsSent.push_back(id);
      record(id).requestsReceived.push_back(c->playerId);
    }
    Changed();
    return Replies{Bare(op)};
  });
  On(OperationCode::MSN_ACCEPT, [=, this, &content](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::MSN_ACCEPT;
    auto req = protojson::Parse<NDMsnAccept>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    SocialCharacter& me = record(c->playerId);
    // A friendship can be accepted only if it was asked for: without the entry in the received
    // list this refuses, and the other side's record is not touched.
    if (!contains(me.requestsReceived, req->PlayerId)) return Replies{Refuse(op, ErrorCode::Msn_NotFoundFriend)};
    SocialCharacter& them = record(req->PlayerId);
    // Both lists are checked because both get an entry. The request stays open on a refusal and
    // can be accepted once there is room.
    if (static_cast<int32_t>(me.friends.size()) >= content.maxFriends ||
        static_cast<int32_t>(them.friends.size()) >= content.maxFriends)
      return Replies{Refuse(op, ErrorCode::Msn_MaxFriendCount)};
    remove(me.requestsReceived, req->PlayerId);
    remove(them.requestsSent, c->playerId);
    me.friends.push_back({req->PlayerId});
    them.friends.push_back({c->playerId});
    Changed();
    return Replies{Bare(op)};
  });
  for (OperationCode op : {OperationCode::MSN_DECLINE, OperationCode::MSN_CANCEL}) {
    // Both messages are read as NDMsnDecline, as all they need is the other player's id.
    On(op, [=, this](Session& s, const ServerFrame& f) {
      auto req = protojson::Parse<NDMsnDecline>(f.body);
      WorldCharacter* c = Selected(s);
      if (!c || !req) return Replies{Refuse(op, ErrorCode::WrongRequest)};
      SocialCharacter& me = record(c->playerId);
      // Declining a request received; cancelling one's own.
      std::vector<uint32_t>& mine = op == OperationCode::MSN_DECLINE ? me.requestsReceived : me.requestsSent;
      if (!contains(mine, req->PlayerId)) return Replies{Refuse(op, ErrorCode::Msn_NotFoundFriend)};
      remove(mine, req->PlayerId);
      SocialCharacter& them = record(req->PlayerId);
      // The mirror of the list chosen above: what one side received the other side sent, and the
      // reverse.
      remove(op == OperationCode::MSN_DECLINE ? them.requestsSent : them.requestsReceived, c->playerId);
      Changed();
      return Replies{Bare(op)};
    });
  }
  On(OperationCode::MSN_DELETE, [=, this](Session& s, const ServerFrame& f) {
    auto req = protojson::Parse<NDMsnDelete>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req) return Replies{Refuse(OperationCode::MSN_DELETE, ErrorCode::WrongRequest)};
    SocialCharacter& me = record(c->playerId);
    if (!friendOf(me, req->PlayerId)) return Replies{Refuse(OperationCode::MSN_DELETE, ErrorCode::Msn_NotFoundFriend)};
    // Used for both directions, since a friendship between characters has an entry on each side.
    // Where there is no entry it does nothing.
    auto drop = [](SocialCharacter& from, uint32_t id) {
      from.friends.erase(std::remove_if(from.friends.begin(), from.friends.end(),
                                        [&](const SocialFriend& f) { return f.playerId == id; }),
                         from.friends.end());
    };
    drop(me, req->PlayerId);
    // The scripted player's side gets no entry when the friendship is made, so there is nothing to
    // remove there.
    if (!isOther(req->PlayerId)) drop(record(req->PlayerId), c->playerId);
    Changed();
    return Replies{Bare(OperationCode::MSN_DELETE)};
  });
  On(OperationCode::MSN_GIVE_MEDAL, [=, this, &content](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::MSN_GIVE_MEDAL;
    auto req = protojson::Parse<NDMsnGiveMedal>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    SocialCharacter& me = record(c->playerId);
    SocialFriend* to = friendOf(me, req->FriendId);
    if (!to) return Replies{Refuse(op, ErrorCode::Msn_NotFoundFriend)};
    if (to->medalSentDay == Today()) return Replies{Refuse(op, ErrorCode::Msn_Error)};  // one a day
    // Tested before the day is marked, so a giver who is full keeps today's gift and can still
    // send it after spending medals.
    if (me.medal >= content.medalMax) return Replies{Refuse(op, ErrorCode::Msn_MedalIsFull)};
    // The giver earns friendship medals; the friend finds one to take.
    to->medalSentDay = Today();
    // The gift is cut off at the maximum: with a limit of 100 and a gift of 10, a giver at 95 ends
    // at 100 and not at 105.
    me.medal = std::min(content.medalMax, me.medal + content.medalGift);
    // The waiting medal is a flag on the friend's own entry for the giver. Two gifts on two days
    // without taking one in between therefore leave a single medal to take.
    if (!isOther(req->FriendId))
      if (SocialFriend* back = friendOf(record(req->FriendId), c->playerId)) back->medalWaiting = true;
    Changed();
    return Replies{Reply(op, NDMsnGiveMedal{req->FriendId, content.medalGift}),
                   AvatarUpdate(c->playerId, {{"Medal", me.medal}})};
  });
  On(OperationCode::MSN_TAKE_MEDAL, [=, this, &content](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::MSN_TAKE_MEDAL;
    auto req = protojson::Parse<NDMsnTakeMedal>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    SocialCharacter& me = record(c->playerId);
    SocialFriend* from = friendOf(me, req->FriendId);
    if (!from) return Replies{Refuse(op, ErrorCode::Msn_NotFoundFriend)};
    if (!from->medalWaiting) return Replies{Refuse(op, ErrorCode::Msn_TodayNotTakeMedal)};
    // A refusal here leaves medalWaiting set, so the medal is not lost and can be taken later.
    if (me.medal >= content.medalMax) return Replies{Refuse(op, ErrorCode::Msn_MedalIsFull)};
    from->medalWaiting = false;
    me.medal = std::min(content.medalMax, me.medal + content.medalGift);
    Changed();
    return Replies{Bare(op), AvatarUpdate(c->playerId, {{"Medal", me.medal}})};
  });

  // Another player's information.
  On(OperationCode::PLAYER_DETAIL, [=, this, &other](Session&, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::PLAYER_DETAIL;
    auto req = protojson::Parse<NDPlayerDetailReq>(f.body);
    if (!req) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    // The object id holds both the kind of the object and its number. The kind is checked before
    // the number is used, because an object of another kind could have the same number as a
    // player.
    const ObjectGuid guid(req->ObjectId);
    NDPlayerDetail d;
    d.ObjectId = req->ObjectId;
    // Keeps the lower 32 bits of the object id, which hold the player's id.
    const uint32_t id = static_cast<uint32_t>(req->ObjectId);
    if (guid.ObjectType() != ObjectTypeId::Player) return Replies{Refuse(op, ErrorCode::NotExistPlayer)};
    if (isOther(id)) {
      d.PlayerId = id;
      d.Name = other.name;
      d.Job = other.job;
      d.Level = other.level;
      d.CombatScore = other.combatScore;
      d.CardTypes = other.cardTypes;
      d.PKWin = other.pkWin;
      d.PKLose = other.pkLose;
      d.PKScore = other.pkScore;
      d.HornorScore = other.honorScore;
      d.ATK = other.atk;
      d.DEF = other.def;
      d.MilitaryRank = other.militaryRank;
      // The scripted player's items go through the same ItemBags as a character's, which is why
      // they were given serials, slots and flags on loading.
      d.EquipItems = ItemBags(other.equipItems);
    } else if (const WorldCharacter* w = characterById(id)) {
      d.PlayerId = id;
      d.Name = w->name;
      d.Job = w->job;
      d.Level = w->level;
      d.EquipItems = ItemBags(WornItems(w->items));
      // Its strength as the world gives it, the same its own player data carries.
      const CombatStrength strength = StrengthOf(*w, m_settings.items);
      d.ATK = static_cast<float>(strength.Attack());
      d.DEF = static_cast<float>(strength.Defence());
      d.CombatScore = strength.combatPoint;
      // The rank comes from the social record if there is one. Looking at another player must not
      // create it, so a character without a record shows rank 0.
      auto it = m_social.characters.find(id);
      d.MilitaryRank = it == m_social.characters.end() ? 0 : it->second.milGrade;
    } else {
      return Replies{Refuse(op, ErrorCode::NotExistPlayer)};
    }
    return Replies{Reply(op, d)};
  });

  // Rankings: the content's top rows, the player's place among them by name.
  auto ranking = [=, this, &content](OperationCode op, int32_t kind) {
    On(op, [=, this, &content](Session& s, const ServerFrame&) {
      WorldCharacter* c = Selected(s);
      if (!c) return Replies{Refuse(op, ErrorCode::WrongRequest)};
      auto it = content.rankings.find(kind);
      // A ranking that the content does not define is refused, which differs from one defined with
      // no rows: that one is answered with an empty list.
      if (it == content.rankings.end()) return Replies{Refuse(op, ErrorCode::WrongRequest)};
      const RankingRows& rows = it->second;
      // Place 0 stands for "not ranked" and remains when no row bears the character's name.
      int32_t place = 0, score = 0;
      for (const RankInfo& r : rows.top)
        if (r.Name == c->name) place = r.Ranking, score = r.Score;
      const auto total = static_cast<int32_t>(rows.top.size());
      // A generic lambda, as the five answer records are separate types that share these field
      // names. It fills in the common part and wraps the record as the reply.
      auto fill = [&](auto& rec) {
        rec.TopRanks = rows.top;
        // There is no earlier season on record, so the previous place, score and total repeat the
        // present ones.
        rec.Ranking = rec.PrevRanking = place;
        rec.Score = rec.PrevScore = score;
        rec.TotalCount = rec.PrevTotalCount = total;
        rec.SeasonLeftTime = rows.seasonLeftSeconds;
        return Reply(op, rec);
      };
      switch (kind) {
        case 0: { NDRankCombat r; return Replies{fill(r)}; }
        case 1: { NDRankTrain r; return Replies{fill(r)}; }
        // The raid answer also needs a point in time, taken from now and the seconds left. The
        // 1000LL makes the product 64 bits wide: 30 days are 2,592,000 seconds, and their
        // milliseconds exceed the range of a 32-bit integer.
        case 2: { NDRankRaid r; r.NextOpenTime = GDateTime::FromUnixMs(NowMs() + rows.seasonLeftSeconds * 1000LL);
                  return Replies{fill(r)}; }
        case 3: {
          // No seasons have passed here: last week's league is the league the
          // character holds, or starts in.
          NDRankArena r;
          r.PrevLeague = c->arena.started ? c->arena.league : m_settings.arena.startLeague;
          return Replies{fill(r)};
        }
        default: { NDRankFame r; return Replies{fill(r)}; }
      }
    });
  };
  // The second argument picks the rows in content.rankings and the answer's record in the switch
  // above, so it must match the numbers ReadSocialContent assigns to the names.
  ranking(OperationCode::RANK_COMBAT, 0);
  ranking(OperationCode::RANK_TRAIN, 1);
  ranking(OperationCode::RANK_RAID, 2);
  ranking(OperationCode::RANK_ARENA, 3);
  ranking(OperationCode::RANK_FAME, 4);

  // Guilds.
  On(OperationCode::GUILD_CREATE, [=, this, &content](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::GUILD_CREATE;
    auto req = protojson::Parse<NDGuildCreate>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    // The tests that follow all come before the first change, so a refusal costs no gold, uses no
    // guild id and leaves no half-made guild.
    SocialCharacter& me = record(c->playerId);
    if (guildOf(me)) return Replies{Refuse(op, ErrorCode::Guild_AlreadyJoined)};
    if (!UsableGuildName(req->Name)) return Replies{Refuse(op, ErrorCode::Guild_Error)};
    // Compares the whole name with exact case, so "Wolf" and "wolf" can both exist.
    for (const auto& [id, g] : m_social.guilds)
      if (g.name == req->Name) return Replies{Refuse(op, ErrorCode::Guild_DuplicatedName)};
    if (c->level < content.guildLevel) return Replies{Refuse(op, ErrorCode::Guild_RequireLevel)};
    if (Gold(*c) < content.guildPrice) return Replies{Refuse(op, ErrorCode::NotEnoughGold)};
    SocialGuild g;
    g.id = m_social.nextGuildId++;
    g.name = req->Name;
    g.emblem = req->Emblem;
    g.freeJoin = req->FreeJoin;
    g.comment = req->Explain;
    g.members = {c->playerId};
    m_social.guilds[g.id] = g;
    // Membership is held in two places, the guild's member list and the character's guildId.
    // guildOf goes by the character's side and guildData by the guild's, so both have to be set
    // together.
    me.guildId = g.id;
    me.guildGrade = kGuildMaster;
    Gold(*c) -= content.guildPrice;
    Changed();
    // The avatar's new guild is the answer.
    return Replies{AvatarUpdate(c->playerId, {{"GuildId", static_cast<int32_t>(g.id)},
                                              {"GuildGrade", kGuildMaster}, {"Gold", Gold(*c)}})};
  });
  On(OperationCode::GUILD_INFO, [=, this](Session& s, const ServerFrame&) {
    WorldCharacter* c = Selected(s);
    if (!c) return Replies{Refuse(OperationCode::GUILD_INFO, ErrorCode::WrongRequest)};
    const SocialGuild* g = guildOf(record(c->playerId));
    if (!g) return Replies{Refuse(OperationCode::GUILD_INFO, ErrorCode::Guild_NotMember)};
    return Replies{Reply(OperationCode::GUILD_INFO, NDGuildInfo{guildData(*g)})};
  });
  On(OperationCode::GUILD_QUERY, [=, this](Session&, const ServerFrame& f) {
    auto req = protojson::Parse<NDGuildQuery>(f.body);
    // A request that does not parse takes the same way as an unknown guild, so both are refused
    // with Guild_NotFound and an empty record.
    auto it = req ? m_social.guilds.find(req->GuildId) : m_social.guilds.end();
    if (it == m_social.guilds.end())
      return Replies{RefuseWith(OperationCode::GUILD_QUERY, ErrorCode::Guild_NotFound, NDGuildInfo{})};
    return Replies{Reply(OperationCode::GUILD_QUERY, NDGuildInfo{guildData(it->second)})};
  });
  On(OperationCode::GUILD_FIND, [=, this](Session&, const ServerFrame& f) {
    auto req = protojson::Parse<NDGuildFind>(f.body);
    if (!req) return Replies{Refuse(OperationCode::GUILD_FIND, ErrorCode::WrongRequest)};
    // The empty keyword asks for suggestions: the first guilds; another finds the names holding it.
    NDGuildFind found{req->Keyword, std::vector<GGuildSummary>{}};
    for (const auto& [id, g] : m_social.guilds)
      if (found.Datas->size() < 10 && (req->Keyword.empty() || g.name.find(req->Keyword) != std::string::npos))
        found.Datas->push_back(guildSummary(g));
    // Finding nothing is a refusal only when a keyword was given. In a world without guilds, the
    // request for suggestions gets a normal answer with no entries.
    if (found.Datas->empty() && !req->Keyword.empty())
      return Replies{RefuseWith(OperationCode::GUILD_FIND, ErrorCode::Guild_NotFoundByKeyword, found)};
    return Replies{Reply(OperationCode::GUILD_FIND, found)};
  });
  On(OperationCode::GUILD_MOD_INFO, [=, this](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::GUILD_MOD_INFO;
    auto req = protojson::Parse<NDGuildModInfo>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    SocialCharacter& me = record(c->playerId);
    SocialGuild* g = guildOf(me);
    if (!g) return Replies{Refuse(op, ErrorCode::Guild_NotMember)};
    if (me.guildGrade != kGuildMaster) return Replies{Refuse(op, ErrorCode::Guild_NoPermission)};
    // The three details are replaced together, so a request must carry the values that are to stay
    // as well. The name and the level cannot be changed here.
    g->comment = req->Explain;
    g->freeJoin = req->FreeJoin;
    g->emblem = req->EmblemId;
    Changed();
    return Replies{Bare(op)};
  });

  // Chat: every line comes back on its channel under the speaker's name.
  On(OperationCode::CHAT_MESSAGE, [=, this](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::CHAT_MESSAGE;
    auto req = protojson::Parse<NDChatReponse>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req || req->ChatType < 1 || req->ChatType > 6 || req->Message.empty())
      return Replies{Refuse(op, ErrorCode::WrongRequest)};
    // In a whisper the request's Chatter is the name of the person addressed. On the other
    // channels it is not looked at.
    if (req->ChatType == kChatWhisper && !isOtherName(req->Chatter) && !characterByName(req->Chatter))
      return Replies{Refuse(op, ErrorCode::Chat_NoExistPlayer)};
    // Built afresh and not copied from the request, because Chatter changes its meaning: in the
    // answer it is the speaker, so the addressee's name must not come back in it.
    NDChatReponse line;
    line.ChatType = req->ChatType;
    line.Message = req->Message;
    line.Chatter = c->name;
    line.ChattterId = ObjectGuid(c->playerId, HighId::Player).Full;
    return Replies{Reply(op, line)};
  });

  // The party: the scripted player joins at once; anyone else is not reached.
  auto member = [summary](uint32_t id) {
    // Goes through summary, so the leader and the scripted player are described by the same code
    // although their data come from different places.
    const GFriendInfo info = summary(id);
    NDGroupMemberInfo m;
    m.PlayerId = id;
    m.Name = info.Name;
    m.Level = info.Level;
    m.Job = info.Job;
    m.FieldId = info.FieldId;
    m.IsOnline = true;
    return m;
  };
  On(OperationCode::GROUP_INVITE, [=, this, &other](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::GROUP_INVITE;
    auto req = protojson::Parse<NDGroupInvite>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    // Parties are stored under their leader's id, so an invitation is accepted only from the
    // character named as leader.
    if (req->Leader != c->playerId) return Replies{Refuse(op, ErrorCode::NotGroupLeader)};
    std::vector<uint32_t>& party = m_social.parties[c->playerId];
    if (contains(party, req->Target)) return Replies{Refuse(op, ErrorCode::AlreadyInGroup)};
    if (!isOther(req->Target)) return Replies{Refuse(op, ErrorCode::GroupTargetInRemote)};
    // A first invitation founds the party, and the leader must be in it before the guest. After it
    // the list holds the leader and then the scripted player; inviting the latter again is refused
    // with AlreadyInGroup.
    if (party.empty()) party.push_back(c->playerId);
    party.push_back(req->Target);
    NDGroupUpdate update;
    update.LeaderId = c->playerId;
    update.LeaderName = c->name;
    for (uint32_t id : party) update.Members.push_back(member(id));
    // The acceptance comes first and the full list of members second.
    return Replies{Reply(OperationCode::GROUP_INVITE_ACCEPT,
                         NDGroupInviteAccept{c->playerId, other.playerId, c->name, other.name}),
                   Reply(OperationCode::GROUP_UPDATE, update)};
  });
  // The members of the player's party (the social window asks when it opens in a party).
  On(OperationCode::GROUP_MEMBER_INFO, [=, this](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::GROUP_MEMBER_INFO;
    auto req = protojson::Parse<NDGroupMemberInfoUpdate>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    auto party = m_social.parties.find(c->playerId);
    if (party == m_social.parties.end()) return Replies{Refuse(op, ErrorCode::InvalidGroupPlayer)};
    NDGroupMemberInfoUpdate info;
    info.PlayerId = req->PlayerId;
    // Stats is optional in the record and has to be created before entries can be put in. The
    // entries are keyed by player id, the leader's own among them.
    info.Stats.emplace();
    for (uint32_t id : party->second) (*info.Stats)[id] = member(id);
    return Replies{Reply(op, info)};
  });
  for (OperationCode op : {OperationCode::GROUP_LEAVE, OperationCode::GROUP_DESTROY}) {
    // Leaving and dissolving are the same here, since the only other member is the scripted
    // player. erase returns how many parties it removed, so 0 means that there was none. Both
    // messages are answered as GROUP_DESTROY.
    On(op, [this](Session& s, const ServerFrame&) {
      WorldCharacter* c = Selected(s);
      if (!c || !m_social.parties.erase(c->playerId))
        return Replies{Refuse(OperationCode::GROUP_DESTROY, ErrorCode::InvalidGroupPlayer)};
      return Replies{Bare(OperationCode::GROUP_DESTROY)};
    });
  }

  // Duels: the scripted player is the one opponent the lists offer; she takes
  // a duel request (the answer without a record sets the proposer waiting)
  // and refuses it. Another target is not in the field.
  auto duelists = [=](bool friendsOnly, const SocialCharacter& me) {
    // Gives an empty list, and no refusal, when there is no scripted player or when only friends
    // are wanted and the player is not one.
    NDPvpSuggest list;
    if (!other.playerId || (friendsOnly && !std::any_of(me.friends.begin(), me.friends.end(), [&](const SocialFriend& f) {
                              return f.playerId == other.playerId;
                            })))
      return list;
    NDPvpSuggestUser u;
    // Copies the part that the two records have in common; the combat score is not in a summary
    // and is added after it.
    static_cast<NDSessionInfo&>(u) = summary(other.playerId);
    u.CombatScore = other.combatScore;
    list.Users.push_back(u);
    return list;
  };
  for (auto [op, friendsOnly] : {std::pair{OperationCode::PVP_SOCIAL_SUGGEST, false},
                                 std::pair{OperationCode::PVP_SOCIAL_FRIEND, true}}) {
    // op and friendsOnly are structured bindings, which a default capture does not take in under
    // C++17. The explicit copies also give each handler its own values after the loop has moved
    // on.
    On(op, [=, this, op = op, friendsOnly = friendsOnly](Session& s, const ServerFrame&) {
      WorldCharacter* c = Selected(s);
      if (!c) return Replies{Refuse(op, ErrorCode::WrongRequest)};
      return Replies{Reply(op, duelists(friendsOnly, record(c->playerId)))};
    });
  }
  On(OperationCode::PVP_SOCIAL_SEARCH, [=, this](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::PVP_SOCIAL_SEARCH;
    auto req = protojson::Parse<NDPvpUserFind>(f.body);
    WorldCharacter* c = Selected(s);
    if (!c || !req) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    // Comes before the name is compared with the scripted player's, so the player's own characters
    // get their own refusal instead of the bare answer for an unknown name.
    if (const WorldCharacter* own = characterByName(req->Name); own && sameAccount(s, own->playerId))
      return Replies{Refuse(op, ErrorCode::Msn_IsMyAccountChar)};
    if (!isOtherName(req->Name)) return Replies{Bare(op)};  // nobody of that name
    return Replies{Reply(op, duelists(false, record(c->playerId)))};
  });
  On(OperationCode::PVP_REQUEST, [=, this](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::PVP_REQUEST;
    auto req = protojson::Parse<NDPvp>(f.body);
    WorldCharacter* c = Selected(s);
    // A duel starts from the open field, so a request made outside a field or during a battle is
    // refused.
    if (!c || !req || !s.inField || s.battle) return Replies{Refuse(op, ErrorCode::WrongRequest)};
    const ObjectGuid target(req->TargetId);
    if (target.ObjectType() != ObjectTypeId::Player || !isOther(static_cast<uint32_t>(req->TargetId)))
      return Replies{Refuse(op, ErrorCode::NotExistPlayer)};
    return Replies{Bare(op), Bare(OperationCode::PVP_REQUEST_DECLINE)};
  });

  // Military rank: each ability grows by one for the rank's points, up to the
  // rank's cap; the rank rises when all five reach it.
  On(OperationCode::MILITARY_GROW, [=, this, &content](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::MILITARY_GROW;
    auto req = protojson::Parse<NDMilitaryGrow>(f.body);
    WorldCharacter* c = Selected(s);
    // A request that cannot be read and an ability outside 1 to 5 both end as -1 and share one
    // refusal.
    const int index = req ? AbilityIndex(req->Ability) : -1;
    if (!c || index < 0) return Replies{Refuse(op, ErrorCode::Military_Error)};
    SocialCharacter& me = record(c->playerId);
    // The grade counts the ranks completed. When it equals the number of rows there is no next
    // one, and the index below would lie outside the list. With no ranks configured, this refuses
    // from the start.
    if (me.milGrade >= static_cast<int32_t>(content.ranks.size()))
      return Replies{Refuse(op, ErrorCode::Military_AlreadyMax)};
    // Grade 0 works on the first row, the one with order 1.
    const MilitaryRankRow& rank = content.ranks[static_cast<size_t>(me.milGrade)];
    int32_t& value = me.milAbilities[static_cast<size_t>(index)];
    if (value >= rank.maxGrade) return Replies{Refuse(op, ErrorCode::Military_AlreadyMax)};
    if (me.milPoint < rank.requirePoint) return Replies{Refuse(op, ErrorCode::Military_NotEnoughPoint)};
    // With a price of 10 and 25 points, two steps succeed and leave 5; the third is refused for
    // lack of points. The values change only here, after every test has passed.
    me.milPoint -= rank.requirePoint;
    ++value;
    NDMilitaryGrow answer;
    answer.Ability = req->Ability;
    // The grade before this step. NewGrade is set after the check for a rise, so the client can
    // see a promotion from the two being different.
    answer.Grade = me.milGrade;
    // The abilities keep their values on a rise, so the next row needs a higher cap. With caps of
    // 5 and 10, the fifth ability to reach 5 raises the rank and all can go on to 10; if the
    // second cap were 5 too, no further step would be possible.
    if (std::all_of(me.milAbilities.begin(), me.milAbilities.end(), [&](int32_t v) { return v >= rank.maxGrade; }))
      ++me.milGrade;
    answer.NewGrade = me.milGrade;
    answer.MilAbilitys = std::vector<int32_t>(me.milAbilities.begin(), me.milAbilities.end());
    answer.MilPoint = me.milPoint;
    Changed();
    // The answer reports the step itself, and the update brings the avatar's values, including the
    // points left, into line with it.
    return Replies{Reply(op, answer), militaryUpdate(c->playerId, me)};
  });
}

}  // namespace standins
