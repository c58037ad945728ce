/*
 * Keeps one entry for each started sequence. `Start` runs it at once up to its first wait, and
 * `ResumeDue` carries it on from there. Finishing or stopping only clears the entry's owner, which
 * makes the other methods pass it over until `Sweep` destroys it.
 */
#include "platform/scheduler.h"

#include <algorithm>

#include "platform/node.h"

namespace dw {
namespace {

// Keeps rounding from making a wait of a whole number of frames one frame longer.
constexpr double tolerance = 1e-4;

}  // namespace

SequenceId Scheduler::Start(Node& owner, Sequence sequence) {
  // Counting from 1 leaves 0, `SequenceId::None`, naming no entry.
  const auto id = static_cast<SequenceId>(++startCount);
  entries.push_back({std::move(sequence), &owner, id});
  ++owner.sequenceCount;
  Resume(entries.size() - 1);
  return id;
}

void Scheduler::Stop(SequenceId id) {
  const auto entry = std::ranges::find(entries, id, &Entry::id);
  if (entry != entries.end()) End(*entry);
}

void Scheduler::StopAll(Node& owner) {
  if (owner.sequenceCount == 0) return;
  for (Entry& entry : entries) {
    if (entry.owner == &owner) End(entry);
  }
}

bool Scheduler::IsRunning(SequenceId id) const {
  const auto entry = std::ranges::find(entries, id, &Entry::id);
  return entry != entries.end() && entry->owner != nullptr;
}

void Scheduler::ResumeDue() {
  // By index, since a resumed sequence may start others.
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const Entry& entry = entries[index];
    const double now = entry.isRealTime ? time.real : time.game;
    // A `NextFrame` wait is due as soon as it is set, so `waitFrame` is what holds it back until
    // the frame changes.
    if (now >= entry.wakeTime && entry.owner && entry.waitFrame != time.frame) Resume(index);
  }
}

void Scheduler::Sweep() {
  if (!std::exchange(hasEnded, false)) return;
  std::erase_if(entries, [](const Entry& entry) { return entry.owner == nullptr; });
}

void Scheduler::Resume(std::size_t index) {
  // Copied, as the sequence may start others, and a growing vector moves its entries.
  const Sequence::Frame frame = entries[index].sequence.frame;
  frame.promise().innermost.resume();

  Entry& entry = entries[index];
  if (frame.done()) return End(entry);
  const Wait wait = frame.promise().wait;
  entry.isRealTime = wait.isRealTime;
  // At 2 s, a wait of 0.5 s is due from 2.4999 s.
  entry.wakeTime = (wait.isRealTime ? time.real : time.game) + wait.seconds - tolerance;
  entry.waitFrame = time.frame;
}

void Scheduler::End(Entry& entry) {
  // A sequence stopped while it ran comes here again when it finishes; its owner must count it off
  // only once.
  if (!entry.owner) return;
  --std::exchange(entry.owner, nullptr)->sequenceCount;
  hasEnded = true;
}

}  // namespace dw
