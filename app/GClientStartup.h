#pragma once
// The composition root: the client's one start-up file, above every subsystem.
// It registers each subsystem's component types (the names object templates
// may use) and what each subsystem registers with the layers below it (the
// resets of its process-wide hooks, the interfaces a lower layer owns that it
// implements), and binds the presenters of the natural seams (the patch-error
// dialog, windows by class name, the message box), before the first frame.
//
// The test fixture runs RegisterSubsystems with every engine; tests bind the
// presenters they need themselves (the fixture's teardown resets them).

class GClientStartup {
 public:
  // Binds every presenter that has an implementation in this build.
  static void BindSeams();
  // Registers the component types of every subsystem (one registration file
  // each) with the running engine's registry, and each subsystem's hooks with
  // the layers below it; once per engine (again changes nothing).
  static void RegisterSubsystems();
  // Both, in that order: what the application does once its engine exists.
  static void Run();
  // Loads the launcher scene "LauncherGame", whose launcher starts the client
  // (the network check, the one-time initialisation, the Login mode); false
  // (with a warning) when the application has no such scene.
  static bool StartLauncher();
};
