#pragma once
// One slot of a tab strip: shows a data item, marks itself selected (through
// its button's active look, or without a button by hiding its cover) and
// reports clicks to its strip with its index.

#include <boost/describe/class.hpp>

#include <any>
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"

class GUIMenuTap_Base : public engine::Behaviour {
 public:
  using ClickEvent = std::function<void(int)>;

  engine::Ref<GUIDoubleSprBtn> m_Btn;
  engine::Ref<engine::GameObject> m_DeActive;
  BOOST_DESCRIBE_CLASS(GUIMenuTap_Base, (), (m_Btn, m_DeActive), (), ())

  std::any m_Data;
  ClickEvent m_OnClick;
  int Index = -1;

  void Initialize(ClickEvent clickEvent, int index, bool isDefault) {
    m_OnClick = std::move(clickEvent);
    Index = index;
    SetLook(isDefault);
  }
  virtual void UpdateData(bool isActive, const std::any& data) {
    m_Data = data;
    SetLook(isActive);
  }
  const std::any& GetData() const { return m_Data; }
  void End() { m_OnClick = nullptr; }
  void On_Click() {
    if (m_OnClick) m_OnClick(Index);
  }

 protected:
  void SetLook(bool selected) {
    if (GUIDoubleSprBtn* btn = m_Btn.Get()) {
      btn->SetActive(selected);
    } else if (engine::GameObject* cover = m_DeActive.Get()) {
      cover->SetActive(!selected);
    }
  }
};
