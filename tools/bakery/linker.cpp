/*
 * Turns one symbol of a sheet into an SVG that stands alone. The constructor collects styles and
 * the markup of everything with an id, from the shared files and from the sheet. Link then
 * rewrites each reference in the symbol and its styles, and gathers the definitions they need,
 * directly or through one another, in a job of its own.
 */
#include "bakery/linker.h"

#include <fmt/core.h>

#include <regex>

namespace dw::bakery {
namespace {

constexpr const char* sharedPrefix = "shared--";

// The leading space keeps longer attribute names that end in id from matching.
bool Defines(const std::string& markup, const std::string& id) {
  return markup.find(" id=\"" + id + "\"") != markup.npos;
}

}  // namespace

Linker::Linker(const Sheet& sheet, const std::vector<Path>& sharedFiles) : sheet(sheet) {
  for (const Path& file : sharedFiles) AddShared(file);
  AddSheet();
}

void Linker::AddShared(const Path& file) {
  const XmlDocument document(file);
  std::vector<std::pair<std::string, XmlElement>> named;
  document.Root().ForEachDescendant([&](XmlElement element) {
    if (element.Name() == "style") styles += element.Markup();
    const std::string id = element.Attribute("id");
    if (id.empty()) return;
    element.SetAttribute("id", sharedPrefix + id);
    named.emplace_back(id, element);
  });
  // Markup is taken only after the walk, when nested elements have their prefixed ids too.
  for (const auto& [id, element] : named) {
    if (shared.emplace(id, element.Markup()).second) continue;
    throw std::runtime_error(fmt::format("{}: \"{}\" is defined twice", file.string(), id));
  }
}

void Linker::AddSheet() {
  for (XmlElement top : sheet.document.Root().Children()) {
    const bool isPicture = top.Name() == "symbol";
    const auto add = [&](XmlElement element) {
      // A style inside a symbol is already part of that symbol's markup, so it is not collected
      // again.
      if (element.Name() == "style" && !isPicture) styles += element.Markup();
      const std::string id = element.Attribute("id");
      if (!id.empty()) (isPicture ? insideSymbols : own).emplace(id, element.Markup());
    };
    add(top);
    top.ForEachDescendant(add);
  }
}

std::string Linker::Link(const Symbol& symbol) const {
  Job job{symbol};
  const std::string body = ResolveAll(styles + symbol.markup, Scope::Sheet, job);
  const auto [x, y, width, height] = symbol.viewBox;
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(viewBox="{} {} {} {}" preserveAspectRatio="none"{}>{}<defs>{}</defs></svg>)",
      x, y, width, height, sheet.document.Root().PresentationAttributes(), body, job.definitions);
}

std::string Linker::ResolveAll(const std::string& markup, Scope scope, Job& job) const {
  // Captures just the id after the hash, so the text around it is copied as it stands.
  static const std::regex reference(R"((?:href="|url\('?)#([^"')]*))");
  std::string resolved;
  auto rest = markup.cbegin();
  for (std::smatch match; std::regex_search(rest, markup.cend(), match, reference);) {
    resolved.append(rest, match[1].first);
    resolved += Resolve(match[1], scope, job);
    rest = match[1].second;
  }
  return resolved.append(rest, markup.cend());
}

// Pulls the definition of `id` into the job, and returns the id that it has there.
std::string Linker::Resolve(const std::string& id, Scope scope, Job& job) const {
  const auto include = [&](const std::string& linkedId, const std::string& markup, Scope inner) {
    // The id is marked before its markup is resolved, so definitions that refer to each other come
    // to an end, and each is written once.
    if (job.included.insert(linkedId).second) {
      const std::string definition = ResolveAll(markup, inner, job);
      job.definitions += definition;
    }
    return linkedId;
  };
  const bool isSheet = scope == Scope::Sheet;
  // The order decides between equal ids: in the sheet's scope the symbol itself wins, then the
  // sheet, then the shared files. Shared markup starts with the shared files, so a shared glow
  // becomes shared--glow even if the sheet has its own.
  if (isSheet && Defines(job.symbol.markup, id)) return id;
  if (isSheet && own.contains(id)) return include(id, own.at(id), Scope::Sheet);
  if (shared.contains(id)) return include(sharedPrefix + id, shared.at(id), Scope::Shared);
  if (insideSymbols.contains(id)) return include(id, insideSymbols.at(id), Scope::Sheet);
  if (own.contains(id)) return include(id, own.at(id), Scope::Sheet);
  throw sheet.Error(job.symbol.Id(), fmt::format("refers to #{}, which is not defined", id));
}

}  // namespace dw::bakery
