#pragma once
// The base of the payloads an animation signal hands to its world object. It
// has no fields; the kinds below add theirs. Payloads are copied whole (each
// kind's copy constructor), so a live cue never shares its payload.

#include <memory>

#include <boost/describe/class.hpp>

class GSEvent_Base {
 public:
  virtual ~GSEvent_Base() = default;
  // A new copy of the payload, of its own kind.
  virtual std::shared_ptr<GSEvent_Base> Clone() const { return std::make_shared<GSEvent_Base>(*this); }

  BOOST_DESCRIBE_CLASS(GSEvent_Base, (), (), (), ())
};

// The copy of a payload kind, for the kinds' own Clone.
#define G_SEVENT_CLONE(T) \
  std::shared_ptr<GSEvent_Base> Clone() const override { return std::make_shared<T>(*this); }
