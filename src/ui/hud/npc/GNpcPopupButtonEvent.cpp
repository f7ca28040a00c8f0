/*
 * Keeps a pooled button standing over an NPC's head on the interface layer and runs a window
 * command for it. SetInfo stores the NPC and its row, then places, lights and fills the button;
 * LateUpdate repeats the placing through Follow. Dispose has to run before the button returns to
 * its pool, as the glow is held separately in m_BackFx.
 */
#include "ui/hud/npc/GNpcPopupButtonEvent.h"

#include "core/GLog.h"
#include "core/GSeams.h"
#include "presentation/effects/GHeadupOffsetCtrl.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "masterdata/enumtables/DBC_Type_UIWindow.h"
#include "masterdata/tables/DBC_Npc_Button.h"
#include "core/GCommandHandlers.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUIWindowBase.h"
#include "world/npcs/GNpc.h"

void GNpcPopupButtonEvent::SetInfo(GNpc* npc, const DBC_Npc_Button* data) {
  // Target and row are stored first, because SetTranform reads m_Target and SetData reads m_Data.
  m_Target = engine::Ref<GNpc>(npc);
  m_Data = data;
  SetTranform();
  ShowEffect();
  SetData();
}

void GNpcPopupButtonEvent::SetTranform() {
  engine::Transform* t = transform();
  // A zero scale is replaced by 1 to keep the divisions below defined.
  const float scaleY = t->localScale().y != 0 ? t->localScale().y : 1.0f;
  const engine::Bounds bounds = engine::Widget::CalculateRelativeBounds(t, t, false);
  const float h = bounds.size().y;
  t->SetLocalPosition(engine::Vector3(0, h / scaleY, 0));
  // The same height in world units for the stack over the head: with h 60, local scale 2 and lossy
  // scale 0.02, the local lift is 30 and the offset 0.6.
  const engine::Vector3 offset(0, h / scaleY * t->lossyScale().y, 0);
  GNpc* npc = m_Target.Get();
  engine::GameObject* socket = npc && npc->IsSafeRes() ? npc->GetSocketObj(Type_Socket::HeadMarkPosition) : nullptr;
  GHeadupOffsetCtrl* stack = GHeadupOffsetCtrl::Of(socket);
  if (stack) stack->SetOffsetPos(eHeadupOffsetLayer::Layer_HeadupNpcPopup, offset);
  m_Head.Reset();
  if (!npc) return;
  // The interface's root is no place in the world: the button stands where
  // the screen shows the head mark (or the NPC), its lowest widget on it.
  m_Head.Reset(socket ? socket->transform() : npc->transform());
  // Lowest edge below the pivot, in world units: a bounds minimum of -30 at scale 0.01 gives 0.3,
  // and Follow raises the button by that much.
  m_Below = -bounds.min().y * t->lossyScale().y;
  Follow();
}

void GNpcPopupButtonEvent::LateUpdate() { Follow(); }

void GNpcPopupButtonEvent::Follow() {
  engine::Transform* head = m_Head.Get();
  engine::Camera* world = engine::Camera::main();
  GUIMgr* ui = GUIMgr::GetIfSafe();
  engine::Camera* screen = ui ? ui->GetUICamera() : nullptr;
  if (!head || !world || !screen) return;
  // Goes from the field camera's world to screen pixels and from there into the interface camera's
  // world. Only x and y are taken over; the button keeps its own z and so its drawing order.
  const engine::Vector3 at = world->WorldToScreenPoint(head->position());
  const engine::Vector3 p = screen->ScreenToWorldPoint(engine::Vector3(at.x, at.y, 0));
  engine::Transform* t = transform();
  t->SetPosition(engine::Vector3(p.x, p.y + m_Below, t->position().z));
}

void GNpcPopupButtonEvent::ShowEffect() {
  if (GUIFxMgr* fx = GUIFxMgr::Get()) m_BackFx = fx->AddFx(Icon.Get(), kBackFx, true, false, GUIWindowBase::eZLayer::eTop);
}

void GNpcPopupButtonEvent::SetData() {
  if (!m_Data) return;
  if (engine::Sprite* icon = Icon.Get()) icon->SetSpriteName(m_Data->IconName);
  if (engine::Label* label = TextLabel.Get()) label->SetText(m_Data->FieldBTN());
}

void GNpcPopupButtonEvent::Dispose() {
  // A second call finds m_BackFx empty and does nothing.
  if (!m_BackFx) return;
  if (GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(m_BackFx);
  m_BackFx = nullptr;
}

void GNpcPopupButtonEvent::EventAction() {
  if (!m_Data) return;
  // The row's Shortcut is an id in the window table, and the command is called by that window's
  // Name_Ref. An unknown id is logged and nothing runs.
  const DBC_Type_UIWindow* window = DBC_Type_UIWindow::GetById(m_Data->Shortcut);
  if (!window) {
    GLog::LogWarning("DBC_Type_UIWindow does not contain Id :{0} {1}", m_Data->Shortcut, "NpcHeadUpPopup");
    return;
  }
  GCommandHandlers::Invoke(window->Name_Ref);
}
