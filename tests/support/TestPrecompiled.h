// The precompiled header of the test executables: what nearly every test
// reads (GoogleTest and GoogleMock, the standard containers, the engine
// fixture). Built once, by the test support library, and reused by every test
// executable; a test still includes what it uses itself.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"
