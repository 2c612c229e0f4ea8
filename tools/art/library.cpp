/*
 * Parses the SVG files and indexes their elements in one walk through each tree, so that ids,
 * declarations and styles can then be looked up across files. The elements handed out are plain
 * pointers into the parsed documents, so they last only as long as the `Library`.
 */
#include "art/library.h"

#include <algorithm>
#include <stdexcept>

#include <libxml/parser.h>

namespace art {

std::optional<std::string> attribute(Element element, const char* name) {
  // libxml keeps a prefix apart from the name, so xlink:href is found as href too. A missing
  // attribute gives nullopt, an empty one "".
  for (const xmlAttr* each = element->properties; each; each = each->next) {
    if (textOf(each->name) == name) return each->children ? textOf(each->children->content) : "";
  }
  return std::nullopt;
}

Library::Library(std::span<const std::filesystem::path> files) {
  for (const auto& file : files) {
    documents_.emplace_back(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET), xmlFreeDoc);
    if (!documents_.back()) throw std::runtime_error("cannot read " + file.string());
    if (file.stem() == "kit") kit_ = documents_.back().get();
    index(xmlDocGetRootElement(documents_.back().get()));
  }
}

Element Library::find(const std::string& id, Element from) const {
  const auto found = ids_.find(id);
  if (found == ids_.end()) throw std::runtime_error("nothing has the id " + id);
  const std::vector<Element>& elements = found->second;
  // Without a kit the second turn looks for a null document, which no element has.
  for (const xmlDoc* document : {from->doc, kit_}) {
    const auto match = std::ranges::find(elements, document, &xmlNode::doc);
    if (match != elements.end()) return *match;
  }
  if (elements.size() > 1) throw std::runtime_error("several other files have the id " + id);
  return elements.front();
}

void Library::index(Element element) {
  // An element goes in before its children, so each list is in document order.
  if (const auto id = attribute(element, "id")) ids_[*id].push_back(element);
  if (attribute(element, "data-frame") || attribute(element, "data-image")) declarations_.push_back(element);
  if (textOf(element->name) == "style" && element->children) styles_ += textOf(element->children->content);
  for (Element child = element->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) index(child);
  }
}

}  // namespace art
