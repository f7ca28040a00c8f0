// The host of state objects changed directly: what a change ends and begins,
// in which order, and what registering, placing and clearing leave behind.

#include "core/GStateHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class eLamp : int32_t { None = 0, Off = 1, On = 2, Blink = 3, Broken = 4 };

using Log = std::vector<std::string>;

class Lamp {
 public:
  Lamp(Log& log, std::string name) : m_log(log), m_name(std::move(name)) {}
  virtual ~Lamp() = default;
  void OnBegin(int brightness) {
    m_log.push_back(m_name + " begin " + std::to_string(brightness));
    if (onBegin) onBegin();
  }
  void OnEnd() { m_log.push_back(m_name + " end"); }
  std::function<void()> onBegin;

 private:
  Log& m_log;
  std::string m_name;
};

// A state the host makes itself (Add<T>), logging to a list of its own.
class OtherLamp : public Lamp {
 public:
  OtherLamp() : Lamp(Spare(), "other") {}
  static Log& Spare() {
    static Log log;
    return log;
  }
};

class GStateHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto [key, name] : {std::pair{eLamp::Off, "off"}, {eLamp::On, "on"}, {eLamp::Blink, "blink"}})
      host.Add(key, std::make_unique<Lamp>(log, name));
  }
  bool Change(eLamp key, int brightness = 0) {
    return host.Change(
        key, [](Lamp& old) { old.OnEnd(); }, [&](Lamp& next) { next.OnBegin(brightness); });
  }

  Log log;
  GStateHost<eLamp, Lamp> host;
};

TEST_F(GStateHostTest, AChangeEndsTheOldStateBeginsTheNewOneAndReentersTheCurrentOne) {
  EXPECT_EQ(host.Current(), nullptr);
  EXPECT_TRUE(Change(eLamp::Off));
  EXPECT_TRUE(Change(eLamp::On, 7));
  EXPECT_TRUE(Change(eLamp::On, 9));
  EXPECT_EQ(log, (Log{"off begin 0", "off end", "on begin 7", "on end", "on begin 9"}));
  EXPECT_EQ(host.CurrentKey(), eLamp::On);
  EXPECT_EQ(host.Current(), host.Get(eLamp::On));
  EXPECT_EQ(host.PreviousKey(), eLamp::On);

  log.clear();
  EXPECT_FALSE(Change(eLamp::Broken));  // nothing registered: nothing is ended or begun
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(host.CurrentKey(), eLamp::On);
  EXPECT_EQ(host.PreviousKey(), eLamp::On);
}

TEST_F(GStateHostTest, AChangeInsideABeginCompletesFirstAndItsStateStaysCurrent) {
  Change(eLamp::Off);
  host.Get(eLamp::On)->onBegin = [this] { Change(eLamp::Blink, 1); };
  log.clear();
  Change(eLamp::On, 5);
  EXPECT_EQ(log, (Log{"off end", "on begin 5", "on end", "blink begin 1"}));
  EXPECT_EQ(host.CurrentKey(), eLamp::Blink);
  EXPECT_EQ(host.PreviousKey(), eLamp::On);
  EXPECT_EQ(host.Previous(), host.Get(eLamp::On));
}

TEST_F(GStateHostTest, TheFirstRegistrationStaysPlacingCallsNothingAndClearingKeepsTheKeys) {
  Lamp* off = host.Get(eLamp::Off);
  EXPECT_EQ(host.Add(eLamp::Off, std::make_unique<Lamp>(log, "second")), off);
  EXPECT_EQ(host.Add(eLamp::Broken, nullptr), nullptr);
  EXPECT_EQ(host.Get(eLamp::Broken), nullptr);
  EXPECT_EQ(host.Add<OtherLamp>(eLamp::Off), nullptr);  // taken by a Lamp that is no OtherLamp

  std::vector<eLamp> keys;
  host.ForEach([&](eLamp key, Lamp&) { keys.push_back(key); });
  EXPECT_EQ(keys, (std::vector<eLamp>{eLamp::Off, eLamp::On, eLamp::Blink}));

  Change(eLamp::On);
  log.clear();
  host.Place(eLamp::Off);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(host.Current(), off);
  EXPECT_EQ(host.PreviousKey(), eLamp::None);
  host.Place(eLamp::Broken);
  EXPECT_EQ(host.Current(), nullptr);
  EXPECT_EQ(host.CurrentKey(), eLamp::Broken);

  // Clearing keeps the keys (a later change records the last one as the
  // previous); resetting sets them to none.
  Change(eLamp::On);
  host.Clear();
  EXPECT_TRUE(host.Empty());
  EXPECT_EQ(host.Current(), nullptr);
  EXPECT_EQ(host.Previous(), nullptr);
  EXPECT_EQ(host.CurrentKey(), eLamp::On);
  EXPECT_EQ(host.PreviousKey(), eLamp::Broken);
  EXPECT_FALSE(Change(eLamp::On));
  host.Reset();
  EXPECT_EQ(host.CurrentKey(), eLamp::None);
  EXPECT_EQ(host.PreviousKey(), eLamp::None);
  OtherLamp* other = host.Add<OtherLamp>(eLamp::Off);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(host.Add<OtherLamp>(eLamp::Off), other);
}

}  // namespace
