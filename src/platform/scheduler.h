#pragma once

#include <cstdint>
#include <vector>

#include "platform/sequence.h"

namespace dw {

class Node;

// How far a scene has run. Times are in seconds.
struct SceneTime {
  double game = 0;
  double real = 0;
  float delta = 0;  // The game time of the current frame.
  std::uint64_t frame = 0;
};

// Runs the sequences of a scene, in the order in which they were started. A sequence may stop
// any sequence, itself included, so stopping only marks it: it runs on to its next wait, is never
// resumed, and its frame is freed when nothing is running.
class Scheduler {
 public:
  explicit Scheduler(const SceneTime& time) : time(time) {}

  SequenceId Start(Node& owner, Sequence sequence);
  void Stop(SequenceId id);
  void StopAll(Node& owner);
  bool IsRunning(SequenceId id) const;

  // Resumes every sequence whose wait is over.
  void ResumeDue();
  // Frees the frames of the sequences that have ended. No sequence may be running.
  void Sweep();
  void Clear() { entries.clear(); }

 private:
  struct Entry {
    Sequence sequence;
    Node* owner;  // None once it has ended or was stopped.
    SequenceId id;
    double wakeTime = 0;
    std::uint64_t waitFrame = 0;
    bool isRealTime = false;
  };

  void Resume(std::size_t index);
  void End(Entry& entry);

  const SceneTime& time;
  std::vector<Entry> entries;
  std::uint64_t startCount = 0;
  bool hasEnded = false;
};

}  // namespace dw
