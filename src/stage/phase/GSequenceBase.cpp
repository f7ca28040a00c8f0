/*
 * Expands the record list into one table of name, kind and factory, built on the first call and
 * searched linearly by kind.
 */
#include "stage/phase/GSequenceBase.h"

#include <algorithm>

const std::vector<SequenceRecordClass>& SequenceRecordClasses() {
#define G_SEQUENCE_RECORD_CLASS(Name, ...)                                  \
  SequenceRecordClass{"GSD_" #Name, GSD_##Name::kSequenceType.Type,        \
                      []() -> std::unique_ptr<GSequenceBase> { return std::make_unique<GSD_##Name>(); }},
  static const std::vector<SequenceRecordClass> classes = {G_SEQUENCE_RECORDS(G_SEQUENCE_RECORD_CLASS)};
#undef G_SEQUENCE_RECORD_CLASS
  return classes;
}

const SequenceRecordClass* FindSequenceRecordClass(Type_Sequence type) {
  const std::vector<SequenceRecordClass>& classes = SequenceRecordClasses();
  auto it = std::find_if(classes.begin(), classes.end(), [type](const SequenceRecordClass& c) { return c.type == type; });
  // Points into the static table, so callers may keep the pointer and must not delete it.
  return it == classes.end() ? nullptr : &*it;
}
