/*
 * Keeps one process-wide route that Bind replaces whole; TrySend copies the JSON for it only when
 * both entries are set and isOn answers true.
 */
#include "net/GFrameDetour.h"

GFrameDetour::Route& GFrameDetour::Current() {
  static Route route;
  return route;
}

void GFrameDetour::Bind(Route route) { Current() = route; }

bool GFrameDetour::IsOn() {
  const Route& route = Current();
  return route.isOn && route.send && route.isOn();
}

bool GFrameDetour::TrySend(OperationCode opCode, std::string_view json) {
  if (!IsOn()) return false;
  Current().send(opCode, std::string(json));
  return true;
}
