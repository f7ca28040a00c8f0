/*
 * Runs the chapter title as a timed sequence. onShow() takes the quest, fills picture and captions
 * and starts MainChain(), which starts TitleStep() for the chapter name and later switches on the
 * burn through global shader values. With the default times the chapter number starts at 1.0 s,
 * the name at 1.3 s, the burn at 4.0 s, and the window closes at 5.5 s. The shader values are
 * shared by the whole program, so onClose() has to put them back.
 */
#include "ui/quest/GUIQuest_Chapter.h"

#include "core/GLog.h"
#include "engine/Time.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Quest.h"
#include "presentation/rendering/GGlobalShader.h"
#include "startup/GPrefabTool.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/quest/GUIScreenEffectWindow.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* o = go.Get()) o->SetActive(shown);
}
}  // namespace

void GUIQuest_Chapter::onInitialize() { GUIWndBase::onInitialize(); }

void GUIQuest_Chapter::onShow(const ObjectArray& param) {
  GUIWndBase::onShow(param);
  // The quest is taken and cleared before anything else, so a later show without SetQuest() cannot
  // replay an old chapter.
  const DBC_Quest* quest = m_Quest;
  m_Quest = nullptr;
  if (!quest) {
    GLog::LogWarning("QuestChapter Need questID");
    return;
  }
  // Clears a start time left in the global value before the new title appears.
  GGlobalShader::SetGlobalFloat(kTime, kNoBurn);
  RemoveFx();
  if (GUIFxMgr::IsSafe())
    m_Fx = GUIFxMgr::Get()->AddFx(m_FrontWidget.Get(), "EF_UI_HUD_Quest_Chapter_01", true, false,
                                  GUIFxMgr::eZLayer::eMax);
  if (const DBC_Field* field = DBC_Field::GetById(quest->OpenFieldID))
    GUITextureUtil::SetAdventureBG(m_BG.Get(), field->FieldImage);
  if (GUIKavraFont* chapter = m_Chapter.Get())
    chapter->SetText(Type_UIGameString::Quest_Chapter_ChapterCount, quest->ChapterNumber);
  if (GUIKavraFont* title = m_Title.Get()) title->SetText(quest->ChapterName());
  // Both captions start hidden, so those of an earlier show do not appear ahead of their fades.
  SetShown(m_ChapterObj, false);
  SetShown(m_TitleObj, false);

  // Stops the steps of a previous show first; otherwise two chains would run and the older one
  // would close the window early.
  StopSteps();
  m_Alpha.Begin(gameObject(), m_WindowFadeInTime, 0.0f, 1.0f, {}, 0.0f);
  m_MainCoroutine = StartCoroutine(MainChain());
}

engine::Routine GUIQuest_Chapter::MainChain() {
  co_await engine::WaitForSeconds{m_WindowFadeInTime};
  m_AlphaChapter.Begin(m_ChapterObj.Get(), m_ChapterFadeTime, 0.0f, 1.0f, {}, 0.0f);
  m_SubCoroutine = StartCoroutine(TitleStep());
  co_await engine::WaitForSeconds{m_WindowStayTime};
  // Keyword, start time and pattern are set without a wait in between, so they take effect
  // together. The start time is the current level time, from which the burn is measured.
  GGlobalShader::EnableKeyword(kKeyword);
  GGlobalShader::SetGlobalFloat(kTime, engine::Time::timeSinceLevelLoad());
  // Pictures travel as PNG (kept as text in the sources, packed as PNG).
  std::shared_ptr<engine::Texture> pattern = GPrefabTool::Get()->GetTexture(m_Path, ".png");
  if (pattern)
    GGlobalShader::SetGlobalTexture(kTexture, pattern);
  else
    GLog::LogWarning("TexNULLLLLLLLLLLLLLLLLLLL");
  co_await engine::WaitForSeconds{m_WindowFadeOutTime};
  // Forgets the handle before closing, because onClose() calls StopSteps(), which would otherwise
  // stop the very coroutine that is running this line.
  m_MainCoroutine = {};
  HideTitle();
}

engine::Routine GUIQuest_Chapter::TitleStep() {
  co_await engine::WaitForSeconds{m_TitleWaitFadeTime};
  m_AlphaTitle.Begin(m_TitleObj.Get(), m_TitleFadeTime, 0.0f, 1.0f, {}, 0.0f);
  m_SubCoroutine = {};
}

void GUIQuest_Chapter::onClose() {
  ResetTransition();
  StopSteps();
  RemoveFx();
  GUIWndBase::onClose();
}

// Static and free of instance state, so it can be called without a title window.
void GUIQuest_Chapter::ResetTransition() {
  GGlobalShader::DisableKeyword(kKeyword);
  GGlobalShader::SetGlobalFloat(kTime, kNoBurn);
  GGlobalShader::SetGlobalTexture(kTexture, nullptr);
}

void GUIQuest_Chapter::StopSteps() {
  if (m_MainCoroutine) StopCoroutine(m_MainCoroutine);
  if (m_SubCoroutine) StopCoroutine(m_SubCoroutine);
  m_MainCoroutine = {};
  m_SubCoroutine = {};
}

// When the effect manager is no longer available, the handle is just dropped.
void GUIQuest_Chapter::RemoveFx() {
  if (m_Fx && GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(m_Fx);
  m_Fx.reset();
}

void GUIQuest_Chapter::HideTitle() { CloseWindow(false); }

void GUIQuest_Chapter::CloseFadeOut() {
  GUITextureUtil::FreeIcon(m_BG.Get());
  CloseWindow(false);
}

// Not started by onShow(); it is a separate ending that waits the stay time itself. An effect
// window that reports it is not safe is closed again at once, and the title closes either way.
engine::Routine GUIQuest_Chapter::CallRenderTexture() {
  co_await engine::WaitForSeconds{m_WindowStayTime};
  if (GUIMgr* ui = GUIMgr::Get()) {
    GUIQuesChapterFxWindow* fx = ui->ShowUI<GUIQuesChapterFxWindow>();
    if (fx && !fx->IsSafe()) ui->CloseUI(fx, false);
  }
  RemoveFx();
  CloseWindow(false);
}
