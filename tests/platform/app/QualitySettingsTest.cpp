/*
 * Checks the list of quality levels and the index of the current one, which must always name an
 * existing level. Refused calls leave both the list and the index as they were.
 */
#include <gtest/gtest.h>

#include "platform/app/QualitySettings.h"
#include "platform/testing/EngineTest.h"

using platform::app::QualitySettings;

namespace {
using QualitySettingsTest = platform::testing::EngineTest;
}

TEST_F(QualitySettingsTest, LevelsHaveNamesAndTheCurrentOneIsChecked) {
  auto& q = QualitySettings::current();
  EXPECT_EQ(q.count(), 3);
  EXPECT_EQ(q.level(), 2);
  EXPECT_EQ(q.levelName(), "High");
  q.setLevel(0);
  EXPECT_EQ(q.levelName(), "Low");
  EXPECT_THROW(q.setLevel(3), std::out_of_range);
  EXPECT_THROW(q.setLevel(-1), std::out_of_range);
  EXPECT_EQ(q.level(), 0);

  q.setLevels({"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}, 5);
  EXPECT_EQ(q.count(), 6);
  EXPECT_EQ(q.names()[1], "Low");
  EXPECT_EQ(q.levelName(), "Ultra");
  EXPECT_THROW(q.setLevels({}, 0), std::invalid_argument);
  // The second argument is an index from zero, so a list of one name accepts 0 alone.
  EXPECT_THROW(q.setLevels({"Only"}, 1), std::out_of_range);
  EXPECT_EQ(q.count(), 6);
}
