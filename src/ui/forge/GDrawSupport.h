#pragma once
// Small helpers the draw and shop windows share: interface effects beside a
// widget, the music pause of a reveal, interface sounds, the OK and OK/Cancel
// boxes and interface texts. Each does nothing while its service is missing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "masterdata/types/Type_UIGameString.h"
#include "ui/framework/GUIWindowBase.h"

class GUIFx;
class GUIKavraFont;
enum class Type_Price : int32_t;
namespace engine {
class AudioSource;
class Component;
}  // namespace engine

namespace GDrawSupport {

using eZLayer = GUIWindowBase::eZLayer;

std::shared_ptr<GUIFx> AddFx(engine::Component* widget, const char* name, bool renderBack, bool attach,
                             eZLayer layer);
// Removes every effect of the list and empties it.
void RemoveFx(std::vector<std::shared_ptr<GUIFx>>& list);
void RemoveFx(std::shared_ptr<GUIFx>& fx);
void PauseMusic(bool pause);
engine::AudioSource* PlayUISound(const char* name);
// Stops every sound of the list that still plays and empties it.
void StopSounds(std::vector<engine::Ref<engine::AudioSource>>& sounds);

// Shows or hides an object or a label; sets a label's text (nothing without it).
void Shown(const engine::Ref<engine::GameObject>& go, bool shown);
void Shown(const engine::Ref<GUIKavraFont>& label, bool shown);
void Text(const engine::Ref<GUIKavraFont>& label, const std::string& text);
// The player's balance of a currency (0 without the player data).
int32_t Balance(Type_Price type);

std::string UIText(Type_UIGameString id);
void OkBox(const std::string& title, const std::string& text, std::function<void()> ok = {});
void OkBox(Type_UIGameString title, const std::string& text, std::function<void()> ok = {});
void AskBox(Type_UIGameString title, const std::string& text, std::function<void()> ok,
            std::function<void()> cancel = {});
void AskBox(const std::string& title, const std::string& text, std::function<void()> ok,
            std::function<void()> cancel = {});

}  // namespace GDrawSupport
