/*
 * Builds query trees: a root named / with no limit, whose children are the real queries and are
 * always appended as copies.
 */
#include "util/xml/XmlQueryNode.h"

namespace quor { namespace util { namespace xml {

XmlQueryNode::XmlQueryNode() : name("/"), limit(-1) {}

XmlQueryNode::XmlQueryNode(const std::string& name, std::int32_t limit) : name(name), limit(limit) {}

XmlQueryNode::XmlQueryNode(const std::string& xpath) : XmlQueryNode() {
    // The XPath becomes the root's single child, recorded without limit.
    children.emplace_back(xpath, -1);
}

XmlQueryNode XmlQueryNode::rootOf(const XmlQueryNode& node) {
    XmlQueryNode root;
    root.children.push_back(node);
    return root;
}

std::size_t XmlQueryNode::addChild(const XmlQueryNode& child) {
    children.push_back(child);
    return children.size() - 1;
}

}}}  // namespace quor::util::xml
