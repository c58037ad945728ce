#pragma once

#include <functional>
#include <string>

#include "backends/local/local_advertising.h"
#include "backends/local/local_games_service.h"
#include "platform/services.h"

namespace dw {

// What the local services need of the machine.
struct LocalHost {
  using TextSink = std::function<void(const std::string&)>;

  Storage& account;
  TextSink logEvent;  // Takes one line of JSON.
  TextSink copyToClipboard;
  TextSink openLink;
};

// Every outside service, provided on this machine. Nothing leaves it.
class LocalServices : private Analytics,
                      private Sharing,
                      private SocialNetwork,
                      private PushMessaging,
                      private QuitHelper {
 public:
  LocalServices(Engine& engine, const Config& config, LocalHost host);

  Services All() { return {advertising, games, *this, *this, *this, *this, *this}; }

  Network network;
  LocalAdvertising advertising;
  LocalGamesService games;
  // The social and push hooks only record that they were called.
  int socialActivations = 0;
  int pushSubscriptions = 0;

 private:
  void LogEvent(std::string_view event, std::string_view parameter, const Value& value) override;
  void ShareText(const Message& message) override;
  void OpenLink(const std::string& url) override { host.openLink(url); }
  bool IsInitialized() const override { return isSocialInitialized; }
  void Initialize(const std::string& appId, std::function<void()> done) override;
  void ActivateApp() override { ++socialActivations; }
  void Subscribe(Handler, Handler) override { ++pushSubscriptions; }
  void Exit() override;

  Engine& engine;
  LocalHost host;
  bool isSocialInitialized = false;
};

}  // namespace dw
