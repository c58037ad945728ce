/*
 * Turns stage text into records and back. A line is cut with SplitText and its cells go to
 * ReadStageLine, which turns away lines that are no stage and then fills a record through
 * ForEachColumn. GetDBText walks the record through the same ForEachColumn, so reading and writing
 * share one column order. A cell that cannot be read ends the reading of its line with a
 * BadStageCell.
 */
#include "data/stage_text.h"

#include <fmt/core.h>

#include <charconv>

#include "data/stage_columns.h"

namespace dw {
namespace {

constexpr int firstWeightColumn = 3;

constexpr bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool HasColor(StageCells cells) {
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    if (ReadStageNumber(cells, firstWeightColumn + color) != 0) return true;
  }
  return false;
}

std::string CellText(int number) { return std::to_string(number); }
std::string CellText(char letter) { return {letter}; }
std::string CellText(LimitType type) { return type == LimitType::Turn ? "M" : "T"; }

}  // namespace

BadStageCell::BadStageCell(int column, std::string_view text)
    : std::runtime_error(fmt::format("column {}: cannot read \"{}\"", column, text)) {}

void SplitText(std::string_view text, char separator, std::vector<std::string_view>& pieces) {
  pieces.clear();
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != separator) continue;
    pieces.emplace_back(text.data() + start, i - start);
    start = i + 1;
  }
  // The rest always counts as a piece, so "a,,b" gives three, "a," gives two and an empty text
  // gives one empty piece.
  pieces.push_back(text.substr(start));
}

bool ReadStageCell(std::string_view text, int& value) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // from_chars accepts no plus sign, so one is dropped; "+-5" keeps its plus and fails instead of
  // passing as -5.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The number must use up the whole cell: "12x" fails, as do an empty cell and a value too large
  // for int.
  return error == std::errc() && stop == end;
}

bool ReadStageCell(std::string_view text, char& value) {
  if (text.empty()) return false;
  value = text.front();
  return true;
}

bool ReadStageCell(std::string_view text, LimitType& value) {
  value = text == "M" ? LimitType::Turn : LimitType::Time;
  return true;
}

int ReadStageNumber(StageCells cells, int column) {
  int value = 0;
  if (!ReadStageCell(cells[column], value)) throw BadStageCell(column, cells[column]);
  return value;
}

std::optional<StageInfo> ReadStageLine(StageCells cells) {
  if (cells.size() != stageColumnCount || cells[0].empty() || cells[0] == " ") return {};
  if (!HasColor(cells)) return {};

  StageInfo info;
  int column = 0;
  ForEachColumn(info, [&](std::string_view, auto& value) {
    if (!ReadStageCell(cells[column], value)) throw BadStageCell(column, cells[column]);
    ++column;
  });
  // Derived from the other fields, so it has to wait until the columns are filled.
  info.goalTypes = DeriveGoalTypes(info);
  return info;
}

std::string GetDBText(const StageInfo& info) {
  std::string line;
  ForEachColumn(info, [&](std::string_view, auto value) { (line += CellText(value)) += ','; });
  line.pop_back();
  return line;
}

}  // namespace dw
