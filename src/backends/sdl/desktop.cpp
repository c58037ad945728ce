/*
 * Wraps two SDL calls that return nonzero on failure, which is logged with SDL's error and not
 * passed on.
 */
#include "backends/sdl/desktop.h"

#include <SDL.h>

#include "platform/log.h"

namespace dw {

void CopyToClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) LogError("cannot copy: {}", SDL_GetError());
}

void OpenLink(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) LogError("cannot open {}: {}", url, SDL_GetError());
}

}  // namespace dw
