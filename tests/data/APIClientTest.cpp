/*
 * Tests the version check from JSON parsing through the verdict to the HTTP request that fetches
 * the answer. VersionCheck keeps its verdict and last response in static state, while completion
 * and the event belong to each check object. APIClient runs requests as engine routines, so a test
 * scripts the response first, starts the request, and then steps or advances the engine until the
 * callback has fired.
 */
#include <gmock/gmock.h>

#include "platform/testing/net/ScriptedHttp.h"
#include "platform/testing/storage/StorageTest.h"
#include "src/data/APIClient.h"
#include "src/data/VersionCheck.h"

using namespace data;
using platform::LogType;

namespace {

class Api : public platform::testing::StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    http = platform::testing::ScriptedHttp::install(engine());
  }
  // Has to build the same address as the client, since scripted responses are registered by URL.
  std::string versionUrl(const std::string& package) { return APIClient::BASE_URL() + "Products/Version/" + package; }
  std::shared_ptr<platform::testing::ScriptedHttp> http;
};

APIResponse<ServerVersion> answer(const std::string& body) { return parseAPIResponse<ServerVersion>(body); }

}  // namespace

TEST_F(Api, VersionsCompareComponentByComponentWithMissingOnesLowest) {
  struct Case {
    const char* app;
    const char* server;
    VersionCheckState verdict;
  };
  // A missing component ranks below zero, so 1.2 is older than 1.2.0. An app that is ahead of the
  // server, as with 2.0 and 1.9, counts as OK.
  for (auto c :
       {Case{"1.4", "1.4.1", VersionCheckState::NEWER_ON_SERVER}, Case{"1.4.1", "1.4.1", VersionCheckState::OK},
        Case{"2.0", "1.9", VersionCheckState::OK}, Case{"1.2", "1.2.0", VersionCheckState::NEWER_ON_SERVER},
        Case{"1.2.3.4", "1.2.3.5", VersionCheckState::NEWER_ON_SERVER}}) {
    VersionCheck check(*Version::parse(c.app));
    // URL and Size are filled in because an answer without them is not valid and would end in an
    // error verdict before any comparison.
    check.VersionRecived(answer(std::string(R"({"Status":0,"Message":"","Data":{"Version":")") + c.server +
                                R"(","URL":"u","Size":5}})"));
    EXPECT_EQ(VersionCheck::State(), c.verdict) << c.app << " vs " << c.server;
    EXPECT_TRUE(check.IsDone());
  }
  // A version has two to four parts, each a number without a minus sign; anything else gives an
  // empty result, not an exception.
  for (const char* bad : {"1", "1.2.3.4.5", "1.-2", "1.x", "", "1..2"}) EXPECT_FALSE(Version::parse(bad)) << bad;
  EXPECT_EQ(Version::parse("1.4.1")->ToString(), "1.4.1");
}

TEST_F(Api, TheConverterReadsWhatTheAnswerHolds) {
  struct Case {
    const char* data;
    bool hasVersion, hasUrl;
    int64_t size;
    bool valid;
  };
  // Validity takes a readable version, a URL and a size; a missing size reads as 0 and fails.
  // "UNKNOWN", an empty text and "one.two" leave the version empty without throwing, and a size
  // given as the text "7" is read as a number.
  for (auto c : {Case{R"({"Version":"1.2","URL":"x","Size":10})", true, true, 10, true},
                 Case{R"({"Version":"1.2","URL":"x"})", true, true, 0, false},
                 Case{R"({"Version":"UNKNOWN","URL":"x","Size":1})", false, true, 1, false},
                 Case{R"({"Version":"","Size":1})", false, false, 1, false},
                 Case{R"({"Version":"one.two","URL":"x","Size":1})", false, true, 1, false},
                 Case{R"({"URL":"x","Size":"7"})", false, true, 7, false}}) {
    ServerVersion v = ServerVersionConverter::Read(nlohmann::ordered_json::parse(c.data));
    EXPECT_EQ(v.Version.has_value(), c.hasVersion) << c.data;
    EXPECT_EQ(v.URL.has_value(), c.hasUrl) << c.data;
    EXPECT_EQ(v.Size, c.size) << c.data;
    EXPECT_EQ(v.IsValid(), c.valid) << c.data;
  }
  // The status may come by name as well as by number. A top-level array or the number 7 is refused
  // with an exception.
  EXPECT_EQ(answer(R"({"Status":"ERROR","Message":"m"})").Status, APIStatus::ERROR);
  EXPECT_THROW(answer("[1,2]"), std::runtime_error);
  EXPECT_THROW(answer(R"({"Status":7})"), std::runtime_error);
}

TEST_F(Api, AnswersThatAreNotUsableGiveAnErrorVerdict) {
  VersionCheck check(*Version::parse("1.0"));
  std::vector<VersionCheckState> seen;
  check.VersionCheckComplete.subscribe([&](VersionCheckState s) { seen.push_back(s); });
  // Stands for no response at all: the check logs an error and makes up a response of its own to
  // carry the message.
  check.VersionRecived(std::nullopt);
  EXPECT_TRUE(logged(LogType::ERROR, "[UPDATE]Unexpected null response from server!"));
  EXPECT_EQ(VersionCheck::LastResponse()->Message, "Unexpected null response from server!");
  check.VersionRecived(answer(R"({"Status":0,"Data":{"Version":"UNKNOWN","URL":"x","Size":3}})"));
  EXPECT_TRUE(VersionCheck::LastResponse()->Data.has_value()) << "the answer is kept";
  // The data alone would be usable, and 9.9 is newer than 1.0, but the status of 1 overrules it.
  check.VersionRecived(answer(R"({"Status":1,"Message":"down","Data":{"Version":"9.9","URL":"x","Size":3}})"));
  EXPECT_EQ(seen, std::vector<VersionCheckState>(3, VersionCheckState::ERROR));
  // An error does not finish the check, unlike the OK and newer-version verdicts.
  EXPECT_FALSE(check.IsDone());
  // Two, not three: the null response was reported as an error instead.
  EXPECT_EQ(messages(LogType::LOG), std::vector<std::string>(2, "[UPDATE]Invalid response from server!"));
}

TEST_F(Api, DoCheckVersionPassesWithoutAskingTheServer) {
  VersionCheck check(*Version::parse("1.0"));
  // Passes at once with a null argument and no request, so the verdict here says nothing about the
  // server.
  check.DoCheckVersion(nullptr);
  EXPECT_EQ(VersionCheck::State(), VersionCheckState::OK);
  EXPECT_TRUE(check.IsDone());
  EXPECT_TRUE(http->sent().empty());
}

TEST_F(Api, AHostedVersionRequestCallsBackOnceWhenTheAnswerIsIn) {
  http->respond(versionUrl("org.workbook"),
                {200, R"({"Status":0,"Message":"ok","Data":{"Version":"1.5","URL":"u","Size":9}})", 0.5});
  std::vector<APIResponse<ServerVersion>> got;
  APIClient::Instance().GetAppVersion(
      "org.workbook", [&](APIResponse<ServerVersion> r) { got.push_back(r); }, 2.5f);
  EXPECT_TRUE(logged(LogType::LOG, "Checking version number for package: org.workbook"));
  // The response is scripted to take 0.5 seconds. After 0.3 nothing may have come; the next 0.5
  // brings the total to 0.8 and the answer is in.
  advance(0.3);
  EXPECT_TRUE(got.empty()) << "the hosted routine waits for the request although its host ignores waits";
  advance(0.5);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Data->Version->ToString(), "1.5");
  ASSERT_EQ(http->sent().size(), 1u);
  // A half goes to the even neighbour, so 2.5 becomes 2; the 3.5 of the failure test below becomes
  // 4.
  EXPECT_EQ(http->sent()[0].timeoutSeconds, 2) << "2.5 rounds to the even neighbour";
  // Extra steps give the temporary host object time to go away and would expose a second callback.
  step(3);
  EXPECT_EQ(platform::SceneObject::find("API_VERSION_CHECK"), nullptr);
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(Api, FailedOrUnreadableAnswersStillCallBackWithAnError) {
  struct Case {
    platform::testing::ScriptedResponse response;
    std::string message;
    size_t errors;
  };
  platform::testing::ScriptedResponse notFound;
  notFound.status = 404;
  notFound.body = "missing";
  platform::testing::ScriptedResponse broken;
  broken.failure = "Could not connect";
  platform::testing::ScriptedResponse garbage;
  garbage.body = "<html>";
  // The last number is how many error lines each kind of failure logs. The empty message for the
  // unreadable body means that its text is not compared.
  for (auto& c :
       {Case{notFound, "HTTP/1.1 404 Not Found", 3}, Case{broken, "Could not connect", 3}, Case{garbage, "", 1}}) {
    // The error count is taken per case, so lines from the previous one have to go.
    clearConsole();
    http->respond(versionUrl("p"), c.response);
    std::vector<APIResponse<ServerVersion>> got;
    auto& host = object("host").addComponent<platform::Component>();
    host.startRoutine(APIClient::SendGetRequestRoutine<ServerVersion>(
        "Products/Version/p", [&](APIResponse<ServerVersion> r) { got.push_back(r); }, 3.5f));
    step(3);
    // A failure must still reach the caller, and exactly once; the check also protects the
    // indexing below.
    ASSERT_EQ(got.size(), 1u) << c.message;
    EXPECT_EQ(got[0].Status, APIStatus::ERROR);
    EXPECT_FALSE(got[0].Data);
    if (!c.message.empty()) {
      EXPECT_EQ(got[0].Message, c.message);
    }
    EXPECT_EQ(messages(LogType::ERROR).size(), c.errors) << c.message;
  }
  EXPECT_EQ(http->sent().back().timeoutSeconds, 4);
}

TEST_F(Api, ACallbackThatThrowsIsStillCalledOnlyOnce) {
  http->respond(versionUrl("p"),
                {200, R"({"Status":0,"Message":"ok","Data":{"Version":"1.5","URL":"u","Size":9}})", 0});
  int calls = 0;
  auto& host = object("host").addComponent<platform::Component>();
  host.startRoutine(APIClient::SendGetRequestRoutine<ServerVersion>(
      "Products/Version/p",
      [&](APIResponse<ServerVersion>) {
        // Counted before the throw, so a second call from an error path inside the routine would
        // make it 2.
        ++calls;
        throw std::runtime_error("caller failed");
      },
      3));
  step(3);
  EXPECT_EQ(calls, 1);
  // The caller's exception ends up in the log and does not escape from the engine step.
  EXPECT_TRUE(logged(LogType::EXCEPTION, "caller failed"));
}
