/*
 * Declares the function that builds the star box popup's widgets.
 */
#pragma once

#include "profile/star_box_popup.h"

namespace dw {

StarBoxPopup::View StarBoxLayout(PlayerInfoManager& profile);

}  // namespace dw
