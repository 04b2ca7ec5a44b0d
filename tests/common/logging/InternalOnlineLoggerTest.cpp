/*
 * Follows the online logger from its enable request to the encrypted and signed upload, with
 * scripted answers first and the real curl transport at the end. Uploader::startEnabled has the
 * check answered with "1", starts the logger and returns it once it reports that it is on. Records
 * queued through WriteLog then leave in one batch when time is advanced by a little over a second.
 * For the last three tests a config file points the logger at a server that accepts connections
 * and stays silent, so a request ends by its time limits or by quitting.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "OnlineLoggerFixture.h"
#include "platform/core/StackTrace.h"
#include "platform/core/WallClock.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/HmacSha256.h"
#include "platform/net/CurlWebTransport.h"
#include "platform/net/WebRequestService.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "src/common/logging/OnlineLogger.h"
#include "tests/platform/net/LoopbackServer.h"

using namespace VyrUtils::Common::Logging;
using platform::LogType;
using platform::testing::ScriptedResponse;
using Level = InternalOnlineLogger::LogLevel;
namespace crypto = platform::crypto;

namespace {

constexpr const char* STARTED = "Start online logging";
constexpr const char* DISABLED = "Online logging is disabled";

// 2040-01-01 00:00:00 UTC, past the end of 32-bit seconds.
constexpr std::int64_t AFTER_2038 = 2208988800;

// Turns "%2B" into "+". A "+" in the input stays as it is, and a "%" without two characters after
// it is copied unchanged.
std::string percentDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// Accepts the version 4 form in lower case: the third group starts with 4, the fourth with 8, 9, a
// or b.
bool isUuid(const std::string& text) {
  static const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  return std::regex_match(text, form);
}

class Uploader : public OnlineLoggerTest {
 protected:
  InternalOnlineLogger& startEnabled() {
    // Scripted before the logger starts, because the request goes out by itself soon after.
    http->respond(CHECK_URL, answer("1\n"));
    OnlineLogger::InitializeInternalLogger();
    step(2);
    EXPECT_TRUE(logged(LogType::LOG, STARTED));
    return *InternalOnlineLogger::Instance();
  }
};

struct CheckCase {
  // Becomes the suffix of the test's name, where GoogleTest allows only letters, digits and
  // underscores.
  const char* name;
  ScriptedResponse response;
  bool enabled;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CheckCase; otherwise a failure prints the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class EnableCheck : public Uploader, public ::testing::WithParamInterface<CheckCase> {};

}  // namespace

TEST_F(Uploader, TheSwitchFileKeepsEverythingOff) {
  // The file is empty: its presence alone switches logging off.
  std::ofstream(platform::storage::Folders::configPath() / InternalOnlineLogger::DISABLE_FILE) << "";
  // The answer would switch logging on, so the silence below is due to the file.
  http->respond(CHECK_URL, answer("1"));
  OnlineLogger::InitializeInternalLogger();
  advance(3);
  EXPECT_TRUE(http->sent().empty());
  EXPECT_FALSE(logged(LogType::LOG, STARTED));
  EXPECT_FALSE(logged(LogType::LOG, DISABLED));
  // The host is there all the same, hidden and kept across loads.
  auto* host = InternalOnlineLogger::Host();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->name(), "OnlineLogger");
  EXPECT_TRUE(host->hidden());
}

TEST_P(EnableCheck, OnlyABodyOfOneSwitchesLoggingOn) {
  http->respond(CHECK_URL, GetParam().response);
  OnlineLogger::InitializeInternalLogger();
  advance(1);
  auto gets = sentWith("GET");
  ASSERT_EQ(gets.size(), 1u);
  EXPECT_EQ(gets[0].url, CHECK_URL);
  EXPECT_EQ(logged(LogType::LOG, STARTED), GetParam().enabled);
  EXPECT_EQ(logged(LogType::LOG, DISABLED), !GetParam().enabled);
  // CanSend agrees with the reported state, so a refused check also blocks sending.
  EXPECT_EQ(InternalOnlineLogger::Instance()->CanSend(), GetParam().enabled);
  // No second try.
  advance(3);
  EXPECT_EQ(sentWith("GET").size(), 1u);
}

// Blanks and line ends around the body are ignored, and what remains must be exactly "1": "11"
// fails. The status counts too, since "1" with status 500 leaves logging off.
INSTANTIATE_TEST_SUITE_P(Answers, EnableCheck,
                         ::testing::Values(CheckCase{"OneWithLineEnd", answer("1\n"), true},
                                           CheckCase{"OneInBlanks", answer(" \t1\r\n"), true},
                                           CheckCase{"Zero", answer("0"), false}, CheckCase{"Empty", answer(""), false},
                                           CheckCase{"Eleven", answer("11"), false},
                                           CheckCase{"OneWithErrorStatus", answer("1", 500), false},
                                           CheckCase{"Failure", failure("Could not connect"), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Uploader, AnEmptyQueueSendsNothing) {
  startEnabled();
  advance(5);
  EXPECT_TRUE(sentWith("POST").empty());
  // The one request sent is the enable check.
  EXPECT_EQ(http->sent().size(), 1u);
}

TEST_F(Uploader, QueuedRecordsArePostedOnceEncryptedAndSigned) {
  platform::WallClock::setFake([] { return std::chrono::system_clock::time_point(std::chrono::seconds(AFTER_2038)); },
                               [] {
                                 return platform::LocalTime{2040, 1, 1};
                               });
  auto& uploader = startEnabled();
  InternalOnlineLoggerAccess::WriteLog(uploader, "Saved \"a\"", {"SAVE_FILE", "CRITICAL"}, Level::ERROR, "at A.B");
  InternalOnlineLoggerAccess::WriteLog(uploader, "Loaded", {}, Level::DEBUG, "");
  advance(1.1);

  auto posts = sentWith("POST");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].url, UPLOAD_URL);
  EXPECT_EQ(posts[0].contentType, "text/plain");
  // The body is the escaped Base64 text, a semicolon and the signature in hex. Base64 has no
  // semicolon, so the first one is the separator.
  auto semicolon = posts[0].body.find(';');
  ASSERT_NE(semicolon, std::string::npos);
  std::string escaped = posts[0].body.substr(0, semicolon);
  // These three Base64 characters have a meaning of their own in URL-encoded text and must travel
  // as percent codes.
  EXPECT_EQ(escaped.find_first_of("+/="), std::string::npos) << escaped;
  std::string payload = percentDecode(escaped);
  // The signature covers the Base64 text before escaping, so a receiver has to decode the percent
  // codes first and then compare.
  EXPECT_EQ(posts[0].body.substr(semicolon + 1),
            crypto::hmacSha256Hex(crypto::view(SECRET_TEXT), crypto::view(payload)));

  auto cipher = crypto::base64Decode(payload);
  ASSERT_TRUE(cipher);
  // Undoes the steps in reverse, with percent codes and Base64 already removed. Decryption uses
  // the same key and initialisation vector as the sender.
  auto json = nlohmann::ordered_json::parse(
      crypto::toString(crypto::aes256CbcDecrypt(crypto::view(KEY_TEXT), crypto::view(IV_TEXT), *cipher)));
  ASSERT_EQ(json["logs"].size(), 2u);
  const auto& first = json["logs"][0];
  EXPECT_EQ(first["uuid"], uploader.UUID());
  EXPECT_EQ(first["productID"], "");
  EXPECT_EQ(first["message"], "Saved \"a\"");
  EXPECT_EQ(first["tags"], nlohmann::ordered_json::array({"SAVE_FILE", "CRITICAL"}));
  // Levels travel as numbers: ERROR is 3, and the DEBUG record below has 7.
  EXPECT_EQ(first["level"], 3);
  EXPECT_EQ(first["stackTrace"], "at A.B");
  EXPECT_EQ(first["PID"], static_cast<int>(getpid()));
  EXPECT_EQ(first["timestamp"], AFTER_2038);
  EXPECT_EQ(json["logs"][1]["message"], "Loaded");
  EXPECT_EQ(json["logs"][1]["level"], 7);

  // Taken records are gone, sent or not.
  advance(3);
  EXPECT_EQ(sentWith("POST").size(), 1u);
  // Key, initialisation vector and secret must not show up in the console, where the logger's own
  // messages go.
  for (auto& entry : console())
    for (const char* secret : {KEY_TEXT, IV_TEXT, SECRET_TEXT})
      EXPECT_EQ(entry.message.find(secret), std::string::npos);
}

TEST_F(Uploader, RecordsGetOwnNoncesAndTimestampsPast2038) {
  platform::WallClock::setFake([] { return std::chrono::system_clock::time_point(std::chrono::seconds(AFTER_2038)); },
                               [] {
                                 return platform::LocalTime{2040, 1, 1};
                               });
  auto& uploader = startEnabled();
  // All in the same second: nonces seeded from the clock would all be alike.
  for (int i = 0; i < 50; ++i) InternalOnlineLoggerAccess::WriteLog(uploader, "m", {}, Level::INFO, "");
  // Read before time advances, so the send loop has not taken the records yet.
  auto records = InternalOnlineLoggerAccess::unsent(uploader);
  ASSERT_EQ(records.size(), 50u);
  std::set<std::string> nonces;
  for (auto& r : records) {
    EXPECT_EQ(r.timestamp, AFTER_2038);
    EXPECT_EQ(r.Version(), "1.0.0");
    long long n = std::stoll(r.NOnce);
    EXPECT_TRUE(n >= 0 && n < 2147483647) << r.NOnce;
    // Converting back and forth proves a plain decimal number: "007" would come back as "7" and
    // fail.
    EXPECT_EQ(std::to_string(n), r.NOnce);
    nonces.insert(r.NOnce);
  }
  // A set drops duplicates, so equal sizes mean that the 50 values all differ.
  EXPECT_EQ(nonces.size(), records.size());
}

TEST_F(Uploader, BatchJsonKeepsMemberOrderAndLeavesOutVersion) {
  InternalOnlineLogger::LogData record;
  record.uuid = "u-1";
  record.message = "line\n\"quoted\"";
  record.tags = {"A", "B"};
  record.level = Level::WARNING;
  record.stackTrace = "at X";
  record.PID = 7;
  record.timestamp = AFTER_2038;
  record.NOnce = "42";
  // Compared as text, so that member order, escaping and the lack of spaces count as well. The
  // tags stay a list, and WARNING is written as 4.
  EXPECT_EQ(InternalOnlineLogger::LogDataContainer({record}).toJson(),
            R"({"logs":[{"uuid":"u-1","productID":"","message":"line\n\"quoted\"","tags":["A","B"],"level":4,)"
            R"("stackTrace":"at X","PID":7,"timestamp":2208988800,"NOnce":"42"}]})");
  EXPECT_EQ(InternalOnlineLogger::LogDataContainer({}).toJson(), R"({"logs":[]})");
}

TEST_F(Uploader, QuittingEndsTheSendLoop) {
  auto& uploader = startEnabled();
  engine().notifyQuit();
  advance(1.1);
  // Queued after the loop has had time to see the quit; the three seconds that follow would
  // otherwise be enough to send it.
  InternalOnlineLoggerAccess::WriteLog(uploader, "late", {}, Level::INFO, "");
  advance(3);
  EXPECT_TRUE(sentWith("POST").empty());
}

TEST_F(Uploader, IdentifierComesFromTheSecondFieldOfTheStoredPreference) {
  struct Case {
    std::optional<std::string> stored;
    std::optional<std::string> expected;  // none: a new identifier
  };
  // The text is split at commas and the second field is taken as it stands, so "," gives an empty
  // identifier. Without a comma there is no second field, and a new identifier is made.
  const std::vector<Case> cases = {
      {"3,stored-id,extra", "stored-id"}, {"3,stored-id", "stored-id"}, {",", ""},
      {"no fields", std::nullopt},        {"", std::nullopt},           {std::nullopt, std::nullopt},
  };
  std::set<std::string> fresh;
  for (const auto& c : cases) {
    // Clears what the round before stored, so that the last case really starts without a
    // preference.
    platform::storage::Preferences::deleteAll();
    if (c.stored) platform::storage::Preferences::setString(InternalOnlineLogger::PREFERENCE_KEY, *c.stored);
    auto& uploader = object("Uploader").addComponent<InternalOnlineLogger>();
    if (c.expected) {
      EXPECT_EQ(uploader.UUID(), *c.expected);
    } else {
      EXPECT_TRUE(isUuid(uploader.UUID())) << uploader.UUID();
      fresh.insert(uploader.UUID());
    }
  }
  // Three cases expect a new identifier, and the set would shrink if two were alike.
  EXPECT_EQ(fresh.size(), 3u) << "every new identifier differs";
}

TEST_F(Uploader, FilteredStackTraceDropsLeadingLinesOnlyWhenThereAreMore) {
  platform::StackTrace::setProvider([](int) { return std::string("at A\nat B\nat C\n"); });
  // Asking for 1 drops "at A" and asking for 3 drops the whole trace. Asking for 4, more than
  // there are, returns the trace untouched, as do zero and negative counts.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "at A\nat B\nat C\n"}, {-1, "at A\nat B\nat C\n"}, {1, "at B\nat C\n"}, {3, ""}, {4, "at A\nat B\nat C\n"},
  };
  for (const auto& [lines, expected] : cases)
    EXPECT_EQ(InternalOnlineLoggerAccess::filteredStackTrace(lines), expected) << lines;
  // Lines are counted by their line ends. This text has none, so dropping one line is already too
  // much and it comes back whole.
  platform::StackTrace::setProvider([](int) { return std::string("one line"); });
  EXPECT_EQ(InternalOnlineLoggerAccess::filteredStackTrace(1), "one line");
}

namespace {

// The real libcurl transport against a loopback server that takes connections and never answers.
class SilentLoggingServer : public Uploader {
 protected:
  void SetUp() override {
    Uploader::SetUp();
    useHosts("127.0.0.1:8443", silent.url("").substr(7));
  }
  void TearDown() override {
    engine().service<platform::net::WebRequestService>().setTransport(nullptr);
    Uploader::TearDown();
  }
  // The limits are raw JSON put in after the onlineLogger object, so they must begin with a comma
  // or be empty.
  void useHosts(const std::string& site, const std::string& api, const std::string& limits = "") {
    auto file = tempDir() / "workbook.json";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before loadFrom reads it.
    std::ofstream(file) << R"({"onlineLogger": {"siteHost": ")" << site << R"(", "apiHost": ")" << api << R"("})"
                        << limits << "}";
    platform::config::Config::loadFrom(file);
  }
  void useCurl() {
    // Kept in a member as well, so the tests can ask the transport how many requests are active.
    curl = std::make_shared<platform::net::CurlWebTransport>();
    engine().service<platform::net::WebRequestService>().setTransport(curl);
  }
  // Steps frames as sockets become ready until `done` holds or `limit` of real time has passed.
  bool stepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    // Uses the steady clock, since the limits under test run in real time and a change of the wall
    // clock must not move the deadline.
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      // Waits up to 20 ms for a socket, so the loop neither spins nor oversleeps an answer.
      curl->waitForActivity(std::chrono::milliseconds(20));
      step();
    }
    // Asked once more, so a condition met by the last step counts even when the deadline has
    // passed.
    return done();
  }
  // One second each, well below the six seconds the tests allow for giving up.
  static constexpr const char* SMALL_LIMITS = R"(, "httpLoader": {"connectTimeout": 1, "lowSpeedTime": 1})";

  nettest::SilentServer silent;
  std::shared_ptr<platform::net::CurlWebTransport> curl;
};

}  // namespace

TEST_F(SilentLoggingServer, TheEnableCheckGivesUpWithinTheLoadersLimits) {
  useHosts(silent.url("").substr(7), silent.url("").substr(7), SMALL_LIMITS);
  useCurl();
  OnlineLogger::InitializeInternalLogger();
  // Far below the loader's default limits; without any limit the check would wait for ever.
  EXPECT_TRUE(stepUntil([&] { return logged(LogType::LOG, DISABLED); }, std::chrono::seconds(6)));
}

TEST_F(SilentLoggingServer, TheUploadGivesUpWithinTheLoadersLimits) {
  useHosts("127.0.0.1:8443", silent.url("").substr(7), SMALL_LIMITS);
  auto& uploader = startEnabled();  // the check answered by script
  // Switched after startEnabled, because with curl in place the enable check would go to a real
  // socket and miss its scripted answer.
  useCurl();
  InternalOnlineLoggerAccess::WriteLog(uploader, "record", {"SAVE_FILE"}, Level::INFO, "");
  // First proves that a request was started; a count of zero alone would also hold if nothing had
  // been sent.
  ASSERT_TRUE(stepUntil([&] { return curl->activeCount() == 1; }, std::chrono::seconds(3))) << "the post goes out";
  EXPECT_TRUE(stepUntil([&] { return curl->activeCount() == 0; }, std::chrono::seconds(6))) << "and is given up on";
}

TEST_F(SilentLoggingServer, QuittingDuringTheEnableCheckEndsItAtOnce) {
  // Loaded without the small limits, so the request is still waiting when the quit comes.
  useHosts(silent.url("").substr(7), silent.url("").substr(7));
  useCurl();
  OnlineLogger::InitializeInternalLogger();
  ASSERT_TRUE(stepUntil([&] { return curl->activeCount() == 1; }, std::chrono::seconds(3)));
  // The server must have seen the connection, so that the quit meets a request waiting for its
  // answer and not one still connecting. Waiting zero milliseconds leaves the pacing to stepUntil.
  ASSERT_TRUE(
      stepUntil([&] { return silent.waitForConnection(std::chrono::milliseconds(0)); }, std::chrono::seconds(3)));
  step(2);
  ASSERT_EQ(curl->activeCount(), 1u) << "the check is still waiting for its answer";

  auto before = std::chrono::steady_clock::now();
  engine().notifyQuit();
  auto took = std::chrono::steady_clock::now() - before;
  // No frame is stepped after the quit, so the request must have been dropped inside notifyQuit
  // itself.
  EXPECT_EQ(curl->activeCount(), 0u);
  EXPECT_LT(took, std::chrono::seconds(1));
  std::printf("quit with the enable check in flight took %.3f ms\n",
              std::chrono::duration<double, std::milli>(took).count());
}
