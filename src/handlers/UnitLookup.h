#pragma once
// The world-object lookup the unit handlers share: the registered object a
// record names, as the kind the handler acts on. The registry logs a missing
// object ("find object fail.") and one of another kind ("object casting
// fail.").

#include <cstdint>

#include "net/KavraResponse.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

namespace handlers {

// The registered object of that id as a T, or null.
template <class T>
T* FindAs(uint64_t objectId) {
  GObjectMgr* objects = GObjectMgr::Get();
  return objects ? objects->Find<T>(objectId) : nullptr;
}

// Parses the record and finds the unit its `id` field names; with both,
// applies `apply(unit, record)` and answers true, otherwise false with
// nothing applied.
template <class Record, class Unit = GUnit>
bool WithUnit(const KavraResponse& response, uint64_t Record::*id, auto&& apply) {
  auto data = response.Parsing<Record>();
  if (!data) return false;
  Unit* unit = FindAs<Unit>((*data).*id);
  if (!unit) return false;
  apply(*unit, *data);
  return true;
}

}  // namespace handlers
