#pragma once
// A row of the blessing list: the aura's spell name, its description with
// the aura value and the time left, redrawn every frame; when the time has
// run out the owner window rebuilds its list.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"
#include "ui/widgets/GUITimmer.h"

class GAuraBase;
class GUIKavraFont;
class GUIWndBase;

class GUIBlessBuff_Slot : public GUIScrollViewItemBase {
 public:
  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<GUIKavraFont> m_Description;
  engine::Ref<GUIKavraFont> m_RemainTime;
  BOOST_DESCRIBE_CLASS(GUIBlessBuff_Slot, (), (m_Title, m_Description, m_RemainTime), (), ())

  engine::Ref<GUIWndBase> m_Owner;
  // The aura shown, owned by the avatar's aura list: read only while that
  // list still holds it.
  const GAuraBase* m_AuraBase = nullptr;
  GUITimmer m_Timmer;

  // [aura (GAuraBase*), owner window].
  void SetValue(const ObjectArray& Param) override;
  void Update() override;

  // The time left of an aura as shown; empty once its end has passed.
  static std::string RemainText(const GAuraBase& aura);
  // m_AuraBase while the avatar still carries it, else null.
  const GAuraBase* Aura() const;
};
