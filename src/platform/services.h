#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace dw {

class Advertising;
class GamesService;

// Takes named events that have one parameter each.
class Analytics {
 public:
  using Value = std::variant<int, std::string>;

  virtual ~Analytics() = default;
  virtual void LogEvent(std::string_view event, std::string_view parameter, const Value& value) = 0;
};

// Hands texts and links to other applications. The game never learns what became of them.
class Sharing {
 public:
  struct Message {
    std::string chooserTitle;
    std::string subject;
    std::string title;
    std::string text;
  };

  virtual ~Sharing() = default;
  virtual void ShareText(const Message& message) = 0;
  virtual void OpenLink(const std::string& url) = 0;
};

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;
  virtual bool IsInitialized() const = 0;
  // Calls back whether or not it succeeded.
  virtual void Initialize(const std::string& appId, std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
};

class PushMessaging {
 public:
  using Handler = std::function<void(const std::string&)>;

  virtual ~PushMessaging() = default;
  virtual void Subscribe(Handler onToken, Handler onMessage) = 0;
};

// Ends the application.
class QuitHelper {
 public:
  virtual ~QuitHelper() = default;
  virtual void Exit() = 0;
};

// Everything outside the game that the game talks to.
struct Services {
  Advertising& advertising;
  GamesService& games;
  Analytics& analytics;
  Sharing& sharing;
  SocialNetwork& social;
  PushMessaging& push;
  QuitHelper& quit;
};

}  // namespace dw
