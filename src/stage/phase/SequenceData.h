#pragma once
// A phase graph in the shape of the server's sequence definitions
// (GSequenceBase.h), filled by the tooling that exports a graph for the
// server; the client neither builds nor reads them. They fix the
// correspondence: a state's id, its main step's duration, next and else links
// and parameter objects become the record of the step's kind.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stage/phase/GSequenceBase.h"

namespace Phase {

struct SequenceData {
  int32_t StartSequenceID = 0;  // the graph's _StartStateID
  std::string PhaseName;
  std::vector<std::shared_ptr<GSequenceBase>> SequenceList;  // one per state with a main step
};
BOOST_DESCRIBE_STRUCT(SequenceData, (), (StartSequenceID, PhaseName, SequenceList))

// One definition as JSON text, tagged with its kind.
struct SequenceExportData {
  Type_Sequence SequenceType = Type_Sequence::None;
  std::string JsonString;
};
BOOST_DESCRIBE_STRUCT(SequenceExportData, (), (SequenceType, JsonString))

struct SequenceExportGroup {
  std::vector<SequenceExportData> Datas;
};
BOOST_DESCRIBE_STRUCT(SequenceExportGroup, (), (Datas))

}  // namespace Phase
