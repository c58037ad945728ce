/*
 * Wraps a libxml2 tree in small C++ types. An XmlElement is only a pointer to a node that the
 * document owns, so copies are cheap, and a change made through one is seen through all. Copies of
 * a document share one tree, freed with the last of them.
 */
#include "bakery/xml.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace dw::bakery {
namespace {

// These describe the symbol's own frame and identity, so they are not carried over to the group
// that replaces it.
constexpr std::array<std::string_view, 8> structuralAttributes = {
    "id", "viewBox", "x", "y", "width", "height", "version", "preserveAspectRatio"};

const char* Chars(const xmlChar* text) { return reinterpret_cast<const char*>(text); }
const xmlChar* XmlChars(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

std::string Dump(xmlNode* node) {
  const std::unique_ptr<xmlBuffer, void (*)(xmlBuffer*)> buffer(xmlBufferCreate(), xmlBufferFree);
  xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
  // The returned string is copied out before the buffer is freed.
  return Chars(xmlBufferContent(buffer.get()));
}

}  // namespace

std::string_view XmlElement::Name() const { return Chars(node->name); }

std::vector<XmlElement> XmlElement::Children() const {
  std::vector<XmlElement> children;
  for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
    children.emplace_back(child);
  }
  return children;
}

void XmlElement::ForEachDescendant(const std::function<void(XmlElement)>& visit) const {
  for (XmlElement child : Children()) {
    // A parent is visited before its children are listed, so the walk follows document order and
    // sees children that the visit added.
    visit(child);
    child.ForEachDescendant(visit);
  }
}

std::string XmlElement::Attribute(const char* name) const {
  // xmlGetProp hands over a copy that the caller must free, or null if the attribute is absent.
  const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(node, XmlChars(name)), xmlFree);
  return value ? Chars(value.get()) : "";
}

void XmlElement::SetAttribute(const char* name, const std::string& value) {
  xmlSetProp(node, XmlChars(name), XmlChars(value.c_str()));
}

std::string XmlElement::Markup() const { return Dump(node); }

std::string XmlElement::AsGroup() const {
  std::string group = "<g" + PresentationAttributes() + ">";
  // Walks all nodes, not just elements as Children does, so that text survives.
  for (xmlNode* child = node->children; child; child = child->next) {
    if (child->type != XML_COMMENT_NODE) group += Dump(child);
  }
  return group + "</g>";
}

std::string XmlElement::PresentationAttributes() const {
  std::string attributes;
  for (xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
    const std::string_view name = Chars(attribute->name);
    if (name.starts_with("data-") || std::ranges::count(structuralAttributes, name)) continue;
    // The dump of an attribute begins with a space and is already escaped, so it can directly
    // follow "<g".
    attributes += Dump(reinterpret_cast<xmlNode*>(attribute));
  }
  return attributes;
}

XmlDocument::XmlDocument(const Path& file) {
  // Entities are expanded and the network is never used. The parser prints nothing, as its error
  // goes into the exception below.
  constexpr int options =
      XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  document.reset(xmlReadFile(file.c_str(), "UTF-8", options), xmlFreeDoc);
  if (document) return;
  const xmlError* error = xmlGetLastError();
  throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error ? error->line : 0,
                                       error ? error->message : "cannot be read"));
}

XmlElement XmlDocument::Root() const { return XmlElement(xmlDocGetRootElement(document.get())); }

}  // namespace dw::bakery
