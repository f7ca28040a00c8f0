/*
 * Fits a message band to its text and times its closing: ShowMsg lays out the band and starts the
 * timer, and Update polls that timer until End closes the window.
 */
#include "ui/widgets/msgbox/GUISystemMessageBox.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenAlpha.h"
#include "ui/widgets/GUIKavraFont.h"

void GUISystemMessageBox::ShowMsg(const std::string& msg, int showTime) { ShowMsg(GSystemMessage{msg, showTime}); }

void GUISystemMessageBox::ShowMsg(const GSystemMessage& message) {
  ResetUI();
  if (BasicBG) BasicBG->SetActive(true);
  gameObject()->SetActive(true);
  float labelHeight = 0;
  if (GUIKavraFont* text = label.Get()) {
    text->SetText(message.Text);
    if (engine::Label* l = text->m_Label.Get()) {
      // Must follow SetText, since the height read next has to be that of the new text.
      l->MakePixelPerfect();
      labelHeight = static_cast<float>(l->height());
    }
  }
  // A label 30 high gives a band of 40 and lines at 19 and -19, as 19.5 is cut to 19.
  if (Sprite_BG) Sprite_BG->SetHeight(static_cast<int>(labelHeight) + 10);
  const float b = static_cast<float>(static_cast<int>((labelHeight + 9) * 0.5f));
  if (Sprite_TopLine) Sprite_TopLine->transform()->SetLocalPosition({0, b, 0});
  if (Sprite_BotLine) Sprite_BotLine->transform()->SetLocalPosition({0, -b, 0});
  if (engine::TweenAlpha* t = tween.Get()) {
    t->duration = static_cast<float>(message.ShowTime);
    t->ResetToBeginning();
    t->SetEnabled(true);
  }
  m_Timer.Start(static_cast<float>(message.ShowTime), 0.0f);
}

void GUISystemMessageBox::ResetUI() {
  if (BasicBG) BasicBG->SetActive(false);
}

void GUISystemMessageBox::End() { CloseWindow(false); }

void GUISystemMessageBox::Update() {
  if (m_Timer.IsStart() && m_Timer.IsFinish()) {
    // Stopped before closing, so that a later Update does not close the window again.
    m_Timer.Stop();
    End();
  }
}
