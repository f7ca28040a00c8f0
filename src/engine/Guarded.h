#pragma once
// Runs one engine callback; an exception it throws is reported on the console
// (with what was running) and the caller goes on, as a frame does.

#include <exception>
#include <string>

#include "engine/Console.h"

namespace engine {

template <class F>
void Guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Console::Error(std::string(what) + ": " + e.what());
  } catch (...) {
    Console::Error(std::string(what) + ": unknown exception");
  }
}

}  // namespace engine
