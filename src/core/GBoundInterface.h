#pragma once
// GBoundInterface<I>: the binding of an interface that a lower layer owns and
// a higher one implements (the windows a subsystem asks for, bound by the
// interface layer at start-up). I derives from GBoundInterface<I>, gives every
// operation a neutral body (do nothing, answer "none") and is callable as
//   I::Get().Operation(...)
// Get() hands out the bound implementation, or the neutral default when none
// is bound (before start-up, after GSeams::Reset). Bind adds the unbinding to
// GSeams::Reset, so a test starts from none. Bound and read on the main thread.

#include <memory>

#include "core/GSeams.h"

template <class I>
class GBoundInterface {
 public:
  static I& Get() {
    static I none;
    I* bound = Slot().get();
    return bound ? *bound : none;
  }
  // Binds the implementation (null unbinds).
  static void Bind(std::shared_ptr<I> implementation) {
    GSeams::AddReset(&GBoundInterface::Unbind);
    Slot() = std::move(implementation);
  }
  // A binding to an object the caller keeps alive until the next reset (a
  // test's recorder).
  static void Borrow(I& implementation) { Bind(std::shared_ptr<I>(std::shared_ptr<I>(), &implementation)); }
  static void Unbind() { Slot().reset(); }

 protected:
  GBoundInterface() = default;

 private:
  static std::shared_ptr<I>& Slot() {
    static std::shared_ptr<I> bound;
    return bound;
  }
};
