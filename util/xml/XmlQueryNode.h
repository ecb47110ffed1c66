#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quor { namespace util { namespace xml {

// One node of a query tree: an XPath (relative to the parent's) and how many
// matches to record. The root is named "/" and only carries the real queries.
class XmlQueryNode {
public:
    // The root: name "/", no limit, no children.
    XmlQueryNode();
    // A node; a negative limit records without limit, 0 records nothing.
    XmlQueryNode(const std::string& name, std::int32_t limit);
    // A root with the single child (xpath, no limit).
    explicit XmlQueryNode(const std::string& xpath);

    // A root whose only child is a copy of `node`.
    static XmlQueryNode rootOf(const XmlQueryNode& node);

    // Appends a copy; the returned position is the child's column index.
    std::size_t addChild(const XmlQueryNode& child);
    // Same as addChild.
    std::size_t appendChild(const XmlQueryNode& child) { return addChild(child); }

    // The XPath text of this node.
    const std::string& getName() const { return name; }
    // The largest number of matches to record (-1: no limit).
    std::int32_t getLimit() const { return limit; }
    // The sub-queries in column order.
    const std::vector<XmlQueryNode>& getChildren() const { return children; }
    // The sub-queries in column order, changeable.
    std::vector<XmlQueryNode>& getChildren() { return children; }

private:
    std::vector<XmlQueryNode> children;
    std::string name;
    std::int32_t limit;
};

}}}  // namespace quor::util::xml
