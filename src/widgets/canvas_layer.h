#pragma once

#include "platform/scene.h"

// The sort orders of everything on the canvas, back to front. Each layer has room for a hundred
// orders of its own above its number.
namespace dw::CanvasLayer {

inline constexpr int menu = Scene::canvasOrder;
inline constexpr int title = menu + 100;
inline constexpr int stageDim = title + 100;  // Over the well, under the bars.
inline constexpr int hud = stageDim + 100;
inline constexpr int marks = hud + 100;  // Numbers and pictures that fly over the well.
inline constexpr int banner = marks + 100;
inline constexpr int tutorial = banner + 100;
inline constexpr int fullDim = tutorial + 100;
inline constexpr int stagePopup = fullDim + 100;
inline constexpr int nativeAd = stagePopup + 100;
inline constexpr int menuPopup = nativeAd + 100;
inline constexpr int profilePopup = menuPopup + 100;
inline constexpr int shop = profilePopup + 100;
inline constexpr int topBar = shop + 100;
inline constexpr int notice = topBar + 100;
inline constexpr int waitFrame = notice + 100;
inline constexpr int bannerAd = waitFrame + 100;
inline constexpr int fullScreenAd = bannerAd + 100;

}  // namespace dw::CanvasLayer
