#include "core/GSeams.h"

#include <algorithm>
#include <vector>

#include "core/GMessageBoxPresenter.h"

namespace {

std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void GSeams::Reset() {
  // The core's own hooks, then those of the subsystems (over a copy: a reset
  // may add one).
  GMessageBoxPresenter::Bind(nullptr);
  const std::vector<void (*)()> resets = Resets();
  for (void (*reset)() : resets) reset();
}

void GSeams::AddReset(void (*reset)()) {
  std::vector<void (*)()>& resets = Resets();
  if (reset && std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}
