#pragma once
// A list of values of any kind: what the game's interfaces pass as a free-form
// parameter list (window show parameters, interface notifications). An empty
// `std::any` stands for none.

#include <any>
#include <vector>

using ObjectArray = std::vector<std::any>;
