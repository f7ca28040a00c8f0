/*
 * Sets up the account demo screen, adds interface drawing to the engine's late phase, and clicks
 * the queued captions one by one, holding each one it finds pending until its answer is printed.
 */
#include "app/AccountDemo.h"

#include <cstdio>

#include "account/DPASDKDemo.h"
#include "engine/GUI.h"
#include "engine/Engine.h"
#include "engine/GUIEvents.h"
#include "engine/GameObject.h"

AccountDemo::AccountDemo(std::vector<std::string> presses) : m_presses(std::move(presses)) {
  engine::GameObject::Create("DPASDKDemo")->AddComponent<DPASDKDemo>();
  // The interface draws once a frame, after everything has moved.
  if (engine::Engine* eng = engine::Engine::Current())
    eng->AddPhaseWork(engine::FramePhase::LateUpdate, "immediate-mode interface", [] { engine::GUIEvents::Repaint(); },
                      1000);
}

DPASDKDemo* AccountDemo::Screen() const {
  engine::GameObject* go = engine::GameObject::Find("DPASDKDemo");
  return go ? go->GetComponent<DPASDKDemo>() : nullptr;
}

void AccountDemo::AfterFrame() {
  if (++m_frame % kFramesPerPress != 0) return;
  // The earlier press is reported before the next click can change the text: with two captions,
  // the clicks fall in frames 3 and 6 and the prints in frames 6 and 9.
  Finish();
  if (m_next >= m_presses.size()) return;
  const std::string& caption = m_presses[m_next++];
  if (!engine::GUI::ClickControl(caption)) {
    std::printf("demo: [%s] no such button on this page\n", caption.c_str());
    return;
  }
  m_pending = caption;
  m_hasPending = true;
}

void AccountDemo::Finish() {
  if (!m_hasPending) return;
  m_hasPending = false;
  DPASDKDemo* screen = Screen();
  std::printf("demo: [%s] %s\n", m_pending.c_str(), screen ? screen->msg.c_str() : "(no screen)");
}
