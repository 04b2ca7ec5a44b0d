/*
 * Gives `DownloadListBase` a distinct type, adding no state or behaviour of its own.
 */
#pragma once

#include "src/video/DownloadListBase.h"

namespace video {

class Zorlem4VideoList : public DownloadListBase {};

}  // namespace video
