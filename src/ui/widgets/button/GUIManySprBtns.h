#pragma once
// A button with several looks: one sprite shows at a time.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"

class GUIManySprBtns : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Sprite>> m_Datas;
  BOOST_DESCRIBE_CLASS(GUIManySprBtns, (), (m_Datas), (), ())

  // Hides every sprite, shows the one at `btnIndex` and returns it; null (all
  // hidden) for an index outside the list.
  engine::Sprite* ActiveBtn(int btnIndex) {
    for (auto& ref : m_Datas)
      if (engine::Sprite* s = ref.Get()) s->gameObject()->SetActive(false);
    if (btnIndex < 0 || static_cast<size_t>(btnIndex) >= m_Datas.size()) return nullptr;
    engine::Sprite* s = m_Datas[static_cast<size_t>(btnIndex)].Get();
    if (s) s->gameObject()->SetActive(true);
    return s;
  }
};
