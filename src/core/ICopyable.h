#pragma once
// Objects that can take over the state of another object of their kind.

template <class T>
class ICopyable {
 public:
  virtual ~ICopyable() = default;
  virtual void CopyFromAnother(const T& another) = 0;
};
