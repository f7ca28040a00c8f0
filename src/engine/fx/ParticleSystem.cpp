/*
 * Tracks a system by two clocks: m_time while it emits, and m_particlesLeft, the countdown to the
 * last particle's death, once emission has ended. The control methods apply their change through
 * ForTree, to this system alone or to those of its object's tree, and Advance moves whichever
 * clock is in use.
 */
#include "engine/fx/ParticleSystem.h"

#include <cmath>

#include "engine/ActiveList.h"
#include "engine/GameObject.h"

namespace engine {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  if (GameObject* go = gameObject())
    for (ParticleSystem* p : go->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    // A paused system resumes where it was; any other, even one still emitting, starts over.
    if (!p.m_paused) {
      p.m_time = 0;
      p.m_particlesLeft = 0;
    }
    p.m_paused = false;
    p.m_emitting = true;
    p.m_started = true;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForTree(withChildren, [behavior](ParticleSystem& p) {
    // Only a system that still emits starts the countdown, so a second Stop does not renew it:
    // with a lifetime of 5, stopping again 2 seconds later leaves 3.
    if (p.m_emitting) p.m_particlesLeft = p.startLifetime;
    p.m_emitting = false;
    p.m_paused = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.m_particlesLeft = 0;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    if (p.m_emitting || p.HasParticles()) p.m_paused = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) { p.m_particlesLeft = 0; });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (m_emitting || HasParticles()) return true;
  if (!withChildren || !gameObject()) return false;
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
    if (p != this && (p->m_emitting || p->HasParticles())) return true;
  return false;
}

void ParticleSystem::Advance(float dt) {
  if (m_paused) return;
  dt *= simulationSpeed;
  if (m_emitting) {
    m_time += dt;
    if (!loop && m_time >= duration) {
      // Emission ends; the last particles were emitted at the end of the duration.
      m_emitting = false;
      // Takes the overshoot off the lifetime: duration 5, lifetime 2 and a step to 5.5 leave 1.5
      // seconds. m_time is cut back only afterwards because this line needs the excess.
      m_particlesLeft = std::max(0.0f, startLifetime - (m_time - duration));
      m_time = duration;
    } else if (loop && duration > 0 && m_time >= duration) {
      m_time = std::fmod(m_time, duration);
    }
    return;
  }
  if (m_particlesLeft > 0) m_particlesLeft = std::max(0.0f, m_particlesLeft - dt);
}

void ParticleSystem::OnEnable() {
  ActiveList<ParticleSystem>::Current().Add(this);
  // A system already started by an explicit Play is not restarted here. Children are left out, as
  // each handles its own enabling.
  if (playOnAwake && !m_started) Play(false);
}

void ParticleSystem::OnDisable() {
  ActiveList<ParticleSystem>::Current().Remove(this);
  // An inactive system starts again when it is enabled next, as a pooled effect does.
  m_emitting = false;
  m_paused = false;
  m_particlesLeft = 0;
  m_started = false;
}

}  // namespace engine
