/*
 * Runs an in-memory game world behind a scripted server: client frames come in, replies go out,
 * and the accounts with their characters are kept in one JSON state file. Handle takes m_mutex,
 * finds the connection's Session, runs the handler registered for the op code and adds news of
 * changed combat strength. Handlers reach their data through AccountOf and Selected and call
 * Changed after altering it, which writes the whole state at once. A client logs in, selects a
 * character, then loads a field; moves are refused until LOAD_FIELD_OK has marked the session as
 * in the field. A state file that cannot be read leaves the world without handlers or clock, and
 * saving is then refused.
 */
#include "StandInWorld.h"
#include "WorldReplies.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <filesystem>

#include <boost/json.hpp>

#include "core/Utf16.h"
#include "engine/File.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GNpcData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ModelEnums.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/StageMessages.h"
#include "masterdata/types/Type_School.h"

namespace standins {

namespace {

using testsupport::ServerFrame;
using testsupport::ServerReply;

// Time between a delete request and the moment the character may be removed: 24 hours, or
// 86,400,000 ms.
constexpr int64_t kDeleteDelayMs = 24LL * 60 * 60 * 1000;

// Wall-clock time, because these values are saved and must still mean something after a restart.
// The ends of walks use the steady clock instead.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The code points of a UTF-8 text; false on broken UTF-8.
bool DecodeUtf8(const std::string& s, std::vector<uint32_t>& out) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // n is the number of bytes that follow the lead byte, read from its high bits; -1 marks a byte
    // that cannot start a character, such as a stray continuation byte.
    int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    // Also refuses a sequence cut off by the end of the text, so s[i + k] below stays inside the
    // string.
    if (n < 0 || i + static_cast<size_t>(n) >= s.size()) return false;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // followers. For EA B0 80 the lead gives 0xA, the next byte makes it 0x2B0 and the last
    // 0xAC00.
    uint32_t cp = n == 0 ? c : c & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = cp << 6 | (d & 0x3F);
    }
    out.push_back(cp);
    i += static_cast<size_t>(n) + 1;
  }
  return true;
}

// ASCII letters and digits, and the Hangul syllables U+AC00 to U+D7A3. Spaces, punctuation and
// single Hangul jamo are refused.
bool AllowedNameCharacter(uint32_t cp) {
  return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= '0' && cp <= '9') ||
         (cp >= 0xAC00 && cp <= 0xD7A3);
}

PlayerDispData Summary(const WorldCharacter& c) {
  PlayerDispData d;
  d.PlayerId = c.playerId;
  d.Job = c.job;
  d.Name = c.name;
  d.Level = c.level;
  d.FieldId = c.fieldId;
  // A zero time means not set, so the optional date is left out rather than sent as 1970.
  if (c.deleteAtMs) d.DeletedTime = GDateTime::FromUnixMs(c.deleteAtMs);
  if (c.lastLogoutMs) d.LastLogout = GDateTime::FromUnixMs(c.lastLogoutMs);
  return d;
}

}  // namespace

// Builds an UPDATE_OBJECT message carrying just the named properties of one player, under the
// player's full object id written as a decimal string. Names are used as the JSON keys unchanged,
// so they must match the property names of GPlayerData.
testsupport::ServerReply AvatarUpdate(uint32_t playerId, const std::vector<std::pair<const char*, int32_t>>& values) {
  boost::json::object props;
  for (const auto& [name, value] : values) props[name] = value;
  boost::json::object objects{{std::to_string(ObjectGuid(playerId, HighId::Player).Full), props}};
  return {Op(OperationCode::UPDATE_OBJECT), 0, boost::json::serialize(boost::json::object{{"Objects", objects}})};
}

// The vitality a field costs to enter; 0 means free, which is also the answer for a field without
// an entry. SpendVitality relies on this to skip the whole charge.
int32_t VitalityRules::Cost(int32_t field) const {
  auto it = costs.find(field);
  if (it == costs.end() || it->second <= 0) return 0;
  // reduce is the percentage of the cost that is charged, and values below 1 mean the full cost.
  if (reduce < 1) return it->second;
  // As the client reckons it: the product in single precision, a hundredth of
  // it rounded to the nearest whole number, halves to the even one.
  const float share = static_cast<float>(static_cast<int64_t>(it->second) * reduce) / 100.0f;
  // With reduce 50, a cost of 5 gives 2.5 and is charged as 2, while a cost of 7 gives 3.5 and is
  // charged as 4. Ordinary rounding of halves upwards would disagree with the client on the first.
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(share)));
}

// Derives the combat figures from level and worn items on each call; nothing is stored, so Handle
// can compare the result before and after a request. At level 10, a weapon of rare 3 and level 2
// gives attack 100 + 60 + 10 = 170, and one other worn item with the same values gives defence 50
// + 24 + 4 = 78.
CombatStrength StrengthOf(const WorldCharacter& c, const ItemRules& rules) {
  constexpr int32_t kWeapon = 1;   // Type_Item of the weapons
  constexpr int32_t kMagician = 2;
  int32_t attack = 10 * c.level, defence = 5 * c.level;
  for (const WorldItem& i : c.items.items) {
    if (!(i.flags & static_cast<int32_t>(ItemFlags::Equipped))) continue;
    const ItemRow* row = rules.Item(i.tableId);
    // Items whose kind is unknown to the rules, or that have no slot, add nothing even when
    // flagged as worn.
    if (!row || !row->slotType) continue;
    if (row->itemType == kWeapon) attack += 20 * row->rare + 5 * i.level;
    else defence += 8 * row->rare + 2 * i.level;
  }
  CombatStrength s;
  (c.job == kMagician ? s.magicAp : s.physicAp) = attack;
  s.physicDp = defence;
  s.magicDp = defence / 2;
  // Has to come after the attack and defence fields are filled, since both sums are taken from
  // them.
  s.combatPoint = s.Attack() + s.Defence();
  return s;
}

// Builds the full property bag the client gets for its own character when the field has loaded.
// Crystal is passed in because it belongs to the account, not to the character.
GPlayerData PlayerModel(const WorldCharacter& c, const WorldSettings& settings, int32_t crystal) {
  GPlayerData p;
  p.ObjectId = ObjectGuid(c.playerId, HighId::Player).Full;
  p.X = c.x;
  p.Y = c.y;
  p.Z = c.z;
  p.Head = c.heading;
  p.Name = c.name;
  p.Job = c.job;
  p.Level = c.level;
  p.Exp = c.exp;
  // Hit points and magic points are sent full each time the model is built; the character keeps no
  // current value of its own here.
  p.Hp = p.HpMax = 100 * c.level;
  p.Mp = p.MpMax = 50;
  p.School = static_cast<int32_t>(Type_School::Nothing);  // the characters carry no element
  // A negative vp marks a character whose vitality has not been set yet; it is shown as full,
  // matching what Regain will store.
  p.Vp = c.vp < 0 ? settings.vitality.max : c.vp;
  p.VPReduce = settings.vitality.reduce;
  const CombatStrength strength = StrengthOf(c, settings.items);
  p.PhysicAp = static_cast<float>(strength.physicAp);
  p.MagicAp = static_cast<float>(strength.magicAp);
  p.SoulAp = static_cast<float>(strength.soulAp);
  p.PhysicDp = static_cast<float>(strength.physicDp);
  p.MagicDp = static_cast<float>(strength.magicDp);
  p.SoulDp = static_cast<float>(strength.soulDp);
  p.CombatPoint = strength.combatPoint;
  p.Gold = c.gold;
  p.Crystal = crystal;
  p.Dena = c.items.dena;
  p.EquipSet = c.items.equipSet;
  p.RunSpeed = 5.0f;
  p.WalkSpeed = 2.0f;
  return p;
}

// m_keys is built from m_settings and not from the parameter, which has been moved from by then.
// This needs m_settings to be declared before m_keys in the class.
StandInWorld::StandInWorld(testsupport::StandInGameServer& server, WorldSettings settings)
    : m_settings(std::move(settings)), m_keys(m_settings.sessionSecret) {
  std::error_code ec;
  // Temporaries of saves that a kill cut short.
  if (!m_settings.stateFile.empty()) {
    const std::string folder = engine::File::ParentDirectory(m_settings.stateFile);
    engine::File::RemoveStaleTemporaries(folder.empty() ? "." : folder, false,
                                         std::filesystem::path(m_settings.stateFile).filename().string());
  }
  if (!m_settings.stateFile.empty() && std::filesystem::exists(m_settings.stateFile, ec)) {
    std::string error;
    // On failure neither handlers nor clock are set up, and the recorded m_loadError makes
    // SaveLocked refuse to write.
    if (!Load(&error)) {
      // Starting empty would write the empty world over the file at the first change.
      m_loadError = m_settings.stateFile + ": " + error;
      // A parse that fails midway may already have filled in some accounts; they are dropped so
      // that no half-read world is visible.
      m_accounts.clear();
      return;
    }
  }
  Install(server);
}

StandInWorld::~StandInWorld() { StopClock(); }

// Ends the clock thread. It can be called more than once, and also when the constructor returned
// before starting the thread, because the join is made only on a joinable thread.
void StandInWorld::StopClock() {
  {
    // The flag is set under the lock, but the lock is released before the join: a clock thread
    // waiting for m_mutex could otherwise not finish.
    std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_tickWait.notify_all();
  if (m_ticker.joinable()) m_ticker.join();
}

// Takes the lock because Handle reads m_log while holding it, possibly on another thread.
void StandInWorld::SetLog(std::function<void(const std::string&)> log) {
  std::lock_guard lock(m_mutex);
  m_log = std::move(log);
}

void StandInWorld::SetReport(std::function<void(const std::string&)> report) {
  std::lock_guard lock(m_mutex);
  m_report = std::move(report);
}

std::string StandInWorld::SaveError() const {
  std::lock_guard lock(m_mutex);
  return m_saveError;
}

// Takes no lock of its own, as Handle calls it with m_mutex held. The callback therefore runs
// inside the lock and should not call back into methods that take it.
void StandInWorld::Log(const std::string& line) const {
  if (m_log) m_log(line);
}

// Registers the handler of an op code; a second registration for the same code replaces the first.
// With needsAccount set, Handle answers InvalidAccountPlayer itself when the session has no login,
// so such handlers may use AccountOf's result without a null check.
void StandInWorld::On(OperationCode op, Handler handler, bool needsAccount) {
  m_handlers[op] = {std::move(handler), needsAccount};
}

void StandInWorld::InstallAccounts() {
  // The login codes pass false for needsAccount, since a session has no account until one of them
  // succeeds.
  On(OperationCode::LOGIN_AUTH, [this](Session& s, const ServerFrame& f) { return OnLogin(s, f); }, false);
  On(OperationCode::LOGIN, [this](Session& s, const ServerFrame& f) { return OnLogin(s, f); }, false);
  On(OperationCode::PLAYER_LIST, [this](Session& s, const ServerFrame&) { return OnPlayerList(s); });
  On(OperationCode::PLAYER_CREATE, [this](Session& s, const ServerFrame& f) { return OnPlayerCreate(s, f); });
  On(OperationCode::PLAYER_DELETE, [this](Session& s, const ServerFrame& f) { return OnPlayerDelete(s, f, false); });
  On(OperationCode::PLAYER_DELETE_CANCEL,
     [this](Session& s, const ServerFrame& f) { return OnPlayerDelete(s, f, true); });
  On(OperationCode::PLAYER_ADD_SLOT, [this](Session& s, const ServerFrame&) { return OnAddSlot(s); });
  On(OperationCode::PLAYER_SELECT, [this](Session& s, const ServerFrame& f) { return OnPlayerSelect(s, f); });
  On(OperationCode::TUTORIAL_LOG, [this](Session& s, const ServerFrame& f) { return OnTutorialLog(s, f); });
  On(OperationCode::GAME_EXIT, [this](Session& s, const ServerFrame&) { return OnGameExit(s); });
}

void StandInWorld::InstallField() {
  On(OperationCode::LOAD_FIELD, [this](Session& s, const ServerFrame& f) { return OnLoadField(s, f); });
  On(OperationCode::LOAD_FIELD_OK, [this](Session& s, const ServerFrame&) { return OnLoadFieldOK(s); });
  for (OperationCode op : {OperationCode::MOVE_TO_LOCATION, OperationCode::MOVE_STOP, OperationCode::MOVE_STICK})
    On(op, [this](Session& s, const ServerFrame& f) { return OnMove(s, f); });
}

// Fills m_handlers first and then hands its op codes to the server, so a handler registered after
// the loop would not be reached. The scripted callbacks and the clock thread hold a plain pointer
// to this object, which must outlive their use of it.
void StandInWorld::Install(testsupport::StandInGameServer& server) {
  InstallAccounts();
  InstallField();
  InstallItems();
  InstallBattle();
  InstallSocial();
  InstallArena();
  InstallModes();
  InstallQuests();
  for (const auto& [op, handler] : m_handlers)
    server.Script(Op(op), [this](const ServerFrame& f) { return Handle(f); });
  m_server = &server;
  // The world's clock: walks' ends, and in battles cards dealt, MP regained, monsters attacking.
  m_ticker = std::thread([this] { TickLoop(); });
}

// Serves one frame from start to end under m_mutex, so handlers do not lock again. A connection
// seen for the first time gets an empty session, and an op code without a handler gives no
// replies.
StandInWorld::Replies StandInWorld::Handle(const ServerFrame& f) {
  std::lock_guard lock(m_mutex);
  Session& s = m_sessions[f.connection];
  const auto op = static_cast<OperationCode>(f.opCode);
  // What the request changes of the character's strength (a level, an item
  // worn or reinforced) is told with its other changes, before its answer.
  const WorldCharacter* before = Selected(s);
  // The id and strength are copied out now because the handler may add or erase characters, which
  // can leave the pointer dangling. The character is looked up again afterwards.
  const uint32_t player = before ? before->playerId : 0;
  const CombatStrength strength = before ? StrengthOf(*before, m_settings.items) : CombatStrength{};
  Replies out;
  if (auto it = m_handlers.find(op); it != m_handlers.end())
    out = it->second.needsAccount && !AccountOf(s) ? Replies{Refuse(op, ErrorCode::InvalidAccountPlayer)}
                                                   : it->second.handle(s, f);
  // The news is sent only if the same character is still selected and in the field. After a login
  // or a change of character a comparison would be meaningless, and before the field has loaded
  // the client has no object to update.
  if (const WorldCharacter* c = Selected(s); c && c->playerId == player && s.inField)
    if (const CombatStrength now = StrengthOf(*c, m_settings.items); now != strength) {
      // Places the update just before the first reply with the request's own op code. If there is
      // none, find_if gives the end and the update goes last.
      auto answer = std::find_if(out.begin(), out.end(), [&](const ServerReply& r) { return r.opCode == f.opCode; });
      out.insert(answer, AvatarUpdate(c->playerId, {{"PhysicAp", now.physicAp}, {"MagicAp", now.magicAp},
                                                    {"SoulAp", now.soulAp}, {"PhysicDp", now.physicDp},
                                                    {"MagicDp", now.magicDp}, {"SoulDp", now.soulDp},
                                                    {"CombatPoint", now.combatPoint}}));
    }
  std::string line = ToString(op);
  for (const ServerReply& r : out) {
    line.append(" -> ").append(ToString(static_cast<OperationCode>(r.opCode)));
    if (r.returnCode) line.append(" ").append(ToString(static_cast<ErrorCode>(r.returnCode)));
  }
  Log(line);
  return out;
}

// Handles both login codes and answers either with LOGIN_RESULT; the session key is compared only
// for LOGIN_AUTH. A refused login leaves the session as it was.
StandInWorld::Replies StandInWorld::OnLogin(Session& s, const ServerFrame& f) {
  auto login = protojson::Parse<NDLogin>(f.body);
  if (!login || !login->Id || login->Id->empty())
    return {Refuse(OperationCode::LOGIN_RESULT, ErrorCode::InvalidAccountPlayer)};
  if (static_cast<OperationCode>(f.opCode) == OperationCode::LOGIN_AUTH &&
      !m_keys.Accepts(*login->Id, login->SessionKey.value_or("")))
    return {Refuse(OperationCode::LOGIN_RESULT, ErrorCode::NotMatchToken)};
  // Drops what an earlier login on this connection left behind, such as the selected character, a
  // walk or a battle.
  s = Session{};
  s.loginId = *login->Id;
  // An unknown id gets a new account with the starting slots and crystal. For a known one
  // try_emplace changes nothing, so there is nothing to save.
  auto [it, made] = m_accounts.try_emplace(s.loginId);
  if (made) {
    it->second.loginId = s.loginId;
    it->second.openedSlot = m_settings.openedSlots;
    it->second.crystal = m_settings.startCrystal;
    Changed();
  }
  NDLogin result;
  result.Id = s.loginId;
  result.JoinDate = GDateTime::FromUnixMs(NowMs());
  result.ServerTime = GDateTime::FromUnixMs(NowMs());
  return {Reply(OperationCode::LOGIN_RESULT, result)};
}

StandInWorld::Replies StandInWorld::OnPlayerList(Session& s) {
  WorldAccount* a = AccountOf(s);
  NDPlayerList list;
  list.OpenedSlot = a->openedSlot;
  list.Crystal = a->crystal;
  // Deletions that came due happened meanwhile.
  const int64_t now = NowMs();
  // Deletions are carried out here, when the list is asked for, and not at the moment they fall
  // due. Until then the character still occupies its slot and its name still counts as taken in
  // CheckName.
  auto due = std::remove_if(a->characters.begin(), a->characters.end(),
                            [&](const WorldCharacter& c) { return c.deleteAtMs && c.deleteAtMs <= now; });
  if (due != a->characters.end()) {
    a->characters.erase(due, a->characters.end());
    Changed();
  }
  for (const WorldCharacter& c : a->characters) list.PlayerLists.push_back(Summary(c));
  return {Reply(OperationCode::PLAYER_LIST, list)};
}

// Returns 0 when the name can be used, otherwise the error code to send. A badly formed name gives
// PlayerCreateError and one already held on any account gives AlreadyExistName. The comparison is
// exact, so names differing in case are different names.
int16_t StandInWorld::CheckName(const std::string& name) const {
  std::vector<uint32_t> cps;
  // The limit of 2 to 8 is counted in UTF-16 units, not bytes: a Hangul syllable is three bytes in
  // UTF-8 but one unit here.
  const size_t units = Utf16Length(name);
  if (!DecodeUtf8(name, cps) || units < 2 || units > 8 ||
      !std::all_of(cps.begin(), cps.end(), AllowedNameCharacter))
    return Code(ErrorCode::PlayerCreateError);
  for (const auto& [id, account] : m_accounts)
    for (const WorldCharacter& c : account.characters)
      if (c.name == name) return Code(ErrorCode::AlreadyExistName);
  return 0;
}

StandInWorld::Replies StandInWorld::OnPlayerCreate(Session& s, const ServerFrame& f) {
  auto req = protojson::Parse<NDPlayerCreate>(f.body);
  if (!req || req->Job < 1 || req->Job > 3) return {Refuse(OperationCode::PLAYER_CREATE, ErrorCode::PlayerCreateError)};
  if (int16_t code = CheckName(req->Name)) return {{Op(OperationCode::PLAYER_CREATE), code, ""}};
  WorldAccount* a = AccountOf(s);
  // Characters waiting for deletion count against the opened slots too.
  if (static_cast<int32_t>(a->characters.size()) >= a->openedSlot)
    return {Refuse(OperationCode::PLAYER_CREATE, ErrorCode::NotEnoughPlayerSlot)};
  WorldCharacter c;
  // The counter is saved with the world and only moves forward, so the id of a deleted character
  // is not handed out again.
  c.playerId = m_nextPlayerId++;
  c.job = req->Job;
  c.name = req->Name;
  c.fieldId = m_settings.startFieldId;
  c.x = m_settings.startX;
  c.y = m_settings.startY;
  c.z = m_settings.startZ;
  c.vp = m_settings.vitality.max;
  // May move the vector's contents, which invalidates pointers from Selected. The reply is built
  // from the local c for that reason as well as any.
  a->characters.push_back(c);
  Changed();
  return {Reply(OperationCode::PLAYER_CREATE, Summary(c))};
}

// Marks a character for deletion or takes the mark off; the removal itself happens in
// OnPlayerList. Asking again for a marked character starts the 24 hours anew.
StandInWorld::Replies StandInWorld::OnPlayerDelete(Session& s, const ServerFrame& f, bool cancel) {
  const OperationCode op = cancel ? OperationCode::PLAYER_DELETE_CANCEL : OperationCode::PLAYER_DELETE;
  auto req = protojson::Parse<NDPlayerDelete>(f.body);
  WorldAccount* a = AccountOf(s);
  // An unreadable request matches no character and so ends as NotExistPlayer.
  auto it = std::find_if(a->characters.begin(), a->characters.end(),
                         [&](const WorldCharacter& c) { return req && c.playerId == req->PlayerId; });
  if (it == a->characters.end()) return {Refuse(op, ErrorCode::NotExistPlayer)};
  if (cancel) {
    it->deleteAtMs = 0;
    Changed();
    return {Reply(op, NDPlayerDeleteCancel{it->playerId})};
  }
  it->deleteAtMs = NowMs() + kDeleteDelayMs;
  Changed();
  return {Reply(op, NDPlayerDelete{it->playerId, GDateTime::FromUnixMs(it->deleteAtMs)})};
}

// Opens one more slot up to maxSlots. The account's crystal is reported but not changed.
StandInWorld::Replies StandInWorld::OnAddSlot(Session& s) {
  WorldAccount* a = AccountOf(s);
  if (a->openedSlot >= m_settings.maxSlots)
    return {Refuse(OperationCode::PLAYER_ADD_SLOT, ErrorCode::CannotOpenPlayerSlot)};
  ++a->openedSlot;
  Changed();
  return {Reply(OperationCode::PLAYER_ADD_SLOT, NDPlayerAddSlot{a->openedSlot, a->crystal})};
}

// Makes a character the session's own and sends what the client needs before the field: the
// selection, clear records if there are any, items, vitality and last the field to load. inField
// stays false until the client confirms with LOAD_FIELD_OK.
StandInWorld::Replies StandInWorld::OnPlayerSelect(Session& s, const ServerFrame& f) {
  auto req = protojson::Parse<NDPlayerSelect>(f.body);
  WorldAccount* a = AccountOf(s);
  auto it = std::find_if(a->characters.begin(), a->characters.end(),
                         [&](const WorldCharacter& c) { return req && c.playerId == req->PlayerId; });
  if (it == a->characters.end()) return {Refuse(OperationCode::PLAYER_SELECT, ErrorCode::NotExistPlayer)};
  // A marked character cannot be entered until the deletion is cancelled, even if its time has
  // already passed.
  if (it->deleteAtMs) return {Refuse(OperationCode::PLAYER_SELECT, ErrorCode::PlayerSelectError)};
  s.playerId = it->playerId;
  s.inField = false;
  // A selection begins outside any party, as the client does.
  m_social.parties.erase(it->playerId);
  NDLoadField load;
  load.FieldId = it->fieldId;
  load.InstanceId = 1;
  load.Pos = GPosition(it->x, it->y, it->z, it->heading);
  Replies out = {
      Reply(OperationCode::PLAYER_SELECT, NDPlayerSelect{it->playerId, ObjectGuid(it->playerId, HighId::Player)})};
  // The character's clear records, for the stage entry's stars.
  if (!it->stageClears.empty()) {
    NDStageClear logs;
    for (const auto& [stage, count] : it->stageClears)
      logs.Logs.push_back(GStageClearInfo{ClearScore(stage), stage, count, {}});
    out.push_back(Reply(OperationCode::STAGE_LOG_INFO, logs));
  }
  for (ServerReply& r : ItemsOnSelect(*it, a->crystal)) out.push_back(std::move(r));
  // The vitality that came back meanwhile, and the time to the next point.
  if (Regain(*it, NowMs())) Changed();
  for (ServerReply& r : VitalityNews(*it, false, NowMs())) out.push_back(std::move(r));
  out.push_back(Reply(OperationCode::LOAD_FIELD, load));
  return out;
}

StandInWorld::Replies StandInWorld::OnLoadField(Session& s, const ServerFrame& f) {
  WorldCharacter* c = Selected(s);
  auto req = protojson::Parse<NDLoadField>(f.body);
  if (!c || !req || req->FieldId <= 0) return {Refuse(OperationCode::LOAD_FIELD, ErrorCode::WrongRequest)};
  // Going to another field puts the character at the starting coordinates; loading the same field
  // again keeps its place.
  if (req->FieldId != c->fieldId) {
    c->fieldId = req->FieldId;
    c->x = m_settings.startX;
    c->y = m_settings.startY;
    c->z = m_settings.startZ;
    Changed();
  }
  // Moves are refused from here until LOAD_FIELD_OK.
  s.inField = false;
  NDLoadField load;
  load.FieldId = c->fieldId;
  load.InstanceId = 1;
  load.Pos = GPosition(c->x, c->y, c->z, c->heading);
  return {Reply(OperationCode::LOAD_FIELD, load)};
}

// Returns the members of a JSON object without the outer braces, or an empty text when the field
// has no units; OnLoadFieldOK adds the braces.
std::string StandInWorld::FieldObjects(int32_t fieldId) const {
  // Each NPC and monster of the field as a property bag keyed by its object id.
  std::string objects;
  // One serial runs through NPCs and monsters alike, so two units with the same entry get
  // different ids. It restarts at 1 on each call and follows the order of the settings, so a field
  // gives the same ids each time.
  uint32_t serial = 1;
  auto add = [&](const WorldUnit& u, bool npc) {
    uint64_t id = 0;
    std::string bag;
    if (npc) {
      GNpcData d;
      d.ObjectId = id = ObjectGuid::GetNpcId(serial++, u.entry).Full;
      d.X = u.x, d.Y = u.y, d.Z = u.z;
      d.Level = u.level;
      d.Hp = d.HpMax = 100;
      bag = protojson::Write(d);
    } else {
      GMonsterData d;
      d.ObjectId = id = ObjectGuid::GetMonsterId(serial++, u.entry).Full;
      d.X = u.x, d.Y = u.y, d.Z = u.z;
      d.Level = u.level;
      d.Hp = d.HpMax = 60 * u.level;
      d.RunSpeed = 3.0f;
      d.WalkSpeed = 1.5f;
      bag = protojson::Write(d);
    }
    objects += (objects.empty() ? "\"" : ",\"") + std::to_string(id) + "\":" + bag;
  };
  for (const WorldUnit& u : m_settings.npcs)
    if (u.fieldId == fieldId) add(u, true);
  for (const WorldUnit& u : m_settings.monsters)
    if (u.fieldId == fieldId) add(u, false);
  return objects;
}

// The client's word that a field has loaded: sends the objects to show in it. With no character
// selected it gives no reply.
StandInWorld::Replies StandInWorld::OnLoadFieldOK(Session& s) {
  WorldCharacter* c = Selected(s);
  if (!c) return {};
  // While a battle is loading, the same message belongs to the battle's field, so its objects are
  // sent and inField is left untouched.
  if (s.battle && s.battle->step == Battle::Step::Loading) return BattleObjects(s);
  s.inField = true;
  const GPlayerData me = PlayerModel(*c, m_settings, AccountOf(s)->crystal);
  // The character comes with its bag, in one message: to the client, what it
  // holds once its field has loaded came with the login, and an item that
  // comes after is one just got (marked new, offered to wear). Only the
  // field's NPCs and monsters follow.
  std::string mine = "\"" + std::to_string(me.ObjectId) + "\":" + protojson::Write(me);
  if (const std::string items = ItemObjects(*c); !items.empty()) mine += "," + items;
  Replies out = {{Op(OperationCode::CREATE_OBJECT), 0, "{\"Objects\":{" + mine + "}}"}};
  if (const std::string others = FieldObjects(c->fieldId); !others.empty())
    out.push_back({Op(OperationCode::CREATE_OBJECT), 0, "{\"Objects\":{" + others + "}}"});
  return out;
}

// Answers the three kinds of movement by sending the client's own message back, after the checks
// below.
StandInWorld::Replies StandInWorld::OnMove(Session& s, const ServerFrame& f) {
  WorldCharacter* c = Selected(s);
  const auto op = static_cast<OperationCode>(f.opCode);
  if (!c || !s.inField) return {Refuse(op, ErrorCode::WrongRequest)};
  // Overwrites the object id the client sent, so a reply speaks for the selected character
  // whatever the request named.
  const uint64_t me = ObjectGuid(c->playerId, HighId::Player).Full;
  // The character's saved place is its place in the open field: moves in a
  // stage's battle field are answered but do not change it.
  const bool saved = !s.battle;
  Replies out;
  if (op == OperationCode::MOVE_TO_LOCATION) {
    auto m = protojson::Parse<NDMoveTo>(f.body);
    if (!m) return {Refuse(op, ErrorCode::WrongRequest)};
    m->ObjectId = me;
    // The walk is accepted whole: the character's place is where it goes, and
    // it stops there when a walk of that length would have ended.
    if (saved) {
      c->x = m->Destination.X;
      c->y = m->Destination.Y;
      c->z = m->Destination.Z;
    }
    // The length is measured on the ground, leaving out height. A walk from (0, 0) to (3, 4) is 5
    // long and at walkSpeed 2 ends after 2.5 seconds. walkSpeed must be above zero for this to
    // give a usable time.
    const float dx = m->Destination.X - m->CurrentPos.X, dz = m->Destination.Z - m->CurrentPos.Z;
    s.walkTo = m->Destination;
    s.walkEnds = std::chrono::steady_clock::now() +
                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                     std::chrono::duration<double>(std::sqrt(dx * dx + dz * dz) / m_settings.walkSpeed));
    out.push_back(Reply(op, *m));
  } else if (op == OperationCode::MOVE_STOP) {
    // The pending walk is dropped before the message is read, so even an unreadable stop cancels
    // it. Otherwise the old destination would still be due at walkEnds.
    s.walkTo.reset();
    auto m = protojson::Parse<NDMoveStop>(f.body);
    if (!m) return {Refuse(op, ErrorCode::WrongRequest)};
    m->ObjectId = me;
    if (saved) {
      c->x = m->Pos.X;
      c->y = m->Pos.Y;
      c->z = m->Pos.Z;
      c->heading = m->Pos.Heading;
    }
    out.push_back(Reply(op, *m));
  } else {
    s.walkTo.reset();
    auto m = protojson::Parse<NDStickMove>(f.body);
    if (!m) return {Refuse(op, ErrorCode::WrongRequest)};
    m->ObjectId = me;
    if (saved) {
      // The heading is not taken from a stick move; MOVE_STOP is the message that stores one.
      c->x = m->CurrPos.X;
      c->y = m->CurrPos.Y;
      c->z = m->CurrPos.Z;
    }
    out.push_back(Reply(op, *m));
  }
  // Writes the whole state file for each accepted move in the open field.
  if (saved) Changed();
  return out;
}

// Records a tutorial step once per account. Repeated or unreadable steps change nothing and cause
// no save, and the client gets no reply in either case.
StandInWorld::Replies StandInWorld::OnTutorialLog(Session& s, const ServerFrame& f) {
  NDTutorial t{};
  WorldAccount* a = AccountOf(s);
  if (protojson::Read(f.body, t) == protojson::ReadStatus::Record &&
      std::find(a->tutorialLog.begin(), a->tutorialLog.end(), t.Index) == a->tutorialLog.end()) {
    a->tutorialLog.push_back(t.Index);
    Changed();
  }
  return {};
}

// Notes the time of leaving but keeps the login and selection, so the connection can go on to list
// or select characters without logging in again.
StandInWorld::Replies StandInWorld::OnGameExit(Session& s) {
  if (WorldCharacter* c = Selected(s)) {
    c->lastLogoutMs = NowMs();
    Changed();
  }
  s.inField = false;
  return {};
}

// Adds the points due since vpSinceMs and returns true when vp has changed. With a point each 300
// s, vp 10 and 700 s gone by, vp becomes 12 and vpSinceMs moves on 600 s, so the remaining 100 s
// count towards the next point.
bool StandInWorld::Regain(WorldCharacter& c, int64_t nowMs) const {
  const VitalityRules& rules = m_settings.vitality;
  if (c.vp < 0) {  // a character of a world from before the vitality was kept
    c.vp = rules.max;
    return true;
  }
  if (c.vp >= rules.max) return false;
  // At least 1 ms, which keeps the division below from dividing by zero when the setting is 0.
  const auto interval = std::max<int64_t>(1, std::llround(rules.regainSeconds * 1000));
  if (nowMs < c.vpSinceMs) c.vpSinceMs = nowMs;  // the clock went back: the point under way starts again
  const int64_t points = (nowMs - c.vpSinceMs) / interval;
  if (points <= 0) return false;
  // Compared in 64 bits and capped before narrowing, so a very long absence cannot overflow vp.
  c.vp = static_cast<int32_t>(std::min<int64_t>(rules.max, c.vp + points));
  c.vpSinceMs += points * interval;
  return true;
}

// Tells the client its vitality and, below the maximum, the seconds to the next point. It computes
// no regained points, so callers run Regain first.
StandInWorld::Replies StandInWorld::VitalityNews(const WorldCharacter& c, bool inField, int64_t nowMs) const {
  const VitalityRules& rules = m_settings.vitality;
  const int32_t vp = c.vp < 0 ? rules.max : c.vp;
  NDPlayerVP news;
  news.Vp = vp;
  if (vp < rules.max) {
    const auto interval = std::max<int64_t>(1, std::llround(rules.regainSeconds * 1000));
    const int64_t left = std::max<int64_t>(0, c.vpSinceMs + interval - nowMs);
    // Rounded up and at least 1: with 299,001 ms left the client is told 300 s, and it does not
    // see 0 while the point is still to come.
    news.LeftSec = static_cast<int32_t>(std::max<int64_t>(1, (left + 999) / 1000));
  }
  Replies out;
  if (inField) out.push_back(AvatarUpdate(c.playerId, {{"Vp", vp}}));
  out.push_back(Reply(OperationCode::PLAYER_VP, news));
  return out;
}

// Charges the entry to a field and appends the news to out. When the vitality is too low it
// returns false with nothing taken and out unchanged; a free field returns true without any news.
bool StandInWorld::SpendVitality(Session& s, WorldCharacter& c, int32_t field, Replies& out) {
  const int32_t cost = m_settings.vitality.Cost(field);
  if (cost <= 0) return true;
  const int64_t now = NowMs();
  // Points that came back since the last look must be counted before the comparison, or a
  // character with enough would be refused.
  Regain(c, now);
  if (c.vp < cost) return false;
  // While vp is full, vpSinceMs stays at an old time. Without this reset the next Regain would
  // count all that time and return the spent points at once.
  if (c.vp >= m_settings.vitality.max) c.vpSinceMs = now;  // the first point to come back starts now
  c.vp -= cost;
  Changed();
  for (ServerReply& r : VitalityNews(c, s.inField, now)) out.push_back(std::move(r));
  return true;
}

StandInWorld::Replies StandInWorld::GiveVitality(Session& s, WorldCharacter& c, int32_t points) {
  const int64_t now = NowMs();
  // Settles the elapsed time first, so that points already due are counted before the gift is
  // capped at the maximum.
  Regain(c, now);
  // The point under way keeps its time; at the maximum none is under way.
  c.vp = std::min(m_settings.vitality.max, c.vp + points);
  Changed();
  return VitalityNews(c, s.inField, now);
}

// Null before login. The pointer stays good while other accounts are added, because map entries do
// not move.
WorldAccount* StandInWorld::AccountOf(const Session& s) {
  if (s.loginId.empty()) return nullptr;
  auto it = m_accounts.find(s.loginId);
  return it == m_accounts.end() ? nullptr : &it->second;
}

// The pointer leads into the account's vector and holds until a character is added or erased. It
// can be null even with playerId set, when a due deletion has removed the character.
WorldCharacter* StandInWorld::Selected(Session& s) {
  WorldAccount* a = AccountOf(s);
  if (!a || !s.playerId) return nullptr;
  for (WorldCharacter& c : a->characters)
    if (c.playerId == s.playerId) return &c;
  return nullptr;
}

// Gives callers outside the handlers a copy taken under the lock, so they can read it while the
// world goes on. Handlers, which already hold the lock, use AccountOf.
std::optional<WorldAccount> StandInWorld::Account(const std::string& loginId) const {
  std::lock_guard lock(m_mutex);
  auto it = m_accounts.find(loginId);
  if (it == m_accounts.end()) return std::nullopt;
  return it->second;
}

std::vector<WorldCharacter> StandInWorld::Characters(const std::string& loginId) const {
  auto a = Account(loginId);
  return a ? a->characters : std::vector<WorldCharacter>{};
}

// To be called after each change, with m_mutex held. A failed save does not undo the change: it
// stays in memory, the error is kept for SaveError, and the next successful save writes it out and
// clears the error.
void StandInWorld::Changed() {
  std::string error;
  if (SaveLocked(&error)) {
    m_saveError.clear();
    return;
  }
  m_saveError = error;
  Log("state not saved: " + error);
  if (m_report) m_report("state not saved: " + error);
}

bool StandInWorld::Save(std::string* error) const {
  std::lock_guard lock(m_mutex);
  return SaveLocked(error);
}

bool StandInWorld::SaveLocked(std::string* error) const {
  // Without a state file the world lives in memory, and saving counts as done.
  if (m_settings.stateFile.empty()) return true;
  // After a failed start the accounts are empty, and an explicit Save would write that over the
  // file that could not be read.
  if (!m_loadError.empty()) {
    if (error) *error = "the world did not start (" + m_loadError + "); its file is left as it is";
    return false;
  }
  boost::json::array accounts;
  for (const auto& [id, a] : m_accounts) {
    boost::json::array chars;
    for (const WorldCharacter& c : a.characters) {
      boost::json::object clears;
      // JSON keys are texts, so the stage number is written as one; ParseState turns it back with
      // stoi.
      for (const auto& [stage, count] : c.stageClears) clears[std::to_string(stage)] = count;
      chars.push_back({{"playerId", c.playerId}, {"job", c.job}, {"name", c.name}, {"level", c.level},
                       {"exp", c.exp}, {"fieldId", c.fieldId}, {"x", c.x}, {"y", c.y}, {"z", c.z}, {"heading", c.heading},
                       {"deleteAtMs", c.deleteAtMs}, {"lastLogoutMs", c.lastLogoutMs}, {"stageClears", clears},
                       {"gold", c.gold}, {"vp", c.vp}, {"vpSinceMs", c.vpSinceMs},
                       {"items", c.items.ToJson()}, {"quests", c.quests.ToJson()},
                       {"arena", c.arena.ToJson()}, {"modes", c.modes.ToJson()}});
    }
    boost::json::array tutorials(a.tutorialLog.begin(), a.tutorialLog.end());
    accounts.push_back({{"loginId", a.loginId}, {"openedSlot", a.openedSlot}, {"crystal", a.crystal},
                        {"tutorialLog", tutorials}, {"characters", chars}});
  }
  boost::json::object root{{"nextPlayerId", m_nextPlayerId}, {"accounts", accounts}, {"social", m_social.ToJson()}};
  if (!engine::File::WriteAllBytesAtomic(m_settings.stateFile, boost::json::serialize(root))) {
    if (error) *error = "cannot write " + m_settings.stateFile;
    return false;
  }
  return true;
}

// Runs from the constructor, before other threads can know the world, and so takes no lock.
bool StandInWorld::Load(std::string* error) {
  auto text = engine::File::ReadAllBytes(m_settings.stateFile);
  if (!text) {
    *error = "cannot be read";
    return false;
  }
  return ParseState(*text, m_accounts, m_nextPlayerId, error, &m_social);
}

// Turns a state text into accounts, shared by Load and ReadAccount. On false the outputs may be
// partly filled and the caller must discard them. error must not be null, while a null social
// skips that part.
bool StandInWorld::ParseState(const std::string& text, std::map<std::string, WorldAccount>& accounts,
                              uint32_t& nextPlayerId, std::string* error, SocialState* social) {
  // A missing required key, a wrong type or a stage key that is no number throws; the handler
  // below turns it into the error text.
  try {
    const boost::json::object root = boost::json::parse(text).as_object();
    nextPlayerId = boost::json::value_to<uint32_t>(root.at("nextPlayerId"));
    for (const auto& av : root.at("accounts").as_array()) {
      const auto& ao = av.as_object();
      WorldAccount a;
      a.loginId = boost::json::value_to<std::string>(ao.at("loginId"));
      a.openedSlot = boost::json::value_to<int32_t>(ao.at("openedSlot"));
      a.crystal = boost::json::value_to<int32_t>(ao.at("crystal"));
      a.tutorialLog = boost::json::value_to<std::vector<int32_t>>(ao.at("tutorialLog"));
      for (const auto& cv : ao.at("characters").as_array()) {
        const auto& co = cv.as_object();
        WorldCharacter c;
        c.playerId = boost::json::value_to<uint32_t>(co.at("playerId"));
        c.job = boost::json::value_to<int32_t>(co.at("job"));
        c.name = boost::json::value_to<std::string>(co.at("name"));
        c.level = boost::json::value_to<int32_t>(co.at("level"));
        // Keys looked up with if_contains may be absent, as in a file written before they were
        // kept; the field then keeps its default. Those read with at are required.
        if (const auto* exp = co.if_contains("exp")) c.exp = boost::json::value_to<int32_t>(*exp);
        c.fieldId = boost::json::value_to<int32_t>(co.at("fieldId"));
        // to_number also accepts a coordinate written as a whole number, which the parser stores
        // as an integer.
        c.x = static_cast<float>(co.at("x").to_number<double>());
        c.y = static_cast<float>(co.at("y").to_number<double>());
        c.z = static_cast<float>(co.at("z").to_number<double>());
        c.heading = static_cast<float>(co.at("heading").to_number<double>());
        c.deleteAtMs = boost::json::value_to<int64_t>(co.at("deleteAtMs"));
        c.lastLogoutMs = boost::json::value_to<int64_t>(co.at("lastLogoutMs"));
        if (const auto* gold = co.if_contains("gold")) c.gold = boost::json::value_to<int32_t>(*gold);
        if (const auto* vp = co.if_contains("vp")) c.vp = boost::json::value_to<int32_t>(*vp);
        if (const auto* since = co.if_contains("vpSinceMs")) c.vpSinceMs = boost::json::value_to<int64_t>(*since);
        if (const auto* clears = co.if_contains("stageClears"))
          for (const auto& [stage, count] : clears->as_object())
            c.stageClears[std::stoi(std::string(stage))] = boost::json::value_to<int32_t>(count);
        if (const auto* items = co.if_contains("items")) c.items = CharacterItems::FromJson(*items);
        if (const auto* quests = co.if_contains("quests")) c.quests = CharacterQuests::FromJson(*quests);
        if (const auto* arena = co.if_contains("arena")) c.arena = WorldArena::FromJson(*arena);
        if (const auto* modes = co.if_contains("modes")) c.modes = WorldModes::FromJson(*modes);
        // Keeps the counter above the ids in use: if the file says 3 but holds a character 7, the
        // next one created gets 8.
        nextPlayerId = std::max(nextPlayerId, c.playerId + 1);
        a.characters.push_back(std::move(c));
      }
      accounts[a.loginId] = std::move(a);
    }
    if (const auto* s = root.if_contains("social"); s && social && !SocialState::FromJson(*s, *social, error))
      return false;
  } catch (const std::exception& e) {
    *error = e.what();
    return false;
  }
  return true;
}

// Reads one account straight from a state file without starting a world. An empty result with an
// empty error means the file was read but has no such account; a filled error means it could not
// be read.
std::optional<WorldAccount> StandInWorld::ReadAccount(const std::string& stateFile, const std::string& loginId,
                                                      std::string* error) {
  auto text = engine::File::ReadAllBytes(stateFile);
  if (!text) {
    if (error) *error = stateFile + ": cannot be read";
    return std::nullopt;
  }
  std::map<std::string, WorldAccount> accounts;
  uint32_t next = 0;
  std::string why;
  // No social state is passed, so a fault in that part does not stop the account from being read.
  if (!ParseState(*text, accounts, next, &why)) {
    if (error) *error = stateFile + ": " + why;
    return std::nullopt;
  }
  if (error) error->clear();
  auto it = accounts.find(loginId);
  if (it == accounts.end()) return std::nullopt;
  return it->second;
}

}  // namespace standins
