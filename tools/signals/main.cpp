// author_signals: the authoring side of animation signals. Reads a cue list
// (JSON: animation name → list of cues) and writes the signal bank of an
// animation template, either into a given template (its root's GSignal_BkData
// is replaced, or added) or as a new template:
//
//   author_signals --cues Warrior_Battle.cues.json --output Warrior_Battle.prefab
//                  [--template Warrior_Battle.prefab]
//
// A cue: {"kind": "Effect" | "Sound" | "Event", "at": seconds of clip time,
//   "name": text (default: the animation name), "loop": bool, "duration": s,
//   "withAniEnd": bool, "performer": "Effects/EF_Slash" (effect and sound),
//   "effect": {placement: the stored EffectData members},
//   "volume": 0..1 and "oncePerStart": bool (sound),
//   "event": "Shoot" and "payload": {the members of its payload kind} (event)}
// The output is read back with the game's own reader before it is written,
// so a bank the tool writes is one the game accepts.

#include <boost/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "presentation/PresentationComponentTypes.h"
#include "presentation/signals/GSignalBankReader.h"
#include "presentation/signals/GSignalBankWriter.h"
#include "presentation/signals/GSignal_BkData.h"
#include "presentation/signals/GSignal_EffectData.h"
#include "presentation/signals/GSignal_EventData.h"
#include "presentation/signals/GSignal_MgrBackUp.h"
#include "presentation/signals/GSignal_SoundData.h"

namespace {

namespace json = boost::json;
using eType = GSignal_BaseData::eType;

// Reads hand-written parts without a template around them: no objects to
// refer to, no assets loaded.
class AuthoringContext : public engine::TemplateReadContext {
 public:
  bool checking() const override { return true; }
  engine::GameObject* ObjectById(int64_t) const override { return nullptr; }
  engine::Component* ComponentById(int64_t) const override { return nullptr; }
  bool HasObjectId(int64_t) const override { return false; }
  const engine::ComponentType* ComponentTypeById(int64_t) const override { return nullptr; }
  std::shared_ptr<engine::Asset> LoadAsset(const std::string&, engine::AssetKind) override { return nullptr; }
};

// Thrown by the helpers with the finished message for the user. It does not derive from
// std::exception, so main needs a handler of its own for it.
struct Failure {
  std::string why;
};

// Reads in binary mode so the bytes arrive unchanged. An empty file gives an empty string here and
// is refused later by Parse, since empty text is not valid JSON.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure{"cannot read " + path};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The error code overload keeps a syntax error from being thrown by the library, so the message
// can begin with `what`, the file it came from.
json::value Parse(const std::string& text, const std::string& what) {
  boost::system::error_code ec;
  json::value v = json::parse(text, ec);
  if (ec) throw Failure{what + ": " + ec.message()};
  return v;
}

// Turns the cue lists into bank entries, one animation at a time. The reader must live until the
// bank has been written, because the writer asks PathOf for the path behind each performer.
class CueReader {
 public:
  explicit CueReader(GSignal_BkData& bank) : m_bank(bank) {}

  // Collects the cues of one animation in a local record and stores its three lists in the bank at
  // the end, so a cue that throws leaves nothing of its animation there. Messages locate a cue by
  // animation and index from 0, such as `Attack[0]`.
  void Animation(const std::string& anim, const json::value& cues) {
    if (!cues.is_array()) throw Failure{anim + ": expected a list of cues"};
    GSignal_MgrBackUp record;
    for (size_t i = 0; i < cues.get_array().size(); ++i)
      Cue(anim, record, cues.get_array()[i], anim + "[" + std::to_string(i) + "]");
    m_bank.SerializeFx(anim, record.m_EffectBak);
    m_bank.SerializeSound(anim, record.m_SoundBak);
    m_bank.SerializeEvent(anim, record.m_EventBak);
  }

  // Looks the template up by address, since its own name is only the last part of the path. A
  // template that Performer did not make falls back to that name.
  std::string PathOf(const engine::ObjectTemplate& t) const {
    auto it = m_paths.find(&t);
    return it == m_paths.end() ? t.name : it->second;
  }

 private:
  static const json::value* Member(const json::object& o, const char* key) { return o.if_contains(key); }
  // Only a missing key gives the fallback; a value of another type, null included, is an error.
  // Whole numbers and fractions are both accepted.
  static float Number(const json::object& o, const char* key, float fallback, const std::string& at) {
    const json::value* v = Member(o, key);
    if (!v) return fallback;
    if (!v->is_number()) throw Failure{at + "." + key + ": expected a number"};
    const float f = static_cast<float>(v->to_number<double>());
    // The check comes after narrowing to float, because a number such as 1e39 is finite as a
    // double but becomes infinite as a float.
    if (!std::isfinite(f)) throw Failure{at + "." + key + ": the number is out of range"};
    return f;
  }
  // A missing key counts as false. Numbers are not converted, so 0 and 1 are refused.
  static bool Flag(const json::object& o, const char* key, const std::string& at) {
    const json::value* v = Member(o, key);
    if (!v) return false;
    if (!v->is_bool()) throw Failure{at + "." + key + ": expected true or false"};
    return v->get_bool();
  }
  // A missing key and an empty string look the same to the caller. Performer refuses both, while
  // an empty cue name is replaced by the animation's name.
  static std::string Text(const json::object& o, const char* key, const std::string& at) {
    const json::value* v = Member(o, key);
    if (!v) return {};
    if (!v->is_string()) throw Failure{at + "." + key + ": expected a string"};
    return std::string(v->get_string());
  }

  // A stand-in for the template at `path`: the bank stores only its path.
  std::shared_ptr<engine::ObjectTemplate> Performer(const std::string& path, const std::string& at) {
    if (path.empty()) throw Failure{at + ": a performer template is needed"};
    std::string error;
    // The smallest template that parses, a root without members. For `Effects/EF_Slash` it is
    // named `EF_Slash`, and the full path goes into m_paths.
    auto t = engine::ObjectTemplate::Parse(R"({"root": {}})", std::filesystem::path(path).filename().string(), &error);
    if (!t) throw Failure{at + ": " + error};
    t->name = std::filesystem::path(path).filename().string();
    m_paths[t.get()] = path;
    // m_paths is keyed by raw address. Holding a reference here keeps the template alive as long
    // as the reader, so its address cannot be reused by a later one and lead to the wrong path.
    m_keep.push_back(t);
    return t;
  }

  // Checks the keys, builds the data of the cue's kind, then fills the signal members common to
  // all kinds. The record is touched only by the last line, so a cue refused on the way is never
  // added.
  void Cue(const std::string& anim, GSignal_MgrBackUp& record, const json::value& v, const std::string& at) {
    if (!v.is_object()) throw Failure{at + ": expected an object"};
    const json::object& o = v.get_object();
    static const char* const kKeys[] = {"kind",   "at",      "name",   "loop",        "duration",     "withAniEnd",
                                        "performer", "effect", "volume", "oncePerStart", "event",        "payload"};
    // Unknown keys are refused because the readers below treat a missing key as its default: a
    // misspelled `lop` would otherwise quietly give a cue that plays once. A new key has to be
    // added to kKeys as well as read below.
    for (const auto& kv : o) {
      bool known = false;
      for (const char* k : kKeys) known |= kv.key() == k;
      if (!known) throw Failure{at + ": unknown key '" + std::string(kv.key()) + "'"};
    }
    const std::string kind = Text(o, "kind", at);
    std::shared_ptr<GSignal_BaseData> cue;
    eType type = eType::None;
    if (kind == "Effect") {
      auto fx = std::make_shared<GSignal_EffectData>();
      fx->m_Signal->m_Performer = Performer(Text(o, "performer", at), at);
      // The placement is optional; without it the effect keeps the values it was constructed with.
      if (const json::value* e = Member(o, "effect"))
        if (!GSignalBankReader::ReadEffect(*fx->m_Effect, *e, at + ".effect", m_ctx)) throw Failure{m_ctx.error()};
      cue = fx;
      type = eType::Effect;
    } else if (kind == "Sound") {
      auto sound = std::make_shared<GSignal_SoundData>();
      sound->m_Signal->m_Performer = Performer(Text(o, "performer", at), at);
      sound->m_Pitch = Number(o, "volume", 1, at);
      sound->m_PlayOnceInRoopMotion = Flag(o, "oncePerStart", at);
      cue = sound;
      type = eType::Sound;
    } else if (kind == "Event") {
      auto event = std::make_shared<GSignal_EventData>();
      const std::string name = Text(o, "event", at);
      bool found = false;
      // Names are matched against the enum's own name table, so a new event type needs no change
      // here. An entry of value 0 is passed over, and naming it is reported as an unknown event
      // type.
      for (const EnumNameEntry& e : EnumNameEntries(eEventType::None))
        if (e.name == name && e.value != 0) {
          event->m_Type = static_cast<eEventType>(e.value);
          found = true;
        }
      if (!found) throw Failure{at + ".event: no event type '" + name + "'"};
      const json::value* payload = Member(o, "payload");
      // A missing payload is read as an empty object, so both cases go through the same reader and
      // get the same checks.
      if (!GSignalBankReader::ReadPayload(*event, payload ? *payload : json::value(json::object{}), at + ".payload", m_ctx))
        throw Failure{m_ctx.error()};
      event->m_Data = event->BackUpOfType();  // the live payload the tool edits
      cue = event;
      type = eType::Event;
    } else {
      throw Failure{at + ".kind: expected Effect, Sound or Event"};
    }
    // From here on the kind no longer matters: `s` refers to the signal inside the cue just built,
    // so these assignments reach the object that is added to the record.
    SignalData& s = *cue->m_Signal;
    s.m_Name = Text(o, "name", at);
    if (s.m_Name.empty()) s.m_Name = anim;
    s.m_InsertTime = Number(o, "at", 0, at);
    s.m_Duration = Number(o, "duration", 0, at);
    s.m_WithAniEnd = Flag(o, "withAniEnd", at);
    s.m_WrapMode = Flag(o, "loop", at) ? eWrapMode::Loop : eWrapMode::Once;
    // Number accepts negative values, so the lower bound is checked here; 0, the default, is
    // allowed.
    if (s.m_InsertTime < 0) throw Failure{at + ".at: a cue cannot come before its clip"};
    record.AddData(cue, type);
  }

  GSignal_BkData& m_bank;
  AuthoringContext m_ctx;
  std::map<const engine::ObjectTemplate*, std::string> m_paths;
  std::vector<std::shared_ptr<engine::ObjectTemplate>> m_keep;
};

// The template with its root's signal bank replaced (or added).
json::value WithBank(json::value document, json::object fields) {
  // Makes sure the root is an object before get_object is called on it below. The document is
  // taken by value, so the caller gets the changed copy back.
  if (!document.is_object() || !document.get_object().contains("root") || !document.at("root").is_object())
    throw Failure{"the template has no root object"};
  json::object& root = document.at("root").get_object();
  // A freshly made document has a root with only a name, so the list is created here before it is
  // searched.
  if (!root.contains("components")) root["components"] = json::array{};
  if (!root["components"].is_array()) throw Failure{"the root's components are not a list"};
  json::array& components = root["components"].get_array();
  // Only `fields` of the first matching component is replaced; its other members and its place in
  // the list stay as they were. When none matches, a new component goes to the end.
  for (json::value& c : components)
    if (c.is_object() && c.get_object().contains("type") && c.at("type") == "GSignal_BkData") {
      c.get_object()["fields"] = std::move(fields);
      return document;
    }
  components.push_back(json::object{{"type", "GSignal_BkData"}, {"fields", std::move(fields)}});
  return document;
}

int Usage() {
  std::cerr << "usage: author_signals --cues CUES.json --output ANIM.prefab [--template ANIM.prefab]\n";
  return 2;
}

}  // namespace

// Cues are read into a bank component, the bank is checked and written as JSON fields, and these
// are put into the template document. The text is parsed back before any file is touched. A wrong
// command line returns 2, a failure during the work 1.
int main(int argc, char** argv) {
  std::string cuesPath, outputPath, templatePath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Each option takes a value, so a last word standing alone is wrong whatever it is. This also
    // keeps the `++i` below within argv.
    if (i + 1 >= argc) return Usage();
    if (arg == "--cues") cuesPath = argv[++i];
    else if (arg == "--output") outputPath = argv[++i];
    else if (arg == "--template") templatePath = argv[++i];
    else return Usage();
  }
  if (cuesPath.empty() || outputPath.empty()) return Usage();

  try {
    engine::Engine engine;
    // The component types are registered before the bank component is added and before the
    // finished template is parsed back.
    RegisterPresentationComponentTypes();
    auto* bank = engine::GameObject::Create("Bank")->AddComponent<GSignal_BkData>();
    CueReader reader(*bank);
    const json::value cues = Parse(ReadFile(cuesPath), cuesPath);
    if (!cues.is_object()) throw Failure{cuesPath + ": expected an object of animations"};
    for (const auto& kv : cues.get_object()) reader.Animation(std::string(kv.key()), kv.value());
    // CheckBank answers with the reason of a problem; an empty string means it found none.
    if (std::string why = bank->CheckBank(); !why.empty()) throw Failure{why};

    json::object fields = GSignalBankWriter::Write(*bank, [&](const engine::ObjectTemplate& t) { return reader.PathOf(t); });
    // Without a template a new document is started, its root named after the output file:
    // `out/Warrior_Battle.prefab` gives `Warrior_Battle`.
    json::value document = templatePath.empty()
                               ? json::value(json::object{{"version", 1},
                                                          {"root", json::object{{"name", std::filesystem::path(outputPath).stem().string()}}}})
                               : Parse(ReadFile(templatePath), templatePath);
    const std::string text = json::serialize(WithBank(std::move(document), std::move(fields)));

    std::string error;
    if (!engine::ObjectTemplate::Parse(text, "output", &error)) throw Failure{"the written template does not read back: " + error};
    // A bare file name has an empty parent path, and then there is no folder to create.
    if (auto parent = std::filesystem::path(outputPath).parent_path(); !parent.empty())
      std::filesystem::create_directories(parent);
    // The text goes to a neighbouring file first and is renamed over the output afterwards, so a
    // failed write leaves an existing output as it was. Being in the same folder, the rename stays
    // within one file system.
    const std::string temp = outputPath + ".tmp";
    {
      // The inner scope closes the stream, and so flushes it, before the rename.
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out << text << '\n';
      if (!out) throw Failure{"cannot write " + temp};
    }
    std::filesystem::rename(temp, outputPath);
    std::cout << "wrote " << bank->m_AnimNameBank.size() << " animations to " << outputPath << "\n";
    return 0;
  } catch (const Failure& f) {
    std::cerr << "author_signals: " << f.why << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "author_signals: " << e.what() << "\n";
    return 1;
  }
}
