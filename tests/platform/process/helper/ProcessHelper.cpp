// A child for the process tests. Modes:
//   args A B ...  prints each argument on its own line of standard output
//   progress      writes a download-style progress meter to standard error, then exits 3
//   exit N        exits with N
//   wait          waits until killed
//   stdin         prints how many bytes standard input held
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const char* mode = argv[1];
  if (!std::strcmp(mode, "args")) {
    for (int i = 2; i < argc; ++i) std::printf("%s\n", argv[i]);
    return 0;
  }
  if (!std::strcmp(mode, "progress")) {
    std::fputs("  % Total    % Received\n", stderr);
    std::fflush(stderr);
    std::fputs("45 100M   45 45.0M\r", stderr);
    std::fflush(stderr);
    std::fputs("\r\n100 100M  100  100M\r\n\nlast", stderr);
    return 3;
  }
  if (!std::strcmp(mode, "exit") && argc == 3) return std::atoi(argv[2]);
  if (!std::strcmp(mode, "wait")) {
    for (;;) pause();
  }
  if (!std::strcmp(mode, "stdin")) {
    long total = 0;
    char buffer[256];
    for (ssize_t n; (n = read(STDIN_FILENO, buffer, sizeof buffer)) > 0;) total += n;
    std::printf("%ld\n", total);
    return 0;
  }
  return 2;
}
