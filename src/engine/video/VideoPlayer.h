#pragma once
// A video player component. Headless: nothing is decoded or drawn; a movie
// is a clip file whose first line is the header
//     VIDEO/1 <duration in seconds>
// (the rest of the file, the picture data, is not read). The player keeps
// what a real one shows: whether a clip is prepared, the play position and the
// play switch, and raises `stopped` once when a playing clip reaches its end.
//
// Loads are asynchronous: the clip is read at once and the outcome is
// delivered in a later frame (the engine's posted actions), to the success
// callback with the player or to the failure callback with the player and the
// fault's text. A load started while another is pending replaces it (the
// older one's callbacks are dropped); Unload drops a pending load too.
// The position advances with the unscaled frame time while playing.

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Delegate.h"

namespace engine {

class VideoPlayer : public Behaviour {
 public:
  using OnPrepared = std::function<void(VideoPlayer* player)>;
  using OnError = std::function<void(VideoPlayer* player, const std::string& fault)>;

  static constexpr const char* kHeaderTag = "VIDEO/1";

  // A built-in resource (path with its extension, under the resource root).
  void LoadFromResource(const std::string& path, OnPrepared onPrepared, OnError onError);
  // The clip's bytes as the caller read them (an asset bundle's text asset).
  void LoadFromBytes(const std::string& name, const std::string& bytes, OnPrepared onPrepared, OnError onError);
  void Unload();

  bool isPrepared() const { return m_prepared; }
  bool isPlaying() const { return m_playing; }
  // Switching on needs a prepared clip; a clip at its end starts again.
  void SetPlaying(bool playing);
  double time() const { return m_time; }
  void SetTime(double seconds);
  double length() const { return m_length; }
  const std::string& clipName() const { return m_clipName; }

  // Reads the header; false with the fault for anything else.
  static bool ParseHeader(const std::string& bytes, double& length, std::string& fault);

  MulticastDelegate<void(VideoPlayer*)> stopped;

  void Update() override;

 private:
  void Deliver(const std::string& name, bool ok, double length, const std::string& fault, OnPrepared onPrepared,
               OnError onError);

  std::shared_ptr<int> m_loadToken;
  std::string m_clipName;
  bool m_prepared = false;
  bool m_playing = false;
  double m_time = 0;
  double m_length = 0;
};

}  // namespace engine
