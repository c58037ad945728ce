#pragma once

#include "platform/geometry.h"
#include "platform/screen.h"

// Where the controls of the play screen stand, in canvas units. They keep their distance from the
// well on every screen, because the lessons point at them by position.
namespace dw::HudLayout {

inline constexpr Vec2 pauseButton{-319, 468};
inline constexpr Vec2 limitBox{-215, 468};
inline constexpr Vec2 limitBoxSize{124, 120};
inline constexpr Vec2 goalCard{45, 468};
inline constexpr Vec2 goalCardSize{382, 120};
inline constexpr Vec2 stageNumber{298, 490};
inline constexpr Vec2 score{298, 428};
inline constexpr Vec2 underGoalCard{goalCard.x, 386};
inline constexpr Vec2 linkGauge{-200, 338};
inline constexpr Vec2 shakeButton{287.5f, -565};

// The origin of the frame in which marks, flying stars and lessons are placed.
inline constexpr Vec2 playFrame{0, -100};

// A point of the well in the play frame.
constexpr Vec2 ChangeUIVector(Vec2 pos) { return Screen::WorldToCanvas(pos) - playFrame; }

}  // namespace dw::HudLayout
