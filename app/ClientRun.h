#pragma once
// One run of the client: the engine, the start-up, the frame loop and the
// shut-down in order, as the executable does it, callable in-process (the
// scenario tests run the road through it). With a touch script the run prints
// the road step by step through `print` and ends with a one-line summary.
//
// Exit codes: 0 done; 2 the options or the script do not apply; 3 the script
// stopped at a step (the summary names it); 4 the client quit before the
// script ended.

#include <functional>
#include <string>

struct AppOptions;

// `prepare` runs once the engine and the start-up are made, before the first
// frame (tests set the engine's knobs there).
int RunClient(const AppOptions& opts, const std::function<void(const std::string&)>& print,
              const std::function<void()>& prepare = {});
