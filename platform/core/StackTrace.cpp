#include "platform/core/StackTrace.h"

#include <execinfo.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/core/TypeName.h"

namespace platform {

namespace {
std::mutex providerMutex;
std::function<std::string(int)>& provider() {
  static std::function<std::string(int)> p;
  return p;
}

// "binary(_ZN2ns1fEv+0x1c) [0x...]" gives "_ZN2ns1fEv".
std::string mangledName(const char* line) {
  std::string s(line);
  auto open = s.find('(');
  if (open == std::string::npos) return {};
  auto end = s.find_first_of("+)", open + 1);
  if (end == std::string::npos || end == open + 1) return {};
  return s.substr(open + 1, end - open - 1);
}

std::string realStack(int skip) {
  void* frames[64];
  int n = backtrace(frames, 64);
  char** symbols = backtrace_symbols(frames, n);
  std::vector<std::string> lines;
  if (!symbols) return {};
  for (int i = 0; i < n; ++i) {
    std::string mangled = mangledName(symbols[i]);
    if (mangled.empty()) continue;
    std::string frame = StackTrace::formatFrame(demangle(mangled.c_str()));
    if (frame.empty()) continue;
    // The console and the stack text itself never show in what they report.
    if (frame.rfind("platform.StackTrace.", 0) == 0 || frame.rfind("platform.Console.", 0) == 0 ||
        frame.rfind("platform.Exception.", 0) == 0) {
      lines.clear();
      continue;
    }
    lines.push_back(std::move(frame));
  }
  std::string out;
  for (size_t i = static_cast<size_t>(std::max(skip, 0)); i < lines.size(); ++i) out += "at " + lines[i] + "\n";
  free(symbols);
  return out;
}
}  // namespace

std::string StackTrace::formatFrame(const std::string& demangled) {
  std::string s = demangled;
  for (const std::string noise : {"[abi:cxx11]", "(anonymous namespace)::"})
    for (size_t at; (at = s.find(noise)) != std::string::npos;) s.erase(at, noise.size());
  // Drop the parameter list (the last balanced parenthesis group) and any trailing qualifiers.
  int depth = 0;
  for (size_t i = s.size(); i-- > 0;) {
    if (s[i] == ')') ++depth;
    else if (s[i] == '(' && depth > 0 && --depth == 0) {
      s.resize(i);
      break;
    }
  }
  // Template functions demangle with their return type first: keep what follows the last
  // space outside template brackets.
  int angle = 0;
  size_t nameStart = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '<') ++angle;
    else if (s[i] == '>') --angle;
    else if (s[i] == ' ' && angle == 0) nameStart = i + 1;
  }
  s = s.substr(nameStart);
  // Template arguments stay; only qualifier separators become dots.
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') {
      out.push_back('.');
      ++i;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

std::string StackTrace::current(int skip) {
  {
    std::lock_guard lock(providerMutex);
    if (provider()) return provider()(skip);
  }
  return realStack(skip);
}

void StackTrace::setProvider(std::function<std::string(int)> p) {
  std::lock_guard lock(providerMutex);
  provider() = std::move(p);
}

}  // namespace platform
