#pragma once
// Small lookups the tutorial's steps share.

class GVirtualPlayer;
class GVirtualWorld;

namespace Tutorial {

// The simulated world while the simulated server runs one; null otherwise.
GVirtualWorld* World();
// The simulated player standing for the local avatar; null without one.
GVirtualPlayer* AvatarPlayer();

}  // namespace Tutorial
