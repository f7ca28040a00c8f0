#pragma once
// Developer tool: shows the NPC of a typed table id in a 3D picture, playing
// its standing emotion. Built only with the developer tools.

#include <boost/describe/class.hpp>
#include <cstdint>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GUI3dUITexture;
namespace engine {
class InputField;
}

class GUI_DialogNpcTest : public GUIWndBase {
 public:
  engine::Ref<GUI3dUITexture> m_Speaker3D;
  engine::Ref<engine::InputField> m_Label;
  BOOST_DESCRIBE_CLASS(GUI_DialogNpcTest, (), (m_Speaker3D, m_Label), (), ())
  int32_t m_NpcID = 0;

  void onInitialize() override;
  void onClose() override;
  // Reads the typed text as a whole number; other text is ignored.
  void On_Apply();
  void On_Back();
  void SetInfoData(int32_t id);
};
