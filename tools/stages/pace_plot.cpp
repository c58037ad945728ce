/*
 * Draws the bot's results as SVG text: a frame with the key, the axes, a dot for each stage
 * played, the planned line and a running mean. X and Y turn a stage and a share of wins into the
 * chart's units, and the axes, dots and lines go through them, so that they agree. The frame opens
 * the svg element and PlotPace closes it.
 */
#include <fmt/core.h>

#include "data/hard_stages.h"
#include "stages/pace.h"

namespace dw {
namespace {

using DataMaster::stageCount;

constexpr int smoothingSpan = 100;  // stages

constexpr std::string_view frame =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 960 440" font-family="sans-serif" font-size="14">
<rect width="960" height="440" rx="12" fill="#FFF7E3"/>
<g fill="#241537">
<text x="60" y="30" font-size="17" font-weight="bold">The bot's share of wins, by stage</text>
<circle cx="420" cy="25" r="3" fill="#8A68DB"/><text x="430" y="30">one stage</text>
<circle cx="525" cy="25" r="4" fill="#D81E2C"/><text x="535" y="30">hard stage</text>
<path d="M630 25h24" stroke="#241537" stroke-width="3"/><text x="660" y="30">mean of a hundred</text>
<path d="M815 25h24" stroke="#E8890C" stroke-width="2" stroke-dasharray="6 4"/><text x="845" y="30">planned</text>
</g>
)";

// Stage 0 lies at 60 and the last stage at 930 of the 960 units.
float X(int stageNum) { return 60 + 870.0f * static_cast<float>(stageNum) / stageCount; }
// In SVG y grows downwards: no wins lie at 400, half at 227.5 and all at 55.
float Y(float winRate) { return 400 - 345 * winRate; }

std::string Axes() {
  std::string svg;
  for (int percent = 0; percent <= 100; percent += 20) {
    const float y = Y(static_cast<float>(percent) / 100);
    svg += fmt::format(R"(<path d="M{} {}H{}" stroke="#E6D5B0"/>)", X(0), y, X(stageCount));
    svg += fmt::format(R"(<text x="52" y="{}" text-anchor="end">{}%</text>)", y + 5, percent);
  }
  for (int stageNum = 0; stageNum <= stageCount; stageNum += 200) {
    svg += fmt::format(R"(<text x="{}" y="424" text-anchor="middle">{}</text>)", X(stageNum),
                       stageNum);
  }
  return svg + '\n';
}

// Strokes of no length, whose round caps are the dots.
std::string Dots(const Pace& pace, bool isHard, std::string_view paint) {
  std::string path;
  for (const auto& [stageNum, tally] : pace) {
    if (IsHardStage(stageNum) != isHard) continue;
    path += fmt::format("M{:.1f} {:.0f}h0", X(stageNum), Y(tally.WinRate()));
  }
  return fmt::format("<path stroke-linecap=\"round\" {} d=\"{}\"/>\n", paint, path);
}

std::string Means(const Pace& pace) {
  std::string points;
  // The window of a hundred stages moves on by ten, and its mean is drawn at its middle: stages 1
  // to 100 at 50. A window without plays gives no point, so the line runs straight across the gap.
  for (int last = smoothingSpan; last <= stageCount; last += 10) {
    const float mean = MeasuredWinRate(pace, last - smoothingSpan + 1, last);
    if (mean >= 0) points += fmt::format("{:.1f},{:.1f} ", X(last - smoothingSpan / 2), Y(mean));
  }
  // MeanWinRate is linear in the stage, so the two ends are enough for the planned line.
  return fmt::format(
      R"(<path d="M{} {:.1f}L{} {:.1f}" stroke="#E8890C" stroke-width="2" stroke-dasharray="6 4"/>
<polyline fill="none" stroke="#241537" stroke-width="3" stroke-linejoin="round" points="{}"/>
)",
      X(0), Y(MeanWinRate(0)), X(stageCount), Y(MeanWinRate(stageCount)), points);
}

}  // namespace

std::string PlotPace(const Pace& pace) {
  // SVG paints in the order of the text, so hard stages lie over the ordinary dots, and the lines
  // over both.
  return std::string(frame) + Axes() +
         Dots(pace, false, R"(stroke="#8A68DB" stroke-width="3" opacity=".55")") +
         Dots(pace, true, R"(stroke="#D81E2C" stroke-width="7")") + Means(pace) + "</svg>\n";
}

}  // namespace dw
