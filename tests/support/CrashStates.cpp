/*
 * Records what a power cut could leave in one folder while the file utilities work on it. Each
 * reported step updates the folder as programs see it and joins the steps not yet synced; every
 * subset of those, applied to the last synced contents, is a possible state. A sync of the folder
 * makes the current contents durable and empties the list.
 */
#include "tests/support/CrashStates.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace eng::test {
namespace {

// A power cut's states number two to the steps since the folder's last sync; the file utilities sync
// after a handful.
constexpr size_t MAX_UNSYNCED_STEPS = 12;

} // namespace

CrashStates::CrashStates(const std::string& folder)
    : folder_(std::filesystem::path(folder).lexically_normal().string())
{
    // Normalising "a/b/" keeps the last slash, but parent_path() has none, so nameIn() would match
    // no file.
    if (!folder_.empty() && folder_.back() == '/')
        folder_.pop_back();
    current_ = read(folder_);
    durable_ = current_;
    // The observer holds this object's address, so the destructor has to unset it.
    FileUtils::getInstance().setFolderStepObserver([this](const FileUtils::FolderStep& step) { take(step); });
}

CrashStates::~CrashStates()
{
    FileUtils::getInstance().setFolderStepObserver(nullptr);
}

void CrashStates::clear()
{
    // The renames, the durable contents and the unsynced steps stay, so the next step can bring
    // back states cleared here.
    states_.clear();
    seen_.clear();
}

std::vector<std::string> CrashStates::renamesInto(const std::string& name) const
{
    std::vector<std::string> contents;
    for (const auto& [renamed, bytes] : renames_) {
        if (renamed == name)
            contents.push_back(bytes);
    }
    return contents;
}

std::string CrashStates::nameIn(const std::string& path) const
{
    const std::filesystem::path entry(path);
    return entry.parent_path().lexically_normal().string() == folder_ ? entry.filename().string() : std::string{};
}

void CrashStates::take(const FileUtils::FolderStep& step)
{
    using Kind = FileUtils::FolderStep::Kind;
    if (step.kind == Kind::SYNCED) {
        if (std::filesystem::path(step.path).lexically_normal().string() == folder_) {
            durable_ = current_;
            unsynced_.clear();
        }
        return;
    }
    const std::string name = nameIn(step.path);
    if (name.empty())
        return;
    Change change;
    if (step.kind == Kind::MADE) {
        std::ifstream file(step.path, std::ios::binary);
        change.emplace_back(name, std::string(std::istreambuf_iterator<char>(file), {}));
    } else if (step.kind == Kind::RENAMED) {
        const std::string from = nameIn(step.from);
        // Both halves go into one change, so a state has the whole rename or none of it.
        change.emplace_back(name, current_[from]);
        change.emplace_back(from, std::nullopt);
        renames_.emplace_back(name, current_[from]);
    } else {
        change.emplace_back(name, std::nullopt);
    }
    apply(change, current_);
    unsynced_.push_back(change);
    keepStates();
}

void CrashStates::keepStates()
{
    ASSERT_LE(unsynced_.size(), MAX_UNSYNCED_STEPS) << "more steps without a sync of the folder than modelled";
    // Bit i of kept says whether step i survived: with two steps, 2 keeps just the second. Kept
    // steps are applied in their original order.
    for (size_t kept = 0; kept < (size_t{1} << unsynced_.size()); ++kept) {
        Folder state = durable_;
        for (size_t i = 0; i < unsynced_.size(); ++i) {
            if ((kept >> i & 1) != 0)
                apply(unsynced_[i], state);
        }
        if (seen_.insert(state).second)
            states_.push_back(std::move(state));
    }
}

void CrashStates::apply(const Change& change, Folder& state)
{
    for (const auto& [name, contents] : change) {
        if (contents)
            state[name] = *contents;
        else
            state.erase(name);
    }
}

void CrashStates::write(const Folder& state, const std::string& folder)
{
    // Deletes everything already in the target folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [name, contents] : state)
        std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << contents;
}

CrashStates::Folder CrashStates::read(const std::string& folder)
{
    Folder state;
    std::error_code error;
    // With the error code, a missing folder reads as empty instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        state[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return state;
}

} // namespace eng::test
