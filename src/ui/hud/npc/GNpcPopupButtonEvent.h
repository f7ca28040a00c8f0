#pragma once
// The floating button over an NPC whose trigger sphere the avatar is in: the
// button row's icon and text with a glow behind, standing on the NPC's head
// where the screen shows it (the interface draws it, over the field, and
// follows the head as the camera moves); a touch on it, like the avatar's
// arrival at the NPC, runs the window command the row names. A window part on
// the recycled "OF_Npc_Button" template.

#include <boost/describe/class.hpp>

#include <memory>

#include "core/GExecutionOrder.h"
#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class DBC_Npc_Button;
class GNpc;
class GUIFx;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GNpcPopupButtonEvent : public GUIWndBase {
 public:
  static constexpr int kExecutionOrder = GExecutionOrder::HeadButtons;
  static constexpr const char* kBackFx = "EF_UI_HUD_NPC_Button";

  const DBC_Npc_Button* m_Data = nullptr;
  engine::Ref<GNpc> m_Target;
  engine::Ref<engine::Sprite> Icon;
  engine::Ref<engine::Label> TextLabel;
  BOOST_DESCRIBE_CLASS(GNpcPopupButtonEvent, (), (Icon, TextLabel), (), ())

  std::shared_ptr<GUIFx> m_BackFx;

  void SetInfo(GNpc* npc, const DBC_Npc_Button* data);
  // Places the button above the NPC's head.
  void SetTranform();
  void LateUpdate() override;
  void ShowEffect();
  void SetData();
  void Dispose();
  // Runs the window command of the row's Shortcut.
  void EventAction();

 private:
  // Stands the button on the screen point of the head (or of the NPC).
  void Follow();
  engine::Ref<engine::Transform> m_Head;
  float m_Below = 0;  // from the button's position down to its lowest widget, in interface units
};
