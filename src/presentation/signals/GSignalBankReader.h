#pragma once
// The reader of stored signal banks (the m_SignalBank field of GSignal_BkData
// in an animation template). Banks arrive in downloaded bundles, so nothing in
// them is trusted: every record must be an object with known members only,
// every list at most GSignal_BkData::kMaxCuesPerList long, every number finite,
// every enumeration value one of its enumerators, and every cue of the kind of
// its list. A bank that breaks any of these fails the template's load with the
// reason and the path of the value ("m_SignalBank[2].m_EventBak[0].m_Type: ...").
//
// Include only in the .cpp that registers GSignal_BkData: it pulls in the
// template field readers.

#include <memory>
#include <string>
#include <vector>

#include "engine/TemplateFields.h"

class GSignal_EventData;
class GSignal_MgrBackUp;
struct EffectData;

// The same strict reading for the parts of a cue an authoring tool writes by
// hand; `path` prefixes the reasons.
namespace GSignalBankReader {
// An effect cue's placement (the members of EffectData).
bool ReadEffect(EffectData& out, const boost::json::value& v, const std::string& path, engine::TemplateReadContext& ctx);
// An event cue's payload into the backup field of its event type (the
// members of that payload kind); a type without a payload takes only {}.
bool ReadPayload(GSignal_EventData& cue, const boost::json::value& v, const std::string& path,
                 engine::TemplateReadContext& ctx);
}  // namespace GSignalBankReader

namespace engine {
template <>
struct FieldReader<std::vector<std::shared_ptr<GSignal_MgrBackUp>>> {
  static bool Read(std::vector<std::shared_ptr<GSignal_MgrBackUp>>& out, const boost::json::value& v,
                   TemplateReadContext& ctx);
};
}  // namespace engine
