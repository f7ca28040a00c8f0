// The battle area of the stand-in world: a stage entered from an NPC of the
// open field, fought with cards by the rules of its fight script, its result
// with the clear record, and the way back to the open field.
//
//   STAGE_ENTRY_READY (a stage with a fight)  -> STAGE_ENTRY_READY, STAGE_ENTRY_UPDATE (ready to enter; with
//                                                the scripted player of the party called: preparing, then
//                                                her answer, ready to enter)
//   STAGE_ENTRY_CANCEL (before the start)     -> STAGE_ENTRY_CANCEL
//   STAGE_ENTRY_START                         -> STAGE_ENTRY_START, LOAD_FIELD (the battle field)
//   LOAD_FIELD_OK                             -> CREATE_OBJECT (the avatar), CREATE_OBJECT (the monsters)
//   GAME_DECK_CHOICE                          -> GAME_DECK_CHOICE, GAME_START, GAME_CARD_LIST, PHASE_START,
//                                                PHASE_START_SEQUENCE (the script's prelude first, then, when
//                                                it has run its time, the fight's phase on the clock)
//   CARD_USE (in the hand, MP enough)         -> CARD_USE (IsSucc), UPDATE_OBJECT (MP)
//   CARD_USE_CONTROL (a card was used)        -> CARD_USE_CONTROL, GAME_SELECT_TARGET (a new target), SPELL_CAST,
//                                                SPELL_FIRE, SPELL_DAMAGE, UPDATE_OBJECT (the target's HP), AURA_ADD
//                                                (on the target named, or the next monster standing when it has
//                                                fallen; with none named or one of no monster, the first standing)
//   on the battle's clock                     CARD_ADD_TO_HANDS, UPDATE_OBJECT (MP), AURA_REMOVE, the
//                                                monsters' SPELL_CAST, SPELL_FIRE, SPELL_DAMAGE and
//                                                UPDATE_OBJECT (the avatar's HP)
//   the last monster of a wave falls          PHASE_START_SEQUENCE (the next wave's state), CREATE_OBJECT
//                                                (its monsters)
//   the last monster of the last wave falls   PHASE_END, GAME_RESULT (won), SATGE_LOG_UPDATE
//   the avatar falls, then GAME_GIVEUP        -> GAME_GIVEUP, PHASE_END, GAME_RESULT (lost)
//   the fight's time limit runs out           PHASE_END, GAME_RESULT (lost)
//   (a won result comes after UPDATE_OBJECT of the gold and experience it gives, level by level;
//   an arena fight ends with STAGE_ARENA_RESULT instead, the modes' fights with their own results:
//   StandInModes.cpp)
//   LEAVE_BATTLE_FIELD                        -> LOAD_FIELD (the open field, where the character left it)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>

#include "StandInWorld.h"
#include "WorldReplies.h"
#include "masterdata/types/Type_EntryMemberStatus.h"
#include "masterdata/types/Type_School.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/ModelEnums.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/StageMessages.h"

namespace standins {

namespace {

using testsupport::ServerFrame;
using testsupport::ServerReply;
using Replies = std::vector<ServerReply>;

// The side of a fight's monsters; the characters are of faction 0.
constexpr int32_t kMonsterFaction = 1;

// UPDATE_OBJECT of one property of one object.
ServerReply Property(uint64_t id, const char* name, int32_t value) {
  return {Op(OperationCode::UPDATE_OBJECT), 0,
          "{\"Objects\":{\"" + std::to_string(id) + "\":{\"" + name + "\":" + std::to_string(value) + "}}}"};
}

// One attack: the cast, its hit and the damage, then the target's HP.
void Hit(Replies& out, uint64_t attacker, uint64_t target, int32_t spell, int32_t damage, int32_t hpAfter) {
  out.push_back(Reply(OperationCode::SPELL_CAST, NDSpellCast{attacker, spell, 0, {}}));
  NDSpellFire fire;
  fire.ObjectId = attacker;
  fire.SpellId = spell;
  fire.HitTargets = {target};
  out.push_back(Reply(OperationCode::SPELL_FIRE, fire));
  NDDamage d;
  d.Attacker = attacker;
  d.Target = target;
  d.SpellId = spell;
  d.Damage = static_cast<float>(damage);
  out.push_back(Reply(OperationCode::SPELL_DAMAGE, d));
  out.push_back(Property(target, "Hp", hpAfter));
}

NDAuraAll AuraRecord(uint64_t target, int32_t aura, int32_t spell, double seconds) {
  NDAuraAll a;
  a.ObjectId = target;
  NDAura one;
  one.AuraId = aura;
  one.SpellId = spell;
  one.Duration = static_cast<int32_t>(seconds * 1000);
  one.StackCount = 1;
  a.Auras.push_back(one);
  return a;
}

// The monster a card's control aims at: the target named while it stands.
// A target that has fallen meanwhile (the player aimed at it while the hit
// that felled it was on its way), none named or an id of no monster of the
// fight give the next monster still standing after it in the order they came,
// round to the first; none when every monster has fallen.
template <class Monster>
Monster* Aim(std::vector<Monster>& monsters, uint64_t named) {
  const auto at = std::find_if(monsters.begin(), monsters.end(), [&](const Monster& m) { return m.id == named; });
  if (at != monsters.end() && at->hp > 0) return &*at;
  const size_t from = at == monsters.end() ? 0 : static_cast<size_t>(at - monsters.begin()) + 1;
  for (size_t k = 0; k < monsters.size(); ++k)
    if (Monster& m = monsters[(from + k) % monsters.size()]; m.hp > 0) return &m;
  return nullptr;
}

}  // namespace

void StandInWorld::InstallBattle() {
  On(OperationCode::STAGE_ENTRY_READY, [this](Session& s, const ServerFrame& f) { return OnEntryReady(s, f); });
  On(OperationCode::STAGE_ENTRY_START, [this](Session& s, const ServerFrame&) { return OnEntryStart(s); });
  On(OperationCode::STAGE_ENTRY_CANCEL, [this](Session& s, const ServerFrame&) { return OnEntryCancel(s); });
  On(OperationCode::GAME_DECK_CHOICE, [this](Session& s, const ServerFrame&) { return OnDeckChoice(s); });
  On(OperationCode::CARD_USE, [this](Session& s, const ServerFrame& f) { return OnCardUse(s, f); });
  On(OperationCode::CARD_USE_CONTROL, [this](Session& s, const ServerFrame& f) { return OnCardUseControl(s, f); });
  On(OperationCode::GAME_GIVEUP, [this](Session& s, const ServerFrame&) { return OnGiveUp(s); });
  On(OperationCode::LEAVE_BATTLE_FIELD, [this](Session& s, const ServerFrame&) { return OnLeaveBattle(s); });
}

StandInWorld::Replies StandInWorld::OnEntryReady(Session& s, const ServerFrame& f) {
  WorldCharacter* c = Selected(s);
  auto req = protojson::Parse<NDStageEntryInfo>(f.body);
  if (!c || !s.inField || s.battle || !req) return {Refuse(OperationCode::STAGE_ENTRY_READY, ErrorCode::WrongRequest)};
  const FightScript* fight = nullptr;
  for (const FightScript& script : m_settings.fights)
    if (script.stageField == req->FieldId) fight = &script;
  if (!fight) return {Refuse(OperationCode::STAGE_ENTRY_READY, ErrorCode::WrongRequest)};
  Battle b;
  b.fight = fight;
  b.kind = KindOf(req->FieldId);
  b.avatar = ObjectGuid(c->playerId, HighId::Player).Full;
  b.x = c->x, b.y = c->y, b.z = c->z, b.heading = c->heading;
  s.battle = std::move(b);
  NDStageEntryUpdate update;
  update.Leader = s.battle->avatar;
  update.LeaderName = c->name;
  update.FieldId = req->FieldId;
  update.Difficulty = req->Difficulty;
  update.Members = req->Members;
  update.EntryStep = static_cast<int32_t>(Type_StageEntryStep::ReadyToEntry);
  // A call to the scripted player, a member of the leader's party: she
  // prepares, and her answer (ready) follows and lets the entry start; called
  // outside the party she refuses. The other members come as the leader's
  // request names them. Her answer comes at once, not after a pause: a road
  // runs the client's clock far ahead of the wall clock, and the entry's
  // count-down would end before a pause of the server's did.
  const uint32_t other = m_settings.social.other.playerId;
  auto party = m_social.parties.find(c->playerId);
  const bool partyMember = other && party != m_social.parties.end() &&
                           std::find(party->second.begin(), party->second.end(), other) != party->second.end();
  NDStageEntryUpdate answered = update;
  bool waiting = false;
  for (size_t k = 0; k < update.Members.size(); ++k) {
    GStageEntryMember& m = update.Members[k];
    if (!other || m.MemberId != other || m.MemberId == c->playerId) continue;
    const auto status = partyMember ? Type_EntryMemberStatus::Preparing : Type_EntryMemberStatus::Reject;
    m.MemberStatus = static_cast<int32_t>(status);
    answered.Members[k].MemberStatus =
        static_cast<int32_t>(partyMember ? Type_EntryMemberStatus::Ready : Type_EntryMemberStatus::Reject);
    waiting = waiting || partyMember;
  }
  if (waiting) update.EntryStep = static_cast<int32_t>(Type_StageEntryStep::PrepareToEntry);
  Replies out = {Bare(OperationCode::STAGE_ENTRY_READY), Reply(OperationCode::STAGE_ENTRY_UPDATE, update)};
  if (waiting) out.push_back(Reply(OperationCode::STAGE_ENTRY_UPDATE, answered));
  return out;
}

StandInWorld::Replies StandInWorld::OnEntryCancel(Session& s) {
  if (!s.battle || s.battle->step != Battle::Step::Entered)
    return {Refuse(OperationCode::STAGE_ENTRY_CANCEL, ErrorCode::WrongRequest)};
  s.battle.reset();
  return {Bare(OperationCode::STAGE_ENTRY_CANCEL)};
}

StandInWorld::Replies StandInWorld::OnEntryStart(Session& s) {
  if (!s.battle || s.battle->step != Battle::Step::Entered)
    return {Refuse(OperationCode::STAGE_ENTRY_START, ErrorCode::WrongRequest)};
  Replies out = {Reply(OperationCode::STAGE_ENTRY_START, NDStageEntryStart{})};
  for (ServerReply& r : EnterBattle(s)) out.push_back(std::move(r));
  return out;
}

StandInWorld::Replies StandInWorld::EnterBattle(Session& s) {
  Battle& b = *s.battle;
  b.step = Battle::Step::Loading;
  s.inField = false;
  s.walkTo.reset();  // a walk of the open field ends not inside the stage
  NDLoadField load;
  load.FieldId = b.fight->stageField;
  load.InstanceId = 2;
  load.Pos = GPosition(b.fight->startX, b.fight->startY, b.fight->startZ, b.fight->startHeading);
  return {Reply(OperationCode::LOAD_FIELD, load)};
}

StandInWorld::Replies StandInWorld::BattleObjects(Session& s) {
  WorldCharacter* c = Selected(s);
  Battle& b = *s.battle;
  const FightScript& f = *b.fight;
  b.step = Battle::Step::Loaded;
  b.hp = f.avatarHp;
  b.mp = f.mpStart;
  s.inField = true;
  GPlayerData me = PlayerModel(*c, m_settings, AccountOf(s)->crystal);
  me.X = f.startX, me.Y = f.startY, me.Z = f.startZ, me.Head = f.startHeading;
  me.Hp = me.HpMax = f.avatarHp;
  me.Mp = f.mpStart;
  me.MpMax = f.mpMax;
  me.RegenMP = static_cast<int32_t>(std::lround(f.mpEvery * 1000));  // the interval of the MP's regain, in ms
  Replies out = {{Op(OperationCode::CREATE_OBJECT), 0,
                  "{\"Objects\":{\"" + std::to_string(me.ObjectId) + "\":" + protojson::Write(me) + "}}"}};
  b.monsters.clear();
  b.wave = 0;
  for (ServerReply& r : SpawnWave(s, 0)) out.push_back(std::move(r));
  return out;
}

StandInWorld::Replies StandInWorld::SpawnWave(Session& s, size_t wave) {
  Battle& b = *s.battle;
  std::string objects;
  auto serial = static_cast<uint32_t>(b.monsters.size() + 1);
  const ScriptedPlayer& other = m_settings.social.other;
  for (const FightMonster& m : b.fight->monsters) {
    if (m.wave != wave) continue;
    std::string entry;
    uint64_t id = 0;
    if (m.duelist) {
      // The opponent player on the other side, whom the avatar aims its cards
      // at: in a duel the world's second player; in an arena bout the
      // challenger of the entry (the arena's aim takes players only).
      GPlayerData d;
      if (b.kind == Battle::Kind::Arena) {
        const ArenaRules& arena = m_settings.arena;
        d.ObjectId = id = ObjectGuid(arena.opponentPlayerId, HighId::Player).Full;
        d.Name = arena.opponentName;
        d.Job = arena.opponentJob;
        d.Level = arena.opponentLevel;
        d.CombatPoint = arena.opponentAttack;
      } else {
        d.ObjectId = id = ObjectGuid(other.playerId, HighId::Player).Full;
        d.Name = other.name;
        d.Job = other.job;
        d.Level = m.level;
      }
      d.X = m.x, d.Y = m.y, d.Z = m.z;
      d.Hp = d.HpMax = m.hp;
      d.School = static_cast<int32_t>(Type_School::Nothing);  // like every character of the world
      d.Faction = kMonsterFaction;
      d.RunSpeed = 5.0f;
      d.WalkSpeed = 2.0f;
      entry = protojson::Write(d);
    } else {
      GMonsterData d;
      d.ObjectId = id = ObjectGuid::GetMonsterId(serial++, m.entry).Full;
      d.X = m.x, d.Y = m.y, d.Z = m.z;
      d.Level = m.level;
      d.Hp = d.HpMax = m.hp;
      d.Faction = kMonsterFaction;  // the avatar's enemies: it may aim its cards at them
      d.RunSpeed = 3.0f;
      d.WalkSpeed = 1.5f;
      entry = protojson::Write(d);
    }
    b.monsters.push_back({id, &m, m.hp, b.clock + m.every});
    objects += (objects.empty() ? "\"" : ",\"") + std::to_string(id) + "\":" + entry;
  }
  if (objects.empty()) return {};
  return {{Op(OperationCode::CREATE_OBJECT), 0, "{\"Objects\":{" + objects + "}}"}};
}

StandInWorld::Replies StandInWorld::AfterFall(Session& s) {
  Battle& b = *s.battle;
  if (std::any_of(b.monsters.begin(), b.monsters.end(), [](const BattleMonster& m) { return m.hp > 0; })) return {};
  if (b.wave >= b.fight->waves.size()) return Finish(s, true);
  // The wave has fallen: the phase graph moves on, the next wave comes (after
  // its title, on the world's clock, when it has one).
  const FightWave& wave = b.fight->waves[b.wave++];
  Log("wave " + std::to_string(b.wave) + ": phase " + std::to_string(wave.state));
  if (wave.title) {
    b.step = Battle::Step::Prelude;
    b.preludeEnds = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                            std::chrono::duration<double>(wave.titleSeconds));
    b.afterPrelude = wave.state;
    b.spawnAfterPrelude = true;
    return {Reply(OperationCode::PHASE_START_SEQUENCE, NDPhaseStartSequence{wave.title})};
  }
  Replies out = {Reply(OperationCode::PHASE_START_SEQUENCE, NDPhaseStartSequence{wave.state})};
  for (ServerReply& r : SpawnWave(s, b.wave)) out.push_back(std::move(r));
  return out;
}

StandInWorld::Replies StandInWorld::OnDeckChoice(Session& s) {
  if (!s.battle || s.battle->step != Battle::Step::Loaded)
    return {Refuse(OperationCode::GAME_DECK_CHOICE, ErrorCode::WrongRequest)};
  Battle& b = *s.battle;
  const FightScript& f = *b.fight;
  b.step = f.prelude ? Battle::Step::Prelude : Battle::Step::Playing;
  b.afterPrelude = f.phase;
  b.spawnAfterPrelude = false;
  b.preludeEnds = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                          std::chrono::duration<double>(f.preludeSeconds));
  b.clock = 0;
  b.nextDeal = f.dealEvery;
  b.nextMp = f.mpEvery;
  b.last = std::chrono::steady_clock::now();
  b.hand.clear();
  b.drawn = std::min(f.deck.size(), static_cast<size_t>(f.firstHand));
  b.hand.assign(f.deck.begin(), f.deck.begin() + static_cast<std::ptrdiff_t>(b.drawn));
  NDGameCardList list;
  list.CardCount = static_cast<int32_t>(f.deck.size());
  list.Cards = b.hand;
  list.NextCardId = b.drawn < f.deck.size() ? f.deck[b.drawn] : 0;
  return {Bare(OperationCode::GAME_DECK_CHOICE), Bare(OperationCode::GAME_START),
          Reply(OperationCode::GAME_CARD_LIST, list), Bare(OperationCode::PHASE_START),
          Reply(OperationCode::PHASE_START_SEQUENCE, NDPhaseStartSequence{f.prelude ? f.prelude : f.phase})};
}

StandInWorld::Replies StandInWorld::OnCardUse(Session& s, const ServerFrame& f) {
  auto req = protojson::Parse<NDCardUse>(f.body);
  if (!req || !s.battle || s.battle->step != Battle::Step::Playing)
    return {Refuse(OperationCode::CARD_USE, ErrorCode::WrongRequest)};
  Battle& b = *s.battle;
  NDCardUse answer;
  answer.CardId = req->CardId;
  answer.ObjectId = req->ObjectId;
  const auto inHand = std::find(b.hand.begin(), b.hand.end(), req->CardId);
  const FightCard* card = b.fight->Card(req->CardId);
  // The server's rules: one card at a time, from the hand, paid with MP.
  const char* refused = b.used                   ? "a card is still being used"
                        : inHand == b.hand.end() ? "not in the hand"
                        : !card                  ? "not a card of the fight"
                        : card->cost > b.mp      ? "not enough MP"
                                                 : nullptr;
  if (refused) {
    Log("CARD_USE " + std::to_string(req->CardId) + " refused: " + refused);
    return {Reply(OperationCode::CARD_USE, answer)};
  }
  b.hand.erase(inHand);
  b.mp -= card->cost;
  b.used = card->id;
  answer.IsSucc = true;
  return {Reply(OperationCode::CARD_USE, answer), Property(b.avatar, "Mp", b.mp)};
}

StandInWorld::Replies StandInWorld::OnCardUseControl(Session& s, const ServerFrame& f) {
  auto req = protojson::Parse<NDCardUseControl>(f.body);
  if (!req || !s.battle || s.battle->step != Battle::Step::Playing || !s.battle->used)
    return {Refuse(OperationCode::CARD_USE_CONTROL, ErrorCode::WrongRequest)};
  Battle& b = *s.battle;
  const FightCard* card = b.fight->Card(*b.used);
  b.used.reset();
  Replies out = {Reply(OperationCode::CARD_USE_CONTROL, *req)};
  BattleMonster* target = Aim(b.monsters, req->TargetId);
  if (!target) {
    // Nothing stands to take the card: no cast is announced, as one announced
    // would be neither fired nor broken off and keep the caster casting.
    // No client gets here: a monster falls only to a card's control, and the
    // fall of the last one standing ends the fight, brings the next wave's
    // monsters in the same answer, or holds the fight in the wave's title,
    // where no card is taken (a fight script has no wave without monsters).
    // The guard stays for fights not read from a script.
    Log("card " + std::to_string(card->id) + ": no target stands");
    return out;
  }
  // A new target becomes the player's (its unit frame on the battle HUD).
  if (target->id != b.target) {
    b.target = target->id;
    out.push_back(Reply(OperationCode::GAME_SELECT_TARGET, NDGameSelectTarget{target->id}));
  }
  target->hp = std::max(0, target->hp - card->damage);
  Hit(out, b.avatar, target->id, card->spell, card->damage, target->hp);
  Log("cast " + std::to_string(card->spell) + " on " + std::to_string(target->id) + ": " +
      std::to_string(card->damage) + " damage, HP " + std::to_string(target->hp));
  if (card->aura && target->hp > 0) {
    out.push_back(Reply(OperationCode::AURA_ADD, AuraRecord(target->id, card->aura, card->spell, card->auraSeconds)));
    b.auras.push_back({target->id, card->aura, card->spell, b.clock + card->auraSeconds});
  }
  if (target->hp == 0) {
    Replies next = AfterFall(s);
    out.insert(out.end(), next.begin(), next.end());
  }
  return out;
}

StandInWorld::Replies StandInWorld::OnGiveUp(Session& s) {
  if (!s.battle || (s.battle->step != Battle::Step::Playing && s.battle->step != Battle::Step::Fallen))
    return {Refuse(OperationCode::GAME_GIVEUP, ErrorCode::WrongRequest)};
  Replies out = {Bare(OperationCode::GAME_GIVEUP)};
  Replies end = Finish(s, false);
  out.insert(out.end(), end.begin(), end.end());
  return out;
}

StandInWorld::Replies StandInWorld::Finish(Session& s, bool won) {
  Battle& b = *s.battle;
  const FightScript& f = *b.fight;
  b.step = Battle::Step::Over;
  NDGameResult result;
  result.Success = won;
  result.PlayTime = static_cast<int32_t>(b.clock);
  result.FieldInstanceID = 2;
  Replies out = {Bare(OperationCode::PHASE_END)};
  WorldCharacter& c = *Selected(s);
  if (b.kind == Battle::Kind::Arena) {
    NDArenaResult arena = ArenaResult(c, won);
    arena.PlayTime = static_cast<int32_t>(b.clock);
    out.push_back(Reply(OperationCode::STAGE_ARENA_RESULT, arena));
    return out;
  }
  if (b.kind != Battle::Kind::Stage) {
    for (ServerReply& r : FinishMode(s, c, won)) out.push_back(std::move(r));
    return out;
  }
  if (won) {
    result.Gold = f.gold;
    result.Exp = f.exp;
    result.StarCount = f.stars;
    result.Score = f.stars;
    // The reward is the character's before the result shows it: its gold and experience.
    c.gold += f.gold;
    result.LevelUp = GainExp(c, f.exp);
    out.push_back(AvatarUpdate(c.playerId, {{"Gold", c.gold}, {"Level", c.level}, {"Exp", c.exp}}));
  }
  out.push_back(Reply(OperationCode::GAME_RESULT, result));
  if (won) {
    int32_t& clears = c.stageClears[f.stageField];
    ++clears;
    Changed();
    NDStageClearUpdate update;
    update.Info = GStageClearInfo{f.stars, f.stageField, clears, std::nullopt};
    out.push_back(Reply(OperationCode::SATGE_LOG_UPDATE, update));
  }
  return out;
}

bool StandInWorld::GainExp(WorldCharacter& c, int32_t exp) {
  bool levelUp = false;
  c.exp += exp;
  const std::vector<int32_t>& need = m_settings.levelExp;
  while (c.level >= 1 && static_cast<size_t>(c.level) < need.size() && need[c.level - 1] > 0 &&
         c.exp >= need[c.level - 1]) {
    c.exp -= need[c.level - 1];
    ++c.level;
    levelUp = true;
  }
  return levelUp;
}

int32_t StandInWorld::ClearScore(int32_t stageField) const {
  for (const FightScript& f : m_settings.fights)
    if (f.stageField == stageField) return f.stars;
  return 0;
}

StandInWorld::Replies StandInWorld::OnLeaveBattle(Session& s) {
  WorldCharacter* c = Selected(s);
  if (!c || !s.battle || s.battle->step != Battle::Step::Over) return {};
  const Battle b = *s.battle;
  s.battle.reset();
  s.inField = false;
  // The character stands where it entered the stage.
  c->x = b.x, c->y = b.y, c->z = b.z, c->heading = b.heading;
  Changed();
  NDLoadField load;
  load.FieldId = c->fieldId;
  load.InstanceId = 1;
  load.Pos = GPosition(c->x, c->y, c->z, c->heading);
  return {Reply(OperationCode::LOAD_FIELD, load)};
}

StandInWorld::Replies StandInWorld::Deal(Battle& b, size_t count) {
  const FightScript& f = *b.fight;
  NDCardAddToHands add;
  while (count-- && b.drawn < f.deck.size() && b.hand.size() < static_cast<size_t>(f.maxHand)) {
    add.Cards.push_back(f.deck[b.drawn]);
    b.hand.push_back(f.deck[b.drawn++]);
  }
  if (add.Cards.empty()) return {};
  add.NextCard = b.drawn < f.deck.size() ? f.deck[b.drawn] : 0;
  return {Reply(OperationCode::CARD_ADD_TO_HANDS, add)};
}

StandInWorld::Replies StandInWorld::Advance(Session& s, double seconds) {
  Battle& b = *s.battle;
  const FightScript& f = *b.fight;
  Replies out;
  b.clock += seconds;
  while (b.step == Battle::Step::Playing && b.clock >= b.nextDeal) {
    b.nextDeal += f.dealEvery;
    Replies dealt = Deal(b, 1);
    out.insert(out.end(), dealt.begin(), dealt.end());
  }
  while (b.step == Battle::Step::Playing && b.clock >= b.nextMp) {
    b.nextMp += f.mpEvery;
    if (f.mpRegen <= 0 || b.mp >= f.mpMax) continue;
    b.mp = std::min(f.mpMax, b.mp + f.mpRegen);
    out.push_back(Property(b.avatar, "Mp", b.mp));
  }
  for (auto it = b.auras.begin(); it != b.auras.end();) {
    if (b.clock < it->until) {
      ++it;
      continue;
    }
    out.push_back(Reply(OperationCode::AURA_REMOVE, AuraRecord(it->target, it->aura, it->spell, 0)));
    it = b.auras.erase(it);
  }
  for (BattleMonster& m : b.monsters) {
    if (b.step != Battle::Step::Playing) break;
    if (m.hp <= 0 || b.clock < m.nextAttack) continue;
    m.nextAttack += m.script->every;
    b.hp = std::max(0, b.hp - m.script->attack);
    Hit(out, m.id, b.avatar, m.script->spell, m.script->attack, b.hp);
    // The avatar has fallen: the fight waits for the player to give up.
    if (b.hp == 0) b.step = Battle::Step::Fallen;
  }
  // The time is up with an enemy standing: the fight is lost (a fallen avatar
  // waits for its give-up as before).
  if (b.step == Battle::Step::Playing && f.limitSeconds > 0 && b.clock >= f.limitSeconds) {
    Log("the fight's time is up");
    Replies end = Finish(s, false);
    out.insert(out.end(), end.begin(), end.end());
  }
  return out;
}

void StandInWorld::TickLoop() {
  std::unique_lock lock(m_mutex);
  const auto period = std::chrono::duration<double>(m_settings.battleTickSeconds);
  while (!m_stopping) {
    m_tickWait.wait_for(lock, period);
    if (m_stopping) break;
    std::vector<std::pair<int, Replies>> pushes;
    std::vector<int> drops;
    const auto now = std::chrono::steady_clock::now();
    // Vitality that came back on the wall clock, told on every connection
    // that has the character selected.
    const int64_t nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::set<uint32_t> seen, regained;
    for (auto& [connection, s] : m_sessions)
      if (WorldCharacter* c = Selected(s); c && seen.insert(c->playerId).second && Regain(*c, nowMs))
        regained.insert(c->playerId);
    if (!regained.empty()) Changed();
    for (auto& [connection, s] : m_sessions)
      if (WorldCharacter* c = Selected(s); c && regained.count(c->playerId))
        pushes.emplace_back(connection, VitalityNews(*c, s.inField, nowMs));
    for (auto& [connection, s] : m_sessions) {
      if (s.drop) {
        s.drop = false;
        drops.push_back(connection);
        continue;
      }
      // An accepted duel's entrance has counted down: its field loads.
      if (s.duelStarts && now >= *s.duelStarts && s.battle) {
        s.duelStarts.reset();
        pushes.emplace_back(connection, EnterBattle(s));
        continue;
      }
      if (s.walkTo && now >= s.walkEnds) {
        if (WorldCharacter* c = Selected(s); c && s.inField) {
          NDMoveStop stop;
          stop.ObjectId = ObjectGuid(c->playerId, HighId::Player).Full;
          stop.Pos = *s.walkTo;
          pushes.emplace_back(connection, Replies{Reply(OperationCode::MOVE_STOP, stop)});
        }
        s.walkTo.reset();
      }
      if (s.battle && s.battle->step == Battle::Step::Prelude && now >= s.battle->preludeEnds) {
        // The prelude gives way to the fight (or a wave's title to its wave):
        // its clock goes on from now.
        Battle& b = *s.battle;
        b.step = Battle::Step::Playing;
        b.last = now;
        Replies out = {Reply(OperationCode::PHASE_START_SEQUENCE, NDPhaseStartSequence{b.afterPrelude})};
        if (b.spawnAfterPrelude)
          for (ServerReply& r : SpawnWave(s, b.wave)) out.push_back(std::move(r));
        b.spawnAfterPrelude = false;
        pushes.emplace_back(connection, std::move(out));
        continue;
      }
      if (!s.battle || s.battle->step != Battle::Step::Playing) continue;
      const double seconds = std::chrono::duration<double>(now - s.battle->last).count();
      s.battle->last = now;
      Replies out = Advance(s, seconds);
      if (!out.empty()) pushes.emplace_back(connection, std::move(out));
    }
    if (pushes.empty() && drops.empty()) continue;
    // Written outside the lock: the connection's reader thread may be waiting for it.
    lock.unlock();
    // A dropped connection gets a frame that does not read (a header that
    // announces less than itself): the client takes the connection for lost
    // and offers to reconnect. (A close or a reset of the server's would be
    // the server's refusal of the client, which ends the game.)
    for (int connection : drops) {
      const std::vector<uint8_t> broken = testsupport::StandInGameServer::FrameWithLength(4, 0);
      m_server->SendRawTo(connection, broken);
    }
    for (const auto& [connection, replies] : pushes)
      for (const ServerReply& r : replies) {
        m_server->SendTo(connection, r.opCode, r.returnCode, r.body);
        std::lock_guard again(m_mutex);
        Log("(clock) " + ToString(static_cast<OperationCode>(r.opCode)));
      }
    lock.lock();
  }
}

}  // namespace standins
