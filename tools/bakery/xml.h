#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bakery/files.h"

struct _xmlDoc;
struct _xmlNode;

namespace dw::bakery {

// An element of an XmlDocument, which must outlive it.
class XmlElement {
 public:
  explicit XmlElement(_xmlNode* node) : node(node) {}

  std::string_view Name() const;
  std::vector<XmlElement> Children() const;
  void ForEachDescendant(const std::function<void(XmlElement)>& visit) const;

  // Empty if the element has no such attribute.
  std::string Attribute(const char* name) const;
  void SetAttribute(const char* name, const std::string& value);

  std::string Markup() const;
  // The element's content in a <g> that keeps its presentation attributes.
  std::string AsGroup() const;
  // ` fill="red" ...`: the attributes that children inherit.
  std::string PresentationAttributes() const;

 private:
  _xmlNode* node;
};

class XmlDocument {
 public:
  // Throws, naming the file and the line, if the file is not well formed.
  explicit XmlDocument(const Path& file);

  XmlElement Root() const;

 private:
  std::shared_ptr<_xmlDoc> document;
};

}  // namespace dw::bakery
