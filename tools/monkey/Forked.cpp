#include "tools/monkey/Forked.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace monkey {

ChildEnd runForked(const std::function<int()>& body, double seconds, bool quiet) {
  char errorsPath[] = "/tmp/toyphone-monkey-err-XXXXXX";
  int errorsFd = quiet ? mkstemp(errorsPath) : -1;
  std::cout.flush();
  std::cerr.flush();
  pid_t pid = fork();
  if (pid < 0) {
    ChildEnd end;
    end.signalled = true;
    end.errors = std::string("fork: ") + std::strerror(errno);
    return end;
  }
  if (pid == 0) {
    if (quiet) {
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(errorsFd, 2);
    }
    if (seconds > 0) alarm(static_cast<unsigned>(std::ceil(seconds)));
    int status = body();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    _exit(status);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  ChildEnd end;
  if (WIFSIGNALED(status)) {
    end.signalled = true;
    end.code = WTERMSIG(status);
    end.timedOut = end.code == SIGALRM;
  } else {
    end.code = WEXITSTATUS(status);
  }
  if (errorsFd >= 0) {
    std::ifstream in(errorsPath);
    std::ostringstream text;
    text << in.rdbuf();
    end.errors = text.str();
    close(errorsFd);
    unlink(errorsPath);
  }
  return end;
}

std::string describe(const ChildEnd& end, double seconds) {
  if (end.timedOut) return "no end within " + std::to_string(static_cast<long long>(seconds)) + " s";
  if (end.signalled) return "killed by signal " + std::to_string(end.code) + " (" + strsignal(end.code) + ")";
  if (end.code == 0) return "passed";
  return "exit " + std::to_string(end.code);
}

}  // namespace monkey
