#pragma once
// The seam ledger: the process-wide interfaces through which code reaches an
// implementation it may not name (one in a layer above it, or one the
// platform decides), each listed in G_SEAM_LEDGER with the class it stands
// for and who binds it. The one left here is windows by class name (for the
// game subsystems below the interface and for windows that open a window of
// another interface folder by name; start-up binds the window manager).
//
// An interface's own bodies (in GSeams.cpp) are its neutral default: they do
// nothing and report "none", "not handled" or "clean". `GSeams::X()` hands out
// the bound implementation or that default. Bindings are process-wide, made
// once by the client's start-up (app/GClientStartup.cpp) and by tests, and
// dropped by `GSeams::Reset()`, which the test fixture's teardown calls, both
// on the main thread. Reading a seam writes nothing, so other threads may read
// one while no binding changes.
//
// The same Reset runs the resets that the subsystems add (AddReset) for the
// process-wide hooks they keep: the interfaces a lower layer owns and a higher
// one binds, registries, the testing callbacks. Each subsystem adds its own at
// start-up, so that a test starts from none of them; the core names none of
// them.
//
// Adding a natural seam (a lower layer that must call up, a device service):
//   1. declare its interface below: virtual methods named as in the target
//      class, types forward-declared, the neutral bodies in GSeams.cpp;
//   2. add its line to G_SEAM_LEDGER (interface, accessor, default class,
//      target class, who binds it);
//   3. call it as GSeams::Accessor().Method(...); bind the implementation in
//      app/GClientStartup.cpp.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ObjectArray.h"
#include "engine/DateTime.h"

// Windows by class name, for callers that cannot name the window class (a
// game subsystem below the interface, or a window that opens another folder's
// window by name). Start-up binds the window manager; the default does
// nothing (tests bind recorders).
class GWindowSeam {
 public:
  virtual ~GWindowSeam() = default;
  virtual void ShowWindow(std::string_view window, const ObjectArray& params);
  // Shows the window behind the window manager's fade through black
  // (GUIMgr::FadeUIOf); the default shows it at once.
  virtual void FadeWindow(std::string_view window, const ObjectArray& params);
  // Closes without destroying: the window is recycled.
  virtual void CloseWindow(std::string_view window);
  // Makes the window, hidden, if it is not there yet (GUIMgr::LoadUI).
  virtual void LoadWindow(std::string_view window);
  virtual bool IsWindowVisible(std::string_view window);  // default: false
  // The window rebuilds itself from its manager when it exists (UpdateData).
  virtual void RefreshWindow(std::string_view window);
};

// The ledger: X(interface, accessor, default class, target class, who binds it).
#define G_SEAM_LEDGER(X)                                                                                         \
  /* natural seams: they stay */                                                                                 \
  X(GWindowSeam, Windows, GWindowSeam, "windows by class name",                                                  \
    "start-up binds the window manager (ui/framework/GUIWindowSeamImpl)")

class GSeams {
 public:
#define G_SEAM_DECLARE(I, Name, Default, target, owner) \
  static I& Name();                                     \
  static void Bind(std::shared_ptr<I> implementation);
  G_SEAM_LEDGER(G_SEAM_DECLARE)
#undef G_SEAM_DECLARE

  // A binding to an object the caller keeps alive until the next Reset (a
  // test fixture that implements the interface itself).
  template <class I>
  static std::shared_ptr<I> Borrow(I& implementation) {
    return std::shared_ptr<I>(std::shared_ptr<I>(), &implementation);
  }

  // Drops every binding and every default made so far (their state goes too),
  // then runs the resets the subsystems added, in the order they were added.
  static void Reset();
  // Adds a reset of a process-wide hook a subsystem keeps; adding the same
  // function again changes nothing. The list outlives Reset.
  static void AddReset(void (*reset)());

  struct Entry {
    const char* interfaceName;
    const char* target;
    const char* owner;
    bool bound;
  };
  // The ledger as it stands: one entry per seam, in ledger order.
  static std::vector<Entry> Entries();
};
