#pragma once
// Lets a widget carry an interface effect declaratively: while the component
// is enabled the effect template set in the object template plays beside the
// widget on its own object (behind it unless RenderBack is off).

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Component.h"
#include "ui/framework/GPrefabPath.h"

namespace engine {
class Widget;
}
class GUIFx;

class GUIFxComponent : public engine::Behaviour {
 public:
  bool RenderBack() const { return m_bRenderBack; }
  void SetRenderBack(bool value) { m_bRenderBack = value; }
  bool Attach() const { return m_bAttach; }
  void SetAttach(bool value) { m_bAttach = value; }
  GUIFx* Fx() const { return m_fxObject.get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  GPrefabPath m_FXObject;
  engine::Ref<engine::Widget> m_TargetWidget;
  std::shared_ptr<GUIFx> m_fxObject;
  bool m_bRenderBack = true;
  bool m_bAttach = false;

  BOOST_DESCRIBE_CLASS(GUIFxComponent, (), (m_FXObject, m_bRenderBack, m_bAttach), (), ())
};
