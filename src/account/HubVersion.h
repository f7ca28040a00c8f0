#pragma once
// The version of the platform feature the account wrapper was made for.

class HubVersion {
 public:
  static constexpr const char* VERSION = "1.1.11";
};
