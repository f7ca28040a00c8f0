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
#include <vector>

#include "engine/TemplateFields.h"

class GSignal_MgrBackUp;

namespace engine {
template <>
struct FieldReader<std::vector<std::shared_ptr<GSignal_MgrBackUp>>> {
  static bool Read(std::vector<std::shared_ptr<GSignal_MgrBackUp>>& out, const boost::json::value& v,
                   TemplateReadContext& ctx);
};
}  // namespace engine
