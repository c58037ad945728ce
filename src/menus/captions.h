#pragma once

#include "sprites/menu_captions.h"
#include "widgets/caption.h"

// The lettering that more than one of the menus' screens uses.
namespace dw::Captions {

inline constexpr Caption collection{.english = &ResourceManager::collectionTextEN,
                                    .japanese = &ResourceManager::collectionTextJP};

}  // namespace dw::Captions
