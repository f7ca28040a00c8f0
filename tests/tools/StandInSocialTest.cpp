// The stand-in world's social area over real loopback TCP: mail with the
// scripted player's answer and its gold, friends and medals, another player's
// information, rankings, guilds, chat, the party invitation and the military
// rank, each by the server's rules and refusals; the duel lists and a duel's
// request and refusal, and a stage's call to the party; the state across a
// restart; and the social content's own reading.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SampleWorld.h"
#include "SessionKeys.h"
#include "StandInWorld.h"
#include "engine/File.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/Extensions.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/ModelEnums.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/GuildMessages.h"
#include "net/protocol/records/ItemMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/SocialMessages.h"
#include "net/protocol/records/StageMessages.h"
#include "support/EngineTest.h"
#include "support/StandInGameServer.h"
#include "tools/WorldClient.h"

namespace {

using standintest::Client;
using standintest::Message;
using testsupport::StandInGameServer;

constexpr const char* kSecret = "a secret of the social tests";
constexpr uint32_t kMira = 900001;  // the scripted player of the sample content

int16_t C(ErrorCode e) { return static_cast<int16_t>(e); }

// The property `name` of the first object of an UPDATE_OBJECT or CREATE_OBJECT body.
int64_t Property(const Message& m, const std::string& name) {
  auto u = protojson::Parse<NDUpdateObject>(m.body);
  if (!u || u->Objects.empty()) return -1;
  auto it = u->Objects.begin()->second.find(name);
  if (it == u->Objects.begin()->second.end()) return -1;
  if (const auto* i = std::get_if<int64_t>(&it->second)) return *i;
  if (const auto* d = std::get_if<double>(&it->second)) return static_cast<int64_t>(*d);
  return -1;
}

class StandInSocialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_settings = standins::SampleWorldSettings();
    m_settings.items.start.clear();  // the characters begin without gold: the mails' gold is counted from 0
    std::string error;
    ASSERT_TRUE(standins::LoadSocial(m_settings, error)) << error;
    m_welcome = m_settings.social.welcomeMails;
    m_settings.social.welcomeMails.clear();  // the mailboxes begin empty: the mails are counted from none
    m_settings.sessionSecret = kSecret;
    m_settings.stateFile = m_dir.File("world.json");
    m_settings.social.guildLevel = 1;  // the new characters of the tests are level 1
    Make();
  }
  void Make() {
    if (m_world) m_world->StopClock();
    m_server.reset();
    m_world.reset();
    m_server = std::make_unique<StandInGameServer>();
    m_world = std::make_unique<standins::StandInWorld>(*m_server, m_settings);
  }
  void TearDown() override {
    if (m_world) m_world->StopClock();
    m_server.reset();
  }
  // Logged in as `login` with the character `name` (made of the class `job` when missing) standing in
  // the open field.
  std::unique_ptr<Client> InTheField(const std::string& login, const std::string& name,
                                     std::vector<Message>* arrival = nullptr, int32_t job = 1) {
    auto c = std::make_unique<Client>(m_server->port());
    NDLogin l;
    l.Id = login;
    l.SessionKey = standins::SessionKeys(kSecret).Issue(login);
    EXPECT_EQ(c->Ask(OperationCode::LOGIN_AUTH, l)->code, 0);
    auto list = protojson::Parse<NDPlayerList>(c->AskEmpty(OperationCode::PLAYER_LIST)->body);
    uint32_t id = 0;
    for (const PlayerDispData& p : list->PlayerLists)
      if (p.Name == name) id = p.PlayerId;
    if (!id) id = protojson::Parse<PlayerDispData>(c->Ask(OperationCode::PLAYER_CREATE, NDPlayerCreate{name, job})->body)->PlayerId;
    m_ids[name] = id;
    c->Send(OperationCode::PLAYER_SELECT, NDPlayerSelect{id, 0});
    c->Until(OperationCode::LOAD_FIELD);
    c->Send(OperationCode::LOAD_FIELD_OK, NDLoadFieldOK{1001});
    // The avatar, the field's units, the avatar's social values, the scripted player.
    std::vector<Message> seen;
    for (int i = 0; i < 4; ++i)
      if (auto m = c->Receive()) seen.push_back(*m);
    if (arrival) *arrival = seen;
    return c;
  }
  template <class T>
  static T Body(const std::optional<Message>& m) {
    EXPECT_TRUE(m);
    return m ? protojson::Parse<T>(m->body).value_or(T{}) : T{};
  }
  NDMailList Mails(Client& c) { return Body<NDMailList>(c.AskEmpty(OperationCode::MAIL_LIST)); }

  testsupport::TempDir m_dir;
  standins::WorldSettings m_settings;
  std::vector<standins::SocialMail> m_welcome;  // the sample content's welcome letters
  std::unique_ptr<StandInGameServer> m_server;
  std::unique_ptr<standins::StandInWorld> m_world;
  std::map<std::string, uint32_t> m_ids;
};

TEST_F(StandInSocialTest, TheScriptedPlayerStandsInTheFieldBesideTheAvatar) {
  std::vector<Message> arrival;
  InTheField("acc-1", "Hero", &arrival);
  ASSERT_EQ(arrival.size(), 4u);
  EXPECT_EQ(arrival[2].op, OperationCode::UPDATE_OBJECT);  // the military points a new character starts with
  EXPECT_EQ(Property(arrival[2], "MilPoint"), 100);
  EXPECT_EQ(arrival[3].op, OperationCode::CREATE_OBJECT);
  auto mira = protojson::Parse<NDUpdateObject>(arrival[3].body);
  ASSERT_TRUE(mira);
  ASSERT_EQ(mira->Objects.size(), 1u);
  EXPECT_EQ(mira->Objects.begin()->first, ObjectGuid(kMira, HighId::Player).Full);
  EXPECT_EQ(std::get<std::string>(mira->Objects.begin()->second.find("Name")->second), "Mira");
}

// A new character's mailbox holds the content's welcome letters, each with
// its sender, kind and gold, once: a restart of the world or a second
// character of the account adds none to the first one's.
TEST_F(StandInSocialTest, ANewCharactersMailboxHoldsTheWelcomeLettersOnce) {
  ASSERT_EQ(m_welcome.size(), 2u);
  m_settings.social.welcomeMails = m_welcome;
  Make();
  auto c = InTheField("acc-1", "Hero");
  NDMailList box = Mails(*c);
  ASSERT_EQ(box.Mails.size(), 2u);
  EXPECT_EQ(box.Mails[0].SenderName, "운영자");
  EXPECT_EQ(box.Mails[0].MailType, 1);
  EXPECT_EQ(box.Mails[0].Gold, 100);
  EXPECT_EQ(box.Mails[1].SenderName, "이벤트 관리자");
  EXPECT_EQ(box.Mails[1].MailType, 4);
  EXPECT_EQ(box.Mails[1].Gold, 50);
  EXPECT_NE(box.Mails[0].EntityId, box.Mails[1].EntityId);
  c->Send(OperationCode::MAIL_TAKE_ITEM, NDMailTakeItem{box.Mails[0].EntityId});
  ASSERT_EQ(c->Receive()->code, 0);
  auto gold = c->Receive();
  ASSERT_TRUE(gold);
  EXPECT_EQ(Property(*gold, "Gold"), 100);
  EXPECT_EQ(c->Ask(OperationCode::MAIL_DELETE, NDMailDelete{box.Mails[0].EntityId})->code, 0);
  c.reset();
  Make();
  c = InTheField("acc-1", "Hero");
  box = Mails(*c);
  ASSERT_EQ(box.Mails.size(), 1u) << "the taken letter stays gone and no new ones come";
  EXPECT_EQ(box.Mails[0].SenderName, "이벤트 관리자");
  c.reset();
  auto second = InTheField("acc-1", "Alba");
  EXPECT_EQ(Mails(*second).Mails.size(), 2u);  // her own
}

TEST_F(StandInSocialTest, AMailToTheScriptedPlayerIsAnsweredWithGoldThatIsTakenOnce) {
  auto c = InTheField("acc-1", "Hero");
  auto other = InTheField("acc-2", "Bren");
  for (const auto& [name, exists] : std::vector<std::pair<std::string, bool>>{
           {"Mira", true}, {"Bren", true}, {"Nobody", false}, {"", false}}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Body<NDMailExistPlayer>(c->Ask(OperationCode::MAIL_EXIST_PLAYER, NDMailExistPlayer{name})).isExist,
              exists);
  }
  EXPECT_TRUE(Mails(*c).Mails.empty());
  auto sent = c->Ask(OperationCode::MAIL_SEND, NDMailSend{"Mira", "Hello!"});
  ASSERT_EQ(sent->code, 0);
  EXPECT_EQ(Body<NDMailSend>(sent).FreeSendCount, 1);
  NDMailList box = Mails(*c);
  ASSERT_EQ(box.Mails.size(), 1u);
  const GMailMessage answer = box.Mails[0];
  EXPECT_EQ(answer.MailType, 11);
  EXPECT_EQ(answer.SenderName, "Mira");
  EXPECT_EQ(answer.Gold, 500);
  EXPECT_FALSE(answer.IsRead);
  EXPECT_EQ(box.FreeSendMailCount, 1);

  // The attachment must be taken before its mail goes.
  EXPECT_EQ(c->Ask(OperationCode::MAIL_DELETE, NDMailDelete{answer.EntityId})->code, C(ErrorCode::WrongRequest));
  EXPECT_EQ(c->Ask(OperationCode::MAIL_MARK_READ, NDMailMarkRead{answer.EntityId})->code, 0);
  c->Send(OperationCode::MAIL_TAKE_ITEM, NDMailTakeItem{answer.EntityId});
  auto took = c->Receive();
  ASSERT_TRUE(took);
  EXPECT_EQ(took->code, 0);
  EXPECT_EQ(Body<NDMailTakeItem>(took).MailId, answer.EntityId);
  auto gold = c->Receive();
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->op, OperationCode::UPDATE_OBJECT);
  EXPECT_EQ(Property(*gold, "Gold"), 500);
  auto again = c->Ask(OperationCode::MAIL_TAKE_ITEM, NDMailTakeItem{answer.EntityId});
  EXPECT_EQ(again->code, C(ErrorCode::Mail_AlreadyTakeItem));
  EXPECT_EQ(again->body, "");  // a take-all would ask for the mail a refusal names again
  box = Mails(*c);
  EXPECT_TRUE(box.Mails[0].IsRead);
  EXPECT_TRUE(box.Mails[0].IsTaken);
  EXPECT_EQ(c->Ask(OperationCode::MAIL_DELETE, NDMailDelete{answer.EntityId})->code, 0);
  EXPECT_TRUE(Mails(*c).Mails.empty());

  // Mails that find nothing, and mail between players.
  for (OperationCode op : {OperationCode::MAIL_DELETE, OperationCode::MAIL_MARK_READ, OperationCode::MAIL_TAKE_ITEM})
    EXPECT_EQ(c->Ask(op, NDMailDelete{answer.EntityId})->code, C(ErrorCode::Mail_NotExistMail)) << ToString(op);
  EXPECT_EQ(c->Ask(OperationCode::MAIL_SEND, NDMailSend{"Nobody", "?"})->code, C(ErrorCode::NotExistPlayer));
  EXPECT_EQ(c->Ask(OperationCode::MAIL_SEND, NDMailSend{"Hero", "me"})->code, C(ErrorCode::NotExistPlayer));
  EXPECT_EQ(c->Ask(OperationCode::MAIL_SEND, NDMailSend{"Bren", std::string(101, 'a')})->code,
            C(ErrorCode::WrongRequest));
  EXPECT_EQ(c->Ask(OperationCode::MAIL_SEND, NDMailSend{"Bren", std::string(100, 'a')})->code, 0);
  const NDMailList brens = Mails(*other);
  ASSERT_EQ(brens.Mails.size(), 1u);
  EXPECT_EQ(brens.Mails[0].SenderName, "Hero");
  EXPECT_EQ(brens.Mails[0].Gold, 0);
  EXPECT_EQ(other->Ask(OperationCode::MAIL_TAKE_ITEM, NDMailTakeItem{brens.Mails[0].EntityId})->code,
            C(ErrorCode::ItemNotFound));
}

TEST_F(StandInSocialTest, AfterTheFreeMailsEachMailCostsGoldAndWithoutItIsRefused) {
  auto c = InTheField("acc-1", "Hero");
  InTheField("acc-2", "Bren");
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(Body<NDMailSend>(c->Ask(OperationCode::MAIL_SEND, NDMailSend{"Mira", "hi"})).FreeSendCount, i);
  EXPECT_EQ(c->Ask(OperationCode::MAIL_SEND, NDMailSend{"Bren", "hi"})->code, C(ErrorCode::NotEnoughGold));
  EXPECT_TRUE(Mails(*InTheField("acc-2", "Bren")).Mails.empty());
  // Mira's five answers hold 2500 gold: the sixth mail costs 100 of it.
  for (const GMailMessage& m : Mails(*c).Mails) c->Ask(OperationCode::MAIL_TAKE_ITEM, NDMailTakeItem{m.EntityId}), c->Receive();
  c->Send(OperationCode::MAIL_SEND, NDMailSend{"Bren", "paid"});
  EXPECT_EQ(c->Receive()->code, 0);
  auto gold = c->Receive();
  EXPECT_EQ(Property(*gold, "Gold"), 2400);
  EXPECT_EQ(Mails(*InTheField("acc-2", "Bren")).Mails.size(), 1u);
}

TEST_F(StandInSocialTest, TheScriptedPlayerBefriendsAtOnceAndMedalsGoOneADay) {
  auto c = InTheField("acc-1", "Hero");
  InTheField("acc-1", "Second");  // the same account
  auto suggested = Body<NDMsnList>(c->AskEmpty(OperationCode::MSN_SUGGEST));
  ASSERT_FALSE(suggested.Infos.empty());
  EXPECT_EQ(suggested.Infos[0].Name, "Mira");
  for (const GFriendInfo& f : suggested.Infos) EXPECT_NE(f.Name, "Second");
  EXPECT_EQ(Body<GFriendInfo>(c->Ask(OperationCode::MSN_FIND, NDMsnFind{"Mira"})).PlayerId, kMira);
  EXPECT_EQ(c->Ask(OperationCode::MSN_FIND, NDMsnFind{"Second"})->code, C(ErrorCode::Msn_IsMyAccountChar));
  EXPECT_EQ(c->Ask(OperationCode::MSN_FIND, NDMsnFind{"Nobody"})->code, C(ErrorCode::Msn_NotExistPlayer));

  EXPECT_EQ(c->Ask(OperationCode::MSN_REQUEST, NDMsnRequest{kMira})->code, 0);
  NDMsnList friends = Body<NDMsnList>(c->AskEmpty(OperationCode::MSN_LIST));
  ASSERT_EQ(friends.Infos.size(), 1u);
  EXPECT_EQ(friends.Infos[0].Name, "Mira");
  EXPECT_TRUE(friends.Infos[0].Medal);  // her medal waits
  EXPECT_FALSE(friends.Infos[0].IsSent);
  struct Case {
    const char* what;
    OperationCode op;
    uint32_t id;
    ErrorCode code;
    int64_t medals;  // the avatar's medals after it (-1: no update)
  };
  const Case cases[] = {
      {"befriended twice", OperationCode::MSN_REQUEST, kMira, ErrorCode::Msn_AlreadyFriend, -1},
      {"one's own character", OperationCode::MSN_REQUEST, m_ids["Second"], ErrorCode::Msn_IsMyAccountChar, -1},
      {"nobody", OperationCode::MSN_REQUEST, 4242, ErrorCode::Msn_NotExistPlayer, -1},
      {"a medal given", OperationCode::MSN_GIVE_MEDAL, kMira, ErrorCode::Success, 10},
      {"a second the same day", OperationCode::MSN_GIVE_MEDAL, kMira, ErrorCode::Msn_Error, -1},
      {"to a stranger", OperationCode::MSN_GIVE_MEDAL, 4242, ErrorCode::Msn_NotFoundFriend, -1},
      {"her medal taken", OperationCode::MSN_TAKE_MEDAL, kMira, ErrorCode::Success, 20},
      {"taken twice", OperationCode::MSN_TAKE_MEDAL, kMira, ErrorCode::Msn_TodayNotTakeMedal, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c->SendBody(k.op, "{\"PlayerId\":" + std::to_string(k.id) + ",\"FriendId\":" + std::to_string(k.id) + "}");
    auto r = c->Receive();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->op, k.op);
    EXPECT_EQ(r->code, C(k.code));
    if (k.medals >= 0) { EXPECT_EQ(Property(*c->Receive(), "Medal"), k.medals); }
  }
  friends = Body<NDMsnList>(c->AskEmpty(OperationCode::MSN_LIST));
  EXPECT_TRUE(friends.Infos[0].IsSent);
  EXPECT_FALSE(friends.Infos[0].Medal);
  EXPECT_EQ(c->Ask(OperationCode::MSN_DELETE, NDMsnDelete{kMira})->code, 0);
  EXPECT_TRUE(Body<NDMsnList>(c->AskEmpty(OperationCode::MSN_LIST)).Infos.empty());
}

TEST_F(StandInSocialTest, PlayersBefriendEachOtherByRequestAndAcceptance) {
  auto hero = InTheField("acc-1", "Hero");
  auto bren = InTheField("acc-2", "Bren");
  EXPECT_EQ(hero->Ask(OperationCode::MSN_REQUEST, NDMsnRequest{m_ids["Bren"]})->code, 0);
  EXPECT_EQ(hero->Ask(OperationCode::MSN_REQUEST, NDMsnRequest{m_ids["Bren"]})->code, C(ErrorCode::Msn_AlreadyRequest));
  EXPECT_EQ(Body<NDMsnList>(hero->AskEmpty(OperationCode::MSN_READY_TO_REQUEST)).Infos.at(0).Name, "Bren");
  const NDMsnList asking = Body<NDMsnList>(bren->AskEmpty(OperationCode::MSN_READY_TO_ACCEPT));
  ASSERT_EQ(asking.Infos.size(), 1u);
  EXPECT_EQ(asking.Infos[0].Name, "Hero");
  EXPECT_EQ(asking.Infos[0].LogoutTime, 0u);  // online
  EXPECT_EQ(bren->Ask(OperationCode::MSN_ACCEPT, NDMsnAccept{4242})->code, C(ErrorCode::Msn_NotFoundFriend));
  EXPECT_EQ(bren->Ask(OperationCode::MSN_ACCEPT, NDMsnAccept{m_ids["Hero"]})->code, 0);
  EXPECT_EQ(Body<NDMsnList>(hero->AskEmpty(OperationCode::MSN_LIST)).Infos.at(0).Name, "Bren");
  EXPECT_EQ(Body<NDMsnList>(bren->AskEmpty(OperationCode::MSN_LIST)).Infos.at(0).Name, "Hero");
  EXPECT_TRUE(Body<NDMsnList>(bren->AskEmpty(OperationCode::MSN_READY_TO_ACCEPT)).Infos.empty());
  // A medal given shows on the friend's side.
  hero->Ask(OperationCode::MSN_GIVE_MEDAL, NDMsnGiveMedal{m_ids["Bren"], 0});
  hero->Receive();
  EXPECT_TRUE(Body<NDMsnList>(bren->AskEmpty(OperationCode::MSN_LIST)).Infos.at(0).Medal);
}

TEST_F(StandInSocialTest, AnotherPlayersInformationRankingsChatAndTheParty) {
  auto c = InTheField("acc-1", "Hero");
  const NDPlayerDetail mira =
      Body<NDPlayerDetail>(c->Ask(OperationCode::PLAYER_DETAIL, NDPlayerDetailReq{ObjectGuid(kMira, HighId::Player).Full}));
  EXPECT_EQ(mira.Name, "Mira");
  EXPECT_EQ(mira.Level, 18);
  EXPECT_EQ(mira.MilitaryRank, 2);
  EXPECT_EQ(mira.CardTypes.size(), 5u);
  EXPECT_EQ(c->Ask(OperationCode::PLAYER_DETAIL, NDPlayerDetailReq{ObjectGuid(4242, HighId::Player).Full})->code,
            C(ErrorCode::NotExistPlayer));
  EXPECT_EQ(c->Ask(OperationCode::PLAYER_DETAIL, NDPlayerDetailReq{ObjectGuid::GetNpcId(1, 2001).Full})->code,
            C(ErrorCode::NotExistPlayer));

  const NDRankCombat combat = Body<NDRankCombat>(c->AskEmpty(OperationCode::RANK_COMBAT));
  ASSERT_EQ(combat.TopRanks.size(), 4u);
  EXPECT_EQ(combat.TopRanks[0].Name, "Aldric");
  EXPECT_EQ(combat.TopRanks[3].Ranking, 4);
  EXPECT_EQ(combat.Ranking, 0);  // the hero is not among them
  EXPECT_EQ(combat.SeasonLeftTime, 259200);
  for (OperationCode op : {OperationCode::RANK_TRAIN, OperationCode::RANK_RAID, OperationCode::RANK_ARENA,
                           OperationCode::RANK_FAME}) {
    auto r = c->AskEmpty(op);
    ASSERT_TRUE(r) << ToString(op);
    EXPECT_EQ(r->op, op);
    EXPECT_NE(r->body.find("\"TopRanks\":[{"), std::string::npos) << ToString(op);
  }
  // Last week's league of a character new to the arena: the league it starts in.
  EXPECT_EQ(Body<NDRankArena>(c->AskEmpty(OperationCode::RANK_ARENA)).PrevLeague, 1);

  for (int channel = 1; channel <= 6; ++channel) {
    SCOPED_TRACE(channel);
    NDChatReponse line;
    line.ChatType = channel;
    line.Message = "hello " + std::to_string(channel);
    line.Chatter = "Mira";  // a whisper's addressee
    const NDChatReponse echo = Body<NDChatReponse>(c->Ask(OperationCode::CHAT_MESSAGE, line));
    EXPECT_EQ(echo.ChatType, channel);
    EXPECT_EQ(echo.Message, line.Message);
    EXPECT_EQ(echo.Chatter, "Hero");
    EXPECT_EQ(echo.ChattterId, ObjectGuid(m_ids["Hero"], HighId::Player).Full);
    if (channel == 2) {
      EXPECT_EQ(c->Receive()->op, OperationCode::PVP_REQUEST);  // her challenge to a duel
    }
  }
  NDChatReponse lost;
  lost.ChatType = 2;
  lost.Message = "anyone?";
  lost.Chatter = "Nobody";
  EXPECT_EQ(c->Ask(OperationCode::CHAT_MESSAGE, lost)->code, C(ErrorCode::Chat_NoExistPlayer));
  EXPECT_EQ(c->Ask(OperationCode::CHAT_MESSAGE, NDChat{1, ""})->code, C(ErrorCode::WrongRequest));

  c->Send(OperationCode::GROUP_INVITE, NDGroupInvite{m_ids["Hero"], kMira, "Hero"});
  const auto accepted = Body<NDGroupInviteAccept>(c->Receive());
  EXPECT_EQ(accepted.Sender, kMira);
  EXPECT_EQ(accepted.SenderName, "Mira");
  const auto party = Body<NDGroupUpdate>(c->Receive());
  EXPECT_EQ(party.LeaderId, m_ids["Hero"]);
  ASSERT_EQ(party.Members.size(), 2u);
  EXPECT_EQ(party.Members[0].Name, "Hero");
  EXPECT_EQ(party.Members[1].Name, "Mira");
  EXPECT_EQ(c->Ask(OperationCode::GROUP_INVITE, NDGroupInvite{m_ids["Hero"], kMira, "Hero"})->code,
            C(ErrorCode::AlreadyInGroup));
  EXPECT_EQ(c->Ask(OperationCode::GROUP_INVITE, NDGroupInvite{m_ids["Hero"], 4242, "Hero"})->code,
            C(ErrorCode::GroupTargetInRemote));
  // The social window of a player in a party asks for the members.
  auto members =
      Body<NDGroupMemberInfoUpdate>(c->Ask(OperationCode::GROUP_MEMBER_INFO, NDGroupMemberInfoUpdate{m_ids["Hero"], {}}));
  ASSERT_TRUE(members.Stats);
  EXPECT_EQ(members.Stats->size(), 2u);
  EXPECT_EQ((*members.Stats)[kMira].Name, "Mira");
  EXPECT_EQ(c->AskEmpty(OperationCode::GROUP_LEAVE)->op, OperationCode::GROUP_DESTROY);
  EXPECT_EQ(c->Ask(OperationCode::GROUP_MEMBER_INFO, NDGroupMemberInfoUpdate{m_ids["Hero"], {}})->code,
            C(ErrorCode::InvalidGroupPlayer));
  EXPECT_EQ(c->AskEmpty(OperationCode::GROUP_LEAVE)->code, C(ErrorCode::InvalidGroupPlayer));
}

// Another player's information carries what the player wears, each item as
// its item record's properties: the scripted player's items of the social
// content, and a character's of the world as it wears them at the time (not
// what else its bag holds).
TEST_F(StandInSocialTest, AnotherPlayersInformationCarriesTheItemsThePlayerWears) {
  m_settings.items.start = standins::SampleItemRules().start;  // the Warrior's start things, some of them worn
  Make();
  auto c = InTheField("acc-1", "Hero");
  auto bren = InTheField("acc-2", "Bren");
  // "table id+level" of each item of the answer, read as the client reads them.
  auto worn = [&](uint32_t id) {
    c->Send(OperationCode::PLAYER_DETAIL, NDPlayerDetailReq{ObjectGuid(id, HighId::Player).Full});
    const std::vector<Message> seen = c->Until(OperationCode::PLAYER_DETAIL);
    std::vector<std::string> out;
    EXPECT_FALSE(seen.empty());
    if (seen.empty()) return out;
    EXPECT_EQ(seen.back().code, 0);
    std::set<uint64_t> objects;
    for (const GPropertyBag& bag : Body<NDPlayerDetail>(seen.back()).EquipItems) {
      GItemData item;
      std::string error;
      EXPECT_TRUE(Extensions::CopyToObject(bag, item, &error)) << error;
      EXPECT_TRUE(Extensions::HasAnyFlag(item.Flags, ItemFlags::Equipped)) << item.TableId;
      EXPECT_TRUE(objects.insert(item.ObjectId).second) << "one object id each: " << item.ObjectId;
      out.push_back(std::to_string(item.TableId) + "+" + std::to_string(item.Level));
    }
    return out;
  };
  using List = std::vector<std::string>;
  EXPECT_EQ(worn(kMira), (List{"14002+3", "14031+0", "14032+0", "14033+0", "14034+0", "14035+0"}));
  EXPECT_EQ(worn(m_ids["Bren"]), (List{"14001+0", "14021+0", "14022+0", "14023+0", "14024+0"}));
  bren->Send(OperationCode::ITEM_UNEQUIP, NDItemUnEquip{2});  // the helm comes off
  EXPECT_EQ(bren->Until(OperationCode::ITEM_UNEQUIP).back().code, 0);
  EXPECT_EQ(worn(m_ids["Bren"]), (List{"14001+0", "14022+0", "14023+0", "14024+0"}));
}

// Another account's character shows its strength in its information: the
// attack, the defence and the combat points the world gives it for its level,
// its class and what it wears at the time, as its own player data carries them.
TEST_F(StandInSocialTest, AnotherAccountsCharacterShowsItsAttackDefenceAndCombatPoints) {
  m_settings.items.start = standins::SampleItemRules().start;  // the Warrior's start things, some of them worn
  standins::StartContent magician;
  magician.items = {{14002, 1, true}};  // the apprentice staff, worn
  m_settings.items.start[2] = magician;
  Make();
  std::vector<Message> heroArrival, mageArrival;
  auto hero = InTheField("acc-1", "Hero", &heroArrival);
  auto mage = InTheField("acc-3", "Mage", &mageArrival, 2);
  auto bren = InTheField("acc-2", "Bren");
  auto detail = [&](const std::string& name) {
    bren->Send(OperationCode::PLAYER_DETAIL, NDPlayerDetailReq{ObjectGuid(m_ids[name], HighId::Player).Full});
    const std::vector<Message> seen = bren->Until(OperationCode::PLAYER_DETAIL);
    EXPECT_FALSE(seen.empty());
    if (seen.empty()) return NDPlayerDetail{};
    EXPECT_EQ(seen.back().code, 0);
    return Body<NDPlayerDetail>(seen.back());
  };
  // Level 1 with a weapon of rarity 1: attack 10 + 20, physical for the
  // Warrior, magic for the Magician; defence 5 + 8 a piece of armour (the
  // Warrior wears four) physical and half of it magic.
  struct Row {
    const char* name;
    const std::vector<Message>& arrival;
    float atk, def;
    int32_t combat;
  };
  for (const Row& r : {Row{"Hero", heroArrival, 30, 37 + 18, 85}, Row{"Mage", mageArrival, 30, 5 + 2, 37}}) {
    SCOPED_TRACE(r.name);
    const NDPlayerDetail d = detail(r.name);
    EXPECT_EQ(d.Name, r.name);
    EXPECT_EQ(d.ATK, r.atk);
    EXPECT_EQ(d.DEF, r.def);
    EXPECT_EQ(d.CombatScore, r.combat);
    ASSERT_FALSE(r.arrival.empty());
    EXPECT_EQ(Property(r.arrival[0], "CombatPoint"), d.CombatScore);  // what its owner sees
  }
  // The Warrior's helm off: a piece of armour less.
  hero->Send(OperationCode::ITEM_UNEQUIP, NDItemUnEquip{2});
  EXPECT_EQ(hero->Until(OperationCode::ITEM_UNEQUIP).back().code, 0);
  const NDPlayerDetail d = detail("Hero");
  EXPECT_EQ(d.ATK, 30);
  EXPECT_EQ(d.DEF, 29 + 14);
  EXPECT_EQ(d.CombatScore, 73);
}

TEST_F(StandInSocialTest, AGuildIsMadeForItsPriceFoundAndRead) {
  auto c = InTheField("acc-1", "Hero");
  auto bren = InTheField("acc-2", "Bren");
  const NDGuildCreate dawn{"Dawn", 3, true, "Early risers"};
  EXPECT_EQ(c->Ask(OperationCode::GUILD_CREATE, dawn)->code, C(ErrorCode::NotEnoughGold));
  EXPECT_EQ(c->AskEmpty(OperationCode::GUILD_INFO)->code, C(ErrorCode::Guild_NotMember));
  // Mira's answer pays for it.
  c->Ask(OperationCode::MAIL_SEND, NDMailSend{"Mira", "gold?"});
  c->Ask(OperationCode::MAIL_TAKE_ITEM, NDMailTakeItem{Mails(*c).Mails.at(0).EntityId});
  c->Receive();
  EXPECT_EQ(c->Ask(OperationCode::GUILD_CREATE, NDGuildCreate{"D", 3, true, ""})->code, C(ErrorCode::Guild_Error));
  auto made = c->Ask(OperationCode::GUILD_CREATE, dawn);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->op, OperationCode::UPDATE_OBJECT);  // the avatar's guild answers the creation
  EXPECT_EQ(Property(*made, "GuildId"), 1);
  EXPECT_EQ(Property(*made, "GuildGrade"), 1);
  EXPECT_EQ(Property(*made, "Gold"), 200);
  EXPECT_EQ(c->Ask(OperationCode::GUILD_CREATE, NDGuildCreate{"Dusk", 1, true, ""})->code,
            C(ErrorCode::Guild_AlreadyJoined));
  EXPECT_EQ(bren->Ask(OperationCode::GUILD_CREATE, dawn)->code, C(ErrorCode::Guild_DuplicatedName));

  const NDGuildInfo mine = Body<NDGuildInfo>(c->AskEmpty(OperationCode::GUILD_INFO));
  ASSERT_TRUE(mine.Data);
  EXPECT_EQ(mine.Data->Name, "Dawn");
  EXPECT_EQ(mine.Data->Comment, "Early risers");
  ASSERT_EQ(mine.Data->Members.size(), 1u);
  EXPECT_EQ(mine.Data->Members[0].Name, "Hero");
  EXPECT_EQ(mine.Data->Members[0].Grade, 1);
  EXPECT_EQ(Body<NDGuildInfo>(bren->Ask(OperationCode::GUILD_QUERY, NDGuildQuery{1})).Data->Name, "Dawn");
  auto unknown = bren->Ask(OperationCode::GUILD_QUERY, NDGuildQuery{7});
  EXPECT_EQ(unknown->code, C(ErrorCode::Guild_NotFound));
  EXPECT_TRUE(protojson::Parse<NDGuildInfo>(unknown->body));  // its handler reads the body first
  for (const auto& [keyword, found] : std::vector<std::pair<std::string, size_t>>{{"", 1}, {"aw", 1}, {"Dusk", 0}}) {
    SCOPED_TRACE(keyword);
    auto r = bren->Ask(OperationCode::GUILD_FIND, NDGuildFind{keyword, std::nullopt});
    EXPECT_EQ(r->code, found ? 0 : C(ErrorCode::Guild_NotFoundByKeyword));
    EXPECT_EQ(Body<NDGuildFind>(r).Datas.value_or(std::vector<GGuildSummary>{}).size(), found);
  }
  EXPECT_EQ(bren->Ask(OperationCode::GUILD_MOD_INFO, NDGuildModInfo{"mine", false, 1})->code,
            C(ErrorCode::Guild_NotMember));
  EXPECT_EQ(c->Ask(OperationCode::GUILD_MOD_INFO, NDGuildModInfo{"Late sleepers", false, 5})->code, 0);
  EXPECT_EQ(Body<NDGuildInfo>(c->AskEmpty(OperationCode::GUILD_INFO)).Data->Emblem, 5);

  // A character below the content's level is refused.
  m_settings.social.guildLevel = 15;
  Make();
  EXPECT_EQ(InTheField("acc-2", "Bren")->Ask(OperationCode::GUILD_CREATE, NDGuildCreate{"Dusk", 1, true, ""})->code,
            C(ErrorCode::Guild_RequireLevel));
}

TEST_F(StandInSocialTest, MilitaryAbilitiesGrowForPointsUpToTheRanksCapAndTheRankRises) {
  auto c = InTheField("acc-1", "Hero");
  auto grow = [&](int32_t ability) {
    c->Send(OperationCode::MILITARY_GROW, NDMilitaryGrow{.Ability = ability, .MilAbilitys = {}});
    return c->Receive();
  };
  EXPECT_EQ(grow(0)->code, C(ErrorCode::Military_Error));
  EXPECT_EQ(grow(6)->code, C(ErrorCode::Military_Error));
  // Rank 1: two steps of each ability at 10 points, a third over the cap; the
  // tenth step raises the rank.
  NDMilitaryGrow last;
  for (int32_t ability : {1, 2, 3, 4, 5}) {
    for (int step = 0; step < 2; ++step) {
      auto r = grow(ability);
      ASSERT_EQ(r->code, 0) << ability;
      last = Body<NDMilitaryGrow>(r);
      EXPECT_EQ(c->Receive()->op, OperationCode::UPDATE_OBJECT);
    }
    if (ability == 2) { EXPECT_EQ(last.MilAbilitys->at(4), 2); }  // Intelligence is the answer's last
    if (ability < 5) { EXPECT_EQ(grow(ability)->code, C(ErrorCode::Military_AlreadyMax)); }
  }
  EXPECT_EQ(last.Grade, 0);
  EXPECT_EQ(last.NewGrade, 1);
  EXPECT_EQ(last.MilPoint, 0);
  EXPECT_EQ(*last.MilAbilitys, (std::vector<int32_t>{2, 2, 2, 2, 2}));
  EXPECT_EQ(grow(1)->code, C(ErrorCode::Military_NotEnoughPoint));
}

TEST_F(StandInSocialTest, TheWorldFileKeepsMailFriendsGuildAndGoldAcrossRestarts) {
  {
    auto c = InTheField("acc-1", "Hero");
    c->Ask(OperationCode::MAIL_SEND, NDMailSend{"Mira", "one"});
    c->Ask(OperationCode::MAIL_SEND, NDMailSend{"Mira", "two"});
    c->Ask(OperationCode::MAIL_TAKE_ITEM, NDMailTakeItem{Mails(*c).Mails.at(0).EntityId});
    c->Receive();
    c->Ask(OperationCode::MSN_REQUEST, NDMsnRequest{kMira});
    c->Ask(OperationCode::GUILD_CREATE, NDGuildCreate{"Dawn", 3, true, ""});
  }
  Make();
  ASSERT_EQ(m_world->LoadError(), "");
  std::vector<Message> arrival;
  auto c = InTheField("acc-1", "Hero", &arrival);
  EXPECT_EQ(Property(arrival[0], "Gold"), 200);
  EXPECT_EQ(Property(arrival[2], "GuildId"), 1);
  const NDMailList box = Mails(*c);
  ASSERT_EQ(box.Mails.size(), 2u);
  EXPECT_TRUE(box.Mails[0].IsTaken);
  EXPECT_FALSE(box.Mails[1].IsTaken);
  EXPECT_EQ(box.FreeSendMailCount, 2);
  EXPECT_EQ(Body<NDMsnList>(c->AskEmpty(OperationCode::MSN_LIST)).Infos.at(0).Name, "Mira");
  EXPECT_EQ(Body<NDGuildInfo>(c->AskEmpty(OperationCode::GUILD_INFO)).Data->Name, "Dawn");
  // New mails and guilds after the restart get fresh ids.
  c->Ask(OperationCode::MAIL_SEND, NDMailSend{"Mira", "three"});
  const NDMailList after = Mails(*c);
  ASSERT_EQ(after.Mails.size(), 3u);
  EXPECT_GT(after.Mails[2].EntityId, box.Mails[1].EntityId);
  auto bren = InTheField("acc-2", "Bren");
  bren->Ask(OperationCode::MAIL_SEND, NDMailSend{"Mira", "x"});
  bren->Ask(OperationCode::MAIL_TAKE_ITEM, NDMailTakeItem{Mails(*bren).Mails.at(0).EntityId});
  bren->Receive();
  EXPECT_EQ(Property(*bren->Ask(OperationCode::GUILD_CREATE, NDGuildCreate{"Dusk", 3, true, ""}), "GuildId"), 2);
}

TEST(SocialContentTest, TheSampleContentReadsAndBrokenContentNamesItsFault) {
  // The second player's worn items are kinds of the sample world's items.
  standins::WorldSettings s = standins::SampleWorldSettings();
  std::string error;
  ASSERT_TRUE(standins::LoadSocial(s, error)) << error;
  EXPECT_EQ(s.social.other.name, "Mira");
  EXPECT_EQ(s.social.other.equipItems.size(), 6u);
  EXPECT_EQ(s.social.ranks.size(), 5u);
  EXPECT_EQ(s.social.rankings.size(), 5u);
  testsupport::TempDir dir;
  const std::string file = dir.File("social.json");
  struct Case {
    std::string text;
    const char* fault;
  };
  // A player of the class `job` wearing `items`: a Magician, or a Warrior.
  auto wearer = [](int job) {
    return [job](const std::string& items) {
      return "{\"player\": {\"playerId\": 1, \"name\": \"X\", \"job\": " + std::to_string(job) +
             ", \"fieldId\": 1, \"equipItems\": " + items + "}}";
    };
  };
  const auto magician = wearer(2), warrior = wearer(1);
  const Case cases[] = {
      {"{\"player\": {\"name\": \"X\"", "social.json: "},
      {"{\"player\": {\"playerId\": 0, \"name\": \"X\", \"fieldId\": 1}}", "an id and a name"},
      {"{\"military\": {\"ranks\": [{\"order\": 2, \"maxGrade\": 1, \"requirePoint\": 1}]}}", "in order from 1"},
      {"{\"rankings\": {\"Weekly\": {\"top\": []}}}", "no ranking Weekly"},
      {"{\"rankings\": {\"BP\": {\"top\": [{\"Score\": \"high\"}]}}}", "does not read"},
      // The worn items of the player.
      {magician(R"([{"level": 1}])"), "needs a tableId"},
      {magician(R"([{"tableId": 99999}])"), "item 99999 is no item kind of the world"},
      {magician(R"([{"tableId": 14004}])"), "item 14004 is not worn"},
      {magician(R"([{"tableId": 14001}])"), "item 14001 is of class 1, not the player's"},
      {magician(R"([{"tableId": 14002, "level": 31}])"), "level 31, outside 0 to 30"},
      {magician(R"([{"tableId": 14002, "level": -1}])"), "level -1, outside 0 to 30"},
      {magician(R"([{"tableId": 14031}, {"tableId": 14002}, {"tableId": 14031}])"),
       "item 14031 goes in slot 8, which 14031 takes already"},
      {warrior(R"([{"tableId": 14025}, {"tableId": 14027}])"), "item 14027 goes in slot 6, which 14025 takes already"},
      {magician(R"({"tableId": 14002})"), "social.json: "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(file, k.text));
    standins::WorldSettings broken = standins::SampleWorldSettings();
    EXPECT_FALSE(standins::LoadSocial(broken, error, file));
    EXPECT_NE(error.find(k.fault), std::string::npos) << error;
  }
  EXPECT_FALSE(standins::LoadSocial(s, error, dir.File("missing.json")));
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
}


// The duel lists offer the scripted player (among the friends once she is
// one); a duel request to her is taken, the proposer waits and her refusal
// follows; a request to anybody else is refused.
TEST_F(StandInSocialTest, TheScriptedPlayerIsOfferedForADuelTakesTheRequestAndRefusesIt) {
  auto c = InTheField("acc-1", "Hero");
  auto offered = Body<NDPvpSuggest>(c->AskEmpty(OperationCode::PVP_SOCIAL_SUGGEST));
  ASSERT_EQ(offered.Users.size(), 1u);
  EXPECT_EQ(offered.Users[0].Name, "Mira");
  EXPECT_EQ(offered.Users[0].PlayerId, kMira);
  EXPECT_TRUE(Body<NDPvpSuggest>(c->AskEmpty(OperationCode::PVP_SOCIAL_FRIEND)).Users.empty());
  EXPECT_EQ(Body<NDPvpSuggest>(c->Ask(OperationCode::PVP_SOCIAL_SEARCH, NDPvpUserFind{"Mira"})).Users.size(), 1u);
  const auto nobody = c->Ask(OperationCode::PVP_SOCIAL_SEARCH, NDPvpUserFind{"Nobody"});
  EXPECT_EQ(nobody->code, 0);
  EXPECT_TRUE(nobody->body.empty());
  EXPECT_EQ(c->Ask(OperationCode::PVP_SOCIAL_SEARCH, NDPvpUserFind{"Hero"})->code, C(ErrorCode::Msn_IsMyAccountChar));

  NDPvp duel;
  duel.SenderId = ObjectGuid(m_ids["Hero"], HighId::Player).Full;
  duel.TargetId = ObjectGuid(4242, HighId::Player).Full;
  EXPECT_EQ(c->Ask(OperationCode::PVP_REQUEST, duel)->code, C(ErrorCode::NotExistPlayer));
  duel.TargetId = ObjectGuid(kMira, HighId::Player).Full;
  const auto taken = c->Ask(OperationCode::PVP_REQUEST, duel);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->op, OperationCode::PVP_REQUEST);
  EXPECT_EQ(taken->code, 0);
  EXPECT_TRUE(taken->body.empty());  // no record: the answer to the proposer
  const auto refused = c->Receive();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->op, OperationCode::PVP_REQUEST_DECLINE);
}

// A stage's call to the scripted player in the leader's party: she prepares,
// and her answer (ready, the entry ready to start) follows; outside the
// party she refuses at once. A cancel before the start ends the entry.
TEST_F(StandInSocialTest, AStagesCallToTheScriptedPlayerOfThePartyIsAnswered) {
  std::string error;
  ASSERT_TRUE(standins::LoadFights(m_settings, error)) << error;
  Make();
  auto c = InTheField("acc-1", "Hero");
  NDStageEntryInfo call;
  call.Leader = ObjectGuid(m_ids["Hero"], HighId::Player).Full;
  call.FieldId = 2101;
  call.Difficulty = 1;
  GStageEntryMember me{1, m_ids["Hero"], 0, 2, "Hero", 1}, mira{4, kMira, 0, 1, "Mira", 2};
  call.Members = {me, mira};
  const auto Member = [](const NDStageEntryUpdate& u, uint32_t id) {
    for (const GStageEntryMember& m : u.Members)
      if (m.MemberId == id) return m.MemberStatus;
    return -1;
  };
  // Outside the party: she refuses; the entry may start at once.
  c->Send(OperationCode::STAGE_ENTRY_READY, call);
  auto alone = c->Until(OperationCode::STAGE_ENTRY_UPDATE);
  auto update = Body<NDStageEntryUpdate>(alone.back());
  EXPECT_EQ(update.EntryStep, 1);
  EXPECT_EQ(Member(update, kMira), 3);
  EXPECT_EQ(c->AskEmpty(OperationCode::STAGE_ENTRY_CANCEL)->op, OperationCode::STAGE_ENTRY_CANCEL);
  EXPECT_EQ(c->AskEmpty(OperationCode::STAGE_ENTRY_CANCEL)->code, C(ErrorCode::WrongRequest));  // nothing to cancel

  // In the party: preparing, then ready.
  c->Send(OperationCode::GROUP_INVITE, NDGroupInvite{m_ids["Hero"], kMira, "Hero"});
  c->Until(OperationCode::GROUP_UPDATE);
  c->Send(OperationCode::STAGE_ENTRY_READY, call);
  update = Body<NDStageEntryUpdate>(c->Until(OperationCode::STAGE_ENTRY_UPDATE).back());
  EXPECT_EQ(update.EntryStep, 0);
  EXPECT_EQ(Member(update, kMira), 1);
  EXPECT_EQ(Member(update, m_ids["Hero"]), 2);
  const auto answer = Body<NDStageEntryUpdate>(c->Receive());
  EXPECT_EQ(answer.EntryStep, 1);
  EXPECT_EQ(Member(answer, kMira), 2);
  EXPECT_EQ(c->AskEmpty(OperationCode::STAGE_ENTRY_START)->op, OperationCode::STAGE_ENTRY_START);

  // The stage's battle field: the avatar and the monsters, no scripted player
  // standing about (she stands in her open field).
  c->Until(OperationCode::LOAD_FIELD);
  c->Send(OperationCode::LOAD_FIELD_OK, NDLoadFieldOK{2101});
  c->Send(OperationCode::GAME_DECK_CHOICE, NDGameDeckChoice{"1"});
  int created = 0;
  for (const Message& m : c->Until(OperationCode::PHASE_START_SEQUENCE)) {
    if (m.op != OperationCode::CREATE_OBJECT) continue;
    ++created;
    for (const auto& [id, bag] : Body<NDUpdateObject>(m).Objects) EXPECT_NE(id, ObjectGuid(kMira, HighId::Player).Full);
  }
  EXPECT_EQ(created, 2);
}

}  // namespace
