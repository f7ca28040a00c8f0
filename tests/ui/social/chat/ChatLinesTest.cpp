// Chat lines: a line's block (tag, speaker and message in the channel's
// colour, other players' words escaped), the message builder's label or
// emoticon, the battle, aura and content lines the client composes, the
// chat model's skipping of lines that are not to be shown, and the balloon
// facade the players use.

#include <gtest/gtest.h>

#include "combat/spells/DamageInfo.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/types/Type_Chat.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/social/GChatMgr.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/hud/GUIChatBalloon.h"
#include "ui/hud/GUIWindowChatBalloon.h"
#include "ui/social/chat/GChatBalloonMgr.h"
#include "ui/social/chat/GChatBlock.h"
#include "ui/social/chat/GChatBlock_MessageBuilder.h"
#include "ui/social/chat/GChatExtension_ConvertEmoticon.h"
#include "player/social/GChat_Battle.h"
#include "player/social/GChat_BattleAura.h"
#include "ui/social/chat/GChat_Contents.h"
#include "ui/social/SocialTestTexts.h"
#include "ui/widgets/GUIKavraFont.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/tables/DBC_Spell_Aura.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/GMonsterData.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonster.h"
#include "world/players/GOtherPlayer.h"
#include "net/protocol/GPlayerData.h"
#include "support/InstantModes.h"
#include "startup/GMainModeMgr.h"
#include "world/objects/GObjectMgr.h"

namespace {

// Channel names, emoticon names, the battle texts, two more auras (a buff,
// and one of neither kind), a card and an item with their rarities.
std::string ChatRows() {
  // With this helper 210017 reads "210017 {0} {1} {2} {3}", so a composed line starts with its
  // text id and then shows its arguments in order. The tests below rely on that to tell which text
  // was chosen and what filled it.
  std::string sql = socialtest::UIStringRows({{210017, 4}, {210018, 4}, {210020, 4}, {210021, 4}, {210022, 3},
                                              {210023, 3}});
  // The strings may replace rows that the fixture files already hold, but the two auras are plain
  // inserts, so their ids must not occur in those files. Each aura has a name and a different
  // oneshot string where it matters: 2002 has 힘 and 힘!, so a test can tell which of the two a line
  // took.
  sql += R"SQL(
    INSERT OR REPLACE INTO "Lang_ContentString_Kor" VALUES (2000001, '일반'), (2000002, '귓속말'), (2000005, '전투'),
      (2000007, ''), (2100001, '웃음'), (2100002, '울음'), (7792001, '힘'), (7792002, '힘!'), (7792003, '묘한');
    INSERT INTO "Spell_Aura" ("ID", "AuraDevName", "AuraName_Lang", "AuraType", "OneshotString_Lang") VALUES
      (2002, 'might', 7792001, 1, 7792002), (2003, 'odd', 7792003, 3, 7792003);
  )SQL";
  return sql;
}

// Gives each test its own interface, master data, world content and avatar. The helpers build the
// inputs, a chat block, a monster and a hit, and read back what a block shows.
class ChatLinesTest : public testsupport::UITest {
 protected:
  // The order matters: the rows must be installed before the world content and the avatar are
  // made, and the avatar's data must be filled before Make. A failed assertion here keeps the test
  // body from running.
  void SetUp() override {
    UITest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/content_items.sql", "masterdata/content_cards.sql",
                                    "masterdata/quest_spell_reward_store.sql"},
                                   ChatRows());
    testsupport::SetUpWorldContent();
    // The name carries markup on purpose: a composed line that inserted it raw would differ from
    // the escaped text the tests expect.
    me.data.Name = "나[b]";
    me.data.Job = 1;
    ASSERT_TRUE(me.Make());
  }
  // A block made from the list's row template.
  GChatBlock* Block() {
    // Null comes back both when no object could be allocated and when the object lacks the
    // component, so a caller asserts on the result before using it.
    engine::GameObject* obj = mgr->AllocRecycleUI("Chat_Block", nullptr);
    return obj ? obj->GetComponent<GChatBlock>() : nullptr;
  }
  static std::string Text(const engine::Ref<GUIKavraFont>& f) { return f ? f->GetText() : "<none>"; }
  // Returns the message label only while it is active. A line drawn as an emoticon, or one whose
  // label is hidden, gives null rather than the old text still held by the label.
  static const GUIKavraFont* MessageLabel(GChatBlock* b) {
    GChatBlock_MessageBuilder* builder = b->TextBuilder.Get();
    return builder && builder->PresetLabel && builder->PresetLabel->gameObject()->activeSelf() ? builder->PresetLabel.Get()
                                                                                               : nullptr;
  }
  // The monster is created through the object manager under its own id, because the battle lines
  // get only ids in the hit and must find the monster's name from them.
  GMonster* Goblin() {
    auto data = testsupport::PlacedUnit<GMonsterData>(ObjectGuid::GetMonsterId(1, 2002).Full, {2, 0, 0});
    return GObjectMgr::Get()->CreateMonster(data->ObjectId, data);
  }
  // Fills just the five packet fields the battle lines are tested with; everything else in the hit
  // keeps its default. The ids need not belong to living objects, which is how the tests express a
  // vanished attacker or target.
  static DamageInfo Hit(uint64_t attacker, uint64_t target, int32_t spell, float amount, HitFlags flags) {
    DamageInfo d;
    d.packet.Attacker = attacker;
    d.packet.Target = target;
    d.packet.SpellId = spell;
    d.packet.Damage = amount;
    d.packet.HitFlags = flags;
    return d;
  }
  testsupport::LocalAvatar me;
};

// Without a chatter the line counts as one the client made, whose markup is kept. The speaker's
// object id is not set here; a test that needs a balloon sets it itself.
NDChatReponse Line(Type_Chat type, const std::string& message, const std::string& chatter = "") {
  NDChatReponse line;
  line.ChatType = static_cast<int32_t>(type);
  line.Message = message;
  line.Chatter = chatter;
  return line;
}

TEST_F(ChatLinesTest, ABlockColoursTagAndSpeakerAndEscapesOtherPlayersWords) {
  // The tag and chatter fields hold the complete label text, with the channel's colour around it,
  // while the message is expected without a channel colour of its own.
  struct Case {
    NDChatReponse line;
    const char* tag;
    std::string chatter;
    std::string message;
    bool tagShown, chatterShown;  // a piece with nothing to show takes no place in the line
  };
  // The same marked-up words go through two channels, so the escaping is shown to depend on there
  // being a speaker and not on the channel.
  const std::string bold = "[b]hi[/b]";
  const std::vector<Case> cases = {
      // Another player's line: the speaker and the words stay text.
      {Line(Type_Chat::Normal, bold, "[ff0000]Bob"), "[4744BA]<일반>[-]",
       "[4744BA]" + GChatMgr::EscapeMarkup("[ff0000]Bob") + "[-]", GChatMgr::EscapeMarkup(bold), true, true},
      {Line(Type_Chat::Whisper, bold, "Ann"), "[493891]<귓속말>[-]", "[493891]Ann[-]", GChatMgr::EscapeMarkup(bold),
       true, true},
      // A line the client made keeps its colours; it has no speaker.
      {Line(Type_Chat::Battle, "[58D749]화염구[-]"), "[4F1416]<전투>[-]", "[4F1416][-]", "[58D749]화염구[-]", true,
       false},
      // A type whose name is empty shows no tag, only its colour.
      {Line(Type_Chat::User, "x"), "[52FBC4][-]", "[52FBC4][-]", "x", false, false},
      // The next line with a speaker shows both again.
      {Line(Type_Chat::Whisper, "y", "Ann"), "[493891]<귓속말>[-]", "[493891]Ann[-]", "y", true, true},
  };
  GChatBlock* block = Block();
  ASSERT_NE(block, nullptr);
  // One block serves all rows, as a recycled list row would, so the order of the table counts: the
  // row with hidden pieces is followed by one that must switch them on again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.Message);
    block->SetInfo(&c.line);
    EXPECT_EQ(block->ChatType->gameObject()->activeSelf(), c.tagShown);
    EXPECT_EQ(block->ChatterId->gameObject()->activeSelf(), c.chatterShown);
    EXPECT_TRUE(block->TextBuilder->gameObject()->activeSelf());
    EXPECT_EQ(Text(block->ChatType), c.tag);
    EXPECT_EQ(Text(block->ChatterId), c.chatter);
    const GUIKavraFont* message = MessageLabel(block);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetText(), c.message);
    // The stored data keeps the message as it arrived; escaping applies to the label's text only.
    EXPECT_EQ(block->m_Data.Message, c.line.Message);
  }
  // A type without its row: shown, blank tag and speaker, the message as it was.
  const NDChatReponse unknown = Line(static_cast<Type_Chat>(20), "new");
  // An unknown type leaves the message label alone, so it still reads "y" from the last row of the
  // table. A row added at the end of the table changes the value expected below.
  block->SetInfo(&unknown);
  EXPECT_TRUE(block->ChatType->gameObject()->activeSelf());
  EXPECT_EQ(Text(block->ChatType), " ");
  EXPECT_EQ(Text(block->ChatterId), " ");
  EXPECT_EQ(MessageLabel(block)->GetText(), "y");
  // No line: hidden.
  block->SetInfo(nullptr);
  EXPECT_FALSE(block->ChatType->gameObject()->activeSelf());
  EXPECT_FALSE(block->TextBuilder->gameObject()->activeSelf());
}

TEST_F(ChatLinesTest, AnEmoticonNameInBracketsDrawsItsPictureAnythingElseText) {
  // The builder is put together by hand, without a chat block around it, so it has to be given its
  // grid before the first message.
  engine::GameObject* host = engine::GameObject::Create("Builder");
  auto* builder = host->AddComponent<GChatBlock_MessageBuilder>();
  builder->Grid.Reset(host->AddComponent<engine::Grid>());
  struct Case {
    const char* message;
    const char* sprite;  // null: drawn as text
  };
  // The rows depend on each other: "웃음<>" expects the crying picture only because the row before
  // it, ">울음<", set that picture. Reordering or removing rows changes what is right here.
  const std::vector<Case> cases = {
      {"<웃음>", "CardIcon_Smile"},
      {"<웃음> 안녕", nullptr},
      {">울음<", "CardIcon_Cry"},     // both brackets, two longer than the name: its inner text
      {"웃음<>", "CardIcon_Cry"},     // passes the test but names nothing: the picture stays
      {"<웃음", nullptr},
      {"<>", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The returned width is what a caller lays the line out with. The last argument is false here;
    // the final call of this test passes true and gets the 3D label.
    const int width = builder->SetMessage(c.message, 0, false);
    // Read both references again after every message: each piece may be missing until a message
    // first needs it, which is why the checks for the unused piece accept null as well as
    // inactive.
    GChatExtension_ConvertEmoticon* emoticon = builder->PresetEmoticon.Get();
    GUIKavraFont* label = builder->PresetLabel.Get();
    if (c.sprite) {
      ASSERT_NE(emoticon, nullptr);
      EXPECT_TRUE(emoticon->gameObject()->activeSelf());
      EXPECT_FALSE(label && label->gameObject()->activeSelf());
      EXPECT_EQ(emoticon->EmoticonSprite->spriteName(), c.sprite);
      EXPECT_EQ(emoticon->EmoticonSprite->width(), 27);
      EXPECT_EQ(emoticon->EmoticonSprite->height(), 27);
      // For a picture the reported width is exactly the sprite's 27, without any margin; the
      // balloon test below adds margins to the same number.
      EXPECT_EQ(width, 27);
    } else {
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(label->gameObject()->activeSelf());
      EXPECT_FALSE(emoticon && emoticon->gameObject()->activeSelf());
      EXPECT_EQ(label->GetText(), c.message);
      const int natural = label->GetComponent<engine::Label>()->width();
      // Rules out a label that was never measured, for which the next check would pass by
      // comparing zero with zero.
      EXPECT_GT(natural, 0);
      EXPECT_EQ(width, natural);
    }
  }
  // Disposing gives both back; the next message takes new ones.
  engine::GameObject* oldLabel = builder->PresetLabel->gameObject();
  builder->Dispose();
  EXPECT_FALSE(builder->PresetLabel);
  EXPECT_FALSE(builder->PresetEmoticon);
  EXPECT_NE(oldLabel->transform()->parent(), host->transform());
  builder->SetMessage("again", 0, true);
  ASSERT_TRUE(builder->PresetLabel);
  EXPECT_EQ(builder->PresetLabel->gameObject()->GetName(), "Chat_PresetLabel3D");
}

TEST_F(ChatLinesTest, DamageLinesNameBothSidesAndTakeTheCriticalTextOnlyForCriticalHits) {
  GMonster* goblin = Goblin();
  ASSERT_NE(goblin, nullptr);
  GChatMgr* chat = GChatMgr::Get();
  // The avatar's name is expected escaped inside the colour of the User type, while the monster's
  // name below goes in as it is, since it comes from the game's data.
  const std::string mine = "[" + chat->GetFontColor(Type_Chat::User) + "]" + GChatMgr::EscapeMarkup("나[b]") + "[-]";
  const std::string other = "[" + chat->GetFontColor(Type_Chat::Enemy) + "]" + goblin->GetName() + "[-]";
  const std::string spell = "[" + chat->GetFontColor(Type_Chat::Spell) + "]화염구[-]";
  const uint64_t avatar = me.objectId, monster = goblin->GetObjectID();
  struct Case {
    GChatBattleType type;
    DamageInfo hit;
    std::string message;
  };
  // The two kinds order their arguments differently: a hit on a monster reads player, spell,
  // monster, damage; a hit on the avatar reads player, monster, spell, damage. Critical is one bit
  // among others, so Critical with Killed still takes 210018, while a Miss takes the ordinary
  // 210020. Damage prints without needless decimals: 35 stays "35" and 12.5 stays "12.5".
  const std::vector<Case> cases = {
      {GChatBattleType::Monster, Hit(avatar, monster, 1001, 35, HitFlags::Normal),
       "210017 " + mine + " " + spell + " " + other + " 35"},
      {GChatBattleType::Monster, Hit(avatar, monster, 1001, 70, HitFlags::Critical | HitFlags::Killed),
       "210018 " + mine + " " + spell + " " + other + " 70"},
      {GChatBattleType::Mine, Hit(monster, avatar, 1001, 12.5f, HitFlags::Miss),
       "210020 " + mine + " " + other + " " + spell + " 12.5"},
      {GChatBattleType::Mine, Hit(monster, avatar, 1001, 9, HitFlags::Critical),
       "210021 " + mine + " " + other + " " + spell + " 9"},
      {GChatBattleType::Monster, Hit(avatar, 999, 1001, 1, HitFlags::Normal), ""},  // the monster is gone
      {GChatBattleType::Mine, Hit(monster, 999, 1001, 1, HitFlags::Normal), ""},   // the target is gone
      {GChatBattleType::Monster, Hit(avatar, monster, 4242, 1, HitFlags::Normal), ""},  // no such spell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A line is returned even when nothing can be said. An empty message is the sign for that,
    // with type and chatter set as usual, so whoever stores the line has to test the message.
    const NDChatReponse line = GChat_Battle::OnBattleMessage(c.type, c.hit);
    EXPECT_EQ(line.ChatType, static_cast<int32_t>(Type_Chat::Battle));
    EXPECT_EQ(line.Chatter, "");
    EXPECT_EQ(line.Message, c.message);
  }
}

TEST_F(ChatLinesTest, AuraLinesForBuffsAndDebuffsOnly) {
  GChatMgr* chat = GChatMgr::Get();
  const std::string mine = "[" + chat->GetFontColor(Type_Chat::User) + "]" + GChatMgr::EscapeMarkup("나[b]") + "[-]";
  const std::string spell = "[" + chat->GetFontColor(Type_Chat::Spell) + "]화염구[-]";
  const DBC_Spell& fireball = *DBC_Spell::GetById(1001);
  struct Case {
    int32_t aura;
    std::string message;
  };
  // The third argument is the aura's oneshot string and not its name: aura 2002 gives 힘! where its
  // name is 힘. The aura's type picks both the text and the colour, 210022 with the debuff colour
  // or 210023 with the buff colour, and type 3 gives an empty message.
  for (const Case& c : std::vector<Case>{
           {2001, "210022 " + mine + " " + spell + " [" + chat->GetFontColor(Type_Chat::Debuff) + "]화상![-]"},
           {2002, "210023 " + mine + " " + spell + " [" + chat->GetFontColor(Type_Chat::Buff) + "]힘![-]"},
           {2003, ""}}) {
    const DBC_Spell_Aura* aura = DBC_Spell_Aura::GetById(c.aura);
    ASSERT_NE(aura, nullptr) << c.aura;
    const NDChatReponse line = GChat_BattleAura::OnBattleAuraMessage(fireball, *aura);
    EXPECT_EQ(line.ChatType, static_cast<int32_t>(Type_Chat::Battle));
    EXPECT_EQ(line.Message, c.message) << c.aura;
  }
}

TEST_F(ChatLinesTest, TheChatModelKeepsOnlyLinesThatSayAnything) {
  GMonster* goblin = Goblin();
  ASSERT_NE(goblin, nullptr);
  GChatMgr& chat = *GChatMgr::Get();
  const uint64_t avatar = me.objectId, monster = goblin->GetObjectID();
  // This hit and the first aura call below are the two that may leave a line. Each other call
  // breaks one condition at a time, so a failure points to the check that let it through.
  chat.OnBattleMessage(GChatBattleType::Monster, Hit(avatar, monster, 1001, 35, HitFlags::Normal));
  chat.OnBattleMessage(GChatBattleType::Monster, Hit(avatar, monster, 1002, 10, HitFlags::Normal));  // a normal attack
  chat.OnBattleMessage(GChatBattleType::Monster, Hit(avatar, monster, 9999, 5, HitFlags::Normal));   // no spell row
  chat.OnBattleMessage(GChatBattleType::Monster, Hit(avatar, 12345, 1001, 5, HitFlags::Normal));     // nobody hit
  chat.OnBattleAuraMessage(1001, 2001);
  chat.OnBattleAuraMessage(1001, 2003);  // neither buff nor debuff
  chat.OnBattleAuraMessage(1002, 2001);  // the slash connects no aura
  chat.OnBattleAuraMessage(1001, 9999);  // no aura row
  chat.OnBattleAuraMessage(9999, 2001);  // no spell row
  EXPECT_TRUE(chat.GetNewMark(Type_Chat::Battle));
  // GetMessage is read for the type chosen here, so the battle type has to be selected before the
  // lines are collected.
  chat.SetChatShowType(Type_Chat::Battle);
  std::vector<std::string> texts;
  // Six characters are the length of the text ids, so this cuts "210017 ..." down to "210017". An
  // empty message would survive as an empty string and show up in the comparison.
  for (const NDChatReponse& line : chat.GetMessage()) texts.push_back(line.Message.substr(0, 6));
  // Comparing the whole list checks the order and the number of lines too: nine calls, two lines.
  EXPECT_EQ(texts, (std::vector<std::string>{"210017", "210022"}));
}

// Goes through OnDamage of the victim instead of calling the chat model, so it covers the
// conditions under which a hit is reported at all.
TEST_F(ChatLinesTest, AHitTakenOnTheFieldWritesItsBattleLineButNotANormalAttackNorInTheTutorialField) {
  GMonster* goblin = Goblin();
  GAvatar* avatar = GAvatar::Get();
  ASSERT_TRUE(goblin && avatar);
  const uint64_t mine = me.objectId, monster = goblin->GetObjectID();
  struct Case {
    eModeType mode;
    bool avatarHit;    // the avatar takes the hit, else the goblin from the avatar
    bool fromNobody;   // the hit reaches the victim without an attacker object
    int32_t spell;     // 1002 is a normal attack
    const char* line;  // the start of the battle line written, "" for none
  };
  // Rows of the same mode stand together, so the mode changes just twice. The tutorial rows use
  // the very hits that write a line in the open field, which leaves the mode as the only
  // difference.
  const Case cases[] = {
      {eModeType::TutorialField, false, false, 1001, ""},
      {eModeType::TutorialField, true, false, 1001, ""},
      {eModeType::OpenField, false, false, 1001, "210017"},
      {eModeType::OpenField, true, false, 1001, "210020"},
      {eModeType::OpenField, false, false, 1002, ""},
      {eModeType::OpenField, true, false, 1002, ""},
      {eModeType::OpenField, false, true, 1001, ""},  // only the avatar's own hits on a monster
  };
  GChatMgr& chat = *GChatMgr::Get();
  chat.SetChatShowType(Type_Chat::Battle);
  // Starting from None makes the first row enter its mode as well.
  eModeType entered = eModeType::None;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.avatarHit ? " avatar hit " : " goblin hit ") +
                 std::to_string(c.spell) + (c.fromNobody ? " from nobody" : ""));
    if (c.mode != entered) {
      // A change from one mode to another may end some frames later.
      entered = c.mode;
      testsupport::EnterInstantMode(c.mode);
      GMainModeMgr* modes = GMainModeMgr::Get();
      // Both conditions are needed: the change must have finished and the current mode must be the
      // one asked for, or the hit would be judged under the mode before it.
      ASSERT_TRUE(testsupport::StepUntil(
          *m_engine, [&] { return modes->IsModeChangeFinish() && modes->GetCurrentMode() == c.mode; }));
    }
    // Lines pile up from row to row, so each row is measured against the count just before its
    // hit.
    const size_t before = chat.GetMessage().size();
    // Even in the row without an attacker object the packet names the avatar as attacker. Only the
    // object pointer differs, so that row shows that the pointer decides and not the id.
    if (c.avatarHit)
      avatar->OnDamage(c.fromNobody ? nullptr : goblin, Hit(monster, mine, c.spell, 9, HitFlags::Normal),
                       goblin->GetPos());
    else
      goblin->OnDamage(c.fromNobody ? nullptr : avatar, Hit(mine, monster, c.spell, 35, HitFlags::Normal),
                       avatar->GetPos());
    const std::vector<NDChatReponse> lines = chat.GetMessage();
    EXPECT_EQ(lines.size(), before + (*c.line ? 1 : 0));
    // The size is checked again because a failed EXPECT does not stop the test: without it, back()
    // could read an older line or an empty list.
    if (*c.line && lines.size() == before + 1) { EXPECT_EQ(lines.back().Message.substr(0, 6), c.line); }
  }
}

TEST_F(ChatLinesTest, ContentLinesNameThePlayerAndWhatTheyGot) {
  struct Case {
    ChatContentType type;
    int32_t id;
    std::string message;
  };
  // Card 1001003 (a legend, 화염구) and item 3001 (a hero's 영웅의 검) of the fixtures; 4242 has no row.
  const std::string hero = DBC_Type_ItemRare::GetById(3)->Name();
  // The gap of two spaces between 님이 and 에서 is where nothing is filled in. The bracket reads
  // rarity, name and Arg1, as in "+3강". An id without a row drops the bracket but keeps the
  // sentence, and an unknown type drops the ending too.
  const std::vector<Case> cases = {
      {ChatContentType::CardReinforce, 1001003, " 님이  에서 [Legend 이름 화염구 +3강]에 성공했습니다"},
      {ChatContentType::ObtainCard, 1001003, " 님이  에서 [Legend 이름 화염구 +3강]을(를) 획득했습니다."},
      {ChatContentType::ObtainItem, 3001, " 님이  에서 [" + hero + " 영웅의 검 +3강]을(를) 획득했습니다."},
      {ChatContentType::ObtainItem, 4242, " 님이  에서 을(를) 획득했습니다."},
      {ChatContentType::CardReinforce, 4242, " 님이  에서 에 성공했습니다"},
      {static_cast<ChatContentType>(7), 1, " 님이  에서 "},
  };
  for (const Case& c : cases) {
    NDChatContent content;
    content.Type = c.type;
    // The player's name becomes part of the message and the line has no chatter, so a chat block
    // would not escape it. The composer must do so, and a name with a colour code proves it.
    content.ChatterId = "[ff0000]Bob";
    content.Id = c.id;
    content.Arg1 = 3;
    const NDChatReponse line = GChat_Contents::OnContentMessage(content);
    EXPECT_EQ(line.ChatType, static_cast<int32_t>(Type_Chat::User));
    EXPECT_EQ(line.Chatter, "");
    EXPECT_EQ(line.Message, GChatMgr::EscapeMarkup("[ff0000]Bob") + c.message);
  }
  // Logging is turned on and the console cleared after the loop, because the loop also composed a
  // line for card 4242; the entry checked below can then come only from the call that follows.
  EnableLog();
  m_console->Clear();
  NDChatContent missing;
  missing.Type = ChatContentType::CardReinforce;
  missing.Id = 4242;
  GChat_Contents::OnContentMessage(missing);
  EXPECT_TRUE(m_console->Contains("[GChat_Contents]DBC_Card is not found 4242"));
}

TEST_F(ChatLinesTest, BalloonsComeFromTheFieldsBalloonWindowOnly) {
  GChatBalloonMgr* balloons = GChatBalloonMgr::Get();
  // The manager is shared and may still hold a window, so its reference is dropped to get the
  // state before any field has started.
  balloons->m_Balloon.Reset();
  EXPECT_EQ(balloons->Show(), nullptr);  // no field started yet
  balloons->ModeStart();
  GUIWindowChatBalloon* window = balloons->m_Balloon.Get();
  ASSERT_NE(window, nullptr);
  // ModeStart sets the window reference at once, but the window may take some frames to become
  // visible.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return window->IsVisible(); }));
  GUIChatBalloon* balloon = balloons->Show();
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(window->m_Ballons.size(), 1u);
  // The balloon lays its line out with the chat's builder: as wide as the text and two margins.
  balloon->ShowText("<웃음>", nullptr, false);
  ASSERT_TRUE(balloon->Label);
  ASSERT_TRUE(balloon->Label->PresetEmoticon);
  EXPECT_EQ(balloon->Label->PresetEmoticon->gameObject()->GetName(), "Chat_PresetEmoticon3D");
  // The emoticon is 27 wide, so the background is 27 plus one FontOffset on each side.
  EXPECT_EQ(balloon->m_BG->width(), 27 + 2 * balloon->FontOffset);
  // The content is centred by half its width in whole numbers: 27 / 2 is 13, so it starts at -13
  // and not at -13.5.
  EXPECT_FLOAT_EQ(balloon->Label->transform()->localPosition().x, -13);
  balloons->EndBalloon(balloon);
  EXPECT_TRUE(window->m_Ballons.empty());
  // Ending the balloon also gives the picture back. The balloon object is still there to be read
  // after it has left the window's list.
  EXPECT_FALSE(balloon->Label->PresetEmoticon);
}

TEST_F(ChatLinesTest, APlayersNormalLineOpensItsBalloonWithTheWordsEscaped) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  GChatBalloonMgr::Get()->ModeStart();  // as the open field's start does
  ASSERT_TRUE(GChatBalloonMgr::Get()->m_Balloon);
  auto data = std::make_shared<GPlayerData>();
  data->ObjectId = 601;
  data->Job = 1;
  data->Hp = 100;
  data->Name = "Gus";
  GOtherPlayer* gus = GObjectMgr::Get()->CreateOtherPlayer(data->ObjectId, data);
  ASSERT_NE(gus, nullptr);
  // A few frames let the new player settle before its line arrives.
  Step(3);
  NDChatReponse line = Line(Type_Chat::Normal, "[ff0000]hello", "Gus");
  // Ties the line to the player object made above; the balloon opens for the player with this id,
  // so it has to match data->ObjectId.
  line.ChattterId = 601;
  GChatMgr::Get()->OnChatMessage(line);
  GUIWindowChatBalloon* window = GChatBalloonMgr::Get()->m_Balloon.Get();
  ASSERT_EQ(window->m_Ballons.size(), 1u);
  GUIChatBalloon* balloon = window->m_Ballons.begin()->second->GetComponent<GUIChatBalloon>();
  ASSERT_TRUE(balloon && balloon->Label && balloon->Label->PresetLabel);
  // The balloon has to escape on its own path, since its text does not pass through a chat block.
  EXPECT_EQ(balloon->Label->PresetLabel->GetText(), GChatMgr::EscapeMarkup("[ff0000]hello"));
  // A second line reuses the balloon; the player's leaving ends it.
  line.Message = "again";
  GChatMgr::Get()->OnChatMessage(line);
  // The balloons are kept per player, so the second line changes the text of the same balloon and
  // the pointer taken above stays good for the next check.
  EXPECT_EQ(window->m_Ballons.size(), 1u);
  EXPECT_EQ(balloon->Label->PresetLabel->GetText(), "again");
  GObjectMgr::Get()->Remove(601);
  // Removal does not have to clear the balloon at once; the test allows it two frames.
  Step(2);
  EXPECT_TRUE(window->m_Ballons.empty());
}

}  // namespace
