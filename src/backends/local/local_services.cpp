/*
 * Joins the advertising and games services to one shared Network and answers the remaining service
 * calls itself, passing log lines, copied text and links to the host's callbacks.
 */
#include "backends/local/local_services.h"

#include <nlohmann/json.hpp>

#include "backends/local/toast.h"
#include "platform/engine.h"
#include "sprites/icons.h"

namespace dw {

// `network` is declared first in the class, so it exists before the two services that refer to it.
// `page` is copied, so the link does not depend on `config` staying alive.
LocalServices::LocalServices(Engine& engine, const Config& config, LocalHost host)
    : advertising(engine, network, [this, page = config.links.gameStorePage] { OpenLink(page); }),
      games(engine, network, host.account, config.games),
      engine(engine),
      host(std::move(host)) {}

void LocalServices::LogEvent(std::string_view event, std::string_view parameter,
                             const Value& value) {
  nlohmann::ordered_json line;
  line["time"] = engine.devices.calendar.Now().time_since_epoch().count();
  line["event"] = event;
  line["parameter"] = parameter;
  // Writes the value with its own type, so a number stays a number in the JSON.
  std::visit([&line](const auto& held) { line["value"] = held; }, value);
  host.logEvent(line.dump());
}

void LocalServices::ShareText(const Message& message) {
  host.copyToClipboard(message.text);
  ShowToast(engine.GetScene(), ResourceManager::checkIcon, "Copied to the clipboard");
}

void LocalServices::Initialize(const std::string&, std::function<void()> done) {
  network.social.Request(engine.GetScene().canvas, [this, done](bool isSuccess) {
    isSocialInitialized = isSuccess;
    // Runs after a failure too; IsInitialized tells the two apart.
    done();
  });
}

void LocalServices::Exit() { engine.Quit(); }

}  // namespace dw
