/*
 * Takes a single picture from the screen-effect camera, shows it on a texture widget and, for the
 * quest chapter, plays a timed fade on it. onShow gives the camera a pooled texture, adds a
 * listener and renders; OnCameraRendered then reveals the widget, stops the camera and puts a
 * covering sub-window up. The texture stays with the window until the next showing or onClose. The
 * chapter window adds a material value for the start time and a coroutine that closes it after the
 * fade.
 */
#include "ui/quest/GUIScreenEffectWindow.h"

#include "core/GLog.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/render/RenderTexture.h"
#include "engine/widgets/TextureWidget.h"
#include "startup/GPathUtil.h"
#include "ui/framework/render3d/GUI3dRenderToTexturePool.h"
#include "ui/framework/GUIMgr.h"
#include "ui/quest/GUIQuest_Chapter.h"

// The layer, order and flags are set before the base onCreate runs. Order 99 is one less than the
// 100 of GUIScreenEffectWindow in the same layer.
void GUIPostEffectSubWindow::onCreate() {
  m_eZLayer = eZLayer::eTopMost;
  m_shOrder = 99;
  m_bCoverLowerWindows = true;
  m_bUseGameCamera = true;
  GUIWindow::onCreate();
}

void GUIScreenEffectWindow::onCreate() {
  m_eZLayer = eZLayer::eTopMost;
  m_shOrder = 100;
  GUIWindow::onCreate();
}

void GUIScreenEffectWindow::onInitialize() {
  GUIWindow::onInitialize();
  FindTarget();
}

void GUIScreenEffectWindow::FindTarget() {
  // A target found earlier is kept, so the method can be called from both onCreate and
  // onInitialize.
  if (m_TargetTexture.Get()) return;
  for (const auto& inst : m_listPrefabObject)
    if (engine::GameObject* go = inst.Get())
      if (auto* tex = go->GetComponentInChildren<engine::TextureWidget>(true)) {
        m_TargetTexture.Reset(tex);
        return;
      }
}

void GUIScreenEffectWindow::onShow(const ObjectArray& param) {
  GUIWindow::onShow(param);
  GUIMgr* ui = GUIMgr::Get();
  engine::Camera* cam = ui ? ui->GetCam_ScreenEffect() : nullptr;
  if (!cam) {
    GLog::LogWarning("GUIScreenEffectWindow : there is no screen-effect camera");
    return;
  }
  // A listener from an earlier showing is removed and the camera's target cleared before that
  // target's texture goes back to the pool.
  StopCapture();
  if (m_RenderTarget) GUI3dRenderToTexturePool::Get()->FreeItem(m_RenderTarget);
  // The texture has the camera's pixel size, so the picture matches the screen one to one.
  m_RenderTarget = GUI3dRenderToTexturePool::Get()->AllocItem(cam->pixelWidth(), cam->pixelHeight(), 0,
                                                              engine::RenderTextureFormat::Default,
                                                              engine::RenderTextureReadWrite::Default, 1);
  ui->SetScreenEffectRenderTarget(m_RenderTarget);
  cam->gameObject()->SetActive(true);
  cam->SetEnabled(true);
  engine::Ref<GUIScreenEffectWindow> self(this);
  // The listener must be in place before Render below, or the picture would be taken unnoticed. It
  // holds a reference, since the window may go away before the camera has rendered.
  m_Listener = engine::Camera::AddPostRenderListener([self](engine::Camera* rendered) {
    if (GUIScreenEffectWindow* wnd = self.Get()) wnd->OnCameraRendered(rendered);
  });
  if (engine::TextureWidget* tex = m_TargetTexture.Get()) {
    // Hidden until the picture is finished, so the widget does not show a texture without content.
    tex->gameObject()->SetActive(false);
    tex->SetMainTexture(m_RenderTarget);
  }
  cam->Render();
}

void GUIScreenEffectWindow::OnCameraRendered(engine::Camera* cam) {
  GUIMgr* ui = GUIMgr::Get();
  // The listener is told about other cameras too; only the screen-effect camera means the picture
  // is ready.
  if (!ui || cam != ui->GetCam_ScreenEffect()) return;
  if (engine::TextureWidget* tex = m_TargetTexture.Get()) tex->gameObject()->SetActive(true);
  // One picture is enough, so the capture ends before the covering window is shown.
  StopCapture();
  if (GUIPostEffectSubWindow* cover = ui->ShowUI<GUIPostEffectSubWindow>()) AddSubWindow(cover);
}

// Can be called at any time, also twice: a listener of 0 means none. It takes the texture from the
// camera but does not free it, so the widget can go on showing the picture.
void GUIScreenEffectWindow::StopCapture() {
  if (m_Listener) engine::Camera::RemovePostRenderListener(m_Listener);
  m_Listener = 0;
  GUIMgr* ui = GUIMgr::Get();
  if (engine::Camera* cam = ui ? ui->GetCam_ScreenEffect() : nullptr) {
    cam->SetEnabled(false);
    ui->SetScreenEffectRenderTarget(nullptr);
  }
}

void GUIScreenEffectWindow::onClose() {
  // The camera must let go of the texture before it returns to the pool, where it may be handed to
  // another user.
  StopCapture();
  if (m_RenderTarget) GUI3dRenderToTexturePool::Get()->FreeItem(m_RenderTarget);
  m_RenderTarget.reset();
  if (engine::TextureWidget* tex = m_TargetTexture.Get()) tex->SetMainTexture(nullptr);
  GUIWindow::onClose();
}

void GUIQuesChapterFxWindow::onCreate() {
  // The prefab path must be set before the base onCreate, and the target is looked for only after
  // it.
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplateName)};
  GUIScreenEffectWindow::onCreate();
  m_IsSafe = true;
  FindTarget();
  engine::TextureWidget* tex = m_TargetTexture.Get();
  engine::Material* material = tex ? tex->material.get() : nullptr;
  if (!material) {
    GLog::LogWarning("GUIQuesChapterFxWindow : Target Texture or Material is Empty. Have to assigned");
    // Without a material there is nothing to fade; the flag keeps onShow from using the missing
    // pointer.
    m_IsSafe = false;
    return;
  }
  material->EnableKeyword(GUIQuest_Chapter::kKeyword);
  // Holds the effect at its resting value until onShow writes the real start time.
  material->SetFloat(GUIQuest_Chapter::kTime, GUIQuest_Chapter::kNoBurn);
}

void GUIQuesChapterFxWindow::onInitialize() {
  GUIScreenEffectWindow::onInitialize();
  if (!m_WndBase.Get()) m_WndBase.Reset(GetChildWnd<GUIQuest_ChapterFx>());
  // The fade time set on the prefab's part replaces this window's own value; without the part that
  // value stays.
  if (const GUIQuest_ChapterFx* part = m_WndBase.Get()) m_FadeTime = part->m_FadeTime;
}

void GUIQuesChapterFxWindow::onShow(const ObjectArray& param) {
  GUIScreenEffectWindow::onShow(param);
  if (!m_IsSafe) return;
  // The material gets the moment of showing as its start time, on the clock that counts from the
  // level load.
  if (engine::TextureWidget* tex = m_TargetTexture.Get())
    tex->material->SetFloat(GUIQuest_Chapter::kTime, engine::Time::timeSinceLevelLoad());
  // Showing again restarts the full wait, so an older one cannot close the window early.
  if (m_Coroutine) StopCoroutine(m_Coroutine);
  m_Coroutine = StartCoroutine(CloseAfterFade());
}

engine::Routine GUIQuesChapterFxWindow::CloseAfterFade() {
  co_await engine::WaitForSeconds{m_FadeTime};
  // Cleared before CloseWindow, so onClose does not try to stop the very coroutine that is calling
  // it.
  m_Coroutine = {};
  CloseWindow(false);
}

void GUIQuesChapterFxWindow::onClose() {
  GUIScreenEffectWindow::onClose();
  // Covers a window closed before the fade has ended; the wait would otherwise close it again
  // later.
  if (m_Coroutine) StopCoroutine(m_Coroutine);
  m_Coroutine = {};
}
