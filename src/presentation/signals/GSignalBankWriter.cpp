/*
 * Turns a signal bank into a JSON object that holds the animation names and the cue records.
 * GSignalBankWriter::Write walks the records and passes their three cue lists to a Writer, whose
 * List method picks a Cue overload by the static cue type. Cue builds the object of one cue and
 * leaves its parts to the Value overloads, which recurse into nested described structs. The bank
 * is only read, and the Writer's one piece of state is the caller's path callback.
 */
#include "presentation/signals/GSignalBankWriter.h"

#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/ObjectTemplate.h"
#include "presentation/signals/GSignal_BkData.h"
#include "presentation/signals/GSignal_EffectData.h"
#include "presentation/signals/GSignal_EventData.h"
#include "presentation/signals/GSignal_MgrBackUp.h"
#include "presentation/signals/GSignal_SoundData.h"

namespace {

namespace json = boost::json;

class Writer {
 public:
  explicit Writer(const GSignalBankWriter::PathOf& path) : m_path(path) {}

  json::value Value(bool v) const { return v; }
  json::value Value(float v) const { return static_cast<double>(v); }
  json::value Value(int32_t v) const { return v; }
  json::value Value(const std::string& v) const { return json::string(v); }
  json::value Value(const engine::Vector3& v) const { return json::array{v.x, v.y, v.z}; }
  json::value Value(const engine::Color& c) const { return json::array{c.r, c.g, c.b, c.a}; }
  template <class E>
    requires std::is_enum_v<E>
  json::value Value(E v) const {
    // The stored number is the enumerator's own value, so renumbering an enumeration changes the
    // meaning of stored banks: eState::Stop is written as 1.
    return static_cast<int64_t>(v);
  }
  json::value Value(const engine::Ref<engine::GameObject>&) const { return nullptr; }
  json::value Value(const std::shared_ptr<engine::ObjectTemplate>& t) const {
    if (!t) return nullptr;
    // An empty std::function tests false, which is how the default argument of Write ends up using
    // the template's name.
    return json::object{{"$asset", m_path ? m_path(*t) : t->name}};
  }
  template <class T>
    requires boost::describe::has_describe_members<T>::value
  json::value Value(const T& record) const {
    json::object o;
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    // Visits the public described members, inherited ones included, and picks the Value overload
    // by each member's type at compile time. A member added to a struct's description is therefore
    // written with no change here, provided its type has an overload.
    boost::mp11::mp_for_each<Members>([&](auto D) { o[D.name] = Value(record.*D.pointer); });
    return o;
  }

  json::value Cue(const GSignal_EffectData& c) const {
    return json::object{{"m_Signal", Value(*c.m_Signal)}, {"m_Effect", Value(*c.m_Effect)}};
  }
  json::value Cue(const GSignal_SoundData& c) const {
    return json::object{
        {"m_Signal", Value(*c.m_Signal)}, {"m_Pitch", Value(c.m_Pitch)}, {"m_PlayOnceInRoopMotion", c.m_PlayOnceInRoopMotion}};
  }
  // The payload kinds are written whatever m_Type says, while m_Data is an empty object in every
  // event cue.
  json::value Cue(const GSignal_EventData& c) const {
    return json::object{{"m_Signal", Value(*c.m_Signal)},
                        {"m_Type", Value(c.m_Type)},
                        {"m_Data", json::object{}},
                        {"m_BkInvisility", Value(c.m_BkInvisility)},
                        {"m_BkAniCam", Value(c.m_BkAniCam)},
                        {"m_BkBlackMode", Value(c.m_BkBlackMode)},
                        {"m_BkShakeCam", Value(c.m_BkShakeCam)},
                        {"m_BkWeekCam", Value(c.m_BkWeekCam)},
                        {"m_BKRadialBlurStart", Value(c.m_BKRadialBlurStart)},
                        {"m_BKRadialBlurEnd", Value(c.m_BKRadialBlurEnd)},
                        {"m_BkShoot", Value(c.m_BkShoot)},
                        {"m_BkRush", Value(c.m_BkRush)},
                        {"m_BkCube", Value(c.m_BkCube)}};
  }
  template <class T>
  json::array List(const std::vector<std::shared_ptr<T>>& list) const {
    json::array out;
    // Null cues are left out, so the array can be shorter than the list: three cues with a null in
    // the middle give two entries.
    for (const auto& cue : list)
      if (cue) out.push_back(Cue(*cue));
    return out;
  }

 private:
  // Held by reference, so the callback must outlive the Writer; Write keeps its Writer local for
  // that reason to hold.
  const GSignalBankWriter::PathOf& m_path;
};

}  // namespace

json::object GSignalBankWriter::Write(const GSignal_BkData& bank, const PathOf& performerPath) {
  Writer w(performerPath);
  json::array names;
  for (const std::string& name : bank.m_AnimNameBank) names.push_back(json::string(name));
  json::array records;
  for (const auto& record : bank.m_SignalBank) {
    if (!record) continue;
    records.push_back(json::object{{"m_EffectBak", w.List(record->m_EffectBak)},
                                   {"m_SoundBak", w.List(record->m_SoundBak)},
                                   {"m_EventBak", w.List(record->m_EventBak)}});
  }
  return json::object{{"m_AnimNameBank", std::move(names)}, {"m_SignalBank", std::move(records)}};
}
