#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <libxml/tree.h>

namespace art {

using Element = const xmlNode*;

inline std::string textOf(const xmlChar* text) {
  return text ? reinterpret_cast<const char*>(text) : "";
}

std::optional<std::string> attribute(Element element, const char* name);

// The parsed SVG files. A drawing may refer to an id of any of them.
class Library {
 public:
  explicit Library(std::span<const std::filesystem::path> files);

  // The element with this id in the file of `from`, or else in the kit, or else in the only other file that has one.
  Element find(const std::string& id, Element from) const;

  const std::vector<Element>& declarations() const { return declarations_; }
  const std::string& styles() const { return styles_; }

 private:
  void index(Element element);

  std::vector<std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>> documents_;
  xmlDoc* kit_ = nullptr;
  std::map<std::string, std::vector<Element>> ids_;
  std::vector<Element> declarations_;
  std::string styles_;
};

}  // namespace art
