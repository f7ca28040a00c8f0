/*
 * Passes text and colour on to the toolkit label and keeps a copy of the text, so text set before
 * the label is bound is not lost. Awake binds the label and hands it that copy, then Start settles
 * whether the copy or the default id wins.
 */
#include "ui/widgets/GUIKavraFont.h"

#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "masterdata/store/GLocalizeMgr.h"

void GUIKavraFont::SetText(const std::string& text) {
  if (engine::Label* label = m_Label.Get()) label->SetText(text);
  m_LabelText = text;
}

void GUIKavraFont::SetText(Type_UIGameString typeUIString, std::span<const GFormatArg> param) {
  m_typeUIString = typeUIString;
  GLocalizeMgr* loc = GLocalizeMgr::Get();
  // Without a localisation manager the text becomes empty, though the id is already recorded.
  SetText(loc ? loc->FormatByUIString(typeUIString, param) : std::string());
}

std::string GUIKavraFont::GetText() const {
  if (const engine::Label* label = m_Label.Get()) return label->text();
  return m_LabelText;
}

void GUIKavraFont::SetTextColor(const engine::Color& color) {
  if (engine::Label* label = m_Label.Get()) label->SetColor(color);
}

void GUIKavraFont::SetDefaultUIString() {
  if (m_DefaultUIString == Type_UIGameString::None) return;
  SetText(m_DefaultUIString, std::span<const GFormatArg>());
}

void GUIKavraFont::Awake() {
  m_DefaultUIString = m_typeUIString;
  if (m_Label) return;
  m_Label.Reset(gameObject()->GetComponent<engine::Label>());
  if (engine::Label* label = m_Label.Get(); label && !m_LabelText.empty()) label->SetText(m_LabelText);
}

void GUIKavraFont::Start() {
  // An empty stored text counts as none, so the default replaces it.
  if (!m_Label || m_LabelText.empty())
    SetDefaultUIString();
  else
    SetText(m_LabelText);
}
