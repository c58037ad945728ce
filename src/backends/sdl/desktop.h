#pragma once

#include <string>

// Handing things to the user's other applications. A failure is only logged.
namespace dw {

void CopyToClipboard(const std::string& text);
// Through the system's opener, without a shell.
void OpenLink(const std::string& url);

}  // namespace dw
