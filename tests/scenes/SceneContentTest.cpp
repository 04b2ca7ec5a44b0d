// The content of every registered scene: what it loads and names is there and of its kind.
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/EngineTest.h"
#include "platform/video/FfmpegDecoder.h"
#include "scenes/Scenes.h"

using platform::LogType;
using platform::SceneObject;

namespace {

const std::filesystem::path ASSETS{WORKBOOK_ASSETS_DIR};

// Seconds of the clip louder than a whisper, measured in 20 ms windows.
double voicedSeconds(const platform::AudioClip& clip) {
  const auto data = clip.data();
  const size_t window = static_cast<size_t>(clip.frequency() / 50) * static_cast<size_t>(clip.channels());
  if (window == 0) return 0;
  size_t voiced = 0;
  for (size_t at = 0; at + window <= data.size(); at += window) {
    double sum = 0;
    for (size_t i = at; i < at + window; ++i) sum += static_cast<double>(data[i]) * data[i];
    if (std::sqrt(sum / static_cast<double>(window)) > 0.02 * 32767) ++voiced;
  }
  return static_cast<double>(voiced) / 50.0;
}

// What makes a clip a spoken line: long enough and not silence.
void expectSpeech(const std::shared_ptr<platform::AudioClip>& clip, const std::string& name) {
  ASSERT_TRUE(clip) << name;
  EXPECT_EQ(clip->frequency(), 44100) << name;
  EXPECT_EQ(clip->channels(), 1) << name;
  EXPECT_GT(clip->length(), 0.3) << name;
  EXPECT_GT(voicedSeconds(*clip), 0.3) << name << " is silent";
}

class SceneContent : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::AudioClip::setResourcesPath(ASSETS / "Resources");
    scenes::registerAll();
  }

  // Builds the scene's objects and removes them again before anything of them wakes: their
  // start-up belongs to the app's run, not to a look at the content.
  void buildOnly(const scenes::SceneEntry& entry) {
    platform::Engine::BuildScope build(engine());
    entry.build();
    std::vector<SceneObject*> roots;
    engine().forEachActiveObject([&](SceneObject& o) {
      if (!o.parent()) roots.push_back(&o);
    });
    for (SceneObject* root : roots) platform::destroyImmediate(root);
  }
};

}  // namespace

TEST_F(SceneContent, EverySceneIsRegisteredOnceUnderItsName) {
  const auto names = scenes::sceneNames();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  for (const std::string& name : names) {
    EXPECT_TRUE(platform::SceneManager::isRegistered(name)) << name;
    ASSERT_TRUE(scenes::findScene(name)) << name;
    EXPECT_EQ(scenes::findScene(name)->name, name);
  }
  EXPECT_THAT(names, testing::Contains(scenes::FIRST_SCENE));
  EXPECT_EQ(scenes::findScene("zavad4game0"), nullptr);
}

// One test per scene, so each has the whole time-out and a failure names its scene.
class EveryScene : public SceneContent, public testing::WithParamInterface<std::string> {
 protected:
  const scenes::SceneEntry& entry() const { return *scenes::findScene(GetParam()); }
};

TEST_P(EveryScene, FindsEveryClipItLoads) {
  buildOnly(entry());
  EXPECT_THAT(messages(LogType::ERROR), testing::IsEmpty());
  EXPECT_THAT(messages(LogType::EXCEPTION), testing::IsEmpty());
}

TEST_P(EveryScene, SpeaksEveryClipItNamesAsSpeech) {
  for (const std::string& clip : entry().spokenClips) expectSpeech(platform::AudioClip::load(clip), clip);
}

TEST_P(EveryScene, DecodesEveryMovieItNamesWithPictureAndSound) {
  for (const std::string& movie : entry().movies) {
    SCOPED_TRACE(movie);
    std::string error;
    auto decoder = platform::FfmpegDecoder::open(ASSETS / "StreamingAssets" / movie, true, error);
    ASSERT_TRUE(decoder) << error;
    EXPECT_GT(decoder->info().length, 0.3);
    EXPECT_TRUE(decoder->hasSound());
    std::vector<platform::Color32> pixels;
    double pts = 0;
    EXPECT_EQ(decoder->nextPicture(pixels, pts), platform::FfmpegDecoder::Result::OK) << decoder->error();
    EXPECT_EQ(pixels.size(), static_cast<size_t>(decoder->info().width * decoder->info().height));
  }
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryScene, testing::ValuesIn(scenes::sceneNames()),
                         [](const auto& info) { return info.param; });

TEST_F(SceneContent, TheSpokenClipRuleMakesSpeechAndTheCheckTellsSilenceFromIt) {
  expectSpeech(platform::AudioClip::loadFile(SPOKEN_SAMPLE), SPOKEN_SAMPLE);
  const auto silence = platform::AudioClip::create("silence", 44100, 1, 44100, std::vector<float>(44100, 0.f));
  EXPECT_EQ(voicedSeconds(*silence), 0);
  const auto tone = platform::AudioClip::create("tone", 44100, 1, 44100, std::vector<float>(44100, 0.5f));
  EXPECT_NEAR(voicedSeconds(*tone), 1.0, 0.02);
}
