/*
 * Frees unreferenced engine assets as a mode begins, through a helper derived modes share.
 */
#include "startup/modes/GModeBase.h"

#include "engine/Resources.h"

void GModeBase::ReleaseUnusedAssets() { engine::Resources::UnloadUnusedAssets(); }

void GModeBase::OnBegin(const std::any&) { ReleaseUnusedAssets(); }
