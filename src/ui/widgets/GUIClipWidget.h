#pragma once
// A widget whose size changes make its target sprites rebuild (the sprites
// that clip their geometry to it).

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"

class GUIClipWidget : public engine::Widget {
 public:
  std::vector<engine::Ref<engine::Sprite>> m_listTargets;
  BOOST_DESCRIBE_CLASS(GUIClipWidget, (), (m_listTargets), (), ())

  void OnEnable() override {
    engine::Widget::OnEnable();
    onDimensionsChanged = [this] { onDimensionsChangedHandler(); };
  }

 private:
  void onDimensionsChangedHandler() {
    for (auto& ref : m_listTargets)
      if (engine::Sprite* s = ref.Get()) s->MarkAsChanged();
  }
};
