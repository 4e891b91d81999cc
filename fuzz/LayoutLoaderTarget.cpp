/*
 * Loads the input as a layout text and checks that result and log agree: no root goes with exactly
 * one fault line, a tree with none.
 */
#include "fuzz/FuzzTargets.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "fuzz/FuzzSandbox.h"

namespace fuzz {

std::string layoutLoader(std::string_view input)
{
    FuzzSandbox::freshSaveFolder();
    const eng::Node* root = eng::LayoutLoader::createNodeFromText(std::string(input), "Fuzz.csb");
    int faultLines = 0;
    for (const std::string& line : eng::Log::lines())
        faultLines += line.rfind("LayoutLoader: Fuzz.csb: ", 0) == 0 ? 1 : 0;
    // Draining may free the tree, so from here on root is only compared with null.
    eng::AutoreleasePool::getInstance().drain();
    if (root == nullptr && faultLines != 1)
        return "a layout that cannot be loaded does not give exactly one line naming the file";
    if (root != nullptr && faultLines != 0)
        return "a layout that loads logs a fault";
    return {};
}

} // namespace fuzz
