#pragma once
// One member slot of the party entry popup and of the level select's
// companions: the member's face, name, type and state, and a ready gauge that
// fills its full width in a second and then announces Ready. An empty
// companion slot offers "add a member"; a vacant popup slot shows its vacant
// look. Names from the server are shown with their markup escaped.

#include <string>

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "net/protocol/GStageEntryMember.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"

class GUIEntryMember : public engine::Behaviour {
 public:
  engine::Ref<engine::Widget> m_PortraitWidget;
  engine::Ref<engine::Sprite> m_Gage;
  engine::Ref<engine::Widget> m_GageWidget;
  engine::Ref<GUIKavraFont> m_MyName;
  engine::Ref<GUIKavraFont> m_MyType;
  engine::Ref<GUIKavraFont> m_MyState;
  engine::Ref<engine::Widget> m_MyFxWidget;
  engine::Ref<engine::GameObject> m_Active;
  engine::Ref<engine::GameObject> m_DeActive;
  float m_GageDuration = 1.0f;
  int OrigianlWidth = 115;
  BOOST_DESCRIBE_CLASS(GUIEntryMember, (),
                       (m_PortraitWidget, m_Gage, m_GageWidget, m_MyName, m_MyType, m_MyState, m_MyFxWidget, m_Active,
                        m_DeActive, m_GageDuration, OrigianlWidth),
                       (), ())

  GUIPrefab_Ctrl m_PortraitUICtrl;
  float m_GageCount = 0;
  bool m_GageStart = false;

  void Initialize();
  void UpdateData(const GStageEntryMember* data, bool isEmptyShow);
  void Close();
  void Update() override;
  // A name from the server as plain text, whatever markup it holds.
  static std::string EscapeName(const std::string& name);

 private:
  void SetGaugeWidth(int width);
};
