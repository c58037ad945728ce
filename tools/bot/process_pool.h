#pragma once

#include <functional>
#include <optional>
#include <string>

namespace dw {

// Does job `index` and answers with any bytes. It runs in a forked copy of the caller, so it sees
// all that the caller had made by then and changes none of it.
using Job = std::function<std::string(int index)>;
// Runs in the caller. A job that crashed or threw has no answer.
using JobDone = std::function<void(int index, const std::optional<std::string>& answer)>;

// Does jobs 0 to count - 1 in `workerCount` processes, or one for each core if that is 0, and
// reports them in that order. A worker that dies is replaced.
void RunInProcesses(int count, const Job& job, const JobDone& onDone, int workerCount = 0);

}  // namespace dw
