/*
 * Turns typed text into an NPC shown in the picture: On_Apply parses the id, SetInfoData checks it
 * against the table and swaps the render, and onClose removes it. m_NpcID holds the id last
 * applied, so applying it again does nothing.
 */
#include "ui/framework/devtools/GUI_DialogNpcTest.h"

#include <charconv>
#include <string>

#include "core/GLog.h"
#include "engine/widgets/InputField.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/protocol/GNpcData.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "world/npcs/GNpc.h"

void GUI_DialogNpcTest::onInitialize() {
  GUIWndBase::onInitialize();
  if (!m_Speaker3D.Get()) GLog::LogWarning("m_Npc3D is null");
}

void GUI_DialogNpcTest::onClose() {
  GUIWndBase::onClose();
  if (GUI3dUITexture* texture = m_Speaker3D.Get())
    if (GUI3dRenderMgr* renders = GUI3dRenderMgr::Get()) renders->RemoveRender(texture);
  // Forgetting the id lets the same NPC be applied again after a reopening.
  m_NpcID = 0;
}

void GUI_DialogNpcTest::On_Apply() {
  engine::InputField* label = m_Label.Get();
  if (!label) return;
  const std::string& text = label->value();
  int32_t id = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be the number: "12a" stops at the "a" and is refused, as are an empty text
  // and " 12".
  if (ec != std::errc() || ptr != text.data() + text.size()) return;
  SetInfoData(id);
}

void GUI_DialogNpcTest::On_Back() { CloseWindow(false); }

void GUI_DialogNpcTest::SetInfoData(int32_t id) {
  if (!DBC_Npc::GetById(id)) {
    GLog::LogWarning("npc is Null");
    return;
  }
  if (id == m_NpcID) return;
  GUI3dRenderMgr* renders = GUI3dRenderMgr::Get();
  GUI3dUITexture* texture = m_Speaker3D.Get();
  if (!renders || !texture) return;
  renders->RemoveRender(texture);
  m_NpcID = id;
  if (GUI3dNpc* npc = renders->AddNpc(GNpc::IndexToNpcData(id), texture, true))
    npc->ChangeMotion(GNpcAnimName::eAnim::Common_Emotion_Stand, true);
}
