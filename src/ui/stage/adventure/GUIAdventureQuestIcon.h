#pragma once
// The quest mark of the adventure map, placed on the slot of the current
// quest's stage: one sprite per completion status (1 new, 2 in progress,
// 3 next).

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class GameObject;
}

class GUIAdventureQuestIcon : public GUIWndBase {
 public:
  static constexpr const char* kEpicPopup = "GUIQuestEpicPopUpWindow";

  engine::Ref<engine::GameObject> Sprite_Ing;
  engine::Ref<engine::GameObject> Sprite_Next;
  engine::Ref<engine::GameObject> Sprite_New;
  BOOST_DESCRIBE_CLASS(GUIAdventureQuestIcon, (), (Sprite_Ing, Sprite_Next, Sprite_New), (), ())

  void SetStatus(int32_t completeStatus);
  void OnShowQuestPopup();
};
