/*
 * Reads an SVG sheet into a checked list of symbols. The constructor turns each top-level symbol
 * into one entry, or into one for each word of its data-each, then brings arrays together and
 * finally checks the names. That order matters, because CheckNames compares only neighbours. The
 * parsing helpers throw invalid_argument without saying where, and the constructor adds the file
 * and the id.
 */
#include "bakery/sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

namespace dw::bakery {
namespace {

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so turning "&" into "&amp;" does not find its own
  // result again.
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::array<float, 4> FourNumbers(XmlElement element, const char* attribute) {
  std::istringstream in(Replace(element.Attribute(attribute), ",", " "));
  std::array<float, 4> numbers{};
  for (float& number : numbers) in >> number;
  // A missing attribute reads as empty and ends up here as well. Anything after the fourth number
  // is ignored.
  if (!in) throw std::invalid_argument(fmt::format("{} needs four numbers", attribute));
  return numbers;
}

Symbol ReadSymbol(XmlElement element) {
  const std::string id = element.Attribute("id");
  std::smatch match;
  // "star.3" gives the name "star" and the index 3, while plain "star" keeps noIndex.
  if (!std::regex_match(id, match, std::regex(R"(([A-Za-z_]\w*)(?:\.(\d+))?)"))) {
    throw std::invalid_argument("an id is an identifier, or an identifier, a dot and an index");
  }
  Symbol symbol{.name = match[1], .viewBox = FourNumbers(element, "viewBox")};
  symbol.markup = element.AsGroup();
  if (match[2].matched) symbol.index = std::stoi(match[2]);
  if (!element.Attribute("data-slice").empty()) symbol.slice = FourNumbers(element, "data-slice");
  if (const std::string scale = element.Attribute("data-scale"); !scale.empty()) {
    symbol.scale = std::strtof(scale.c_str(), nullptr);
  }
  const float width = symbol.viewBox[2], height = symbol.viewBox[3];
  // This also catches a data-scale that is not a number, since strtof returns 0 for it.
  if (std::min({width, height, symbol.scale}) <= 0) throw std::invalid_argument("has no size");
  if (symbol.slice[0] + symbol.slice[2] > width || symbol.slice[1] + symbol.slice[3] > height) {
    throw std::invalid_argument("data-slice is larger than the picture");
  }
  return symbol;
}

// The repetition of `symbol` that one word of its data-each asks for.
Symbol Repetition(Symbol symbol, int index, const std::string& word) {
  symbol.index = index;
  symbol.markup = Replace(symbol.markup, "{i}", std::to_string(index));
  // The extra colon keeps an empty last field: "a:" yields "a" and "", so {1} is replaced by
  // nothing instead of staying in the markup.
  std::istringstream fields(word + ":");
  int number = 0;
  for (std::string field; std::getline(fields, field, ':'); ++number) {
    // Words are split at spaces, so an underscore stands for one. "&" must be escaped before "<",
    // or the "&" of "&lt;" would be escaped again.
    const std::string text = Replace(Replace(Replace(field, "_", " "), "&", "&amp;"), "<", "&lt;");
    symbol.markup = Replace(symbol.markup, fmt::format("{{{}}}", number), text);
  }
  return symbol;
}

void AddSymbols(XmlElement element, std::vector<Symbol>& symbols) {
  const Symbol symbol = ReadSymbol(element);
  std::istringstream each(element.Attribute("data-each"));
  const std::vector<std::string> words(std::istream_iterator<std::string>(each), {});
  if (words.empty()) symbols.push_back(symbol);
  // Counting starts at the symbol's own index, or at 0 if it has none: "coin.2" with three words
  // becomes coin.2, coin.3 and coin.4.
  int index = std::max(symbol.index, 0);
  for (const std::string& word : words) symbols.push_back(Repetition(symbol, index++, word));
}

void GatherArrays(std::vector<Symbol>& symbols) {
  std::map<std::string, size_t> order;
  // emplace ignores a name that it already holds, so each name ranks by its first appearance.
  for (const Symbol& symbol : symbols) order.emplace(symbol.name, order.size());
  std::ranges::stable_sort(symbols, {}, [&](const Symbol& symbol) {
    return std::pair(order.at(symbol.name), symbol.index);
  });
}

void CheckNames(const Sheet& sheet) {
  const Symbol* previous = nullptr;
  for (const Symbol& symbol : sheet.symbols) {
    const bool continues = previous && previous->name == symbol.name;
    // noIndex is -1 and sorts first, so a plain name followed by an entry of an array with that
    // name is caught here too.
    if (continues && (previous->index == symbol.index || previous->index == Symbol::noIndex)) {
      throw sheet.Error(symbol.Id(), "is defined twice");
    }
    // An array must start at 0 and go up by one. After entry 0, entry 2 exceeds the expected 1,
    // and entry 1 is reported missing.
    if (const int expected = continues ? previous->index + 1 : 0; symbol.index > expected) {
      throw sheet.Error(symbol.Id(), fmt::format("leaves a gap: entry {} is missing", expected));
    }
    previous = &symbol;
  }
}

}  // namespace

std::string Symbol::Id() const {
  return index == noIndex ? name : fmt::format("{}.{}", name, index);
}

Sheet::Sheet(const Path& file) : file(file), document(file) {
  for (XmlElement element : document.Root().Children()) {
    if (element.Name() != "symbol") continue;
    try {
      AddSymbols(element, symbols);
    } catch (const std::invalid_argument& problem) {
      throw Error(element.Attribute("id"), problem.what());
    }
  }
  GatherArrays(symbols);
  CheckNames(*this);
}

std::runtime_error Sheet::Error(std::string_view id, std::string_view problem) const {
  return std::runtime_error(fmt::format("{}: symbol \"{}\": {}", file.string(), id, problem));
}

}  // namespace dw::bakery
