#pragma once
// The close-up's contents: the area's picture, title, minimum level and
// description, the avatar's row when it stands there, and a lock when the
// avatar's level is below the field's; EnterArea asks the server to move there.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "ui/framework/GUIWndBase.h"

namespace engine {
class Sprite;
}
class DBC_Field;
class GUIKavraFont;

class GUIWorldMapCloseup : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> Party01;
  engine::Ref<engine::Sprite> Job01;
  engine::Ref<GUIKavraFont> PartyName01;
  engine::Ref<engine::GameObject> Party02;
  engine::Ref<engine::Sprite> Job02;
  engine::Ref<GUIKavraFont> PartyName02;
  engine::Ref<engine::GameObject> Party03;
  engine::Ref<engine::Sprite> Job03;
  engine::Ref<GUIKavraFont> PartyName03;
  engine::Ref<engine::GameObject> ConnectMe;
  engine::Ref<engine::GameObject> ConnectParty;
  engine::Ref<engine::GameObject> Lock;
  engine::Ref<engine::Sprite> AreaSprite;
  engine::Ref<GUIKavraFont> LevelInfo;
  engine::Ref<GUIKavraFont> AreaTitle;
  engine::Ref<GUIKavraFont> AreaReward;
  engine::Ref<GUIKavraFont> AreaDiscription;
  BOOST_DESCRIBE_CLASS(GUIWorldMapCloseup, (),
                       (Party01, Job01, PartyName01, Party02, Job02, PartyName02, Party03, Job03, PartyName03, ConnectMe,
                        ConnectParty, Lock, AreaSprite, LevelInfo, AreaTitle, AreaReward, AreaDiscription),
                       (), ())

  const DBC_Field* m_Field = nullptr;

  void SetInfo(int32_t fieldId);
  void EnterArea();
};
