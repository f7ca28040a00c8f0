#pragma once
// The base of every guild page and guild popup: a component on an object of
// the guild templates that the page menu or its owning page opens and closes.
// A page is open while its object is active. Its four virtual operations:
// Show (activates it; the parameters are not read by the base), Close
// (deactivates it), RefreshWindow (nothing) and OnBack (true: nothing of the
// page is left to close).

#include <boost/describe/class.hpp>

#include "core/ObjectArray.h"
#include "engine/Component.h"

class GUIGuildSub_Base : public engine::Behaviour {
 public:
  BOOST_DESCRIBE_CLASS(GUIGuildSub_Base, (), (), (), ())

  virtual void Show(const ObjectArray& param);
  virtual void Close();
  virtual void RefreshWindow() {}
  virtual bool OnBack() { return true; }

  bool IsOpen() const;
};
