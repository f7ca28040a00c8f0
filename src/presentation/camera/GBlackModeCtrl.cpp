/*
 * Start and End merely set up a fade from the current colour to a target; Update, called each
 * frame, advances it and publishes the alpha. m_IsFade tells Update whether there is work, while
 * m_IsStart records the last request.
 */
#include "presentation/camera/GBlackModeCtrl.h"

#include "engine/Time.h"
#include "engine/render/Shader.h"

void GBlackModeCtrl::Clear() {
  m_IsStart = false;
  m_IsFade = false;
  m_CurrentTime = 0;
}

void GBlackModeCtrl::Reset() {
  Clear();
  engine::Shader::SetGlobalFloat(kShaderValue, 1.0f);
}

void GBlackModeCtrl::Start(float fadeTime, const engine::Color& color) {
  m_CurrentTime = 0;
  m_FadeTime = fadeTime;
  m_ColorFrome = m_CurrentColor;
  m_ColorTo = color;
  m_IsStart = true;
  m_IsFade = true;
}

void GBlackModeCtrl::End() {
  m_CurrentTime = 0;
  m_ColorFrome = m_CurrentColor;
  m_ColorTo = engine::Color::white();
  m_IsStart = false;
  m_IsFade = true;
}

void GBlackModeCtrl::Update() {
  if (!m_IsFade) return;
  m_CurrentTime += engine::Time::deltaTime();
  if (m_CurrentTime < m_FadeTime) {
    m_CurrentColor = engine::Color::Lerp(m_ColorFrome, m_ColorTo, m_CurrentTime / m_FadeTime);
  } else {
    // A fade time of zero lands here on the first update, before any division by it.
    m_CurrentColor = m_ColorTo;
    m_IsFade = false;
  }
  engine::Shader::SetGlobalFloat(kShaderValue, m_CurrentColor.a);
}
