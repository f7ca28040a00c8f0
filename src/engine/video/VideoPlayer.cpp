/*
 * Loads parse the header at once, but the player's state is filled in only later, by the action
 * that Deliver posts to the engine. Until then m_loadToken marks the pending load, and Unload or a
 * newer load makes the posted action do nothing. Playback needs a prepared clip, and Update moves
 * it on until the end is reached.
 */
#include "engine/video/VideoPlayer.h"

#include <charconv>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Time.h"

namespace engine {

// Writes length only on success and fault only on failure. For example "VIDEO/1 12.5" followed by
// a line break gives 12.5.
bool VideoPlayer::ParseHeader(const std::string& bytes, double& length, std::string& fault) {
  const std::string tag = std::string(kHeaderTag) + " ";
  if (bytes.compare(0, tag.size(), tag) != 0) {
    fault = "not a video clip";
    return false;
  }
  const size_t end = bytes.find('\n');
  const char* first = bytes.data() + tag.size();
  const char* last = bytes.data() + (end == std::string::npos ? bytes.size() : end);
  if (last > first && last[-1] == '\r') --last;
  double value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // The number must fill the rest of the line, so "12.5s" fails on ptr != last. from_chars also
  // accepts "inf" and "nan", which isfinite turns away.
  if (ec != std::errc() || ptr != last || !std::isfinite(value) || value < 0) {
    fault = "bad clip length";
    return false;
  }
  length = value;
  return true;
}

void VideoPlayer::LoadFromResource(const std::string& path, OnPrepared onPrepared, OnError onError) {
  std::shared_ptr<TextAsset> asset = Resources::IsValidPath(path) ? Resources::LoadTextAsset(path) : nullptr;
  if (!asset) {
    Deliver(path, false, 0, "clip not found: " + path, std::move(onPrepared), std::move(onError));
    return;
  }
  LoadFromBytes(path, asset->bytes, std::move(onPrepared), std::move(onError));
}

void VideoPlayer::LoadFromBytes(const std::string& name, const std::string& bytes, OnPrepared onPrepared,
                                OnError onError) {
  double length = 0;
  std::string fault;
  const bool ok = ParseHeader(bytes, length, fault);
  Deliver(name, ok, length, fault, std::move(onPrepared), std::move(onError));
}

void VideoPlayer::Deliver(const std::string& name, bool ok, double length, const std::string& fault,
                          OnPrepared onPrepared, OnError onError) {
  // Must come before the new token is stored, because Unload resets m_loadToken. It also means
  // that a failed load still clears the previous clip.
  Unload();
  auto token = std::make_shared<int>(0);
  m_loadToken = token;
  Engine* eng = Engine::Current();
  if (!eng) return;
  Ref<VideoPlayer> self(this);
  std::weak_ptr<int> weak = token;
  eng->Post([self, weak, name, ok, length, fault, onPrepared = std::move(onPrepared), onError = std::move(onError)] {
    VideoPlayer* p = self.Get();
    // The action holds the token weakly, so it expires once the player lets go of it.
    if (!p || weak.expired() || p->m_loadToken != weak.lock()) return;
    // Cleared before the callbacks, so that a load started inside one keeps its own token.
    p->m_loadToken.reset();
    if (!ok) {
      if (onError) onError(p, fault);
      return;
    }
    p->m_clipName = name;
    p->m_length = length;
    p->m_time = 0;
    p->m_prepared = true;
    if (onPrepared) onPrepared(p);
  });
}

void VideoPlayer::Unload() {
  m_loadToken.reset();
  m_prepared = false;
  m_playing = false;
  m_time = 0;
  m_length = 0;
  m_clipName.clear();
}

void VideoPlayer::SetPlaying(bool playing) {
  if (playing && !m_prepared) return;
  if (playing && m_time >= m_length) m_time = 0;
  m_playing = playing;
}

void VideoPlayer::SetTime(double seconds) {
  if (!m_prepared) return;
  m_time = seconds < 0 ? 0 : (seconds > m_length ? m_length : seconds);
}

void VideoPlayer::Update() {
  if (!m_playing) return;
  m_time += Time::unscaledDeltaTime();
  if (m_time < m_length) return;
  m_time = m_length;
  m_playing = false;
  // Raised after the state is settled, so a handler may call SetPlaying(true) and the clip
  // restarts from 0.
  stopped.Invoke(this);
}

}  // namespace engine
