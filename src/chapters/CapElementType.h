#pragma once

namespace chapters {

// The two kinds of element a chapter screen shows.
enum class CapElementType { LESSON = 0, GAME = 1 };

}  // namespace chapters
