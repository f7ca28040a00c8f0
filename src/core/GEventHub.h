#pragma once
// One channel per event type for the whole process: a part of the game tells
// what happened with GEventHub::Publish(event), and the parts that care
// subscribe at start-up with GEventHub::Subscribe<Event>(listener). Listeners
// run inside Publish, in the order they subscribed; an event nobody listens to
// goes nowhere, and subscribing the same function again changes nothing. The
// event is handed by reference for the length of the call. Main thread only.

#include <algorithm>
#include <vector>

namespace GEventHub {

template <class Event>
using Listener = void (*)(const Event& event);

template <class Event>
std::vector<Listener<Event>>& Listeners() {
  static std::vector<Listener<Event>> listeners;
  return listeners;
}

template <class Event>
void Subscribe(Listener<Event> listener) {
  std::vector<Listener<Event>>& listeners = Listeners<Event>();
  if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
    listeners.push_back(listener);
}

template <class Event>
void Publish(const Event& event) {
  for (Listener<Event> listener : Listeners<Event>()) listener(event);
}

}  // namespace GEventHub
