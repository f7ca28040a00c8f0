#pragma once
// The shared side of the minimap and the local map: the field's NPC spawn
// entries (quest NPCs and field monsters left out) and portals, their pooled
// icons, and the projection of world positions onto the picture of the square
// that the scene's "Minimap" object (GMinimapArea) marks.
//
// A scene without that object, or with a square of size 0, has no projection:
// the refresh warns (once per refresh), shows no avatar marker and takes no
// icons, and every projected position is zero until a later refresh finds a
// square. Icons live from one refresh to the next.

#include <boost/describe/class.hpp>

#include <climits>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "stage/entry/AreaMapNpcInfo.h"
#include "ui/hud/map/GUIMapBase.h"

class GPortalArea;
class GUIAreaMapTextureInfo;

class GUIAreaMapBase : public GUIMapBase {
 public:
  static constexpr int32_t kNotSet = INT32_MAX;

  engine::Ref<GUIAreaMapTextureInfo> TexturesInfo;
  engine::Ref<engine::GameObject> UserPos;
  engine::Ref<engine::GameObject> CanMove;
  engine::Ref<engine::GameObject> CanNotMove;
  engine::Ref<engine::GameObject> IconParent;
  BOOST_DESCRIBE_CLASS(GUIAreaMapBase, (GUIMapBase), (TexturesInfo, UserPos, CanMove, CanNotMove, IconParent), (), ())

  std::vector<AreaMapNpcInfo> m_Npclist;
  std::vector<engine::Ref<GPortalArea>> m_PortalArea;
  std::vector<engine::Ref<engine::GameObject>> m_NpcIcons;
  std::vector<engine::Ref<engine::GameObject>> m_PotalIcons;
  std::vector<engine::Ref<engine::GameObject>> m_PartyIcons;
  int32_t m_MapWidth = kNotSet;
  int32_t m_MapHeight = kNotSet;
  engine::Quaternion m_ReverseRot{0, 0, 1, 0};  // a half turn about the picture's normal
  engine::Vector3 m_MinimapPos;
  int32_t m_Size = 0;
  // The last refresh found a square to project onto.
  bool m_bHasArea = false;

  // Field, NPC entries, portals, the square, then fresh icons.
  void UpdateField() override;
  // The picture-local position of a world position (x and z count).
  engine::Vector3 UpdatePos(const engine::Vector3& pos);
  void FreeObject();
  void InstanceObject();

  void SetIconPosition();
  virtual void UpdateMinimapPos();
  virtual void UpdateuserPos() = 0;
  virtual void UpdateNpcPos() = 0;
  virtual void UpdatePortalPos() = 0;

  void onUpdate() override;
  void onDestory() override;

 protected:
  // Picture, size and rotation from the texture named after the row's Map2D;
  // false when none matched (the minimap warns on empty slots).
  bool ApplyPicture(bool warnEmptySlots);
  static engine::Vector3 AvatarPos();
  static bool HasAvatar();

  engine::Vector3 m_PrevPos;
};
