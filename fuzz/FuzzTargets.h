#pragma once

#include <string>
#include <string_view>

// The fuzz targets' entry points. Each feeds one input to a reader of outside data and checks what the
// game relies on afterwards; it returns the empty text when the input kept every rule, else the rule it
// broke. Crashes, leaks and undefined behaviour are the sanitizers' to find. libFuzzer calls them from
// its own main (LibFuzzerMain.cpp), the suite over their seed corpus and the reproducers of past faults.
namespace fuzz {

// The input as a saved "Condition.csv", a table with a packaged copy: whatever it holds, the table read
// has the packaged ids in order, the input's bytes are kept (as the saved copy or set aside beside it),
// and what the table saves is read back as a good copy. Then as a saved table without a packaged copy,
// which keeps its row count through a save.
std::string csvReader(std::string_view input);
// The input as a layout document: either a tree, or null after one line naming the file.
std::string layoutLoader(std::string_view input);
// The input as the key-value store's file: a damaged file is still there byte for byte, set aside,
// after the store's first write, and the keys read survive that write.
std::string keyValueStore(std::string_view input);
// Every line of the input through the host's command parser: an invalid line has its reason, a wait
// stays within its bounds, a tap names something.
std::string commandParser(std::string_view input);

} // namespace fuzz
