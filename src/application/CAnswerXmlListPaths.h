#pragma once

#include <string>
#include <string_view>
#include <vector>

// The elements below an answer's element that the SOAP reader reads item by
// item (its lists), each by the path of local names that leads to it from
// the answer's element: a tree of the names on those paths, some of them
// lists. Text or a CDATA section directly within a list is passed over by
// the reader without a word (the list reads as empty); within an element of
// the same name elsewhere (a text field) it is the element's value.
class CAnswerXmlListPaths
{
public:
    // No element's.
    static constexpr int None = -1;
    // The answer's element.
    static constexpr int Root = 0;

    CAnswerXmlListPaths();
    // Lists of these names, children of the answer's element.
    static CAnswerXmlListPaths ofNames(const std::vector<std::string> &names);

    // The child of `parent` of the local name, added unless it is there
    // already; a list when `list` (or when it was added as one).
    int add(int parent, std::string_view name, bool list);
    // The child of `parent` (None: of no element on a path) of the local
    // name; None when it is on no path.
    int child(int parent, std::string_view name) const;
    bool isList(int node) const { return node != None && m_nodes[std::size_t(node)].list; }
    std::size_t size() const { return m_nodes.size(); }

private:
    struct Node
    {
        std::string name;
        bool list = false;
        std::vector<int> children;
    };
    std::vector<Node> m_nodes;
};
