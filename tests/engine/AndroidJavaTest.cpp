#include "engine/android/AndroidJava.h"

#include <thread>

#include "engine/GameObject.h"
#include "engine/Messages.h"
#include "engine/TemplateFields.h"
#include "support/EngineTest.h"

namespace {

using engine::AndroidJava;
using engine::AndroidJavaClass;
using engine::AndroidJavaObject;
using engine::JavaArgs;
using engine::JavaResult;

constexpr const char* kCounterClass = "com.example.Counter";

// A Java object of the test: counts, adds, and throws on demand.
class Counter : public engine::JavaObject {
 public:
  explicit Counter(int32_t start) : JavaObject(kCounterClass) {
    SetField("value", start);
    DefineMethod("add", [this](const JavaArgs& args) {
      if (args.size() != 1 || !std::holds_alternative<int32_t>(args[0]))
        return JavaResult::Throw("java.lang.IllegalArgumentException", "add(int)");
      int32_t v = std::get<int32_t>(GetField("value").value) + std::get<int32_t>(args[0]);
      SetField("value", v);
      return JavaResult::Return(v);
    });
    DefineMethod("name", [](const JavaArgs&) { return JavaResult::Return(std::string("counter")); });
  }
};

class AndroidJavaTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AndroidJava::RegisterClass(kCounterClass, [](const JavaArgs& args) {
      int32_t start = args.empty() ? 0 : std::get<int32_t>(args[0]);
      return JavaResult::Return(engine::JavaObjectPtr(std::make_shared<Counter>(start)));
    });
  }
  void TearDown() override {
    AndroidJava::UnregisterClass(kCounterClass);
    EngineTest::TearDown();
  }
};

// Receives the messages "OnText" and records them.
class Inbox : public engine::Behaviour {
 public:
  void OnText(const std::string& text) {
    texts.push_back(text);
    threads.push_back(std::this_thread::get_id());
  }
  std::vector<std::string> texts;
  std::vector<std::thread::id> threads;
};

TEST_F(AndroidJavaTest, ObjectsAreMadeByClassNameAndAnswerCallsAndFieldReads) {
  AndroidJavaObject counter(kCounterClass, {int32_t{40}});
  ASSERT_FALSE(counter.IsNull());
  EXPECT_EQ(counter.Call<int32_t>("add", {int32_t{2}}), 42);
  EXPECT_EQ(counter.Get<int32_t>("value"), 42);
  EXPECT_EQ(counter.Call<std::string>("name"), "counter");
  EXPECT_TRUE(counter.Call("add", {int32_t{1}}));
  EXPECT_EQ(counter.Get<int32_t>("value"), 43);
}

TEST_F(AndroidJavaTest, ThePlayerClassHoldsTheOneCurrentActivity) {
  AndroidJavaClass player(AndroidJava::kPlayerClass);
  auto first = player.GetStatic<AndroidJavaObject>("currentActivity");
  auto second = player.GetStatic<AndroidJavaObject>("currentActivity");
  ASSERT_TRUE(first && second);
  ASSERT_FALSE(first->IsNull());
  EXPECT_EQ(first->GetRawObject(), second->GetRawObject());
  EXPECT_EQ(first->GetRawObject()->className(), AndroidJava::kActivityClass);
}

TEST_F(AndroidJavaTest, StaticFieldsAndMethodsAreReachedThroughTheClass) {
  AndroidJava::SetStaticField(kCounterClass, "LIMIT", int64_t{1} << 40);
  AndroidJava::RegisterStaticMethod(kCounterClass, "twice", [](const JavaArgs& a) {
    return JavaResult::Return(std::get<std::string>(a.at(0)) + std::get<std::string>(a.at(0)));
  });
  AndroidJavaClass cls(kCounterClass);
  EXPECT_EQ(cls.GetStatic<int64_t>("LIMIT"), int64_t{1} << 40);
  EXPECT_EQ(cls.CallStatic<std::string>("twice", {std::string("ab")}), "abab");
}

TEST_F(AndroidJavaTest, BridgeFailuresAreReportedAsJavaExceptionsAndNeverThrow) {
  struct Case {
    const char* what;
    std::function<bool()> attempt;
    const char* exception;
  };
  AndroidJavaObject counter(kCounterClass);
  const Case cases[] = {
      {"unknown class", [] { return !AndroidJavaObject("com.example.Missing").IsNull(); },
       "java.lang.ClassNotFoundException: com.example.Missing"},
      {"unknown method", [&] { return counter.Call("reset"); }, "java.lang.NoSuchMethodError: com.example.Counter.reset"},
      {"arguments that do not fit", [&] { return counter.Call("add", {std::string("x")}); },
       "java.lang.IllegalArgumentException: add(int)"},
      {"unknown field", [&] { return counter.Get<int32_t>("size").has_value(); },
       "java.lang.NoSuchFieldError: com.example.Counter.size"},
      {"a field read as another type", [&] { return counter.Get<std::string>("value").has_value(); },
       "java.lang.ClassCastException: value"},
      {"a call on a null object", [] { return AndroidJavaObject().Call("add"); },
       "java.lang.NullPointerException: add"},
      {"an unknown static field", [] { return AndroidJavaClass(kCounterClass).GetStatic<int32_t>("NONE").has_value(); },
       "java.lang.NoSuchFieldError: com.example.Counter.NONE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_console->Clear();
    EXPECT_FALSE(c.attempt());
    EXPECT_EQ(AndroidJava::LastException(), c.exception);
    EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, std::string("AndroidJavaException: ") + c.exception));
  }
}

TEST_F(AndroidJavaTest, MessagesFromAnyThreadArriveOnTheMainThreadInTheNextFrame) {
  engine::RegisterComponent<Inbox>("Inbox").Method("OnText", &Inbox::OnText);
  auto* go = engine::GameObject::Create("Receiver");
  auto* inbox = go->AddComponent<Inbox>();
  std::thread sender([] { AndroidJava::SendMessage("Receiver", "OnText", "from a worker"); });
  sender.join();
  AndroidJava::SendMessage("Receiver", "OnText", "from main");
  EXPECT_TRUE(inbox->texts.empty());
  Step();
  EXPECT_EQ(inbox->texts, (std::vector<std::string>{"from a worker", "from main"}));
  for (auto id : inbox->threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(AndroidJavaTest, MessagesForAMissingObjectOrMethodAreReportedAndDropped) {
  engine::RegisterComponent<Inbox>("Inbox").Method("OnText", &Inbox::OnText);
  auto* go = engine::GameObject::Create("Receiver");
  auto* inbox = go->AddComponent<Inbox>();
  AndroidJava::SendMessage("Nobody", "OnText", "lost");
  AndroidJava::SendMessage("Receiver", "OnOther", "unknown");
  Step();
  EXPECT_TRUE(inbox->texts.empty());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "object Nobody not found"));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, "SendMessage OnOther has no receiver on 'Receiver'"));
}

}  // namespace
