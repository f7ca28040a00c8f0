/*
 * Shows one chat line above a speaker and keeps it in place. ShowText lays out the line, starts
 * the life timer and collects the widgets; SetPos then uses that speaker and widget list on each
 * call to toggle visibility, depth and position.
 */
#include "ui/hud/GUIChatBalloon.h"

#include <cmath>
#include <string>

#include "core/GLog.h"
#include "engine/Transform.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/types/Type_Socket.h"
#include "presentation/camera/GCameraUtil.h"
#include "ui/social/chat/GChatBlock_MessageBuilder.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GUnit.h"

void GUIChatBalloon::ShowText(const std::string& text, GUnit* speaker, bool isDuel) {
  GUIWndBase::onShow({});
  GChatBlock_MessageBuilder* builder = Label.Get();
  const int32_t w = builder ? builder->SetMessage(text, 10, true) : 0;
  // With a text width of 95 and the default margin of 10, the background is 115 wide and the label
  // starts at x = -47, since the half is an integer division.
  if (engine::Sprite* bg = m_BG.Get()) bg->SetWidth(w + 2 * FontOffset);
  if (builder) builder->transform()->SetLocalPosition(engine::Vector3(-(w / 2), 0, 0));
  m_Target.Reset(speaker);
  m_Timer.Start(isDuel ? m_DestroyTimePvp : m_DestroyTime, 0.0f);
  m_arrWidget.clear();
  // Collected after the layout, so that widgets the builder made for this text get their depth
  // too; true includes inactive ones.
  for (engine::Widget* widget : gameObject()->GetComponentsInChildren<engine::Widget>(true))
    m_arrWidget.emplace_back(widget);
}

void GUIChatBalloon::SetPos() {
  GUnit* target = m_Target.Get();
  if (!target) {
    GLog::LogUIWarnning("[ChatBalloon]m_Target is Null");
    return;
  }
  const engine::Vector3 at = target->GetSocketWorldPos(Type_Socket::BalloonPosition);
  // Without the own avatar nobody is near: hidden.
  const bool near =
      GAvatar::IsCreated() && engine::Vector3::Distance(GAvatar::Get()->transform()->position(), at) < kVisibleDistance;
  engine::GameObject* self = gameObject();
  // Switched only on a change. SetPos must still be called while the balloon is hidden, because
  // this line is also what shows it again.
  if (self->activeSelf() != near) self->SetActive(near);
  if (!near) return;
  const engine::Vector3 h = GCameraUtil::GameWorldToHudWorld_DoNotInitZValue(at, engine::Vector3::zero());
  // A greater z gives a lower depth: z = 1.239 gives -123, so farther balloons are drawn behind
  // nearer ones.
  const int depth = -static_cast<int>(std::trunc(h.z * 100.0f));
  for (const auto& widget : m_arrWidget)
    if (engine::Widget* w = widget.Get()) w->SetDepth(depth);
  transform()->SetPosition(at);
}

void GUIChatBalloon::Dispose() {
  if (GChatBlock_MessageBuilder* builder = Label.Get()) builder->Dispose();
}
