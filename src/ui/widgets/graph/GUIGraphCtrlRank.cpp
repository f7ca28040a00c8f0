/*
 * Connects a camera to a texture widget through a temporary render texture and keeps three labels
 * over the bar heads. SetTexture creates the link and turns label following on; Update then moves
 * the bars and places the labels. Destroy undoes the link, after which FollowBars returns early
 * for lack of a camera.
 */
#include "ui/widgets/graph/GUIGraphCtrlRank.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"

void GUIGraphCtrlRank::SetTexture(engine::TextureWidget* graphTexture) {
  if (!graphTexture) return;
  // A later call reuses the first texture, at the size of the first widget.
  if (!m_RenderTexture) {
    m_RenderTexture = engine::RenderTexture::GetTemporary(graphTexture->width(), graphTexture->height(), 0);
    if (!m_RenderTexture) return;
    m_RenderTexture->antiAliasing = 8;
    m_RenderTexture->depth = 24;
  }
  if (engine::Camera* camera = m_Camera.Get()) camera->targetTexture = m_RenderTexture;
  graphTexture->SetMainTexture(m_RenderTexture);
  IsGraphEnabled = true;
}

void GUIGraphCtrlRank::SetRankPercentString(int curPercent, int lastWeekPercent) {
  if (GUIKavraFont* now = NowRank.Get()) now->SetText(Type_UIGameString::Ranking_Graph_NowRank, curPercent);
  if (GUIKavraFont* total = TotalUser.Get()) total->SetText(Type_UIGameString::Ranking_Graph_TotalUser);
  if (GUIKavraFont* last = LastWeekRank.Get()) last->SetText(Type_UIGameString::Ranking_Graph_LastWeekRank, lastWeekPercent);
}

// The camera lets go of the texture before it is released. Both references are cleared, so
// OnDestroy may follow an explicit call.
void GUIGraphCtrlRank::Destroy() {
  if (engine::Camera* camera = m_Camera.Get()) camera->targetTexture = nullptr;
  m_Camera.Reset();
  if (m_RenderTexture) engine::RenderTexture::ReleaseTemporary(m_RenderTexture);
  m_RenderTexture = nullptr;
}

void GUIGraphCtrlRank::Update() {
  // Bars move first, so the labels follow this frame's heights.
  GUIGraphCtrl::Update();
  if (IsGraphEnabled) FollowBars();
}

void GUIGraphCtrlRank::FollowBars() {
  engine::Camera* camera = m_Camera.Get();
  engine::GameObject* root = LabelRootTrans.Get();
  if (!camera || !root || !camera->targetTexture) return;
  const float w = static_cast<float>(camera->targetTexture->width);
  const float h = static_cast<float>(camera->targetTexture->height);
  engine::Transform* rt = root->transform();
  const float z = engine::InterfaceCamera::PixelPerfectDepth(*camera, h, rt->localScale().z);
  // Puts the root's origin at the lower left corner, where screen points start. A 400 by 300
  // target gives (-200, -150); a head at pixel (100, 80) with lift 10 then puts its label at (100,
  // 90).
  rt->SetLocalPosition({-w / 2, -h / 2, z});
  auto place = [&](const engine::Ref<GUIKavraFont>& label, const engine::Ref<engine::GameObject>& head, float lift) {
    GUIKavraFont* l = label.Get();
    engine::GameObject* at = head.Get();
    if (!l || !at) return;
    const engine::Vector3 p = camera->WorldToScreenPoint(at->transform()->position());
    l->transform()->SetLocalPosition({p.x, p.y + lift, 0});
  };
  place(NowRank, LeftTop, 10);
  place(TotalUser, MidTop, 20);
  place(LastWeekRank, RightTop, 10);
}
