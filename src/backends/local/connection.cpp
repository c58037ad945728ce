/*
 * Answers requests late by starting a coroutine on the owner node that waits in real time and then
 * calls the action.
 */
#include "backends/local/connection.h"

#include "platform/node.h"

namespace dw {
namespace {

Sequence Delay(float seconds, std::function<void()> action) {
  co_await RealSeconds(seconds);
  action();
}

}  // namespace

void Connection::Request(Node& owner, std::function<void(bool)> answer) const {
  if (state != State::Stalls) {
    // Success is settled now, so a later change of `state` does not alter an answer under way.
    After(owner, latency, std::bind_front(std::move(answer), state == State::Works));
  }
}

void After(Node& owner, float seconds, std::function<void()> action) {
  owner.Start(Delay(seconds, std::move(action)));
}

}  // namespace dw
