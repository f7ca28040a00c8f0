#include "core/GSeams.h"

#include <algorithm>

#include "core/GMessageBoxPresenter.h"

// ---------------------------------------------------------------- neutral defaults

void GWindowSeam::ShowWindow(std::string_view, const ObjectArray&) {}
void GWindowSeam::FadeWindow(std::string_view window, const ObjectArray& params) { ShowWindow(window, params); }
void GWindowSeam::CloseWindow(std::string_view) {}
void GWindowSeam::LoadWindow(std::string_view) {}
bool GWindowSeam::IsWindowVisible(std::string_view) { return false; }
void GWindowSeam::RefreshWindow(std::string_view) {}

// ---------------------------------------------------------------- the ledger

namespace {

// One seam: what is bound, and its default. The defaults are made with the
// slots, not on first use, so that reading a seam writes nothing: the network
// code reads one from the threads that send.
template <class I>
struct Slot {
  std::shared_ptr<I> bound;
  std::shared_ptr<I> fallback;
};

struct Slots {
#define G_SEAM_SLOT(I, Name, Default, target, owner) Slot<I> Name{nullptr, std::make_shared<Default>()};
  G_SEAM_LEDGER(G_SEAM_SLOT)
#undef G_SEAM_SLOT
};

Slots& AllSlots() {
  static Slots slots;
  return slots;
}

std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

template <class I>
I& Resolve(Slot<I>& slot) {
  return slot.bound ? *slot.bound : *slot.fallback;
}

}  // namespace

#define G_SEAM_DEFINE(I, Name, Default, target, owner)                                     \
  I& GSeams::Name() { return Resolve(AllSlots().Name); }                         \
  void GSeams::Bind(std::shared_ptr<I> implementation) { AllSlots().Name.bound = std::move(implementation); }
G_SEAM_LEDGER(G_SEAM_DEFINE)
#undef G_SEAM_DEFINE

void GSeams::Reset() {
  {
    // Swapped out first: a destructor that reaches a seam finds the defaults.
    Slots old;
    std::swap(old, AllSlots());
  }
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

std::vector<GSeams::Entry> GSeams::Entries() {
  std::vector<Entry> out;
#define G_SEAM_ENTRY(I, Name, Default, target, owner) out.push_back({#I, target, owner, AllSlots().Name.bound != nullptr});
  G_SEAM_LEDGER(G_SEAM_ENTRY)
#undef G_SEAM_ENTRY
  return out;
}
