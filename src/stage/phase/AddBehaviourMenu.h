#pragma once
// The marks the graph editor reads from the behaviour classes of the stage
// phase graph; the game reads none of them. Every step and command class
// carries its path in the editor's add-behaviour menu as
// `static constexpr AddBehaviourMenu kAddBehaviourMenu{"Game/GameStart"}` (and is
// kept out of the engine's own component menu). The other marks are declared
// for the editor and applied to no class.

#include <string_view>

namespace Phase {

struct AddBehaviourMenu {
  constexpr explicit AddBehaviourMenu(std::string_view menuName) : _MenuName(menuName) {}
  constexpr std::string_view menuName() const { return _MenuName; }
  std::string_view _MenuName;
};

struct BuiltInBehaviour {};
struct HideBehaviour {};

struct BehaviourTitle {
  constexpr explicit BehaviourTitle(std::string_view titleName) : _TitleName(titleName) {}
  constexpr std::string_view titleName() const { return _TitleName; }
  std::string_view _TitleName;
};

struct BehaviourHelp {
  constexpr explicit BehaviourHelp(std::string_view url) : _Url(url) {}
  constexpr std::string_view url() const { return _Url; }
  std::string_view _Url;
};

struct FixedImmediateTransition {
  constexpr explicit FixedImmediateTransition(bool immediate) : _Immediate(immediate) {}
  constexpr bool immediate() const { return _Immediate; }
  bool _Immediate;
};

}  // namespace Phase
