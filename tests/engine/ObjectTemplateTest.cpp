/*
 * Checks how JSON template text turns into live object trees, whether it is parsed directly,
 * loaded as a resource, or used as a scene from a file or a bundle. The fixture registers the test
 * component types before each test, because the text names types, fields and methods by their
 * registered strings. Many tests share one popup text and compare the objects built from it with
 * the values written there. Bad text is expected to fail while parsing, with a null template and a
 * reason, rather than later when an instance is made.
 */
#include "engine/ObjectTemplate.h"

#include <boost/describe.hpp>

#include "engine/AssetBundle.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "engine/TemplateFields.h"
#include "support/EngineTest.h"

namespace {

struct Stats {
  int hp = 0;
  float speed = 0;
  std::vector<std::string> tags;
};
// The empty first list says there are no base classes. A member must appear in the second list to
// be visible to reflection, and the template text addresses the members by exactly these names.
BOOST_DESCRIBE_STRUCT(Stats, (), (hp, speed, tags))

enum class Mode { Idle, Run };
// Gives the enumerators names at run time, so that the text can say "Run". A new enumerator has to
// be added here as well as in the enum.
BOOST_DESCRIBE_ENUM(Mode, Idle, Run)

class ClickTarget : public engine::Behaviour {
 public:
  int clicks = 0;
  void OnClick() { ++clicks; }
};

// Has one field for each kind of value the popup text sets: a nested struct, a list, an optional,
// an enum, a map with enum keys, a colour, a vector, references to an object and to a component,
// event bindings and an asset.
class Holder : public engine::Behaviour {
 public:
  Stats stats;
  std::vector<Stats> list;
  std::optional<int> maybe;
  Mode mode = Mode::Idle;
  std::map<Mode, int> byMode;
  engine::Color tint;
  engine::Vector3 offset;
  engine::Ref<engine::GameObject> other;
  engine::Ref<ClickTarget> target;
  std::vector<engine::EventDelegate> onClick;
  std::shared_ptr<engine::TextAsset> text;
  // Stays at -1 until Awake runs. Neither the default hp of 0 nor the 7 from the text can be
  // mistaken for it.
  int hpSeenInAwake = -1;
  int enables = 0;
  // Takes a copy at wake time, which tells the order of events: 7 means the fields were filled in
  // first, 0 would mean Awake ran on default values.
  void Awake() override { hpSeenInAwake = stats.hp; }
  void OnEnable() override { ++enables; }
};

// Derives from Component and not from Behaviour, so it stands for the components that cannot be
// disabled; one of the malformed cases relies on that.
class Plain : public engine::Component {
 public:
  int value = 0;
};

// The strings are what template text must use, so renaming one means changing the texts too. One
// test calls this a second time on top of the fixture's call, so it has to stay repeatable.
void RegisterTestTypes() {
  engine::RegisterComponent<ClickTarget>("ClickTarget").Method("OnClick", &ClickTarget::OnClick);
  engine::RegisterComponent<Holder>("Holder")
      .Field("stats", &Holder::stats)
      .Field("list", &Holder::list)
      .Field("maybe", &Holder::maybe)
      .Field("mode", &Holder::mode)
      .Field("byMode", &Holder::byMode)
      .Field("tint", &Holder::tint)
      .Field("offset", &Holder::offset)
      .Field("other", &Holder::other)
      .Field("target", &Holder::target)
      .Field("onClick", &Holder::onClick)
      .Field("text", &Holder::text);
  engine::RegisterComponent<Plain>("Plain").Field("value", &Plain::value);
}

// The holder refers to ids 3 and 4 before the text defines them further down, so references can't
// be resolved in a single pass from top to bottom. The byMode keys mix a name with a number: "0"
// is Mode::Idle.
const char* kPopup = R"({"version": 1, "root": {
  "name": "Popup", "id": 1, "layer": 5, "tag": "UI", "position": [1, 2, 3], "scale": [2, 2, 2],
  "components": [
    {"type": "Holder", "id": 2, "fields": {
       "stats": {"hp": 7, "speed": 1.5, "tags": ["a", "b"]},
       "list": [{"hp": 1}, {"hp": 2}],
       "maybe": 4, "mode": "Run", "byMode": {"Run": 2, "0": 5}, "tint": [1, 0, 0], "offset": [0, 1.5, -2],
       "other": {"$ref": 3}, "target": {"$ref": 4},
       "onClick": [{"target": {"$ref": 4}, "method": "OnClick"}],
       "text": {"$asset": "Texts/Hello"}}},
    {"type": "Plain", "fields": {"value": 9}}],
  "children": [
    {"name": "Close", "id": 3, "active": false,
     "components": [{"type": "ClickTarget", "id": 4}]},
    {"name": "Off", "components": [{"type": "ClickTarget", "id": 5, "enabled": false}]}]}})";

class ObjectTemplateTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterTestTypes();
  }
  // Always gives the parser a place for its reason and copies it out if the caller wants it. The
  // caller's string is overwritten on success too, so an old message does not linger.
  std::shared_ptr<engine::ObjectTemplate> Parse(const std::string& text, std::string* error = nullptr) {
    std::string e;
    auto t = engine::ObjectTemplate::Parse(text, "T", &e);
    if (error) *error = e;
    return t;
  }
  // A failed ASSERT leaves this helper but not the calling test, which goes on with the failure
  // recorded.
  void PutResource(const std::string& rel, const std::string& bytes) {
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::File::Combine(engine::Resources::RootFolder(), rel), bytes));
  }
};

TEST_F(ObjectTemplateTest, InstanceCarriesTreePlacementComponentsAndFieldsSetBeforeAwake) {
  // The popup text names this asset without its extension. Other tests parse the same text without
  // writing the file and still expect a template, so a missing asset must not stop the load.
  PutResource("Texts/Hello.txt", "hello");
  std::string error;
  auto t = Parse(kPopup, &error);
  ASSERT_NE(t, nullptr) << error;
  engine::GameObject* go = t->Instantiate();
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetName(), "Popup");
  EXPECT_EQ(go->layer(), 5);
  EXPECT_EQ(go->tag(), "UI");
  EXPECT_FLOAT_EQ(go->transform()->localPosition().z, 3.0f);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2.0f);
  ASSERT_EQ(go->transform()->childCount(), 2);

  auto* h = go->GetComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->hpSeenInAwake, 7);
  EXPECT_FLOAT_EQ(h->stats.speed, 1.5f);
  EXPECT_EQ(h->stats.tags, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(h->list.size(), 2u);
  EXPECT_EQ(h->list[1].hp, 2);
  EXPECT_EQ(h->maybe, 4);
  EXPECT_EQ(h->mode, Mode::Run);
  EXPECT_EQ(h->byMode, (std::map<Mode, int>{{Mode::Idle, 5}, {Mode::Run, 2}}));  // by name and by number
  EXPECT_FLOAT_EQ(h->tint.r, 1.0f);
  // The text gives three numbers for the tint; the alpha left out has to come out as 1.
  EXPECT_FLOAT_EQ(h->tint.a, 1.0f);
  EXPECT_FLOAT_EQ(h->offset.z, -2.0f);
  ASSERT_NE(h->text, nullptr);
  EXPECT_EQ(h->text->bytes, "hello");
  EXPECT_EQ(go->GetComponent<Plain>()->value, 9);
}

TEST_F(ObjectTemplateTest, ReferencesPointIntoTheirOwnInstance) {
  auto t = Parse(kPopup);
  ASSERT_NE(t, nullptr);
  engine::GameObject* a = t->Instantiate();
  engine::GameObject* b = t->Instantiate();
  // Both instances come from one template, so each $ref must be resolved again per instance: id 3
  // has to mean the "Close" child of the tree at hand.
  for (engine::GameObject* go : {a, b}) {
    auto* h = go->GetComponent<Holder>();
    engine::GameObject* close = go->transform()->Find("Close")->gameObject();
    EXPECT_EQ(h->other.Get(), close);
    EXPECT_EQ(h->target.Get(), close->GetComponent<ClickTarget>());
  }
  EXPECT_NE(a->GetComponent<Holder>()->other.Get(), b->GetComponent<Holder>()->other.Get());
}

TEST_F(ObjectTemplateTest, ATemplateLoadedBeforeItsTypesAreRegisteredAgainStillInstantiates) {
  auto t = Parse(kPopup);
  ASSERT_NE(t, nullptr);
  // The template was parsed against the first registration and is instantiated after the second,
  // so nothing it keeps from parsing may depend on the registration that was replaced.
  RegisterTestTypes();  // start-up code registers again (a new template tool, say)
  engine::GameObject* go = t->Instantiate();
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetComponent<Holder>()->stats.hp, 7);
  EXPECT_EQ(go->GetComponent<Plain>()->value, 9);
}

TEST_F(ObjectTemplateTest, InactiveObjectsAndDisabledComponentsStayQuiet) {
  auto t = Parse(kPopup);
  ASSERT_NE(t, nullptr);
  engine::GameObject* go = t->Instantiate();
  engine::GameObject* close = go->transform()->Find("Close")->gameObject();
  EXPECT_FALSE(close->activeSelf());
  auto* off = go->transform()->Find("Off")->gameObject()->GetComponent<ClickTarget>();
  EXPECT_FALSE(off->enabled());
  EXPECT_FALSE(off->isActiveAndEnabled());
  // The holder sits on the active root, so making the instance enables it exactly once.
  EXPECT_EQ(go->GetComponent<Holder>()->enables, 1);
}

TEST_F(ObjectTemplateTest, EventBindingCallsTheNamedMethodOfTheBoundComponent) {
  auto t = Parse(kPopup);
  ASSERT_NE(t, nullptr);
  engine::GameObject* go = t->Instantiate();
  auto* h = go->GetComponent<Holder>();
  ASSERT_EQ(h->onClick.size(), 1u);
  engine::EventDelegate::Execute(h->onClick);
  engine::EventDelegate::Execute(h->onClick);
  // The binding and the holder's target field both refer to id 4, so the clicks can be counted
  // through target. Two executions give 2, which shows that a binding is not used up by its first
  // call.
  EXPECT_EQ(h->target->clicks, 2);
}

TEST_F(ObjectTemplateTest, TemplatesThatNameUnknownThingsOrMalformedValuesDoNotLoad) {
  struct Case {
    const char* text;
    // A part of the expected message, not the whole of it, so the wording around it can change
    // freely.
    const char* reason;
  };
  // Each text is meant to fail for the one reason beside it. For example, 3000000000 is a valid
  // JSON integer but lies above 2147483647, the largest 32-bit int, so it must be refused rather
  // than wrapped.
  const Case cases[] = {
      {"not json", "not valid JSON"},
      {R"({"root": {"components": [{"type": "Nope"}]}})", "'Nope' is not registered"},
      {R"({"root": {"components": [{"type": "Plain", "fields": {"nope": 1}}]}})", "no field 'nope'"},
      {R"({"root": {"components": [{"type": "Plain", "fields": {"value": "x"}}]}})", "expected an integer"},
      {R"({"root": {"components": [{"type": "Plain", "fields": {"value": 3000000000}}]}})", "out of range"},
      {R"({"root": {"components": [{"type": "Holder", "fields": {"stats": {"hq": 1}}}]}})", "unknown member 'hq'"},
      {R"({"root": {"components": [{"type": "Holder", "fields": {"mode": "Fly"}}]}})", "unknown enumerator"},
      {R"({"root": {"components": [{"type": "Holder", "fields": {"byMode": {"Fly": 1}}}]}})", "unknown enumerator"},
      {R"({"root": {"components": [{"type": "Holder", "fields": {"other": {"$ref": 9}}}]}})", "no object with id 9"},
      {R"({"root": {"id": 1, "children": [{"id": 1}]}})", "id 1 is used twice"},
      {R"({"root": {"id": 1, "components": [{"type": "ClickTarget", "id": 2},
          {"type": "Holder", "fields": {"onClick": [{"target": {"$ref": 2}, "method": "Nope"}]}}]}})",
       "no method 'Nope'"},
      {R"({"root": {"components": [{"type": "Plain", "enabled": false}]}})", "only behaviours can be disabled"},
      {R"({"root": {}, "roots": []})", "either"},
      {R"({"root": {"colour": 1}})", "unknown key 'colour'"},
      {R"({"version": 2, "root": {}})", "unsupported template version"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(Parse(c.text, &error), nullptr) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
  }
}

TEST_F(ObjectTemplateTest, SceneTemplatesBuildTheirRootsFromBuiltInFilesAndFromLoadedBundles) {
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(
      engine::File::Combine(engine::Resources::SceneFolder(), "Lobby.scene"),
      R"({"roots": [{"name": "Camera"}, {"name": "Ui", "components": [{"type": "Plain", "fields": {"value": 2}}]}]})"));
  ASSERT_TRUE(m_engine->scenes().LoadScene("Lobby"));
  engine::Scene* lobby = m_engine->scenes().GetSceneByName("Lobby");
  ASSERT_NE(lobby, nullptr);
  ASSERT_EQ(lobby->rootCount(), 2);
  EXPECT_EQ(lobby->GetRootGameObjects()[1]->GetComponent<Plain>()->value, 2);

  engine::AssetBundleWriter w;
  // The scene is stored under its full path but loaded below by its bare name, "Field01".
  ASSERT_TRUE(w.Add(engine::AssetKind::Scene, "Assets/Maps/Field01.scene", R"({"roots": [{"name": "Terrain"}]})"));
  std::string why;
  auto bundle = engine::AssetBundle::LoadFromMemory(w.ToBytes(), &why);
  ASSERT_NE(bundle, nullptr) << why;
  // Additive loading keeps the lobby, which is why both "Terrain" and "Camera" can be found
  // afterwards.
  ASSERT_TRUE(m_engine->scenes().LoadScene("Field01", engine::LoadSceneMode::Additive));
  EXPECT_NE(engine::GameObject::Find("Terrain"), nullptr);
  EXPECT_NE(engine::GameObject::Find("Camera"), nullptr);
  bundle->Unload(false);
  // The scene's name was known through the bundle, so unloading the bundle makes the same load
  // fail.
  EXPECT_FALSE(m_engine->scenes().LoadScene("Field01"));
}

TEST_F(ObjectTemplateTest, PreviewIsReadableButOutsideEveryScene) {
  auto t = Parse(kPopup);
  ASSERT_NE(t, nullptr);
  engine::GameObject* preview = t->Preview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->scene(), nullptr);
  EXPECT_EQ(preview->GetComponent<Holder>()->stats.hp, 7);
  EXPECT_EQ(preview->GetComponent<Holder>()->hpSeenInAwake, -1);  // never woken
  // The preview does contain a Holder, so a null result shows that searches do not reach it.
  EXPECT_EQ(engine::GameObject::FindObjectOfType<Holder>(true), nullptr);
  // Repeated calls give the same object, so callers share it, and a change made through one
  // pointer is seen through the others.
  EXPECT_EQ(t->Preview(), preview);
}

TEST_F(ObjectTemplateTest, ResourcesLoadByKindAndAsynchronouslyInTheNextFrame) {
  PutResource("UI/Popup.prefab", kPopup);
  // The length is passed because the literal contains zero bytes, where a plain C string would
  // end. The last eight bytes are the big-endian width and height, 0x20 = 32 and 0x10 = 16; no
  // pixel data follows, so the size must come from the header alone.
  PutResource("UI/Icon.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x20\0\0\0\x10", 24));
  PutResource("UI/Broken.prefab", "{");
  auto t = engine::Resources::Load<engine::ObjectTemplate>("UI/Popup");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->name, "Popup");
  auto tex = engine::Resources::Load<engine::Texture>("UI/Icon");
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width, 32);
  EXPECT_EQ(tex->height, 16);
  EXPECT_EQ(engine::Resources::Load("UI/Icon")->kind(), engine::AssetKind::Texture);
  // The file exists but is of another kind, and a typed load must give null rather than a wrongly
  // cast object.
  EXPECT_EQ(engine::Resources::Load<engine::ObjectTemplate>("UI/Icon"), nullptr);
  EXPECT_EQ(engine::Resources::Load<engine::ObjectTemplate>("UI/Broken"), nullptr);
  EXPECT_EQ(engine::Resources::Load<engine::ObjectTemplate>("../UI/Popup"), nullptr);

  auto req = engine::Resources::LoadAsync("UI/Popup", engine::AssetKind::ObjectTemplate);
  // Even with the file at hand, the request may not complete inside the call; it takes a frame.
  EXPECT_FALSE(req->IsDone());
  Step();
  ASSERT_TRUE(req->IsDone());
  EXPECT_NE(req->Get<engine::ObjectTemplate>(), nullptr);
}

}  // namespace
