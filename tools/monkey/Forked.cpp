/*
 * Runs work in forked children and turns the way each ended into a ChildEnd. startForked returns
 * at once with the pid and, when quiet, a temporary file that takes the child's error output;
 * finishForked waits, decodes the status, then reads that file and removes it. A started child
 * must be finished once, since only that reaps the process and deletes the file.
 */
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

#include "tools/monkey/TempFile.h"

namespace monkey {

Child startForked(const std::function<int()>& body, double seconds, bool quiet) {
  Child child;
  if (quiet) {
    child.errorsPath = makeTempFile("err");
    child.errorsFd = open(child.errorsPath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  }
  // Text still buffered at the fork would be copied into the child and written twice.
  std::cout.flush();
  std::cerr.flush();
  pid_t pid = fork();
  if (pid == 0) {
    if (quiet) {
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(child.errorsFd, 2);
    }
    // alarm takes whole seconds: 0.5 is rounded up to 1, as 0 would set no alarm.
    if (seconds > 0) alarm(static_cast<unsigned>(std::ceil(seconds)));
    int status = body();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    // _exit runs no exit handlers or static destructors inherited from the parent, and flushes
    // nothing, hence the flushes above.
    _exit(status);
  }
  child.pid = pid;
  return child;
}

ChildEnd finishForked(Child& child) {
  ChildEnd end;
  if (child.pid < 0) {
    end.signalled = true;
    end.errors = std::string("fork: ") + std::strerror(errno);
  } else {
    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
      end.signalled = true;
      end.code = WTERMSIG(status);
      end.timedOut = end.code == SIGALRM;
    } else {
      end.code = WEXITSTATUS(status);
    }
  }
  if (child.errorsFd >= 0) {
    std::ifstream in(child.errorsPath);
    std::ostringstream text;
    text << in.rdbuf();
    end.errors = text.str();
    close(child.errorsFd);
    unlink(child.errorsPath.c_str());
  }
  return end;
}

ChildEnd runForked(const std::function<int()>& body, double seconds, bool quiet) {
  Child child = startForked(body, seconds, quiet);
  return finishForked(child);
}

std::string describe(const ChildEnd& end, double seconds) {
  if (end.timedOut) return "no end within " + std::to_string(static_cast<long long>(seconds)) + " s";
  if (end.signalled) return "killed by signal " + std::to_string(end.code) + " (" + strsignal(end.code) + ")";
  if (end.code == 0) return "passed";
  return "exit " + std::to_string(end.code);
}

}  // namespace monkey
