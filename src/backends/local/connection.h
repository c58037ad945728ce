#pragma once

#include <functional>

namespace dw {

class Node;

// The line to one local service. It answers on a later frame, as a network would, and a test can
// make it slow, failing or dead.
struct Connection {
  enum class State { Works, Fails, Stalls };

  // The answer is lost if `owner` is destroyed first.
  void Request(Node& owner, std::function<void(bool isSuccess)> answer) const;

  State state = State::Works;
  float latency = 0.1f;  // Seconds.
};

struct Network {
  Connection banners;
  Connection interstitials;
  Connection video;
  Connection nativeAds;
  Connection signIn{.latency = 0.3f};
  Connection savedGames{.latency = 0.3f};
  Connection social;
};

// Calls `action` on a later frame, when `seconds` have passed.
void After(Node& owner, float seconds, std::function<void()> action);

}  // namespace dw
