/*
 * Turns the XML text of a property list into one JSON value. parsePropertyList has pugixml build
 * the document and hands the first element inside plist to readValue, which calls itself for what
 * dicts and arrays hold. A failure at any depth travels up as nullopt, so the caller gets a whole
 * value or nothing, not a partly filled one.
 */
#include "engine/media/PropertyList.h"

#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace engine {
namespace {
// Nesting deeper than this is no sprite sheet; the bound keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 64;

std::optional<nlohmann::json> readValue(const pugi::xml_node& node, int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) {
        nlohmann::json object = nlohmann::json::object();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") != 0) return std::nullopt;
            std::string key = child.text().get();
            // The value is the next element after the key; text and comment nodes between them are
            // passed over.
            pugi::xml_node valueNode = child.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element)
                valueNode = valueNode.next_sibling();
            if (!valueNode) return std::nullopt;
            auto value = readValue(valueNode, depth + 1);
            if (!value) return std::nullopt;
            object[key] = std::move(*value);
            // Puts the loop on the value, so that its next step goes on to the following key.
            // Without this the value itself would be tested as a key and fail the dict.
            child = valueNode;
        }
        return object;
    }
    if (std::strcmp(name, "array") == 0) {
        nlohmann::json array = nlohmann::json::array();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            auto value = readValue(child, depth + 1);
            if (!value) return std::nullopt;
            array.push_back(std::move(*value));
        }
        return array;
    }
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0)
        return nlohmann::json(node.text().get());
    // strtoll stops at the first character that is no digit: "12px" gives 12, a text without a
    // number gives 0, and a number out of range gives the nearest limit of long long.
    if (std::strcmp(name, "integer") == 0)
        return nlohmann::json(std::strtoll(node.text().get(), nullptr, 10));
    if (std::strcmp(name, "real") == 0) return nlohmann::json(std::strtod(node.text().get(), nullptr));
    if (std::strcmp(name, "true") == 0) return nlohmann::json(true);
    if (std::strcmp(name, "false") == 0) return nlohmann::json(false);
    return std::nullopt;
}
}  // namespace

std::optional<nlohmann::json> parsePropertyList(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return std::nullopt;
    pugi::xml_node root = doc.child("plist");
    if (!root) return std::nullopt;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) return readValue(child, 0);
    return std::nullopt;
}

}  // namespace engine
