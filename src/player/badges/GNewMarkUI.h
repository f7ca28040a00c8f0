#pragma once
// GNewMarkUI: a badge on a button, tab or icon. It names one badge kind and
// one image; while the widget is active it observes that kind in the badge
// registry and shows the image exactly while its question is answered yes.
// The base asks the kind's IsNew(); subclasses ask narrower questions.
//
// Becoming active registers it (only when it has an image and the registry
// already exists: a widget never creates the registry) and answers at once
// with the kind's current info; becoming inactive, or being destroyed,
// unregisters it. A widget without an image does nothing at all. Showing also
// keeps the image and its children bright, so a greyed button still shows a
// bright badge.

#include <boost/describe/class.hpp>

#include "core/CustomBehaviour.h"
#include "engine/Object.h"
#include "player/badges/INewMarkNotify.h"
#include "player/badges/NewMarkType.h"

namespace engine {
class GameObject;
}

class GNewMarkUI : public CustomBehaviour, public INewMarkNotify {
 public:
  static constexpr int kBrightOrder = 100;

  NewMarkType m_NewMarkType = NewMarkType::None;
  engine::Ref<engine::GameObject> m_NewImage;

  void Show(bool isShow);
  // The registry's notification; a null info is ignored.
  void OnUpdateData(GNewMarkInfo* info) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // The answer for a non-null info; false when the widget leaves the image as it is.
  virtual bool Answer(GNewMarkInfo& info, bool& show);
  // The kind's info from the registry, when the registry exists.
  static GNewMarkInfo* InfoOf(NewMarkType type);

 private:
  void Unregister();
  bool m_Registered = false;
  BOOST_DESCRIBE_CLASS(GNewMarkUI, (), (m_NewMarkType, m_NewImage), (), ())
};
