#include "platform/core/StackTrace.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <utility>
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

bool isReporterFrame(const std::string& frame) {
  // The console and the stack text itself never show in what they report.
  return frame.rfind("platform.StackTrace.", 0) == 0 || frame.rfind("platform.Console.", 0) == 0 ||
         frame.rfind("platform.Exception.", 0) == 0;
}

// Walks the frame-pointer chain (the build keeps frame pointers): a few nanoseconds a frame,
// where the table-driven unwinder takes hundreds. Every step is checked against this thread's
// stack bounds, so a frame from a library built without the chain ends the walk early.
int walkFramePointers(void** frames, int capacity) {
  thread_local std::pair<uintptr_t, uintptr_t> bounds = [] {
    pthread_attr_t attr;
    void* addr = nullptr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
      pthread_attr_getstack(&attr, &addr, &size);
      pthread_attr_destroy(&attr);
    }
    auto lo = reinterpret_cast<uintptr_t>(addr);
    return std::make_pair(lo, lo + size);
  }();
  auto* fp = static_cast<void**>(__builtin_frame_address(0));
  int n = 0;
  while (n < capacity) {
    auto at = reinterpret_cast<uintptr_t>(fp);
    if (at < bounds.first || at + 2 * sizeof(void*) > bounds.second || at % sizeof(void*) != 0) break;
    void* ret = fp[1];
    if (!ret) break;
    frames[n++] = ret;
    auto* next = static_cast<void**>(fp[0]);
    if (reinterpret_cast<uintptr_t>(next) <= at) break;
    fp = next;
  }
  return n;
}

std::string realStack(int skip) {
  void* frames[64];
  int n = walkFramePointers(frames, 64);
  if (n < 2) n = backtrace(frames, 64);
  // Names stay put once cached (node-based map), so pointers to them outlive the lock.
  const std::string* names[64];
  {
    std::shared_lock lock(cacheMutex);
    for (int i = 0; i < n; ++i) {
      auto it = frameNames().find(frames[i]);
      names[i] = it == frameNames().end() ? nullptr : &it->second;
    }
  }
  for (int i = 0; i < n; ++i) {
    if (names[i]) continue;
    std::string name = resolve(frames[i]);
    std::unique_lock lock(cacheMutex);
    names[i] = &frameNames().emplace(frames[i], std::move(name)).first->second;
  }
  std::vector<const std::string*> lines;
  lines.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const std::string& frame = *names[i];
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
    if (s[i] == ')')
      ++depth;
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
    if (s[i] == '<')
      ++angle;
    else if (s[i] == '>')
      --angle;
    else if (s[i] == ' ' && angle == 0)
      nameStart = i + 1;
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
