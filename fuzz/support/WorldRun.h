#pragma once
// The set-up the targets that drive the client's world share: each input gets
// a new engine over the run's own folders, started as the client starts it
// (its subsystems, the field's layers, the world's content), with the master
// data installed once a run and the client's own handler table taking the
// messages; and the input's lines read as "OP REST" or "frames N".

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "net/protocol/OperationCode.h"

namespace fuzzsupport {

// A new engine and the world set up on it. On the first call `installContent`
// puts the run's master data (and what else it needs once) into the data
// folder; from then on the console keeps off the standard error (warnings
// about bad input are what the inputs provoke).
void StartWorld(const std::function<void()>& installContent);
// Every singleton cleared and the engine dropped.
void DropWorld();
// n frames of dt seconds on the input's engine (none without one).
void StepWorld(int n, float dt);

// An op code by its name or its number, one the body table knows.
std::optional<OperationCode> OpOf(std::string_view word);
// Each line of the input: "frames N" steps N frames of dt (N within 0 and
// most); "OP REST" with a known op code goes to `message`; any other is passed
// over.
void RunLines(std::string_view input, int most, float dt,
              const std::function<void(OperationCode, std::string_view rest)>& message);

}  // namespace fuzzsupport
