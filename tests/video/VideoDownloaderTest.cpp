/*
 * Tests the movie download check at three levels: the component as it starts, the blocking list
 * fetch against scripted HTTP, and the whole check against a TLS server on loopback. In the last
 * group a test serves files and prepares the data folder, then runCheck() fetches the list and
 * steps frames until the static VideoState holds a result. The tests compare that state with the
 * files on disk, the names the server was asked for, the log and the status text. The server
 * answers on other threads, so the served files and the request record are shared under a mutex.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/BlockingClient.h"
#include "platform/net/CurlBlockingTransport.h"
#include "platform/net/CurlWebTransport.h"
#include "platform/net/WebRequestService.h"
#include "platform/storage/Folders.h"
#include "platform/testing/net/ScriptedHttp.h"
#include "platform/testing/storage/FakeFreeSpace.h"
#include "platform/testing/storage/StorageTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "src/shell/config/ProductConfig.h"
#include "src/video/GenericDownloadList.h"
#include "src/video/VideoDownloader.h"
#include "src/visual/ScalingBar.h"
#include "tests/platform/net/LoopbackServer.h"

namespace video {
namespace {

namespace fs = std::filesystem;
using platform::LogType;
using State = VideoDownloader::State;

// The two status texts are compared in full, with the percentage on a second line after "\r\n" for
// the download text. Any change to the displayed wording has to be made here too.
const std::string CHECKING = "Se verific\u0103 fi\u0219ierele...";
const std::string DOWNLOADING = "Se descarc\u0103 anima\u021biile...";

// A missing file reads as an empty string, so comparing with non-empty content also proves that
// the file exists.
std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DownloaderTest : public platform::testing::StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    auto& configObject = object("CONFIG_DEBUG");
    config = &configObject.addComponent<shell::ProductConfig>();
    auto& canvas = object("Canvas");
    canvas.addComponent<platform::Canvas>();
    status = &object("Status", &canvas).addComponent<platform::Text>();
    bar = &object("Bar").addComponent<VyrUtils::Visual::ScalingBar>();
    auto& o = object("Downloader");
    list = &o.addComponent<GenericDownloadList>();
    downloader = &o.addComponent<VideoDownloader>();
    // The component doesn't look these up in the fixture; the list reader, text and bar have to be
    // assigned before a check runs.
    downloader->list = list;
    downloader->statusText = status;
    downloader->bar = bar;
  }

  fs::path data() const { return platform::storage::Folders::persistentDataPath(); }
  // The content is filler because the check goes by size: 1000 times 'x' is accepted as the listed
  // "a.mp4" of 1000 bytes.
  void put(const std::string& name, size_t size) {
    std::ofstream(data() / name, std::ios::binary) << std::string(size, 'x');
  }

  shell::ProductConfig* config = nullptr;
  platform::Text* status = nullptr;
  VyrUtils::Visual::ScalingBar* bar = nullptr;
  GenericDownloadList* list = nullptr;
  VideoDownloader* downloader = nullptr;
};

TEST_F(DownloaderTest, StartingRefusesAndLeavesTheStateUnchecked) {
  // No frame has been stepped by this test yet, so the refusal comes while SetUp() adds the
  // component. The engine logs it and set-up goes on, which is why the other tests can still call
  // FetchList() on the same component.
  EXPECT_TRUE(logged(LogType::EXCEPTION, "Video download has been deprecated!"));
  // The state is static and belongs to no single component. runCheck() loops while it has this
  // value, so a check has to begin from it.
  EXPECT_EQ(VideoDownloader::VideoState, State::CEHCK_NOT_RUN);
  step(30);
  EXPECT_EQ(VideoDownloader::VideoState, State::CEHCK_NOT_RUN);
  EXPECT_FALSE(downloader->listFetched);
  EXPECT_EQ(status->text(), "");
}

// The list address is fetched with one blocking GET of 4 s at most; only a status from 200 to 298
// gives its body.
TEST_F(DownloaderTest, GetHtmlFromUrlGivesTheBodyOnlyForSuccessWithinFourSeconds) {
  auto http = platform::testing::ScriptedHttp::install(engine());
  struct Case {
    long status;
    double delay;
    std::string expected;
  };
  // The pairs sit on both sides of the limits: 298 is accepted and 299 is not, a delay of 3.9 s is
  // accepted and one of 4.1 s is not.
  const std::vector<Case> cases = {{200, 0, "body"}, {298, 0, "body"},   {299, 0, ""},  {404, 0, ""},
                                   {500, 0, ""},     {200, 3.9, "body"}, {200, 4.1, ""}};
  for (const auto& c : cases) {
    platform::testing::ScriptedResponse r;
    r.status = c.status;
    r.body = "body";
    r.delay = c.delay;
    http->respond("https://videos.test/list.json", r);
    EXPECT_EQ(VideoDownloader::GetHtmlFromUrl("https://videos.test/list.json"), c.expected)
        << c.status << " " << c.delay;
  }
  // An address without a scripted answer gives an empty string as well, so a caller can't tell a
  // failed fetch from an empty body.
  EXPECT_EQ(VideoDownloader::GetHtmlFromUrl("https://nowhere.test/list.json"), "");
  ASSERT_FALSE(http->sent().empty());
  EXPECT_EQ(http->sent()[0].timeoutSeconds, 4);
}

// The machinery against a server on loopback: a list and its movies under /videos/.
class LoopbackDownloaderTest : public DownloaderTest {
 protected:
  void SetUp() override {
    DownloaderTest::SetUp();
    // The server's own certificate is written out as the trust file, and both the frame-driven and
    // the blocking transport get it. Without it, their HTTPS connections to this server would fail
    // verification.
    certificate.writePem(tempDir() / "trust.pem");
    const platform::net::CurlSettings trust{(tempDir() / "trust.pem").string()};
    transport = std::make_shared<platform::net::CurlWebTransport>(trust);
    engine().service<platform::net::WebRequestService>().setTransport(transport);
    platform::net::BlockingClient::setTransport(std::make_shared<platform::net::CurlBlockingTransport>(trust));
    server = std::make_unique<nettest::LoopbackServer>(nettest::makeTlsServer(certificate));
    server->http().Get(R"(/videos/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      const std::string name = req.matches[1];
      // Noted before the lookup, so names that end in 404 or another error status are part of
      // requests() too.
      requested.push_back(name);
      auto it = files.find(name);
      if (it == files.end()) {
        res.status = 404;
        return;
      }
      if (it->second.status != 200) {
        res.status = it->second.status;
        return;
      }
      res.set_content(it->second.body, "application/octet-stream");
    });
    server->start();
    // The base address ends in a slash, so the list name can be appended directly to give
    // ".../videos/list.json".
    config->DOWNLOAD_URL_BASE = server->url("/videos/", "https");
  }
  void TearDown() override {
    // The service lets go of the transport before the fixture drops its own pointer, and both
    // happen before the server stops.
    engine().service<platform::net::WebRequestService>().setTransport(nullptr);
    transport.reset();
    // The handler reaches `mutex`, `files` and `requested` through `this`. They're declared after
    // `server` and would be destroyed before it, so the server has to end here while they still
    // exist.
    server.reset();
    DownloaderTest::TearDown();
  }

  // Serving the same name again replaces the earlier answer. A status other than 200 is sent
  // without the body.
  void serve(const std::string& name, std::string body, int status = 200) {
    std::lock_guard lock(mutex);
    files[name] = {std::move(body), status};
  }
  // Returns a copy made under the lock, so tests can compare it while the server threads keep
  // running.
  std::vector<std::string> requests() {
    std::lock_guard lock(mutex);
    return requested;
  }

  // Fetches the list and steps frames until the check has a result, writing down every status
  // line shown on the way.
  void runCheck() {
    downloader->FetchList();
    // The transfers are real, so this limit uses the wall clock and not engine time. When it runs
    // out the loop just ends, and the test's own check of the state reports the problem.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (VideoDownloader::VideoState == State::CEHCK_NOT_RUN && std::chrono::steady_clock::now() < deadline) {
      // Waits up to 10 ms for network activity so that the loop doesn't spin, then lets a frame
      // handle what has arrived.
      transport->waitForActivity(std::chrono::milliseconds(10));
      step();
      // Stores a line only when it differs from the last one, so frames without a change add
      // nothing.
      if (shown.empty() || shown.back() != status->text()) shown.push_back(status->text());
    }
    // Further frames let work that follows the result settle before the test looks at it. Status
    // changes in this stretch are not added to `shown`.
    step(40);
  }

  struct Served {
    std::string body;
    int status = 200;
  };
  // The tests connect by IP address, so the certificate names that address as an alternative name
  // for the host check to succeed.
  nettest::Certificate certificate = nettest::makeCertificate("127.0.0.1", "IP:127.0.0.1");
  std::shared_ptr<platform::net::CurlWebTransport> transport;
  std::unique_ptr<nettest::LoopbackServer> server;
  std::mutex mutex;
  std::map<std::string, Served> files;
  std::vector<std::string> requested;
  std::vector<std::string> shown;
};

// One size is given as a string to cover both forms that the list reader accepts. The three sizes
// add up to 4000 bytes.
const char* THREE_FILES = R"({"file0": {"name": "a.mp4", "size": 1000}, "file1": {"name": "b.mp4", "size": "1000"},
  "file2": {"name": "c.mp4", "size": 2000}})";

TEST_F(LoopbackDownloaderTest, MissingAndWrongSizedFilesAreFetchedInOrderThenVerified) {
  serve("list.json", THREE_FILES);
  serve("b.mp4", std::string(1000, 'b'));
  serve("c.mp4", std::string(2000, 'c'));
  put("a.mp4", 1000);
  put("c.mp4", 5);
  runCheck();

  EXPECT_EQ(VideoDownloader::VideoState, State::FILES_VERIFIED);
  // "a.mp4" already has its 1000 bytes and isn't requested. "b.mp4" is missing and "c.mp4" has 5
  // bytes where 2000 are listed, so both are fetched, in list order.
  EXPECT_EQ(requests(), (std::vector<std::string>{"list.json", "b.mp4", "c.mp4"}));
  EXPECT_EQ(slurp(data() / "list.json"), THREE_FILES);
  EXPECT_EQ(slurp(data() / "b.mp4"), std::string(1000, 'b'));
  EXPECT_EQ(slurp(data() / "c.mp4"), std::string(2000, 'c'));
  EXPECT_TRUE(logged(LogType::LOG, "Fetching list from " + server->url("/videos/list.json", "https")));
  EXPECT_TRUE(logged(LogType::LOG, "Starting to verify using downloaded list"));
  EXPECT_TRUE(logged(LogType::LOG, "Finished download for:b.mp4"));
  EXPECT_TRUE(logged(LogType::LOG, "Finished download for:c.mp4"));
  EXPECT_TRUE(logged(LogType::LOG, "Verified files"));
  EXPECT_FALSE(downloader->downloading);

  // The percentage of the 3000 bytes (1000 done once b is in) from the frame the check started
  // the downloads, then the check again.
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.front(), DOWNLOADING + "\r\n0%");
  EXPECT_EQ(shown.back(), CHECKING);
  int last = -1;
  bool sawThird = false;
  // The last entry is the checking text, already compared above, so the loop stops before it. The
  // others must begin with the download text, end in '%' and not go down.
  for (size_t i = 0; i + 1 < shown.size(); ++i) {
    const std::string prefix = DOWNLOADING + "\r\n";
    ASSERT_EQ(shown[i].rfind(prefix, 0), 0u) << shown[i];
    ASSERT_EQ(shown[i].back(), '%') << shown[i];
    int percent = std::stoi(shown[i].substr(prefix.size()));
    EXPECT_GE(percent, last);
    last = percent;
    // With "b.mp4" complete, 1000 of 3000 bytes are done, which is shown as 33.
    sawThird = sawThird || percent == 33;
  }
  EXPECT_TRUE(sawThird) << "b.mp4 done, c.mp4 on its way";
  EXPECT_EQ(last, 100);
  EXPECT_FLOAT_EQ(bar->precentage(), 100);
}

TEST_F(LoopbackDownloaderTest, WithoutAListFromTheServerTheSavedOneIsUsed) {
  // Nothing is served under "list.json", so the server answers 404 and the check falls back to
  // this saved copy. Its one file has the listed 10 bytes, so no download follows.
  std::ofstream(data() / "list.json") << R"({"file0": {"name": "a.mp4", "size": 10}})";
  put("a.mp4", 10);
  runCheck();
  EXPECT_EQ(VideoDownloader::VideoState, State::FILES_VERIFIED);
  EXPECT_TRUE(logged(LogType::LOG, "List is "));
  EXPECT_TRUE(logged(LogType::LOG, "Starting to verify using saved list"));
  EXPECT_EQ(requests(), std::vector<std::string>{"list.json"});
}

TEST_F(LoopbackDownloaderTest, WithoutAnyListNothingCanBeVerified) {
  runCheck();
  EXPECT_EQ(VideoDownloader::VideoState, State::COULD_NOT_VERIFY);
  EXPECT_TRUE(logged(LogType::LOG, "Could not fetch remote list and local list doesn't exist"));
  // A failed fetch must not leave a list file behind, since a later check would take it for a
  // saved list.
  EXPECT_FALSE(fs::exists(data() / "list.json"));
}

TEST_F(LoopbackDownloaderTest, TooLittleFreeSpaceFetchesNothing) {
  serve("list.json", THREE_FILES);
  put("a.mp4", 1000);
  platform::testing::FakeFreeSpace::set(2000);  // 3000 to fetch
  runCheck();
  EXPECT_EQ(VideoDownloader::VideoState, State::NO_SPACE);
  EXPECT_TRUE(logged(LogType::LOG, "Not enough space to download!"));
  EXPECT_EQ(requests(), std::vector<std::string>{"list.json"});
  // Only the files still to be fetched count: 1000 + 2000 bytes, without the 1000 of "a.mp4". The
  // amount and the names are worked out before the space check stops the run.
  EXPECT_EQ(downloader->totalToDownload, 3000);
  EXPECT_EQ(downloader->filesToDownload, (std::vector<std::string>{"b.mp4", "c.mp4"}));
  EXPECT_EQ(status->text(), CHECKING);
}

TEST_F(LoopbackDownloaderTest, AFailedDownloadEndsInError) {
  serve("list.json", THREE_FILES);
  serve("a.mp4", std::string(1000, 'a'));
  serve("b.mp4", "", 500);
  serve("c.mp4", std::string(2000, 'c'));
  runCheck();
  EXPECT_EQ(VideoDownloader::VideoState, State::ERROR);
  EXPECT_TRUE(logged(LogType::LOG, "Error during download, skipping."));
  // The failure of "b.mp4" ends the run, so "c.mp4" isn't requested although it could be served.
  // The finished "a.mp4" stays on disk.
  EXPECT_EQ(requests(), (std::vector<std::string>{"list.json", "a.mp4", "b.mp4"}));
  EXPECT_EQ(slurp(data() / "a.mp4"), std::string(1000, 'a'));
  EXPECT_FALSE(fs::exists(data() / "b.mp4"));
  EXPECT_FALSE(fs::exists(data() / "c.mp4"));
}

TEST_F(LoopbackDownloaderTest, NamesThatLeaveTheDataFolderAreRefusedAndTheOthersFetched) {
  const fs::path outside = tempDir() / "outside";
  fs::create_directories(outside);
  const std::string absolute = (outside / "y.mp4").string();
  // In this raw string the doubled backslash is a JSON escape, so the parsed name holds a single
  // one and equals the C++ literal "w\\v.mp4" used below.
  const std::string json = R"({"file0": {"name": "../x.mp4", "size": 3}, "file1": {"name": ")" + absolute +
                           R"(", "size": 3}, "file2": {"name": "a.mp4", "size": 3},
      "file3": {"name": "sub/z.mp4", "size": 3}, "file4": {"name": "..", "size": 3},
      "file5": {"name": "", "size": 3}, "file6": {"name": "w\\v.mp4", "size": 3}})";
  serve("list.json", json);
  serve("a.mp4", "aaa");
  // The server would answer these names, and "bad" has the listed size of 3 bytes. A wrongly
  // accepted entry would therefore be downloaded and leave a trace, not just end in 404.
  for (const char* name : {"../x.mp4", "x.mp4", "sub/z.mp4", "z.mp4", "w\\v.mp4"}) serve(name, "bad");
  // Counting the entries of the parent folder before and after also catches a file written there
  // under an unforeseen name.
  const auto before = std::distance(fs::directory_iterator(data().parent_path()), fs::directory_iterator());
  runCheck();

  // Refused entries don't count as failures: the one usable file is fetched and the check still
  // ends as verified.
  EXPECT_EQ(VideoDownloader::VideoState, State::FILES_VERIFIED);
  EXPECT_EQ(requests(), (std::vector<std::string>{"list.json", "a.mp4"}));
  EXPECT_EQ(slurp(data() / "a.mp4"), "aaa");
  EXPECT_FALSE(fs::exists(absolute));
  EXPECT_FALSE(fs::exists(data().parent_path() / "x.mp4"));
  EXPECT_EQ(std::distance(fs::directory_iterator(data().parent_path()), fs::directory_iterator()), before);
  for (const std::string& name :
       {std::string("../x.mp4"), absolute, std::string("sub/z.mp4"), std::string(".."), std::string("w\\v.mp4")})
    EXPECT_TRUE(logged(LogType::ERROR, "\"" + name + "\": not a plain file name")) << name;
  EXPECT_TRUE(logged(LogType::ERROR, "file5 \"\": not a plain file name"));
  // An iterator over an empty folder equals the end iterator, so this shows that nothing was
  // written there.
  EXPECT_EQ(fs::directory_iterator(outside), fs::directory_iterator());
}

}  // namespace
}  // namespace video
