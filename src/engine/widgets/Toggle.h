#pragma once
// A check box or, with a group number other than 0, a radio button: switching
// one of a group on switches the others of that group off. A click switches it
// (a radio button that is on stays on unless `optionCanBeNone`). The active
// widget shows while it is on (alpha 1, else 0); onChange gets the object and
// the new value (not for the starting value, `startsActive`).

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/EventDelegate.h"
#include "engine/widgets/InterfaceEventHandler.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Toggle : public Behaviour, public InterfaceEventHandler {
 public:
  int group = 0;
  bool startsActive = false;
  bool optionCanBeNone = false;
  Ref<Widget> activeSprite;
  std::vector<EventDelegate> onChange;  // (object, bool)
  BOOST_DESCRIBE_CLASS(Toggle, (), (group, startsActive, optionCanBeNone, activeSprite, onChange), (), ())

  bool value() const { return m_value; }
  void SetValue(bool value);
  // The toggle of a group that is on, or null.
  static Toggle* GetActiveToggle(int group);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClick() override;

 private:
  bool m_value = false;
  bool m_started = false;
};

}  // namespace engine
