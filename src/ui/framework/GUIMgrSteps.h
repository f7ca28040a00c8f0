#pragma once
// What the interface's feature folders add to the window manager, which knows
// no feature window: creation steps, run when the manager is made (after its
// own parts: the shortcut verbs, the head-up window), and language steps, run
// after a change of language has destroyed every window (the windows of the
// field screen are shown again). The folders add them at start-up
// (RegisterLobbyHooks, RegisterHudHooks); steps run in the order they were
// first added, and adding one again changes nothing.

class GUIMgr;

namespace GUIMgrSteps {

using Step = void (*)(GUIMgr& mgr);

void AddCreateStep(Step step);
void AddLanguageStep(Step step);

}  // namespace GUIMgrSteps
