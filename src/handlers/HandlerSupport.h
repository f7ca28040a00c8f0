#pragma once
// What the item, social and shop handlers share: the common message boxes and
// short notices they show, the interface sounds they play, the local player's
// values they write, the one shape of their analytics events, and the handing
// of a record with its return code to a manager.

#include <cstdint>
#include <string>
#include <string_view>

#include "masterdata/types/Type_UIGameString.h"
#include "net/KavraResponse.h"

namespace handlers {

// An OK box with a literal title and text.
void ShowOkBox(const std::string& title, const std::string& text);
// The text of an interface string.
std::string UIText(Type_UIGameString id);
// A short system notice of the text for `seconds`.
void Notice(const std::string& text, float seconds = 2.0f);
// The interface sound of that name, once, at the template's own volume.
void PlayUISound(const std::string& name);
// A value of the avatar's player data, set as a server update would set it
// (its change subscribers run); nothing while there is no avatar.
void SetAvatarValue(std::string_view property, int64_t value);
// The avatar's gold, and the gold set on the avatar (the account store's
// while there is no avatar).
int64_t AvatarGold();
void SetGold(int64_t gold);
// Tells what the player did (GameEvent::PlayerActed): its category, name and
// action, the details in order and a number (-1 for none).
void TrackEvent(const std::string& category, const std::string& name, const std::string& action,
                std::vector<std::string> details = {}, int32_t number = -1);

// The message's record (none when its body is empty) and its return code
// handed to a manager's receive operation; the manager's answer is the handler's.
template <class Record, class Manager>
bool PassOn(const KavraResponse& response, Manager& manager, bool (Manager::*recv)(const Record*, int32_t)) {
  auto data = response.Parsing<Record>();
  return (manager.*recv)(data ? &*data : nullptr, response.ReturnCode);
}

// The same for a singleton manager reached at the call; not handled while
// there is none (the singletons being cleared).
template <class Record, class Manager>
bool PassOnTo(const KavraResponse& response, bool (Manager::*recv)(const Record*, int32_t)) {
  Manager* manager = Manager::Get();
  return manager && PassOn(response, *manager, recv);
}

}  // namespace handlers
