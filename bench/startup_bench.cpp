// Start-up to the first painted frame, and peak memory, of the program beside
// a minimal Qt Widgets window, measured in the same run.
// Usage: startup_bench PROBE [runs]   (PROBE: the startup_probe executable)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Sample {
  double seconds;
  long max_rss_kib;
};

Sample RunOnce(const char* probe, const char* mode) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execl(probe, probe, mode, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s %s failed\n", probe, mode);
    std::exit(1);
  }
  return {seconds, usage.ru_maxrss};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROBE [runs]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // a real display when one is named
  const char* modes[] = {"program", "minimal", "label"};
  std::vector<double> seconds[3], memory[3];
  RunOnce(argv[1], "program");  // warm the file cache
  for (int i = 0; i < runs; ++i) {  // interleaved, so all see the same machine
    for (int m = 0; m < 3; ++m) {
      const Sample s = RunOnce(argv[1], modes[m]);
      seconds[m].push_back(s.seconds);
      memory[m].push_back(static_cast<double>(s.max_rss_kib));
    }
  }
  const double tp = Median(seconds[0]), mp = Median(memory[0]);
  std::printf("start-up to first frame and peak memory, medians of %d runs:\n", runs);
  std::printf("  %-28s %7.1f ms %8.0f KiB\n", "program", tp * 1e3, mp);
  const char* names[] = {"", "minimal window", "minimal window with a label"};
  for (int m = 1; m < 3; ++m) {
    const double t = Median(seconds[m]), mem = Median(memory[m]);
    std::printf("  %-28s %7.1f ms %8.0f KiB   program / this: time %.3f, memory %.3f\n", names[m],
                t * 1e3, mem, tp / t, mp / mem);
  }
  return 0;
}
