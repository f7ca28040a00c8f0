// Signal data: the bank's write side, its expansion into live cue managers per
// world object (what is shared and what is not), event counts and payloads,
// and the reading of banks from templates, which refuses broken ones.

#include <gtest/gtest.h>

#include "SignalFixture.h"
#include "engine/ObjectTemplate.h"
#include "presentation/PresentationComponentTypes.h"
#include "presentation/signals/GSignalBankWriter.h"

#include <boost/json/serialize.hpp>

#include <fstream>
#include <sstream>

namespace signaltest {
namespace {

using eType = GSignal_BaseData::eType;

// Builds signal banks in two ways, in code through the Serialize calls and from JSON through the
// template parser, and checks the records they hold. A bank keeps animation names and cue records
// in two lists matched by index, and DeSerialize turns them into a map from animation name to
// manager, bound to the owner it is given. Tests that only look at data stop there, while the ones
// that need payloads or firing attach the bank to an owner, change to a clip and step frames. The
// round trip at the end writes a bank to JSON fields and parses them again.
class GSignalDataTest : public SignalTest {};

// The first write under a name appends the name and its record, and later writes under the same
// name find that record again, so three calls leave one name and one record.
TEST_F(GSignalDataTest, WritingTheThreeKindsForANameMakesOneRecordAndRewritingReplacesOnlyThatList) {
  GSignal_BkData& bank = Bank();
  auto fx = std::vector{Effect("FX_Hit", 0.1f)};
  bank.SerializeFx("Attack", fx);
  bank.SerializeSound("Attack", {Sound("SO_Hit", 0.1f)});
  bank.SerializeEvent("Attack", {Event(eEventType::Shoot, 0.2f)});
  ASSERT_EQ(bank.m_AnimNameBank, std::vector<std::string>{"Attack"});
  ASSERT_EQ(bank.m_SignalBank.size(), 1u);
  // The reference is taken before the list is rewritten. The later size checks through it
  // therefore also show that rewriting changes the existing record in place instead of putting a
  // new one in its slot.
  const GSignal_MgrBackUp& record = *bank.m_SignalBank[0];
  // Comparing vectors of shared pointers compares addresses, so a list of equal but copied cues
  // would fail here.
  EXPECT_EQ(record.m_EffectBak, fx);  // the same list, not copies
  bank.SerializeFx("Attack", {Effect("FX_Other", 0.3f), Effect("FX_More", 0.4f)});
  EXPECT_EQ(record.m_EffectBak.size(), 2u);
  EXPECT_EQ(record.m_SoundBak.size(), 1u);
  EXPECT_EQ(record.m_EventBak.size(), 1u);
  // An empty list still registers its name, which keeps the names and records the same length.
  // Expansion is what later leaves such an animation out.
  bank.SerializeFx("Idle", {});
  EXPECT_EQ(bank.m_AnimNameBank, (std::vector<std::string>{"Attack", "Idle"}));
}

// AddData copies the cue's live m_Data into the m_Bk field that belongs to the cue's event type,
// and leaves the other m_Bk fields as they were.
TEST_F(GSignalDataTest, BackingUpAnEventPayloadTouchesOnlyTheFieldOfItsKind) {
  auto cue = Event(eEventType::BlackMode_Start, 0.1f);
  auto payload = std::make_shared<GSEvent_BlackMode>();
  payload->FadeTime = 0.5f;
  payload->EndColor = engine::Color(0, 0, 0, 0.75f);
  cue->m_Data = payload;
  // A marker in a field of another kind. A new shake has a vibrato of 10, so finding 3 afterwards
  // shows the field was neither overwritten nor reset.
  cue->m_BkShakeCam.Vibrato = 3;
  GSignal_MgrBackUp record;
  record.AddData(cue, eType::Event);
  record.AddData(cue, eType::Event);  // once only
  // The list is chosen by the kind passed in, and the cue must match it. An effect cue passed as
  // Sound lands in no list and raises no error.
  record.AddData(Effect("FX", 0), eType::Sound);  // of another kind: counts as none
  EXPECT_EQ(record.m_EventBak.size(), 1u);
  EXPECT_TRUE(record.m_SoundBak.empty());
  EXPECT_FLOAT_EQ(cue->m_BkBlackMode.FadeTime, 0.5f);
  EXPECT_EQ(cue->m_BkBlackMode.EndColor, engine::Color(0, 0, 0, 0.75f));
  EXPECT_EQ(cue->m_BkShakeCam.Vibrato, 3);
  EXPECT_FLOAT_EQ(cue->m_BkInvisility.GhostLowLimit, 1.0f);
}

// The three lists are written separately and out of time order: the effect at 0.4, the sound at
// 0.1, the events at 0.3, 0.5 and 0.6. The manager must hold them as one ascending list, since
// playback relies on insert order.
TEST_F(GSignalDataTest, ExpansionMergesTheKindsInInsertOrderAndCountsEvents) {
  ListeningObject* owner = MakeOwner("Mob", {});
  GSignal_BkData& bank = Bank();
  bank.SerializeFx("Attack", {Effect("FX_Hit", 0.4f)});
  bank.SerializeSound("Attack", {Sound("SO_Hit", 0.1f)});
  bank.SerializeEvent("Attack", {Event(eEventType::Shoot, 0.3f), Event(eEventType::Shoot, 0.5f),
                                 Event(eEventType::ShotEnd, 0.6f)});
  bank.SerializeSound("Walk", {Sound("SO_Step", 0.1f)});
  bank.SerializeFx("Empty", {});
  auto map = bank.DeSerialize(owner);
  ASSERT_EQ(map->size(), 2u);  // an animation without cues gets no entry
  const GSignal_Manager& attack = *map->find("Attack")->second;
  std::vector<float> times;
  for (const auto& cue : attack.m_ListSignal) times.push_back(cue->GetInsertTime());
  EXPECT_EQ(times, (std::vector<float>{0.1f, 0.3f, 0.4f, 0.5f, 0.6f}));
  EXPECT_EQ(attack.GetEventCount(eEventType::Shoot), 2);
  EXPECT_EQ(attack.GetEventCount(eEventType::ShotEnd), 1);
  EXPECT_EQ(attack.GetEventCount(eEventType::Cube_Hide), 0);
  // The table is filled for every type up front, not just for the two that occur, which is why
  // asking for Cube_Hide gives 0.
  EXPECT_EQ(attack.DicEventCounts->size(), 23u);  // every type but None
  const GSignal_Manager& walk = *map->find("Walk")->second;
  // Without event cues no count table is made at all, so GetEventCount has to answer 0 for a null
  // table too. Code that reads DicEventCounts directly must check it first.
  EXPECT_EQ(walk.DicEventCounts, nullptr);
  EXPECT_EQ(walk.GetEventCount(eEventType::Shoot), 0);
}

// Expanding one bank for two owners must not let one owner's playback change the other's. Effect
// records can be shared because what differs per owner, the bound target, lives in the live cue.
// Event cues get their own signal and payload.
TEST_F(GSignalDataTest, LiveCopiesShareEffectRecordsButNotTheirBindingsAndEventCuesShareNothing) {
  ListeningObject* first = MakeOwner("First", {});
  ListeningObject* second = MakeOwner("Second", {});
  GSignal_BkData& bank = Bank();
  bank.SerializeFx("Attack", {Effect("FX_Hit", 0.1f)});
  bank.SerializeEvent("Attack", {Event(eEventType::Camera_Shake, 0.2f)});
  auto a = bank.DeSerialize(first);
  auto b = bank.DeSerialize(second);
  // The effect at 0.1 sorts before the event at 0.2, so index 0 is the effect and index 1 the
  // event. A cue of another kind would make the cast null, which the assertion below catches
  // before any member is read.
  auto fxA = std::dynamic_pointer_cast<GSignal_EffectData>(a->find("Attack")->second->m_ListSignal[0]);
  auto fxB = std::dynamic_pointer_cast<GSignal_EffectData>(b->find("Attack")->second->m_ListSignal[0]);
  ASSERT_TRUE(fxA && fxB);
  EXPECT_EQ(fxA->m_Signal, fxB->m_Signal);
  EXPECT_EQ(fxA->m_Effect, fxB->m_Effect);
  EXPECT_EQ(fxA->m_Signal, bank.m_SignalBank[0]->m_EffectBak[0]->m_Signal);
  // The target is a child of each owner, so its parent tells which owner the binding belongs to.
  EXPECT_EQ(fxA->m_Dummy.m_Target.Get()->transform()->parent()->gameObject(), first->gameObject());
  EXPECT_EQ(fxB->m_Dummy.m_Target.Get()->transform()->parent()->gameObject(), second->gameObject());
  auto evA = std::dynamic_pointer_cast<GSignal_EventData>(a->find("Attack")->second->m_ListSignal[1]);
  auto evB = std::dynamic_pointer_cast<GSignal_EventData>(b->find("Attack")->second->m_ListSignal[1]);
  ASSERT_TRUE(evA && evB);
  EXPECT_NE(evA->m_Signal, evB->m_Signal);
  EXPECT_NE(evA->m_Data, evB->m_Data);
  EXPECT_EQ(evA->Onwer(), first);
}

TEST_F(GSignalDataTest, AnEffectWhoseDummyIsMissingBindsToTheOwnerWithAWarning) {
  ListeningObject* owner = MakeOwner("Mob", {});
  GSignal_BkData& bank = Bank();
  auto cue = Effect("FX_Hit", 0.1f);
  // Changed before the bank is expanded, because the dummy is looked up by name during
  // DeSerialize.
  cue->m_Effect->m_DummyData.m_Name = "NoSuchChild";
  bank.SerializeFx("Attack", {cue});
  auto map = bank.DeSerialize(owner);
  const auto& list = map->find("Attack")->second->m_ListSignal;
  auto bound = std::dynamic_pointer_cast<GSignal_EffectData>(list[0]);
  // The fallback target is the owner's object itself, not a child of it as in the normal case, so
  // the effect still has something to attach to.
  EXPECT_EQ(bound->m_Dummy.m_Target.Get(), owner->gameObject());
  EXPECT_TRUE(m_console->Contains("Mob - FX_Hit :: Find Dummy is Failed"));
}

// Pairing runs one way, from a start type to its end. An end type, or a type that has no end,
// gives None, so a caller can use None to mean there is nothing to close.
TEST_F(GSignalDataTest, EventPayloadsFollowTheirTypeAndTheStartTypesPairWithTheirEnds) {
  EXPECT_EQ(GSignal_EventData::FindPair(eEventType::Hand_Down), eEventType::Hand_Up);
  EXPECT_EQ(GSignal_EventData::FindPair(eEventType::Cube_Show), eEventType::Cube_Hide);
  EXPECT_EQ(GSignal_EventData::FindPair(eEventType::Shoot), eEventType::None);
  EXPECT_EQ(GSignal_EventData::FindPair(eEventType::BlackMode_End), eEventType::None);

  ListeningObject* owner = MakeOwner("Mob", {{"Attack", 1.0f}});
  GSignal_BkData& bank = Bank();
  // The three cues lie at 0, 0.01 and 0.02, so one step of 0.125 makes them all due at once. They
  // are heard in insert order, which fixes the indexes into payloads below.
  auto shake = Event(eEventType::Camera_Shake, 0.0f);
  auto blur = Event(eEventType::RadialBlurStart, 0.02f);
  // Only the backup field is set, not m_Data. The strength of 2 seen at the end shows that
  // expansion builds the live payload from the backup of the event's own type.
  blur->m_BKRadialBlurStart.Strength = 2;
  bank.SerializeEvent("Attack", {shake, Event(eEventType::Hand_Down, 0.01f), blur});
  GSignal_Ctrl& ctrl = Attach(owner, bank);
  ctrl.Change("Attack", false);
  Step(1, 0.125f);
  ASSERT_EQ(owner->payloads.size(), 3u);
  auto* s = dynamic_cast<GSEvent_ShakeCamera*>(owner->payloads[0].get());
  ASSERT_NE(s, nullptr);  // a new shake: 1 s, vibrato 10, randomness 90, no strength
  EXPECT_FLOAT_EQ(s->Duration, 1.0f);
  EXPECT_EQ(s->Vibrato, 10);
  EXPECT_FLOAT_EQ(s->Randomness, 90.0f);
  EXPECT_EQ(s->Strength, engine::Vector3::zero());
  // An event without a payload still adds a null entry, so payloads stays in step with the events
  // heard.
  EXPECT_EQ(owner->payloads[1], nullptr);  // Hand_Down carries none
  auto* r = dynamic_cast<GSEvent_RadialBlurStart*>(owner->payloads[2].get());
  ASSERT_NE(r, nullptr);
  EXPECT_FLOAT_EQ(r->Strength, 2.0f);
}

// --- reading banks from templates ---

std::string AnimationTemplate(const std::string& signalBank, const std::string& names = R"(["Attack"])") {
  // Both arguments are pasted in as raw JSON, so a test can pass a malformed or mistyped value.
  // Names and records are matched by index, and the default single name suits a bank with one
  // record. The only ids in the template are 1 and 2.
  return R"({"root": {"name": "Warrior_Battle", "id": 1, "components": [{"type": "GSignal_BkData", "id": 2,
    "fields": {"m_AnimNameBank": )" + names + R"(, "m_SignalBank": )" + signalBank + "}}]}}";
}

class GSignalBankReadTest : public GSignalDataTest {
 protected:
  // The templates name their component by a type string, so the component types are registered
  // before a test parses one. This runs before each test of the fixture, so registering again must
  // do no harm.
  void SetUp() override {
    GSignalDataTest::SetUp();
    RegisterPresentationComponentTypes();
  }
};

TEST_F(GSignalBankReadTest, AStoredBankReadsBackAndExpands) {
  // Enumerators may be given by name or by number: m_Type is "Effect" in one cue and 2 or 3 in the
  // others. The event is a Shoot but also carries a camera backup, to show that backups of other
  // kinds are read as well.
  const std::string bank = R"([{
    "m_EffectBak": [{"m_Signal": {"m_Name": "Slash", "m_InsertTime": 0.2, "m_Type": "Effect", "m_WithAniEnd": true},
                     "m_Effect": {"m_Socket": "RightHand", "m_Scale": [2, 2, 2], "m_UseDummy": 1,
                                  "m_DummyData": {"m_Target": null, "m_Name": ""}}}],
    "m_SoundBak": [{"m_Signal": {"m_InsertTime": 0.1, "m_Type": 2, "m_WrapMode": "Loop", "m_Duration": 1.5},
                    "m_Pitch": 0.5, "m_PlayOnceInRoopMotion": true}],
    "m_EventBak": [{"m_Signal": {"m_InsertTime": 0.3, "m_Type": 3}, "m_Type": "Shoot", "m_Data": {},
                    "m_BkShoot": {"ServerType": "Hit3"},
                    "m_BkAniCam": {"Fov": 30, "CameraSocketInfo": {"m_SocketType": 4, "m_Offset": [0, 1, 0]},
                                   "CamDummy": {"m_Name": "Cam"}}}]}])";
  std::string error;
  auto t = engine::ObjectTemplate::Parse(AnimationTemplate(bank), "Warrior_Battle", &error);
  ASSERT_TRUE(t) << error;
  engine::GameObject* made = t->Instantiate();
  ASSERT_NE(made, nullptr);
  auto* component = made->GetComponent<GSignal_BkData>();
  ASSERT_NE(component, nullptr);
  // The first access to each list uses at(), which throws when the list is too short, so a reader
  // that dropped a record fails this test cleanly instead of reading past the end.
  const GSignal_MgrBackUp& record = *component->m_SignalBank.at(0);
  EXPECT_EQ(record.m_EffectBak.at(0)->m_Effect->m_Socket, Type_Socket::RightHand);
  EXPECT_EQ(record.m_EffectBak[0]->m_Effect->m_Scale, engine::Vector3(2, 2, 2));
  EXPECT_TRUE(record.m_EffectBak[0]->m_Signal->m_WithAniEnd);
  EXPECT_EQ(record.m_SoundBak.at(0)->m_Signal->m_WrapMode, eWrapMode::Loop);
  EXPECT_FLOAT_EQ(record.m_SoundBak[0]->m_Pitch, 0.5f);
  EXPECT_EQ(record.m_EventBak.at(0)->m_BkShoot.ServerType, GSEvent_Shoot::eType::Hit3);
  EXPECT_FLOAT_EQ(record.m_EventBak[0]->m_BkAniCam.Fov, 30.0f);
  EXPECT_EQ(record.m_EventBak[0]->m_BkAniCam.CameraSocketInfo.m_Offset, engine::Vector3(0, 1, 0));

  ListeningObject* owner = MakeOwner("Mob", {});
  auto map = component->DeSerialize(owner);
  ASSERT_EQ(map->size(), 1u);
  EXPECT_EQ(map->find("Attack")->second->m_ListSignal.size(), 3u);
  EXPECT_EQ(map->find("Attack")->second->GetEventCount(eEventType::Shoot), 1);
}

// Each case spoils one value in an otherwise acceptable bank. The message must give the full path
// to that value, with list indexes, so that someone editing a template can find it.
TEST_F(GSignalBankReadTest, BrokenBanksFailTheLoadWithThePathOfTheBadValue) {
  // Kept apart so that the kind mismatch is the only fault in its case: the effect part is present
  // and valid.
  const std::string effect = R"("m_Effect": {})";
  struct Case {
    const char* name;
    std::string bank;
    // A piece of the expected message, not the whole of it, so the parser may put other text
    // around it.
    const char* error;
  };
  const std::vector<Case> cases = {
      {"not a list", R"({})", "m_SignalBank: expected a list"},
      {"unknown list", R"([{"m_OtherBak": []}])", "m_SignalBank[0]: unknown member 'm_OtherBak'"},
      {"event type out of range", R"([{"m_EventBak": [{"m_Signal": {"m_Type": 3}, "m_Type": 24}]}])",
       "m_SignalBank[0].m_EventBak[0].m_Type: no enumerator has the value 24"},
      {"cue of another kind", R"([{"m_EffectBak": [{"m_Signal": {"m_Type": 2}, )" + effect + "}]}]",
       "m_SignalBank[0].m_EffectBak[0].m_Signal.m_Type: a Sound cue in a list of Effect cues"},
      {"socket out of range", R"([{"m_EffectBak": [{"m_Signal": {}, "m_Effect": {"m_Socket": 9999}}]}])",
       "m_SignalBank[0].m_EffectBak[0].m_Effect.m_Socket: no enumerator has the value 9999"},
      {"unknown enumerator name", R"([{"m_SoundBak": [{"m_Signal": {"m_Type": 2, "m_WrapMode": "Forever"}}]}])",
       "m_SignalBank[0].m_SoundBak[0].m_Signal.m_WrapMode: unknown enumerator"},
      {"number out of float range", R"([{"m_SoundBak": [{"m_Signal": {"m_Type": 2, "m_InsertTime": 1e300}}]}])",
       "m_SignalBank[0].m_SoundBak[0].m_Signal.m_InsertTime: the number is out of range"},
      {"vector of two", R"([{"m_EffectBak": [{"m_Signal": {}, "m_Effect": {"m_Scale": [1, 2]}}]}])",
       "m_SignalBank[0].m_EffectBak[0].m_Effect.m_Scale: expected a list of 3 numbers"},
      {"unknown payload member",
       R"([{"m_EventBak": [{"m_Signal": {"m_Type": 3}, "m_BkRush": {"Speed": 1}}]}])",
       "m_SignalBank[0].m_EventBak[0].m_BkRush: unknown member 'Speed'"},
      {"payload in the base record", R"([{"m_EventBak": [{"m_Signal": {"m_Type": 3}, "m_Data": {"FadeTime": 1}}]}])",
       "m_SignalBank[0].m_EventBak[0].m_Data: unknown member 'FadeTime'"},
      {"reference to nothing",
       R"([{"m_EffectBak": [{"m_Signal": {}, "m_Effect": {"m_DummyData": {"m_Target": {"$ref": 77}}}}]}])",
       "m_SignalBank[0].m_EffectBak[0].m_Effect.m_DummyData.m_Target: no object with id 77"},
  };
  // A failed load must both return null and fill the error text. The trace adds the case's name to
  // a failure, since all cases share these lines.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(engine::ObjectTemplate::Parse(AnimationTemplate(c.bank), "Broken", &error), nullptr);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }

  // Too many cues in one list.
  std::string many = R"([{"m_SoundBak": [)";
  // The loop runs to kMaxCuesPerList inclusive and so writes one cue more than allowed: with a
  // limit of 3 it would write four, for i from 0 to 3. The comma goes before every cue but the
  // first, to keep the JSON valid.
  for (size_t i = 0; i <= GSignal_BkData::kMaxCuesPerList; ++i) many += std::string(i ? "," : "") + R"({"m_Signal": {"m_Type": 2}})";
  many += "]}]";
  std::string error;
  EXPECT_EQ(engine::ObjectTemplate::Parse(AnimationTemplate(many), "Many", &error), nullptr);
  EXPECT_NE(error.find("m_SignalBank[0].m_SoundBak: too many cues"), std::string::npos) << error;
}

// Five names stand against four records: Attack takes 0 and 1, Idle 2, Run 3, and Walk at index 4
// has none. Faults in single entries cost only those entries, with a warning where a name has no
// record.
TEST_F(GSignalBankReadTest, ABadEntryIsSkippedAndARepeatedNameMergesSoTheOtherSignalsStillPlay) {
  ListeningObject* owner = MakeOwner("Mob", {});
  const std::string shoot = R"({"m_EventBak": [{"m_Signal": {"m_Type": 3, "m_InsertTime": 0.1}, "m_Type": "Shoot"}]})";
  const std::string sound = R"({"m_SoundBak": [{"m_Signal": {"m_Type": 2, "m_InsertTime": 0.2}}]})";
  // Attack twice (its cues merge), Idle, Run, and Walk beyond the records.
  const std::string bank = "[" + shoot + "," + sound + "," + shoot + "," + shoot + "]";
  std::string error;
  auto t = engine::ObjectTemplate::Parse(AnimationTemplate(bank, R"(["Attack", "Attack", "Idle", "Run", "Walk"])"),
                                         "Partly", &error);
  ASSERT_TRUE(t) << error;
  auto* component = t->Instantiate()->GetComponent<GSignal_BkData>();
  // The reader takes no empty records or cues; a bank built in code may have them.
  component->m_SignalBank[1]->m_SoundBak.push_back(nullptr);
  // The slot is emptied, not erased. Erasing it would shift Run's record to index 2, under Idle's
  // name.
  component->m_SignalBank[2] = nullptr;  // Idle's
  // Messages logged up to here are dropped, so the warnings checked below can only come from
  // DeSerialize.
  m_console->Clear();
  auto map = component->DeSerialize(owner);
  std::vector<std::string> names;
  for (const auto& [name, manager] : *map) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Attack", "Run"}));
  const GSignal_Manager& attack = *map->find("Attack")->second;
  // Two cues remain from the two Attack records, the event at 0.1 and the sound at 0.2. The null
  // cue pushed into the second record adds nothing.
  ASSERT_EQ(attack.m_ListSignal.size(), 2u);
  EXPECT_EQ(attack.m_ListSignal[0]->GetSignalType(), GSignal_BaseData::eType::Event);
  EXPECT_EQ(attack.m_ListSignal[1]->GetSignalType(), GSignal_BaseData::eType::Sound);
  EXPECT_EQ(attack.GetEventCount(eEventType::Shoot), 1);
  EXPECT_EQ(map->find("Run")->second->GetEventCount(eEventType::Shoot), 1);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "no cue record for Idle"));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "no cue record for Walk"));
}

}  // namespace
}  // namespace signaltest

namespace signaltest {
namespace {

// A file that cannot be opened gives an empty string, not an exception, so the problem surfaces as
// a parse failure in the caller. Binary mode keeps the bytes as they are on disk.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The writer and the reader must agree on member names and value forms. A field added to one side
// only would be lost here, so a new stored field should get a value and a check in this test.
TEST_F(GSignalBankReadTest, ABankWrittenAndReadBackKeepsEveryStoredValue) {
  GSignal_BkData& bank = Bank();
  auto fx = Effect("Slash", 0.2f, true, eWrapMode::Loop);
  fx->m_Effect->m_Socket = Type_Socket::WeaponLeft;
  fx->m_Effect->m_MyRot = {0, 90, 0};
  fx->m_Effect->m_UseActiveSkillScale = true;
  auto sound = Sound("SO_Swing", 0.1f, eWrapMode::Loop, 1.25f);
  sound->m_Pitch = 0.3f;
  auto camera = Event(eEventType::AniCamera_Start, 0.4f);
  camera->m_BkAniCam.Fov = 28;
  camera->m_BkAniCam.CamDummy.m_Name = "CamPoint";
  camera->m_BkRush.UseCurRotation = false;  // another kind's backup travels too
  bank.SerializeFx("Attack", {fx});
  bank.SerializeSound("Attack", {sound});
  bank.SerializeEvent("Attack", {camera});

  // The writer does not know where a performer template is stored, so the caller supplies a
  // function from template to asset path. Here the effect named Slash becomes Effects/Slash.
  const boost::json::object fields = GSignalBankWriter::Write(bank, [](const engine::ObjectTemplate& t) {
    return "Effects/" + t.name;
  });
  const std::string text = R"({"root": {"name": "Anim", "components": [{"type": "GSignal_BkData", "fields": )" +
                           boost::json::serialize(fields) + "}]}}";
  std::string error;
  auto t = engine::ObjectTemplate::Parse(text, "Anim", &error);
  ASSERT_TRUE(t) << error;
  const GSignal_BkData& back = *t->Preview()->GetComponent<GSignal_BkData>();
  EXPECT_EQ(back.m_AnimNameBank, bank.m_AnimNameBank);
  const GSignal_MgrBackUp& r = *back.m_SignalBank.at(0);
  const SignalData& s = *r.m_EffectBak.at(0)->m_Signal;
  EXPECT_EQ(s.m_Name, "Slash");
  EXPECT_FLOAT_EQ(s.m_InsertTime, 0.2f);
  EXPECT_TRUE(s.m_WithAniEnd);
  EXPECT_EQ(s.m_WrapMode, eWrapMode::Loop);
  EXPECT_EQ(r.m_EffectBak[0]->m_Effect->m_Socket, Type_Socket::WeaponLeft);
  EXPECT_EQ(r.m_EffectBak[0]->m_Effect->m_MyRot, engine::Vector3(0, 90, 0));
  EXPECT_TRUE(r.m_EffectBak[0]->m_Effect->m_UseActiveSkillScale);
  // The dummy name is not set in this test; it comes with the cue that Effect returns.
  EXPECT_EQ(r.m_EffectBak[0]->m_Effect->m_DummyData.m_Name, "Model");
  EXPECT_FLOAT_EQ(r.m_SoundBak.at(0)->m_Pitch, 0.3f);
  EXPECT_FLOAT_EQ(r.m_SoundBak[0]->m_Signal->m_Duration, 1.25f);
  EXPECT_EQ(r.m_EventBak.at(0)->m_Type, eEventType::AniCamera_Start);
  EXPECT_FLOAT_EQ(r.m_EventBak[0]->m_BkAniCam.Fov, 28);
  EXPECT_EQ(r.m_EventBak[0]->m_BkAniCam.CamDummy.m_Name, "CamPoint");
  EXPECT_FALSE(r.m_EventBak[0]->m_BkRush.UseCurRotation);
  // Checked in the text, since this is about how the reference is written. The pattern has no
  // spaces because the serializer writes compact JSON.
  EXPECT_NE(text.find(R"("m_Performer":{"$asset":"Effects/Slash"})"), std::string::npos);
}

// Takes a template file from disk through parsing, expansion and playback, so a change in the
// stored format that breaks existing templates shows up here.
TEST_F(GSignalBankReadTest, TheAuthoringToolsTemplatePlaysItsCuesOnAModel) {
  std::string error;
  auto t = engine::ObjectTemplate::Parse(ReadText(SIGNAL_FIXTURE_TEMPLATE), "Warrior_Battle", &error);
  ASSERT_TRUE(t) << error;
  const GSignal_BkData& bank = *t->Preview()->GetComponent<GSignal_BkData>();
  EXPECT_EQ(bank.m_AnimNameBank, (std::vector<std::string>{"Attack01", "Skill01", "Run"}));
  const auto& attack = *bank.m_SignalBank.at(0);
  EXPECT_EQ(attack.m_EffectBak.at(0)->m_Effect->m_Socket, Type_Socket::WeaponRight);
  EXPECT_EQ(attack.m_EffectBak[0]->m_Effect->m_UseDummy, EffectData::eUseDummy::FollowBoth);
  EXPECT_EQ(attack.m_EffectBak[0]->m_Signal->m_Name, "Attack01");  // named after its animation
  EXPECT_EQ(attack.m_EventBak.at(0)->m_BkShoot.ServerType, GSEvent_Shoot::eType::Hit2);

  // The clip names must match the names in the bank, because a change of clip looks up its cues by
  // name.
  ListeningObject* owner = MakeOwner("Warrior", {{"Attack01", 1.0f}, {"Skill01", 1.2f}, {"Run", 0.5f}});
  GSignal_Ctrl& ctrl = Attach(owner, bank);
  EXPECT_EQ(ctrl.GetData().size(), 3u);
  ctrl.Change("Skill01", false);
  Step(5, 0.125f);
  // Five steps put the clock at 0.625, with the start fired at 0.125 and its end not yet reached.
  // The change fires that end at once, still stamped with the old clip's 0.625, before Run starts
  // its clock again. Four more steps reach 0.5, where the second footstep is heard.
  ctrl.Change("Run", true);  // the darkening still running ends with the change
  Step(4, 0.125f);
  EXPECT_EQ(owner->heard, (std::vector<std::string>{"BlackMode_Start@0.125", "Camera_Shake@0.625", "BlackMode_End@0.625",
                                                    "FootWalk_Left@0.125", "FootWalk_Right@0.5"}));
  // Index 2 is the third event heard, the end fired by the change. It carries the payload authored
  // for the end cue, so closing early keeps its own fade time.
  auto* end = dynamic_cast<GSEvent_BlackMode*>(owner->payloads[2].get());
  ASSERT_NE(end, nullptr);
  EXPECT_FLOAT_EQ(end->FadeTime, 0.3f);
}

}  // namespace
}  // namespace signaltest
