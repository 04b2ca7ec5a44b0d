/*
 * Checks movie requests as plain data: how one is filed and consumed, what a fresh one holds, and
 * when it calls for a temporary copy. Filed requests share a single static slot, which Create()
 * fills and Consume() empties.
 */
#include <gmock/gmock.h>

#include "platform/testing/EngineTest.h"
#include "src/video/MovieConfig.h"

using namespace video;
using MovieRequests = platform::testing::EngineTest;

// A later Create() replaces the request before it, and Consume() returns null when nothing is
// filed.
TEST_F(MovieRequests, TheLastRequestFiledIsConsumedOnce) {
  EXPECT_FALSE(MovieConfig::Exists());
  EXPECT_EQ(MovieConfig::Consume(), nullptr);
  MovieConfig::Create("a.mp4", "A", std::nullopt, true, false, false, false, false, MovieConfig::MovieType::NORMAL,
                      false);
  // Every flag and the type are the reverse of the first request's, so any value left over from
  // that one would show up below.
  MovieConfig::Create("intro.mp4", "Interface", "Prev", false, true, true, true, true,
                      MovieConfig::MovieType::FORCED_TEMP_FILE, true);
  EXPECT_TRUE(MovieConfig::Exists());
  auto request = MovieConfig::Consume();
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->targetMovie, "intro.mp4");
  EXPECT_EQ(request->targetScene, "Interface");
  EXPECT_EQ(request->prevScene, "Prev");
  EXPECT_FALSE(request->skipable);
  EXPECT_TRUE(request->useLoadingScreen);
  EXPECT_TRUE(request->showControlUI);
  EXPECT_TRUE(request->showRestartAndContinue);
  EXPECT_TRUE(request->useActionListForNavigation);
  EXPECT_EQ(request->type, MovieConfig::MovieType::FORCED_TEMP_FILE);
  EXPECT_TRUE(request->hideBackButton);
  EXPECT_EQ(MovieConfig::Consume(), nullptr);
  EXPECT_FALSE(MovieConfig::Exists());
}

TEST_F(MovieRequests, ADefaultRequestIsSkipableWithNothingElse) {
  MovieConfig c;
  EXPECT_EQ(c.targetMovie, "");
  EXPECT_TRUE(isEmpty(c.targetScene));
  EXPECT_TRUE(isEmpty(c.prevScene));
  EXPECT_TRUE(c.skipable);
  EXPECT_FALSE(c.useLoadingScreen || c.useActionListForNavigation || c.showControlUI || c.showRestartAndContinue ||
               c.hideBackButton);
  EXPECT_EQ(c.type, MovieConfig::MovieType::NORMAL);
  // An empty string counts as no scene name at all.
  EXPECT_TRUE(isEmpty(std::string("")));
  EXPECT_FALSE(isEmpty(std::string("Interface")));
}

// A copy is made if the type forces it or the mode plays from the file system; only
// FORCED_TEMP_FILE overrides the streaming assets mode.
TEST_F(MovieRequests, TheTemporaryCopyByTypeAndPlaybackMode) {
  using T = MovieConfig::MovieType;
  using M = MobileVideoPlaybackMode;
  struct Case {
    T type;
    M mode;
    bool copy;
  };
  for (auto c :
       {Case{T::NORMAL, M::FROM_STREAMING_ASSETS, false}, Case{T::NORMAL, M::FROM_FILE_SYSTEM, true},
        Case{T::STREAMING_ASSETS, M::FROM_STREAMING_ASSETS, false},
        Case{T::STREAMING_ASSETS, M::FROM_FILE_SYSTEM, true}, Case{T::FORCED_TEMP_FILE, M::FROM_STREAMING_ASSETS, true},
        Case{T::FORCED_TEMP_FILE, M::FROM_FILE_SYSTEM, true}}) {
    MovieConfig m;
    m.type = c.type;
    // The casts let a failure print which pair of type and mode it was.
    EXPECT_EQ(m.usesTemporaryCopy(c.mode), c.copy) << static_cast<int>(c.type) << "/" << static_cast<int>(c.mode);
  }
}
