#pragma once
// Messages to components by method name.
//
// A component takes a message when its registered type has a method of that
// name (ComponentRegistry: the argument, when there is one, is handed to the
// method), or when it derives from `MessageReceiver` and answers
// `ReceiveMessage(method, argument)` with true. `SendMessage` runs the named
// operation at once on every component of the game object that has it, in
// component order; `BroadcastMessage` on the object and every object below it
// (inactive ones left out). The argument is any value (a text, a list of
// values, nothing).
// Messages from other threads go through `Engine::Post` first (see
// android/AndroidJava.h for the text messages of Android plugins).

#include <any>
#include <string_view>

namespace engine {

class GameObject;

class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  virtual bool ReceiveMessage(std::string_view method, const std::any& argument) = 0;
};

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// True when at least one component took the message. With RequireReceiver a
// message nobody takes is reported on the console as an error.
bool SendMessage(GameObject* target, std::string_view method, const std::any& argument = {},
                 SendMessageOptions options = SendMessageOptions::RequireReceiver);
bool BroadcastMessage(GameObject* target, std::string_view method, const std::any& argument = {},
                      SendMessageOptions options = SendMessageOptions::RequireReceiver);

}  // namespace engine
