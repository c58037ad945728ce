#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bakery/sheet.h"

namespace dw::bakery {

// Makes a self-contained SVG document of a symbol and just the definitions that it reaches.
// A sheet's ids hide the shared ones from that sheet, but never from the shared definitions.
class Linker {
 public:
  Linker(const Sheet& sheet, const std::vector<Path>& sharedFiles);

  // Throws if a reference leads nowhere.
  std::string Link(const Symbol& symbol) const;

 private:
  enum class Scope { Sheet, Shared };
  struct Job {
    const Symbol& symbol;
    std::set<std::string> included;
    std::string definitions;
  };

  void AddShared(const Path& file);
  void AddSheet();
  std::string ResolveAll(const std::string& markup, Scope scope, Job& job) const;
  std::string Resolve(const std::string& id, Scope scope, Job& job) const;

  const Sheet& sheet;
  std::map<std::string, std::string> own, shared, insideSymbols;  // Markup by id.
  std::string styles;
};

}  // namespace dw::bakery
