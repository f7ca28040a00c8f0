/*
 * Fills signal cues from JSON and stops at the first value that does not fit. ReadBank walks the
 * list of animations, ReadRecord the three cue lists of one animation, and ReadCue the members of
 * one cue; the Read overloads below them are picked by the type of the field being filled. The
 * path grows with each step down, so an error names the exact place, such as
 * m_SignalBank[0].m_EventBak[2].m_BkShakeCam.Duration. ReadEffect and ReadPayload enter the same
 * reader lower down, with a path from the caller.
 */
#include "presentation/signals/GSignalBankReader.h"

#include <boost/json.hpp>

#include <cmath>
#include <string>

#include "core/EnumNames.h"
#include "engine/ObjectTemplate.h"
#include "presentation/signals/GSignal_BkData.h"
#include "presentation/signals/GSignal_EffectData.h"
#include "presentation/signals/GSignal_EventData.h"
#include "presentation/signals/GSignal_MgrBackUp.h"
#include "presentation/signals/GSignal_SoundData.h"

namespace {

namespace json = boost::json;
using eType = GSignal_BaseData::eType;

// Reads the bank's values strictly; the first failure is kept in the context
// with the path of the value.
class BankReader {
 public:
  // The context is held by reference and must outlive the reader; the entry points below make a
  // reader for one call.
  explicit BankReader(engine::TemplateReadContext& ctx) : m_ctx(ctx) {}

  // The readers return this result as their own, so a failed check reports and leaves in one
  // statement.
  bool Fail(const std::string& path, const std::string& why) { return m_ctx.Fail(path + ": " + why); }

  bool Read(bool& out, const json::value& v, const std::string& path) {
    // There is no conversion: 1 or the string "true" fails here.
    if (!v.is_bool()) return Fail(path, "expected true or false");
    out = v.get_bool();
    return true;
  }
  bool Read(float& out, const json::value& v, const std::string& path) {
    double d = 0;
    // Whole numbers are stored as integers in JSON values, so 45 has to be accepted as well as
    // 45.0.
    if (v.is_double()) d = v.get_double();
    else if (v.is_int64()) d = static_cast<double>(v.get_int64());
    else if (v.is_uint64()) d = static_cast<double>(v.get_uint64());
    else return Fail(path, "expected a number");
    const float f = static_cast<float>(d);
    // The test comes after the narrowing because 1e39 is finite as a double but infinite as a
    // float.
    if (!std::isfinite(f)) return Fail(path, "the number is out of range");
    out = f;
    return true;
  }
  bool Read(int32_t& out, const json::value& v, const std::string& path) {
    // The range is tested before the cast, so 2147483648 fails instead of wrapping. A number
    // stored as a double, such as 3.0, is refused too.
    if (v.is_int64() && v.get_int64() >= INT32_MIN && v.get_int64() <= INT32_MAX) {
      out = static_cast<int32_t>(v.get_int64());
      return true;
    }
    // A JSON value built in code from an unsigned number keeps that kind even when it is small.
    if (v.is_uint64() && v.get_uint64() <= INT32_MAX) {
      out = static_cast<int32_t>(v.get_uint64());
      return true;
    }
    return Fail(path, "expected a 32-bit integer");
  }
  bool Read(std::string& out, const json::value& v, const std::string& path) {
    if (!v.is_string()) return Fail(path, "expected a string");
    // The length is passed along, so a zero character inside the text does not cut it short.
    out.assign(v.get_string().data(), v.get_string().size());
    return true;
  }
  bool Read(engine::Vector3& out, const json::value& v, const std::string& path) {
    float f[3];
    if (!Floats(v, f, 3, 3, path)) return false;
    out = {f[0], f[1], f[2]};
    return true;
  }
  bool Read(engine::Color& out, const json::value& v, const std::string& path) {
    // Alpha is preset because it may be left out: [0.5, 0, 0] gives (0.5, 0, 0, 1).
    float f[4] = {0, 0, 0, 1};
    if (!Floats(v, f, 3, 4, path)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
  }
  // Enumerations: an enumerator's value (stored as a 32-bit integer) or its name.
  template <NamedEnum E>
  bool Read(E& out, const json::value& v, const std::string& path) {
    // Names and numbers are checked against the same table. For the rush type, "Rush3" and 2 give
    // the same value, while 5 fails because the values end at 4.
    const auto entries = EnumNameEntries(E{});
    if (v.is_string()) {
      for (const EnumNameEntry& e : entries)
        if (e.name == std::string_view(v.get_string().data(), v.get_string().size())) {
          out = static_cast<E>(e.value);
          return true;
        }
      return Fail(path, "unknown enumerator");
    }
    int32_t raw = 0;
    if (!Read(raw, v, path)) return false;
    if (enumnames::Find(entries, raw).empty()) return Fail(path, "no enumerator has the value " + std::to_string(raw));
    out = static_cast<E>(raw);
    return true;
  }
  // Scene-object references and templates resolve through the template's own readers.
  bool Read(engine::Ref<engine::GameObject>& out, const json::value& v, const std::string& path) {
    return Delegate(out, v, path);
  }
  bool Read(std::shared_ptr<engine::ObjectTemplate>& out, const json::value& v, const std::string& path) {
    return Delegate(out, v, path);
  }
  // Described records (payloads, sockets, dummies, cue timing and placement):
  // known members only; members left out keep their new values.
  template <class T>
    requires boost::describe::has_describe_members<T>::value
  bool Read(T& out, const json::value& v, const std::string& path) {
    if (!v.is_object()) return Fail(path, "expected an object");
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    // An empty object passes and changes nothing. Members read before a failure stay written in
    // the record, so a caller that needs all or nothing must read into a fresh one.
    for (const auto& kv : v.get_object()) {
      bool known = false, ok = true;
      // The described members are a compile-time list, so the stored key is compared with each
      // name in turn; once one matches, the rest return at once.
      boost::mp11::mp_for_each<Members>([&](auto D) {
        if (known || kv.key() != D.name) return;
        known = true;
        // The field's type selects the overload, and a field that is itself a described record
        // comes back to this function.
        ok = Read(out.*D.pointer, kv.value(), path + "." + D.name);
      });
      if (!known) return Fail(path, "unknown member '" + std::string(kv.key()) + "'");
      if (!ok) return false;
    }
    return true;
  }

  // The cue's m_Type must be set before the call, since it alone decides which backup record is
  // filled. Where start and end kinds share a case, they also share the record.
  bool ReadPayloadOf(GSignal_EventData& cue, const json::value& v, const std::string& path) {
    switch (cue.m_Type) {
      case eEventType::BlackMode_Start:
      case eEventType::BlackMode_End: return Read(cue.m_BkBlackMode, v, path);
      case eEventType::AniCamera_Start:
      case eEventType::AniCamera_End: return Read(cue.m_BkAniCam, v, path);
      case eEventType::Shoot: return Read(cue.m_BkShoot, v, path);
      case eEventType::Rush: return Read(cue.m_BkRush, v, path);
      case eEventType::WeekCamera_Start:
      case eEventType::WeekCamera_End: return Read(cue.m_BkWeekCam, v, path);
      case eEventType::Invisible_Start:
      case eEventType::Invisible_End: return Read(cue.m_BkInvisility, v, path);
      case eEventType::Camera_Shake: return Read(cue.m_BkShakeCam, v, path);
      case eEventType::RadialBlurStart: return Read(cue.m_BKRadialBlurStart, v, path);
      case eEventType::RadialBlurEnd: return Read(cue.m_BKRadialBlurEnd, v, path);
      case eEventType::Cube_Show:
      case eEventType::Cube_Hide: return Read(cue.m_BkCube, v, path);
      default: {
        // The other kinds carry no data. The base record has no fields, so an empty object passes
        // and any member is reported as unknown.
        GSEvent_Base none;
        return Read(none, v, path);
      }
    }
  }

  bool ReadBank(std::vector<std::shared_ptr<GSignal_MgrBackUp>>& out, const json::value& v) {
    const std::string path = "m_SignalBank";
    if (!v.is_array()) return Fail(path, "expected a list");
    // The count is tested before any record is made, so an oversized list costs no allocations
    // here.
    if (v.get_array().size() > GSignal_BkData::kMaxAnimations) return Fail(path, "too many animations");
    std::vector<std::shared_ptr<GSignal_MgrBackUp>> bank;
    for (size_t i = 0; i < v.get_array().size(); ++i) {
      auto record = std::make_shared<GSignal_MgrBackUp>();
      if (!ReadRecord(*record, v.get_array()[i], path + "[" + std::to_string(i) + "]")) return false;
      bank.push_back(std::move(record));
    }
    // The list is handed over after the last record has been read, so a failure leaves the
    // caller's bank as it was.
    out = std::move(bank);
    return true;
  }

 private:
  // The array behind out must have room for maxCount floats. Entries the list does not reach keep
  // what the caller put there, which is how the colour gets its alpha.
  bool Floats(const json::value& v, float* out, size_t minCount, size_t maxCount, const std::string& path) {
    if (!v.is_array() || v.get_array().size() < minCount || v.get_array().size() > maxCount)
      return Fail(path, "expected a list of " + std::to_string(minCount) + (minCount == maxCount ? "" : " or " + std::to_string(maxCount)) +
                            " numbers");
    for (size_t i = 0; i < v.get_array().size(); ++i)
      if (!Read(out[i], v.get_array()[i], path + "[" + std::to_string(i) + "]")) return false;
    return true;
  }

  template <class T>
  bool Delegate(T& out, const json::value& v, const std::string& path) {
    if (engine::FieldReader<T>::Read(out, v, m_ctx)) return true;
    // The field reader reports without this reader's path. Its message is taken out and cleared
    // first, because the context keeps the first failure and would otherwise not take the longer
    // message.
    std::string why = m_ctx.error();
    m_ctx.ClearError();
    return Fail(path, why);
  }

  // Calls `read(key, value, path)` for each member; false for an unknown one.
  template <class F>
  bool Members(const json::value& v, const std::string& path, std::initializer_list<std::string_view> known, F&& read) {
    if (!v.is_object()) return Fail(path, "expected an object");
    for (const auto& kv : v.get_object()) {
      bool isKnown = false;
      // The name is checked before the callback runs, so the callbacks need no branch for an
      // unknown key.
      for (auto k : known) isKnown |= kv.key() == k;
      if (!isKnown) return Fail(path, "unknown member '" + std::string(kv.key()) + "'");
      // Members are handled in stored order, so a callback must not depend on another member
      // having been read already.
      if (!read(std::string_view(kv.key()), kv.value(), path + "." + std::string(kv.key()))) return false;
    }
    return true;
  }

  template <class T>
  bool ReadList(std::vector<std::shared_ptr<T>>& out, const json::value& v, const std::string& path) {
    if (!v.is_array()) return Fail(path, "expected a list");
    // The limit holds for one list, so the effect, sound and event lists of an animation are
    // counted apart.
    if (v.get_array().size() > GSignal_BkData::kMaxCuesPerList) return Fail(path, "too many cues");
    std::vector<std::shared_ptr<T>> list;
    for (size_t i = 0; i < v.get_array().size(); ++i) {
      auto cue = std::make_shared<T>();
      // The element type picks the ReadCue overload, so a new kind of cue needs one of its own.
      if (!ReadCue(*cue, v.get_array()[i], path + "[" + std::to_string(i) + "]")) return false;
      list.push_back(std::move(cue));
    }
    out = std::move(list);
    return true;
  }

  bool ReadRecord(GSignal_MgrBackUp& out, const json::value& v, const std::string& path) {
    return Members(v, path, {"m_EffectBak", "m_SoundBak", "m_EventBak"},
                   [&](std::string_view key, const json::value& value, const std::string& at) {
                     if (key == "m_EffectBak") return ReadList(out.m_EffectBak, value, at);
                     if (key == "m_SoundBak") return ReadList(out.m_SoundBak, value, at);
                     // The last known name has no test of its own. A name added to the list above
                     // without a branch would end up here and be read as an event list.
                     return ReadList(out.m_EventBak, value, at);
                   });
  }

  // The cue's timing; its kind must be the kind of its list.
  bool ReadSignal(GSignal_BaseData& cue, eType kind, const json::value& v, const std::string& path) {
    // The timing record is written through its pointer, so the cue must already own one when it
    // gets here.
    if (!Read(*cue.m_Signal, v, path)) return false;
    // The kind can be compared only after the read, because it is a member of the timing record
    // itself.
    if (cue.m_Signal->m_Type != kind)
      return Fail(path + ".m_Type", "a " + ToString(cue.m_Signal->m_Type) + " cue in a list of " + ToString(kind) + " cues");
    return true;
  }

  bool ReadCue(GSignal_EffectData& cue, const json::value& v, const std::string& path) {
    return Members(v, path, {"m_Signal", "m_Effect"}, [&](std::string_view key, const json::value& value, const std::string& at) {
      if (key == "m_Signal") return ReadSignal(cue, eType::Effect, value, at);
      // The effect record must exist as well, for it is filled in place.
      return Read(*cue.m_Effect, value, at);
    });
  }

  bool ReadCue(GSignal_SoundData& cue, const json::value& v, const std::string& path) {
    return Members(v, path, {"m_Signal", "m_Pitch", "m_PlayOnceInRoopMotion"},
                   [&](std::string_view key, const json::value& value, const std::string& at) {
                     if (key == "m_Signal") return ReadSignal(cue, eType::Sound, value, at);
                     if (key == "m_Pitch") return Read(cue.m_Pitch, value, at);
                     return Read(cue.m_PlayOnceInRoopMotion, value, at);
                   });
  }

  bool ReadCue(GSignal_EventData& cue, const json::value& v, const std::string& path) {
    // The names must match the stored data letter for letter, odd spellings included. The backups
    // are read whatever m_Type says, so the type may come before or after them.
    return Members(v, path,
                   {"m_Signal", "m_Type", "m_Data", "m_BkInvisility", "m_BkAniCam", "m_BkBlackMode", "m_BkShakeCam",
                    "m_BkWeekCam", "m_BKRadialBlurStart", "m_BKRadialBlurEnd", "m_BkShoot", "m_BkRush", "m_BkCube"},
                   [&](std::string_view key, const json::value& value, const std::string& at) {
                     if (key == "m_Signal") return ReadSignal(cue, eType::Event, value, at);
                     if (key == "m_Type") return Read(cue.m_Type, value, at);
                     if (key == "m_Data") {
                       // Stored as the empty base record: the payload travels in the backups.
                       GSEvent_Base base;
                       // Null and an empty object both pass; an object with any member fails,
                       // since the base record describes none.
                       return value.is_null() || Read(base, value, at);
                     }
                     if (key == "m_BkInvisility") return Read(cue.m_BkInvisility, value, at);
                     if (key == "m_BkAniCam") return Read(cue.m_BkAniCam, value, at);
                     if (key == "m_BkBlackMode") return Read(cue.m_BkBlackMode, value, at);
                     if (key == "m_BkShakeCam") return Read(cue.m_BkShakeCam, value, at);
                     if (key == "m_BkWeekCam") return Read(cue.m_BkWeekCam, value, at);
                     if (key == "m_BKRadialBlurStart") return Read(cue.m_BKRadialBlurStart, value, at);
                     if (key == "m_BKRadialBlurEnd") return Read(cue.m_BKRadialBlurEnd, value, at);
                     if (key == "m_BkShoot") return Read(cue.m_BkShoot, value, at);
                     if (key == "m_BkRush") return Read(cue.m_BkRush, value, at);
                     return Read(cue.m_BkCube, value, at);
                   });
  }

  engine::TemplateReadContext& m_ctx;
};

}  // namespace

// A failure can leave out partly filled, because the record is read in place.
bool GSignalBankReader::ReadEffect(EffectData& out, const json::value& v, const std::string& path,
                                   engine::TemplateReadContext& ctx) {
  return BankReader(ctx).Read(out, v, path);
}

bool GSignalBankReader::ReadPayload(GSignal_EventData& cue, const json::value& v, const std::string& path,
                                    engine::TemplateReadContext& ctx) {
  return BankReader(ctx).ReadPayloadOf(cue, v, path);
}

namespace engine {

// Template loading reaches the bank through this specialization, chosen by the field's exact type.
// The error, if there is one, is left in ctx for the caller.
bool FieldReader<std::vector<std::shared_ptr<GSignal_MgrBackUp>>>::Read(
    std::vector<std::shared_ptr<GSignal_MgrBackUp>>& out, const boost::json::value& v, TemplateReadContext& ctx) {
  return BankReader(ctx).ReadBank(out, v);
}

}  // namespace engine
