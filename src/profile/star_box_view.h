#pragma once

#include "profile/star_box_popup.h"

namespace dw {

StarBoxPopup::View BuildStarBoxView(PlayerInfoManager& profile);

}  // namespace dw
