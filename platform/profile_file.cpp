#include "profile_file.h"

#include "profile_layout.h"
#include "profile_storage.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace {

using Sections = std::shared_ptr<const ProfileSections>;

// A file system's clock ticks in steps: a few milliseconds on local file systems, up to two
// seconds on others. A file changed within the tick in which it was read may change again
// without its state showing it, so what was read of it is used once only.
constexpr std::chrono::seconds oneTick{2};

std::chrono::nanoseconds wallClock() {
    return std::chrono::system_clock::now().time_since_epoch();
}

// The change time follows every change, also one whose modification time was put back.
bool settledBefore(const FileState& state, std::chrono::nanoseconds readAt) {
    const auto modified = std::chrono::seconds(state.modifiedSeconds) +
                          std::chrono::nanoseconds(state.modifiedNanoseconds);
    const auto changed = std::chrono::seconds(state.changedSeconds) +
                         std::chrono::nanoseconds(state.changedNanoseconds);
    return std::max(modified, changed) + oneTick < readAt;
}

// What was last read of a file: its sections, or the text of its damage.
struct Snapshot {
    FileState state;
    bool settled = false; // last changed well before it was read: usable while unchanged
    Sections sections;    // none when the file is damaged
    std::string damage;
    // The bytes the sections were read from: a file read again within its tick mostly holds
    // the same, and then need not be laid out again. None when they were not read.
    std::shared_ptr<const std::string> bytes;

    Sections use() const {
        if (!sections) {
            throw ProfileError(damage, ProfileFault::damaged, state);
        }
        return sections;
    }
};

// The snapshots of every profile file this program has read, by the name it was given.
class Snapshots {
public:
    // The snapshot of the file in `state`, when one was taken and may be used.
    std::optional<Snapshot> find(const std::string& fileName, const FileState& state) {
        std::optional<Snapshot> kept = last(fileName);
        if (!kept || !kept->settled || !(kept->state == state)) {
            return std::nullopt;
        }
        return kept;
    }
    // The snapshot last kept of the file, whatever its state.
    std::optional<Snapshot> last(const std::string& fileName) {
        const std::lock_guard<std::mutex> hold(mutex_);
        const auto found = snapshots_.find(fileName);
        if (found == snapshots_.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    void keep(const std::string& fileName, Snapshot snapshot) {
        const std::lock_guard<std::mutex> hold(mutex_);
        snapshots_[fileName] = std::move(snapshot);
    }

private:
    std::mutex mutex_;
    std::map<std::string, Snapshot> snapshots_;
};

Snapshots& snapshots() {
    static Snapshots all;
    return all;
}

const Sections& noSections() {
    static const Sections none = std::make_shared<const ProfileSections>();
    return none;
}

// The sections of `bytes`, read from the file in `state` at `readAt`, kept as the file's
// snapshot. Damaged bytes are kept as such, and fail with the file's state. Bytes equal to those
// of the snapshot before give its sections, or its damage, without being laid out again.
Sections takeSnapshot(const std::string& fileName, const std::string& bytes, const FileState& state,
                      std::chrono::nanoseconds readAt) {
    Snapshot snapshot{state,
                      settledBefore(state, readAt),
                      nullptr,
                      {},
                      std::make_shared<const std::string>(bytes)};
    const std::optional<Snapshot> before = snapshots().last(fileName);
    if (before && before->bytes && *before->bytes == bytes) {
        snapshot.sections = before->sections;
        snapshot.damage = before->damage;
    } else {
        try {
            snapshot.sections =
                std::make_shared<const ProfileSections>(profileSectionsOf(bytes, fileName));
        } catch (const ProfileError& error) {
            snapshot.damage = error.what();
        }
    }
    snapshots().keep(fileName, snapshot);
    return snapshot.use();
}

// What `read` gives; a file it refuses as damaged (for its size or header, before its bytes were
// read) is kept as damaged too, so that it is reported once until it changes.
template <typename Read>
auto keepingDamage(const std::string& fileName, std::chrono::nanoseconds readAt, Read read) {
    try {
        return read();
    } catch (const ProfileError& error) {
        if (error.fault() == ProfileFault::damaged && error.damagedFile()) {
            const FileState& state = *error.damagedFile();
            snapshots().keep(fileName, Snapshot{state, settledBefore(state, readAt), nullptr,
                                                error.what(), nullptr});
        }
        throw;
    }
}

// The profile as the file holds it now.
Sections currentSections(const std::string& fileName) {
    const std::optional<FileState> state = storedProfileState(fileName);
    if (!state) {
        return noSections();
    }
    if (const std::optional<Snapshot> kept = snapshots().find(fileName, *state)) {
        return kept->use();
    }
    const auto readAt = wallClock();
    const std::optional<StoredProfile> stored =
        keepingDamage(fileName, readAt, [&] { return readStoredProfile(fileName); });
    if (!stored) {
        return noSections(); // removed since it was looked at
    }
    return takeSnapshot(fileName, stored->bytes, stored->state, readAt);
}

// The profile as the locked file holds it.
ProfileSections lockedSections(const std::string& fileName, const ProfileWriter& writer) {
    if (writer.state().size == 0) {
        return {}; // no file, or an empty one
    }
    if (const std::optional<Snapshot> kept = snapshots().find(fileName, writer.state())) {
        return *kept->use();
    }
    const auto readAt = wallClock();
    const std::string bytes = keepingDamage(fileName, readAt, [&] { return writer.bytes(); });
    return *takeSnapshot(fileName, bytes, writer.state(), readAt);
}

// Puts the elements into `sections`, the locked file's, and saves them.
void saveSections(const std::string& fileName, const std::string& defaultSection,
                  ProfileWriter& writer, ProfileSections sections,
                  const std::vector<ProfileElement>& elements) {
    putProfileElements(sections, elements, defaultSection, fileName);
    auto bytes = std::make_shared<const std::string>(profileBytesOf(sections, fileName));
    const auto savedAt = wallClock();
    const FileState saved = writer.save(*bytes);
    snapshots().keep(fileName,
                     Snapshot{saved,
                              settledBefore(saved, savedAt),
                              std::make_shared<const ProfileSections>(std::move(sections)),
                              {},
                              std::move(bytes)});
}

} // namespace

Profile::Profile(std::string fileName)
    : fileName_(std::move(fileName)) {
    if (fileName_.empty()) {
        throw ProfileError("A profile needs a file name", ProfileFault::invalid);
    }
    currentSections(fileName_);
}

std::vector<std::string> Profile::applicationNames() const {
    std::vector<std::string> names;
    for (const ProfileSection& section : *currentSections(fileName_)) {
        names.push_back(section.name);
    }
    return names;
}

std::vector<std::string> Profile::keyNames(const std::string& section) const {
    const std::string& name = sectionOrDefault(section);
    const Sections sections = currentSections(fileName_);
    std::vector<std::string> names;
    if (const ProfileSection* found = findProfileSection(*sections, name)) {
        for (const ProfileKey& key : found->keys) {
            names.push_back(key.name);
        }
    }
    return names;
}

long Profile::integerWithKey(const std::string& key, const std::string& section) const {
    const std::string& name = sectionOrDefault(section);
    const Sections sections = currentSections(fileName_);
    return integerOfElement(profileData(*sections, name, key, fileName_), name, key, fileName_);
}

std::string Profile::elementWithKey(const std::string& key, const std::string& section) const {
    const std::string& name = sectionOrDefault(section);
    const Sections sections = currentSections(fileName_);
    return textOfElement(profileData(*sections, name, key, fileName_));
}

void Profile::addOrReplaceElementWithKey(const std::string& key, long value,
                                         const std::string& section) {
    addOrReplaceElements({ProfileElement{section, key, value}});
}

void Profile::addOrReplaceElementWithKey(const std::string& key, const std::string& text,
                                         const std::string& section) {
    addOrReplaceElements({ProfileElement{section, key, text}});
}

void Profile::addOrReplaceElements(const std::vector<ProfileElement>& elements) {
    if (elements.empty()) {
        return;
    }
    // Before the lock is taken: a request that cannot be stored touches no file.
    checkProfileElements(elements, defaultSection_, fileName_);
    ProfileWriter writer(fileName_);
    saveSections(fileName_, defaultSection_, writer, lockedSections(fileName_, writer), elements);
}

std::optional<std::string> keepAndAddOrReplaceElements(const std::string& fileName,
                                                       const std::vector<ProfileElement>& elements,
                                                       const std::optional<FileState>& judged,
                                                       std::string* keptSoFar) {
    checkProfileElements(elements, {}, fileName);
    storedProfileState(fileName); // a name that is no file is told as every read tells it
    ProfileWriter writer(fileName);
    const bool emptyNowAndThen = writer.state().size == 0 && (!judged || judged->size == 0);
    if (!emptyNowAndThen && writer.state() != judged) {
        return std::nullopt;
    }
    const std::string kept = writer.state().size == 0 ? std::string() : writer.keepCopy();
    if (keptSoFar != nullptr) {
        *keptSoFar = kept;
    }
    ProfileSections sections;
    try {
        sections = lockedSections(fileName, writer);
    } catch (const ProfileError& error) {
        if (error.fault() != ProfileFault::damaged) {
            throw;
        }
    }
    saveSections(fileName, {}, writer, std::move(sections), elements);
    return kept;
}

const std::string& Profile::sectionOrDefault(const std::string& section) const {
    const std::string& name = section.empty() ? defaultSection_ : section;
    if (name.empty()) {
        throw ProfileError(fileName_ + ": no section was named", ProfileFault::invalid);
    }
    return name;
}
