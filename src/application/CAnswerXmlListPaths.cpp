/*
 * Keeps the tree in one vector and hands out indices as node numbers; nodes are only ever
 * appended, so a number stays valid while the tree grows.
 */
#include "CAnswerXmlListPaths.h"

CAnswerXmlListPaths::CAnswerXmlListPaths() : m_nodes(1) {}

CAnswerXmlListPaths CAnswerXmlListPaths::ofNames(const std::vector<std::string> &names)
{
    CAnswerXmlListPaths paths;
    for (const std::string &name : names)
        paths.add(Root, name, true);
    return paths;
}

int CAnswerXmlListPaths::add(int parent, std::string_view name, bool list)
{
    int node = child(parent, name);
    if (node == None) {
        node = int(m_nodes.size());
        Node added;
        added.name = std::string(name);
        m_nodes.push_back(std::move(added));
        // The parent is looked up after push_back(), which may have moved the nodes: a reference
        // taken before it could dangle.
        m_nodes[std::size_t(parent)].children.push_back(node);
    }
    if (list)
        m_nodes[std::size_t(node)].list = true;
    return node;
}

int CAnswerXmlListPaths::child(int parent, std::string_view name) const
{
    if (parent == None)
        return None;
    for (const int node : m_nodes[std::size_t(parent)].children) {
        if (m_nodes[std::size_t(node)].name == name)
            return node;
    }
    return None;
}
