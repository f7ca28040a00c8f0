#pragma once
// The client's one start-up file: it binds the natural seams of the ledger
// (core/GSeams.h: the patch-error dialog and windows by class name) to their
// implementations and registers the component types that object templates
// may name, before the first frame.
//
// A seam without a line in BindSeams keeps its neutral default. Tests bind
// what they need themselves (the fixture's teardown resets the ledger) and do
// not run this.

class GClientStartup {
 public:
  // Binds every seam that has an implementation in this build.
  static void BindSeams();
  // Registers the component types of every subsystem (one registration file
  // each) with the running engine's registry; once per engine.
  static void RegisterComponentTypes();
  // Both, in that order: what the application does once its engine exists.
  static void Run();
  // Loads the launcher scene "LauncherGame", whose launcher starts the client
  // (the network check, the one-time initialisation, the Login mode); false
  // (with a warning) when the application has no such scene.
  static bool StartLauncher();
};
