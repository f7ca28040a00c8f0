#pragma once
// Writes a signal bank in its stored form: the "fields" object of a
// GSignal_BkData component in an animation template, as GSignalBankReader
// reads it back. Every stored member is written, enumerations as their
// integer values, scene-object references as null (a bank names objects of
// the template only through dummy names and sockets), and performer
// templates as {"$asset": path} with the path that `performerPath` gives.
// Used by the authoring tool; nothing in the game writes banks.

#include <functional>
#include <memory>
#include <string>

#include <boost/json/object.hpp>

class GSignal_BkData;
namespace engine {
class ObjectTemplate;
}

class GSignalBankWriter {
 public:
  using PathOf = std::function<std::string(const engine::ObjectTemplate&)>;
  // The template's own name by default.
  static boost::json::object Write(const GSignal_BkData& bank, const PathOf& performerPath = {});
};
