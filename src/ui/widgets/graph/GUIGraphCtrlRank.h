#pragma once
// The ranking graph: its bars drawn by a camera into a render texture shown in
// a texture widget, with three labels that ride on the heads of the left,
// middle and right bars while label following is on.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/widgets/TextureWidget.h"
#include "ui/widgets/graph/GUIGraphCtrl.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIGraphCtrlRank : public GUIGraphCtrl {
 public:
  engine::Ref<engine::Camera> m_Camera;
  engine::Ref<GUIKavraFont> NowRank, TotalUser, LastWeekRank;
  engine::Ref<engine::GameObject> LabelRootTrans;
  engine::Ref<engine::GameObject> LeftTop, MidTop, RightTop;
  BOOST_DESCRIBE_CLASS(GUIGraphCtrlRank, (),
                       (m_Camera, NowRank, TotalUser, LastWeekRank, LabelRootTrans, LeftTop, MidTop, RightTop), (), ())

  std::shared_ptr<engine::RenderTexture> m_RenderTexture;
  bool IsGraphEnabled = false;

  void SetTexture(engine::TextureWidget* graphTexture);
  void SetRankPercentString(int curPercent, int lastWeekPercent);
  void GraphEnable(bool enable) { IsGraphEnabled = enable; }
  // Clears the camera's target, forgets the camera and gives the texture back.
  void Destroy();

  void Update() override;
  void OnDestroy() override { Destroy(); }

 private:
  void FollowBars();
};
