#pragma once

#include <string>
#include <vector>

#include "platform/testing/EngineTest.h"
#include "src/visual/ObjectSequence.h"

// Builds sequences whose children are named after their index, as the editor lays them out.
class SequenceTest : public platform::testing::EngineTest {
 protected:
  VyrUtils::Visual::ObjectSequence& sequence(int childCount, const std::string& name = "Sequence",
                                             platform::SceneObject* parent = nullptr) {
    auto& root = object(name, parent);
    auto& s = root.addComponent<VyrUtils::Visual::ObjectSequence>();
    for (int i = 0; i < childCount; ++i) s.children.emplace_back(object(std::to_string(i), &root));
    return s;
  }

  // The indices of the children that are active, in order.
  static std::vector<int> activeChildren(const VyrUtils::Visual::ObjectSequence& s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.children.size(); ++i)
      if (s.children[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  }
};
