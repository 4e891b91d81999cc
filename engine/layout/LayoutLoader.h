#pragma once

#include <string>

namespace eng {

class Node;

// Builds the node tree of a layout file: a JSON document stored under the name the game asks for
// (for example "FrameLayer.csb"), found through the search paths. Resources/README.md describes the
// format. Every loaded node passes its opacity on to its children.
class LayoutLoader {
public:
    // The autoreleased root, or null after one log line naming the file and the fault (no such file,
    // bad JSON, objects and arrays nested more than 200 deep, an unknown kind or property, a value of
    // the wrong type).
    static Node* createNode(const std::string& fileName);
    // The same from a document already in memory; fileName only names it in the log.
    static Node* createNodeFromText(const std::string& text, const std::string& fileName);
};

} // namespace eng
