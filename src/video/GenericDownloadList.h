/*
 * Adds nothing of its own; it is DownloadListBase under another name.
 */
#pragma once

#include "src/video/DownloadListBase.h"

namespace video {

class GenericDownloadList : public DownloadListBase {};

}  // namespace video
