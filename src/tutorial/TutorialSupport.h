#pragma once
// Small lookups the tutorial's steps share.

class GVirtualPlayer;
class GVirtualWorld;
class GUICardMgr;

namespace Tutorial {

// The simulated world while the simulated server runs one; null otherwise.
GVirtualWorld* World();
// The simulated player standing for the local avatar; null without one.
GVirtualPlayer* AvatarPlayer();
// The battle hand manager while it exists.
GUICardMgr* CardHand();

}  // namespace Tutorial
