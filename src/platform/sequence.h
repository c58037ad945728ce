#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace dw {

// What a suspended sequence waits for. Every wait lasts at least until the next frame.
struct Wait {
  float seconds = 0;
  bool isRealTime = false;
};

// Game time stands still while the game is stalled; real time does not.
constexpr Wait Seconds(float seconds) { return {seconds, false}; }
constexpr Wait RealSeconds(float seconds) { return {seconds, true}; }
constexpr Wait NextFrame() { return {}; }

// Names a started sequence, so that it can be stopped alone. The default names none.
enum class SequenceId : std::uint64_t { None };

// A routine that runs across frames: a coroutine that does `co_await Seconds(0.5f)`. It does
// nothing until a node starts it (`Node::Start`) or another sequence awaits it as one of its steps.
// Arguments go by value, and a capturing lambda is never a sequence: neither outlives a wait.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Sequence() {
    if (frame) frame.destroy();
  }

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame ended) const noexcept {
        return ended.promise().caller;
      }
    };
    struct RunStep : std::suspend_always {
      Frame step;
      Frame await_suspend(Frame) const noexcept { return step; }
    };

    Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { std::terminate(); }

    std::suspend_always await_transform(Wait next) {
      outermost->wait = next;
      outermost->innermost = Frame::from_promise(*this);
      return {};
    }
    RunStep await_transform(Sequence&& step) {
      step.frame.promise().outermost = outermost;
      step.frame.promise().caller = Frame::from_promise(*this);
      return {{}, step.frame};
    }

    promise_type* outermost = this;
    std::coroutine_handle<> caller = std::noop_coroutine();
    // Kept by the outermost sequence for the whole chain of steps.
    Frame innermost = Frame::from_promise(*this);
    Wait wait;
  };

 private:
  friend class Scheduler;

  explicit Sequence(Frame frame) : frame(frame) {}

  Frame frame;
};

}  // namespace dw
