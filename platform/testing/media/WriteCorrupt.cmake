# Usage: cmake -P WriteCorrupt.cmake <output>. Bytes that no demuxer takes for media.
file(WRITE ${CMAKE_ARGV3} "this file is not a movie, only text that no demuxer accepts\n")
