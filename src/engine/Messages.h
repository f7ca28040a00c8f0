#pragma once
// Messages to components by method name.
//
// A component that takes messages derives from `MessageReceiver` as well and
// answers `ReceiveMessage(method, argument)`: it runs its operation of that name
// and returns true, or returns false when it has none. `SendMessage` runs the
// named operation at once on every component of the game object that has it, in
// component order; the argument is any value (a text, a list of values, nothing).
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

}  // namespace engine
