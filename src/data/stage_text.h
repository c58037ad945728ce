#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/stage_info.h"

// The stage text: one line for each mission step, cells cut at every comma, no header, no quoting.
namespace dw {

using StageCells = std::span<const std::string_view>;

// A cell that does not hold what its column needs. The message names the column, counted from 0.
struct BadStageCell : std::runtime_error {
  BadStageCell(int column, std::string_view text);
};

// Replaces `pieces` by the stretches of `text` between the separators, the empty ones included.
void SplitText(std::string_view text, char separator, std::vector<std::string_view>& pieces);

// Each reads one cell, and is false when the text is not of the value's kind.
bool ReadStageCell(std::string_view text, int& value);
bool ReadStageCell(std::string_view text, char& value);
bool ReadStageCell(std::string_view text, LimitType& value);

// Throws BadStageCell.
int ReadStageNumber(StageCells cells, int column);

// The record of a line, or nothing when it is not a stage line. Throws BadStageCell.
std::optional<StageInfo> ReadStageLine(StageCells cells);

// The line of a record, without a line feed.
std::string GetDBText(const StageInfo& info);

}  // namespace dw
