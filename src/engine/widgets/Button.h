#pragma once
// A button: calls its click bindings when clicked while enabled, and shows its
// state (normal, hover, pressed, disabled) on its target widget: the state's
// colour, and on a sprite target the state's sprite (an empty name keeps the
// normal one). Enabled means the component is enabled and the object's touch
// collider is too; SetIsEnabled switches the collider.

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "engine/EventDelegate.h"
#include "engine/widgets/InterfaceEventHandler.h"
#include "engine/widgets/Widget.h"

namespace engine {

enum class ButtonState { Normal, Hover, Pressed, Disabled };

class Button : public Behaviour, public InterfaceEventHandler {
 public:
  // The widget that shows the state; the widget of this object when not set.
  Ref<Widget> tweenTarget;
  Color hover{0.88f, 0.88f, 0.88f, 1.0f};
  Color pressed{0.72f, 0.72f, 0.72f, 1.0f};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
  std::string hoverSprite, pressedSprite, disabledSprite;
  std::vector<EventDelegate> onClick;  // (object)
  BOOST_DESCRIBE_CLASS(Button, (),
                       (tweenTarget, hover, pressed, disabledColor, hoverSprite, pressedSprite, disabledSprite, onClick),
                       (), ())

  bool isEnabled() const;
  void SetIsEnabled(bool value);
  const std::string& normalSprite() const { return m_normalSprite; }
  void SetNormalSprite(std::string name);
  ButtonState state() const { return m_state; }
  void SetState(ButtonState state);
  Widget* target() const;
  const Color& defaultColor() const { return m_defaultColor; }
  // Takes the target's present colour as the normal state's colour.
  void CacheDefaultColor();

  void Awake() override;
  void OnEnable() override;
  void OnPress(bool isPressed) override;
  void OnHover(bool isOver) override;
  void OnClick() override;

 private:
  std::string m_normalSprite;
  Color m_defaultColor = Color::white();
  bool m_colorCaptured = false;
  ButtonState m_state = ButtonState::Normal;
};

}  // namespace engine
