#pragma once
// Messages to components by method name: the engine's call by name over the
// components of an object.
//
// `SendMessage` runs the named method at once on every component of the game
// object whose registered type (or a registered base) has it, in component
// order, through ComponentRegistry::Call; the argument is any value (a text, a
// list of values, nothing), handed to a method that takes one and left out for
// one that takes none. `BroadcastMessage` does the same for the object and
// every object under it that is active in the hierarchy, depth first. Messages
// from other threads go through `Engine::Post` first (see android/AndroidJava.h
// for the text messages of Android plugins).

#include <any>
#include <string_view>

namespace engine {

class GameObject;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// True when at least one component took the message. With RequireReceiver a
// message nobody takes is reported on the console as an error. A receiver
// whose method takes an argument of another kind is skipped with a warning.
bool SendMessage(GameObject* target, std::string_view method, const std::any& argument = {},
                 SendMessageOptions options = SendMessageOptions::RequireReceiver);
bool BroadcastMessage(GameObject* target, std::string_view method, const std::any& argument = {},
                      SendMessageOptions options = SendMessageOptions::RequireReceiver);

}  // namespace engine
