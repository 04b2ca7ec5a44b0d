#include "platform/core/StackTrace.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "platform/core/TypeName.h"

namespace platform {

namespace {
std::mutex providerMutex;
std::function<std::string(int)>& provider() {
  static std::function<std::string(int)> p;
  return p;
}

// Names of return addresses, resolved once: symbolising is what makes stack text slow.
std::shared_mutex cacheMutex;
std::unordered_map<void*, std::string>& frameNames() {
  static std::unordered_map<void*, std::string> names;
  return names;
}

std::string resolve(void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_sname) return {};
  return StackTrace::formatFrame(demangle(info.dli_sname));
}

const std::string& frameName(void* address) {
  {
    std::shared_lock lock(cacheMutex);
    auto it = frameNames().find(address);
    if (it != frameNames().end()) return it->second;
  }
  std::string name = resolve(address);
  std::unique_lock lock(cacheMutex);
  return frameNames().emplace(address, std::move(name)).first->second;
}

bool isReporterFrame(const std::string& frame) {
  // The console and the stack text itself never show in what they report.
  return frame.rfind("platform.StackTrace.", 0) == 0 || frame.rfind("platform.Console.", 0) == 0 ||
         frame.rfind("platform.Exception.", 0) == 0;
}

std::string realStack(int skip) {
  void* frames[64];
  int n = backtrace(frames, 64);
  std::vector<const std::string*> lines;
  lines.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const std::string& frame = frameName(frames[i]);
    if (frame.empty()) continue;
    if (isReporterFrame(frame)) {
      lines.clear();
      continue;
    }
    lines.push_back(&frame);
  }
  std::string out;
  for (size_t i = static_cast<size_t>(std::max(skip, 0)); i < lines.size(); ++i) {
    out += "at ";
    out += *lines[i];
    out += '\n';
  }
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
