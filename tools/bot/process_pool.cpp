/*
 * Spreads numbered jobs over forked workers and reports their answers in order. Each worker shares
 * a socket pair with the caller: a job's index goes out, and the length and bytes of its answer
 * come back. The caller waits for whichever worker is ready, keeps early answers aside, and hands
 * that worker the next job.
 */
#include "bot/process_pool.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <list>
#include <map>
#include <system_error>
#include <thread>
#include <vector>

namespace dw {
namespace {

// Reads errno, so it must directly follow the call that failed.
[[noreturn]] void Fail(const char* action) {
  throw std::system_error(errno, std::generic_category(), action);
}

// Both answer false once the other end has gone.
bool Send(int socket, const void* data, std::size_t size) {
  // Without MSG_NOSIGNAL, writing to a worker that has died would raise SIGPIPE and end the
  // caller.
  return send(socket, data, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
}

bool Receive(int socket, void* data, std::size_t size) {
  return size == 0 || recv(socket, data, size, MSG_WAITALL) == static_cast<ssize_t>(size);
}

// Leaves by _exit, since the buffers and destructors that it inherited belong to the parent.
[[noreturn]] void Serve(int socket, const Job& job) {
  try {
    for (int index = 0; Receive(socket, &index, sizeof index);) {
      const std::string answer = job(index);
      const std::size_t size = answer.size();
      // The length goes first, since a stream does not mark where an answer ends.
      if (!Send(socket, &size, sizeof size) || !Send(socket, answer.data(), size)) break;
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    _exit(EXIT_FAILURE);
  }
  _exit(EXIT_SUCCESS);
}

// A child process that does one job at a time.
class Worker {
 public:
  explicit Worker(const Job& job) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) Fail("socketpair");
    // Otherwise a child that flushes would print the caller's pending text a second time.
    std::fflush(nullptr);
    process = fork();
    if (process < 0) Fail("fork");
    // Each side keeps one end. If the caller held on to the child's end too, it would never notice
    // that the child had died.
    close(ends[process == 0 ? 0 : 1]);
    if (process == 0) Serve(ends[1], job);
    socket = ends[0];
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker() {
    // Younger workers hold copies of the socket, so closing it alone would not be noticed.
    shutdown(socket, SHUT_RDWR);
    close(socket);
    // A job still under way runs to its end before this returns.
    waitpid(process, nullptr, 0);
  }

  void Begin(int jobIndex) {
    index = jobIndex;
    // A failed send needs no handling here: the dead worker's socket turns ready, and Answer comes
    // back empty.
    Send(socket, &index, sizeof index);
  }

  std::optional<std::string> Answer() const {
    std::size_t size = 0;
    if (!Receive(socket, &size, sizeof size)) return std::nullopt;
    std::string answer(size, '\0');
    if (!Receive(socket, answer.data(), size)) return std::nullopt;
    return answer;
  }

  int socket = -1;
  int index = 0;

 private:
  pid_t process = -1;
};

std::list<Worker>::iterator WaitForOne(std::list<Worker>& workers) {
  std::vector<pollfd> sockets;
  for (const Worker& worker : workers) sockets.push_back({worker.socket, POLLIN, 0});
  while (poll(sockets.data(), sockets.size(), -1) < 0) {
    if (errno != EINTR) Fail("poll");
  }
  // Any event counts, a hang-up too, so a dead worker is also found.
  const auto ready = std::ranges::find_if(sockets, [](const pollfd& s) { return s.revents != 0; });
  return std::next(workers.begin(), ready - sockets.begin());
}

}  // namespace

void RunInProcesses(int count, const Job& job, const JobDone& onDone, int workerCount) {
  if (workerCount <= 0) workerCount = std::max<int>(std::thread::hardware_concurrency(), 1);
  std::list<Worker> workers;
  std::map<int, std::optional<std::string>> early;  // Answers that came before their turn.
  int begun = 0;
  for (int reported = 0; reported < count;) {
    while (begun < count && std::ssize(workers) < workerCount) {
      workers.emplace_back(job).Begin(begun++);
    }
    const auto worker = WaitForOne(workers);
    // A missing answer is stored as well, or the reports would halt at that job. If job 2 ends
    // first, its answer stays in the map until 0 and 1 are reported.
    const bool isAlive = (early[worker->index] = worker->Answer()).has_value();
    if (isAlive && begun < count) {
      worker->Begin(begun++);
    } else {
      // Either the worker died, and the loop above starts another if jobs remain, or there is
      // nothing left to begin.
      workers.erase(worker);
    }
    while (auto next = early.extract(reported)) onDone(reported++, next.mapped());
  }
}

}  // namespace dw
