#pragma once
// Stored data that can be emptied.

class IClearData {
 public:
  virtual ~IClearData() = default;
  virtual void Clear() = 0;
};
